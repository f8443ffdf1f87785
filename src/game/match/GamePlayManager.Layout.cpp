/*
 * Keeps tokens and rings that would overlap apart. SetManyTokenInSamePosition spreads and scales
 * the tokens that share a square. TokenRingSetForUseTwoDArray shifts the rings of selectable
 * tokens standing on neighbouring positions, along the lane where one side is free and across it
 * where both are taken.
 */
#include "game/match/GamePlayManager.h"

namespace tavolux {
namespace {

using namespace GlobalPositions;

// Empty for a token that is not on a corner square; the two corner arrays are matched by index.
std::optional<float> CornerValue(const TokenController& token) {
    const auto* const corner = std::ranges::find(cornerPostionArray, token.tokenGlobalPosition);
    if (corner == cornerPostionArray.end()) return std::nullopt;
    return cornerPostionArrayValue.at(corner - cornerPostionArray.begin());
}

// One or two rings with playable neighbours on both sides step aside, to alternate sides of the lane.
void SetTokenInZigZagPosition(const RingOffsets& ringPositionArray,
                              const std::vector<TokenController*>& lZigZagToken) {
    // With one token, front and back are the same. A corner's own value wins, and a ring without
    // one takes the opposite of the other: with only the second on a corner of value v, the first
    // gets -v. With no corner the pair is -minusValue and minusValue.
    const auto firstCorner = CornerValue(*lZigZagToken.front());
    const auto secondCorner = CornerValue(*lZigZagToken.back());
    const float first = firstCorner.value_or(-secondCorner.value_or(minusValue));
    const std::array offsets = {first, secondCorner.value_or(-first)};

    for (std::size_t index = 0; const TokenController* token : lZigZagToken) {
        const Vec2 ahead = ringPositionArray[token->tokenLocalPosition];
        // The axis along which the lane does not run: an ahead of (0.3, 0) gives (0, 1).
        const Vec2 across = {ahead.y != 0 ? 1.0F : 0.0F, ahead.x != 0 ? 1.0F : 0.0F};
        token->ringSprite.Translate(across * offsets.at(index++));
    }
}

}  // namespace

void GamePlayManager::SetManyTokenInSamePosition(int globlePos) const {
    const auto tokens = TokensOn(globlePos);
    // Tokens at home are left out, since PutAtHome gives them their own places.
    if (tokens.empty() || tokens.size() > kTokensPerSeat || tokens.front()->isTokenWin()) return;

    const auto& spreads = isRowOrColumn[globlePos] == 0 ? MorthenTokenAdjustmentPositionRow
                                                        : MorthenTokenAdjustmentPositionColumn;
    // Row 0 holds the layout for a single token, so three tokens use row 2.
    const std::size_t row = tokens.size() - 1;
    for (std::size_t index = 0; index <= row; ++index) {
        tokens[index]->SetPose(spreads[row][index], MorthenTokenAdjustmentScale[row]);
    }
}

void GamePlayManager::TokenRingSetForUseTwoDArray(const std::vector<TokenController*>& eligibleTokenList,
                                                  int playerId) const {
    const RingOffsets& offsets = Seat(playerId).myRingPositionArray;
    const auto isTaken = [&](int position) {
        return std::ranges::count(eligibleTokenList, position, &TokenController::tokenLocalPosition) > 0;
    };

    std::vector<TokenController*> hemmedIn;
    for (TokenController* token : eligibleTokenList) {
        const int position = token->tokenLocalPosition;
        // With rings at 7 and 8, the one at 7 moves back and the one at 8 moves on, away from each
        // other. Add one at 9 and the ring at 8 is hemmed in, so it steps sideways instead.
        const bool behind = isTaken(position - 1);
        const bool ahead = isTaken(position + 1);
        if (behind && ahead) {
            hemmedIn.push_back(token);
        } else if (behind || ahead) {
            token->ringSprite.Translate(offsets[position] * (behind ? 1 : -1));
        }
    }
    if (!hemmedIn.empty()) SetTokenInZigZagPosition(offsets, hemmedIn);
}

}  // namespace tavolux

/*
 * Picks the computer's move by trying goals in a fixed order: capture, build a wall, find safety,
 * advance. The first two share FirstToReach, which walks each token through its values and asks a
 * test about every square where it would stop. The goals answer with an index into the list of
 * moves, or kNone to let the next one try.
 */
#include "game/match/GamePlayManager.h"

namespace tavolux {
namespace {

// The first entry whose token, taking its values one after the other, comes to a square worth having
// with the value that last took it on.
int FirstToReach(const PlayerController& seat, const GamePlayManager::MovebleTokens& tokens,
                 const auto& isWorthHaving) {
    // A token at 10 with the values 3 and 5 is tested at 13 and then at 18. The index counts
    // entries of the list and is not a token id.
    for (int index = 0; const MovebleToken& entry : tokens) {
        int position = seat.Token(entry.id).tokenLocalPosition;
        for (const int value : entry.MovebleDiceList) {
            position += value;
            // Leaves before the path is read at the home position or beyond, so reaching home does
            // not count as a hit here.
            if (position >= LAST_TOKEN_LOCAL_HOME_POSITION) break;
            if (isWorthHaving(seat.myGlobalPath[position], value)) return index;
        }
        ++index;
    }
    return kNone;
}

}  // namespace

// The list must not be empty. The last goal then always finds an entry, so the index is valid.
const MovebleToken& GamePlayManager::ComputersChoice(int playerId, const MovebleTokens& tokens) const {
    int choice = OpponentTokenKillOrNot(playerId, tokens);
    if (choice == kNone) choice = ComputerCreateWall(playerId, tokens);
    if (choice == kNone) choice = TokenSafePositon(playerId, tokens);
    if (choice == kNone) choice = GetAdvanceToken(playerId, tokens);
    return tokens[choice];
}

int GamePlayManager::OpponentTokenKillOrNot(int playerId, const MovebleTokens& tokens) const {
    return FirstToReach(Seat(playerId), tokens, [&](int square, int value) {
        return !GlobalPositions::IsSafe(square) && !Contains(blockagePositionList, square) &&
               CheckMovebleDiceToKillOpponentToken(playerId, square, value) != kNone;
    });
}

// The value itself has no further use in OpponentTokenKillOrNot, which only compares the answer
// with kNone.
int GamePlayManager::CheckMovebleDiceToKillOpponentToken(int playerId, int square, int value) const {
    const auto isOpponent = [&](const TokenController* token) { return token->myPlayerId != playerId; };
    return std::ranges::any_of(TokensOn(square), isOpponent) ? value : kNone;
}

int GamePlayManager::ComputerCreateWall(int playerId, const MovebleTokens& tokens) const {
    const PlayerController& seat = Seat(playerId);
    return FirstToReach(seat, tokens, [&](int square, int /*value*/) {
        // The partner for a wall is sought among the tokens that can move now.
        return std::ranges::any_of(tokens, [&](const MovebleToken& entry) {
            return seat.Token(entry.id).tokenGlobalPosition == square;
        });
    });
}

// The computer never runs from danger, which keeps it beatable.
int GamePlayManager::TokenSafePositon(int /*playerId*/, const MovebleTokens& /*tokens*/) {
    return kNone;
}

int GamePlayManager::GetAdvanceToken(int playerId, const MovebleTokens& tokens) const {
    const auto progress = [&](const MovebleToken& entry) {
        return Seat(playerId).Token(entry.id).tokenLocalPosition;
    };
    // Among equally advanced tokens the first in the list is taken.
    return static_cast<int>(std::ranges::max_element(tokens, {}, progress) - tokens.begin());
}

}  // namespace tavolux

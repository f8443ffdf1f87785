/*
 * Decides what a player may do with the values in diceStoreInList. GetMovebleTokenList asks in
 * order of priority: a wall that a double forces open, a token that must enter, then ordinary
 * moves. If none applies it gives up a pending reward or the whole throw. CanMoveBy holds the
 * tests for a single move, built on blockagePositionList and the tokens' positions, so both must
 * be up to date before the question is put. Asking is not free of effects, as it can start a move,
 * empty the dice or pass the turn.
 */
#include "game/match/GamePlayManager.h"

#include <ranges>
#include <span>

namespace tavolux {

// A filled list offers moves, an empty one means that the matter is settled, and no value means
// that a reward was dropped and the caller should ask again.
std::optional<GamePlayManager::MovebleTokens> GamePlayManager::GetMovebleTokenList(int playerId) {
    if (const int forced = IsWallEligibleForBroken(playerId); forced != kNone) {
        return MovebleTokens{{forced, {diceStoreInList.front()}}};
    }
    if (TryToEnterWithFive(playerId)) return MovebleTokens{};
    if (MovebleTokens moves = OrdinaryMoves(playerId); !moves.empty()) return moves;

    if (IsCheckAnyBonusAdd()) {
        Announce(playerId, "STR_MSG_No_Token_Can_Move_Dice_Rewarded_Move");
        RemoveOne(diceStoreInList, kCaptureReward);
        RemoveOne(diceStoreInList, kHomeReward);
        return std::nullopt;
    }
    diceStoreInList.clear();
    Announce(playerId, "STR_MSG_Token_Not_Move");
    if (!IsOnline()) PassTurn(playerId);
    return MovebleTokens{};
}

int GamePlayManager::IsWallEligibleForBroken(int playerId) {
    // Only an unused double forces a wall. Once one of its values is played the list has one
    // entry, so the second is free.
    if (diceStoreInList.size() != 2 || diceStoreInList[0] != diceStoreInList[1]) return kNone;

    std::vector<const TokenController*> eligible;
    for (const TokenController& token : Seat(playerId).myTokenList) {
        if (Contains(blockagePositionList, token.tokenGlobalPosition) &&
            CanMoveBy(token, diceStoreInList[0])) {
            eligible.push_back(&token);
        }
    }
    if (eligible.empty()) return kNone;

    // The Spanish game takes the last token that qualifies and the other game the first.
    const TokenController& forced = IsSpanish() ? *eligible.back() : *eligible.front();
    if (IsSpanish()) {
        // With two walls that can open, the player is free.
        const auto inSameWall = [&](const auto* token) {
            return token->tokenLocalPosition == forced.tokenLocalPosition;
        };
        if (!std::ranges::all_of(eligible, inSameWall)) return kNone;
        Announce(playerId, "STR_MSG_Roll_Double_And_Is_Fource_To_Break_the_Blockade");
    }
    // Remembered so that the partner left behind does not simply follow: after a double 4 opens a
    // wall at 12, OrdinaryMoves refuses the other token at 12 its next value.
    last_wall_broken_token_pos = forced.tokenLocalPosition;
    return forced.tokenId;
}

bool GamePlayManager::TryToEnterWithFive(int playerId) {
    const Five five = IsFiveInDice();
    // A pending reward is played before a token may enter, and a blocked start square keeps the
    // token in the nest.
    if (!five.bringsTokenOut || IsCheckAnyBonusAdd() || IsAllTokenOutOfNest(playerId) ||
        IsWallInPossition(Seat(playerId).myGlobalStartPos, playerId)) {
        return false;
    }
    // The entry is a single step, whatever the dice show; the dice that paid for it are used up
    // afterwards.
    FindTokenReachPosition(playerId, GetTokenAtNest(playerId), 1, true);
    // The conditional yields a copy of the list, which matters because UseValue removes entries
    // from the original during the loop.
    for (const int value : five.takesBothDice ? diceStoreInList : std::vector{kEntryValue})
        UseValue(playerId, value);
    return true;
}

GamePlayManager::MovebleTokens GamePlayManager::OrdinaryMoves(int playerId) {
    // GrantReward puts rewards at the front, so while one is pending only the first value may be
    // played and the dice wait.
    const auto values = std::span(diceStoreInList).first(IsCheckAnyBonusAdd() ? 1 : diceStoreInList.size());
    MovebleTokens moves;
    for (const TokenController& token : Seat(playerId).myTokenList) {
        MovebleToken entry{token.tokenId, {}};
        for (const int value : values) {
            if (!CanMoveBy(token, value)) continue;
            if (token.tokenLocalPosition == last_wall_broken_token_pos) {
                // The mark is spent on one refused value; after that the token is free again.
                last_wall_broken_token_pos = kNone;
            } else {
                SetMember(entry.MovebleDiceList, value, true);
            }
        }
        if (!entry.MovebleDiceList.empty()) moves.push_back(std::move(entry));
    }
    return moves;
}

bool GamePlayManager::CanMoveBy(const TokenController& token, int value) const {
    const int from = token.tokenLocalPosition;
    // For a token at 12 and a value of 5, walls are looked for on 13 to 17, while the last two
    // tests concern 17 alone. The check against the home position has to come before them, because
    // they use the target to index the path.
    const int to = from + value;
    return token.IsOutOfNest() && to <= LAST_TOKEN_LOCAL_HOME_POSITION &&
           !IsWallPresent(from, to, token.myPlayerId) &&
           !IsOppnentPlayerInSafePosition(to, token.myPlayerId) &&
           !IsSamePostionTwoToken(to, token.myPlayerId);
}

bool GamePlayManager::IsCheckAnyBonusAdd() const {
    return std::ranges::any_of(diceStoreInList, IsReward);
}

GamePlayManager::Five GamePlayManager::IsFiveInDice() const {
    // A die that shows the entry value by itself is preferred to a sum, so the other die is kept.
    if (Contains(diceStoreInList, kEntryValue)) return {true, false};
    const bool together =
        diceStoreInList.size() == 2 && diceStoreInList[0] + diceStoreInList[1] == kEntryValue;
    return {together, together};
}

bool GamePlayManager::IsAllTokenOutOfNest(int playerId) const {
    return std::ranges::all_of(Seat(playerId).myTokenList, &TokenController::IsOutOfNest);
}

int GamePlayManager::GetTokenAtNest(int playerId) const {
    const auto& tokens = Seat(playerId).myTokenList;
    const auto waiting = std::ranges::find_if(tokens, &TokenController::IsAtNest);
    // The 0 is only a fallback: TryToEnterWithFive has already made sure that not every token is
    // out.
    return waiting != tokens.end() ? waiting->tokenId : 0;
}

bool GamePlayManager::IsWallPresent(int from, int to, int playerId) const {
    const auto& path = Seat(playerId).myGlobalPath;
    // Starts one step ahead, since a token standing in a wall must be able to leave it, and
    // includes the target square.
    return std::ranges::any_of(std::views::iota(from + 1, to + 1),
                               [&](int step) { return IsWallInPossition(path[step], playerId); });
}

bool GamePlayManager::IsWallInPossition(int square, int playerId) const {
    if (!Contains(blockagePositionList, square)) return false;
    // In the Spanish game only his own two tokens keep a player off his start square.
    if (IsSpanish() && square == Seat(playerId).myGlobalStartPos) return IsSamePostionTwoToken(0, playerId);
    return true;
}

bool GamePlayManager::IsOppnentPlayerInSafePosition(int position, int playerId) const {
    const int square = Seat(playerId).myGlobalPath[position];
    return !IsSpanish() && GlobalPositions::IsSafe(square) &&
           std::ranges::any_of(TokensOn(square),
                               [&](const auto* token) { return token->myPlayerId != playerId; });
}

bool GamePlayManager::IsSamePostionTwoToken(int position, int playerId) const {
    // The limit of two does not hold from the home column onwards.
    return position < kFirstHomeColumnPosition &&
           std::ranges::count(Seat(playerId).myTokenList, position, &TokenController::tokenLocalPosition) ==
               2;
}

}  // namespace tavolux

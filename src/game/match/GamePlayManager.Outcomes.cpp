/*
 * Applies what follows from a token's arrival or departure: captures, walls, rewards, reaching
 * home and the penalty for repeated doubles. Positions come first and the rest is derived from
 * them, so a token's position must have changed before the wall methods run. UpdateWall then
 * brings lists and markers into line, and the legality checks read those lists. Captures and
 * homecomings pass through GrantReward, which feeds further moves into diceStoreInList.
 */
#include "game/match/GamePlayManager.h"

#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

constexpr double kFlightToNestTime = 0.5;
constexpr double kHomeEffectTime = 1.5;

StoreShanishModeToken RecordOf(const TokenController& token) {
    return {token.myPlayerId, token.tokenId};
}

}  // namespace

// Does nothing where nobody can be captured, so it may be called for an ordinary arrival too.
void GamePlayManager::KickOutOpponentToken(int square, int playerId) {
    TokenController* victim = ChooseVictim(square, playerId);
    if (victim == nullptr) return;

    SendToNest(*victim);
    GrantReward(kCaptureReward);
    UiManager::instance->SetTextToBoards(Seat(playerId).myColorName +
                                         Localized("STR_MSG_Get_20_Reward_Move_For_Capturing") +
                                         Seat(victim->myPlayerId).myColorName + Localized("STR_MSG_S_Token"));
}

TokenController* GamePlayManager::ChooseVictim(int square, int playerId) const {
    std::vector<TokenController*> opponents = TokensOn(square);
    std::erase_if(opponents, [&](const auto* token) { return token->myPlayerId == playerId; });
    if (opponents.empty()) return nullptr;
    // Outside the Spanish game, and on its unprotected squares, the first opponent found is taken.
    if (!IsSpanish() || !GlobalPositions::IsSafe(square)) return opponents.front();

    // A Spanish safe square protects everybody, except from a player who enters into a wall on his own start.
    // Counted here, since a player's removal during the walk may have taken half of that wall away.
    const bool entersIntoWall =
        CheckGlobalPosIsMyStartGlobalPos(playerId, square) && TokensOn(square).size() > 2;
    if (!entersIntoWall) return nullptr;
    // Of the wall's tokens the one that completed it goes, as recorded by BuildWall. Without a
    // record the first opponent on the start square is taken.
    const auto lastToArrive = std::ranges::find_if(opponents, [&](const auto* token) {
        return Contains(shanishModeTokensStoreForKickOutInSpecialPosition, RecordOf(*token));
    });
    return lastToArrive != opponents.end() ? *lastToArrive
                                           : OtherPlayerTokenKickOutInSpacialPosition(playerId);
}

bool GamePlayManager::CheckGlobalPosIsMyStartGlobalPos(int playerId, int square) const {
    return square == Seat(playerId).myGlobalStartPos;
}

TokenController* GamePlayManager::OtherPlayerTokenKickOutInSpacialPosition(int playerId) const {
    for (TokenController* token : TokensOn(Seat(playerId).myGlobalStartPos)) {
        if (token->myPlayerId != playerId) return token;
    }
    return nullptr;
}

void GamePlayManager::SendToNest(TokenController& token) {
    SoundsManager::TokenKillSound();
    // The token leaves first, so that BoardPoint below gives its place in the nest and the flight
    // ends there.
    LeaveSquare(token, START_POSITION);
    TweenMove(token.root, token.BoardPoint(), kFlightToNestTime).SetEase(Ease::outBounce);
}

void GamePlayManager::BuildWall(int playerId, int tokenId, int square) {
    // Only a new wall is announced and recorded; a token that joins a standing one changes
    // neither.
    const bool stoodBefore = Contains(blockagePositionList, square);
    UpdateWall(square);
    if (stoodBefore || !Contains(blockagePositionList, square)) return;

    // Remembers who completed a wall on a special square other than his own start, for
    // ChooseVictim to find when the owner of that start enters.
    if (IsSpanish() && Contains(GlobalPositions::specialPositionIndex, square) &&
        !CheckGlobalPosIsMyStartGlobalPos(playerId, square)) {
        shanishModeTokensStoreForKickOutInSpecialPosition.push_back({playerId, tokenId});
    }
    const auto tokens = TokensOn(square);
    const std::string& first = Seat(tokens.front()->myPlayerId).myColorName;
    const std::string& second = Seat(tokens.back()->myPlayerId).myColorName;
    // A wall of one colour is named once, a mixed one by both colours.
    UiManager::instance->SetTextToBoards((first == second ? first : first + " And " + second) +
                                         Localized("STR_MSG_S_Create_Blockade"));
}

// Called once the leaving token's position has changed.
void GamePlayManager::RemoveWallPosition(int square) {
    for (const TokenController* token : TokensOn(square)) {
        RemoveOne(shanishModeTokensStoreForKickOutInSpecialPosition, RecordOf(*token));
    }
    UpdateWall(square);
}

// Called once the leaving token's position has changed. The column is the seat's own, so any two make a
// stack.
void GamePlayManager::RemoveNotWallPosition(int square) {
    if (TokensOn(square).size() < 2) RemoveOne(NotBolckagePositionList, square);
}

// The only writer of the wall lists and markers, so that they always say what the positions imply. A rejoin's
// token reset takes from the lists too, but on a board it has cleared.
void GamePlayManager::UpdateWall(int square) {
    const auto tokens = TokensOn(square);
    // Two tokens make a wall or stack whatever their colours, but tokens that have reached home do
    // not.
    const bool shared = tokens.size() >= 2 && !tokens.front()->isTokenWin();
    // Squares off the track have no marker and go into a list of their own, which the legality
    // checks do not read.
    if (!IsOnTrack(square)) return SetMember(NotBolckagePositionList, square, shared);

    // Compares with the old membership, so the marker changes only when a wall appears or goes;
    // the list must therefore be updated after these two lines.
    if (shared && !Contains(blockagePositionList, square)) WallHighlighterOn(square);
    if (!shared && Contains(blockagePositionList, square)) WallHighlighterOff(square);
    SetMember(blockagePositionList, square, shared);
    for (PlayerController* seat : playPlayerOnBoard) {
        // A mixed wall is entered for both of the seats that form it.
        const bool takesPart = std::ranges::count(tokens, seat->playerId, &TokenController::myPlayerId) > 0;
        SetMember(seat->myBlockedPosition, square, shared && takesPart);
    }
}

void GamePlayManager::WallHighlighterOn(int square) const {
    tilesWallHighLighter.Child(square).Show();
}

void GamePlayManager::WallHighlighterOff(int square) const {
    tilesWallHighLighter.Child(square).Hide();
}

void GamePlayManager::PlayerAllTokenPutHomeAndCheckWin(int playerId, int tokenId) {
    SoundsManager::ForkParticalSound();
    const Node effect = objBoardParent.Child("Effects").Spawn("HomeEffect", "Forkpartical");
    effect.Set("colorId", Seat(playerId).playerColorNumber);
    effect.SetPosition({});
    After(kHomeEffectTime, [effect] { effect.Destroy(); });

    // Has to precede the test below, since it sets isWin when the last token comes home. A winner
    // has no token left to move, so no reward is granted.
    PutAtHome(GetTokenOnPlayer(playerId, tokenId));
    if (Seat(playerId).isWin) return;
    Announce(playerId, "STR_MSG_Get_10_Reward_move_Because_A_Token_Reached_Home");
    GrantReward(kHomeReward);
}

void GamePlayManager::PutAtHome(const TokenController& token) {
    PlayerController& seat = Seat(token.myPlayerId);
    // Each token has its own place at home, chosen by its id.
    token.SetPose(seat.playerTokenLastPosition[token.tokenId], TokenController::kHomeScale);
    if (seat.CheckIsAllTokenAtHome()) seat.isWin = true;
}

// Goes to the front so that it is played before the dice: a 3 still unused stays behind the reward
// until that is played or dropped.
void GamePlayManager::GrantReward(int value) {
    // The server plays out the rewards of the moves that it reports.
    if (!IsOnline() || isOwnWalk) diceStoreInList.insert(diceStoreInList.begin(), value);
}

void GamePlayManager::SkipTurnAndHigherTokenPutHome(int playerId) {
    // If the chosen token is in the nest or at home nobody is sent back, but offline the turn is
    // still lost.
    if (TokenController& token = GetTokenOnPlayer(playerId, GetHigherToken(playerId));
        token.IsOutOfNest() && !token.isTokenWin()) {
        SendToNest(token);
        Announce(playerId, "STR_MSG_Punished_For_3_Time_Double_Dice_Then_Token_Put_The_Nest");
    }
    if (IsOnline()) return;
    // Cleared before the turn is passed, so that the punished double does not count as a reason to
    // throw again.
    isTurnRepeat = false;
    PassTurn(playerId);
}

int GamePlayManager::GetHigherToken(int playerId) const {
    // A token at home is out of the penalty's reach.
    const auto exposure = [](const TokenController& token) {
        // Ranks below a token in the nest. With tokens at home, at 40, at 12 and in the nest, the
        // one at 40 is chosen; a token at home is chosen only when all are there.
        return token.isTokenWin() ? START_POSITION - 1 : token.tokenLocalPosition;
    };
    return std::ranges::max_element(Seat(playerId).myTokenList, {}, exposure)->tokenId;
}

}  // namespace tavolux

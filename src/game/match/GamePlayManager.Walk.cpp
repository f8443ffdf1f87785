/*
 * Moves a token from its square to its target and settles what follows. TokenMoveOnPath records
 * the target at once through LeaveSquare, draws the steps and calls Arrive, which captures, builds
 * walls and arranges the tokens sharing the square. Afterwards PlayOnAfterWalk uses the remaining
 * dice or passes the turn, or the online queue goes on. While walker is set, no queued change is
 * applied.
 */
#include "game/match/GamePlayManager.h"

#include "game/match/BoardSetUP.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

constexpr double kStepTime = 0.13;
constexpr double kPauseBetweenValues = 0.2;

}  // namespace

void GamePlayManager::FindTokenReachPosition(int playerIndex, int tokenId, int value, bool animate) {
    if (IsOnline()) {
        // Worked out before the walk starts, because LeaveSquare changes the recorded position and
        // the token would no longer count as being in its nest.
        const bool passTurn =
            GetTokenOnPlayer(playerIndex, tokenId).IsAtNest() && IsFiveInDice().takesBothDice;
        MultiPlayerManager::instance->RequestMakeMove(tokenId, value, passTurn);
        // Set before the walk starts, since TokenMoveOnPath tests it at its end to tell this move
        // from a replayed one.
        isOwnWalk = true;
    }
    tokenMoveOnPathAnimationCoroutine.Start(TokenMoveOnPath(playerIndex, tokenId, value, animate));
}

void GamePlayManager::StopTokenMoveCoroutain() {
    // The owner also holds PlayOnAfterWalk, so a turn waiting in its pause does not continue
    // either.
    tokenMoveOnPathAnimationCoroutine.StopAll();
    if (walker != nullptr) Seat(walker->myPlayerId).BonusSpriteSet(false, 0);
    walker = nullptr;
}

Routine GamePlayManager::TokenMoveOnPath(int playerIndex, int tokenId, int value, bool animate) {
    const PlayerController& seat = Seat(playerIndex);
    TokenController& token = GetTokenOnPlayer(playerIndex, tokenId);
    const int start = token.tokenLocalPosition;
    const int target = start + value;

    walker = &token;
    if (IsReward(value)) seat.BonusSpriteSet(true, value == kCaptureReward ? 1 : 0);
    TokenAnimChipRotationDisable(playerIndex);
    CleanTextOnToken(playerIndex);
    DisableChoiceDicePanel();
    // From here on the rules see the token on its target. This lets CatchUp finish an interrupted
    // walk with Arrive alone.
    LeaveSquare(token, target);
    // Out of the nest it comes onto its start square, and whoever stands there makes room at once.
    if (start == START_POSITION) SetManyTokenInSamePosition(seat.myGlobalPath[0]);
    token.MovienLayerSetOnToken();

    // From local position 10 with value 5 the token steps through 11 to 15, which takes 5 × 0.13 =
    // 0.65 seconds. Without animation the loop body never runs, so the coroutine reaches Arrive
    // without suspending.
    for (int position = start + 1; animate && position <= target; ++position) {
        tokenMoveOnPathAnimationCoroutine.TweenMove(
            token.root, GlobalPositions::globalPositionsList[seat.myGlobalPath[position]], kStepTime);
        SoundsManager::TokenMoveSound();
        co_await Seconds(kStepTime);
    }
    Arrive(token);

    // An animated replay has to restart the queue, because ReplayQueue left its loop when walker
    // was set. One without animation leaves that to the loop that started it.
    if (!IsOnline() || isOwnWalk) {
        tokenMoveOnPathAnimationCoroutine.Start(PlayOnAfterWalk(playerIndex));
    } else if (animate) {
        ReplayQueue(true);
    }
}

Routine GamePlayManager::PlayOnAfterWalk(int playerIndex) {
    const bool playsOn = !diceStoreInList.empty() && !Seat(playerIndex).isWin;
    isOwnWalk = false;
    // Online the remaining dice are not played here: ReplayQueue plays them once no walk or queued
    // change is left.
    areDiceWaiting = playsOn && IsOnline();
    if (!diceStoreInList.empty()) co_await Seconds(kPauseBetweenValues);

    if (IsOnline()) {
        ReplayQueue(true);
    } else if (playsOn) {
        PerfomeDiceOnToken(playerIndex);
    } else {
        PassTurn(playerIndex);
    }
}

void GamePlayManager::LeaveSquare(TokenController& token, int newPosition) {
    // Kept before SetLocalPosition overwrites it. The wall and layout updates below concern this
    // old square and must find the token gone from it.
    const int square = token.tokenGlobalPosition;
    // It may still be flying back from a capture.
    CancelTweens(token.root);
    TokenPositionMangedToOutOfNest(token.myPlayerId, token.tokenId);
    TokenScaleManagedOnMoveTime(token.myPlayerId, token.tokenId);
    token.SetLocalPosition(newPosition);
    // The nest has no walls or shared squares to update.
    if (square == START_POSITION) return;

    // The mark for being captured first belongs to the square, so it ends when the token leaves.
    RemoveOne(shanishModeTokensStoreForKickOutInSpecialPosition, {token.myPlayerId, token.tokenId});
    if (IsOnTrack(square)) {
        RemoveWallPosition(square);
    } else {
        RemoveNotWallPosition(square);
    }
    SetManyTokenInSamePosition(square);
}

void GamePlayManager::TokenPositionMangedToOutOfNest(int playerId, int tokenId) {
    GetTokenOnPlayer(playerId, tokenId).token_Sp.SetPosition({});
}

void GamePlayManager::TokenScaleManagedOnMoveTime(int playerId, int tokenId) {
    GetTokenOnPlayer(playerId, tokenId).token_Sp.SetScale(TokenController::kFullScale);
}

void GamePlayManager::Arrive(TokenController& token) {
    // Cleared first, so that code reached from here no longer sees a walk under way.
    walker = nullptr;
    Seat(token.myPlayerId).BonusSpriteSet(false, 0);
    // Set outright, because a walk without animation, or one cut short, has not brought the token
    // to its target.
    token.root.SetPosition(token.BoardPoint());
    LayerResetOnAllToken();
    if (token.isTokenWin()) return PlayerAllTokenPutHomeAndCheckWin(token.myPlayerId, token.tokenId);

    // Captures come before the wall, so that a captured token no longer stands there when
    // BuildWall runs. The layout comes last, once it is settled who stays.
    KickOutOpponentToken(token.tokenGlobalPosition, token.myPlayerId);
    BuildWall(token.myPlayerId, token.tokenId, token.tokenGlobalPosition);
    SetManyTokenInSamePosition(token.tokenGlobalPosition);
}

void GamePlayManager::SetTokenOnPosition(int playerId, int tokenId, int endLocalPosition) {
    TokenController& token = GetTokenOnPlayer(playerId, tokenId);
    // Comes first because it updates tokenGlobalPosition, which the next lines use. A token put
    // back in its nest takes neither branch below.
    LeaveSquare(token, endLocalPosition);
    BoardSetUP::SetTokenAtTheNestPosition(playerId, tokenId, token.tokenGlobalPosition);
    if (token.isTokenWin()) {
        PutAtHome(token);
    } else if (token.IsOutOfNest()) {
        BuildWall(playerId, tokenId, token.tokenGlobalPosition);
        SetManyTokenInSamePosition(token.tokenGlobalPosition);
    }
}

void GamePlayManager::LayerResetOnAllToken() const {
    for (const PlayerController* seat : playPlayerOnBoard) {
        for (const TokenController& token : seat->myTokenList) token.NormalLayerSetOnToken();
    }
}

}  // namespace tavolux

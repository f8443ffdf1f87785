/*
 * Applies board changes strictly in the order they were queued. Enqueue appends one and runs
 * ReplayQueue, which stops while a token walks; the end of that walk calls it again. A move that
 * cannot fit the board empties the queue and leads to a rejoin.
 */
#include "game/match/GamePlayManager.h"

#include "game/online/MultiPlayerManager.h"

namespace tavolux {
namespace {

bool IsMove(const GamePlayManager::BoardChange& change) {
    return std::holds_alternative<TokenMoveDataStore>(change);
}

bool Fits(const PlayerController& seat, const TokenMoveDataStore& move) {
    if (seat.myTokenList.empty()) return false;
    const TokenController& token = seat.Token(move.tokenId);
    // From the nest a step of 1 alone fits; elsewhere the sum must still be a local position.
    return token.IsAtNest() ? move.toMove == 1 : IsLocalPosition(token.tokenLocalPosition + move.toMove);
}

}  // namespace

void GamePlayManager::Enqueue(BoardChange change) {
    tokenMovesStoreQueue.push_back(std::move(change));
    ReplayQueue(true);
}

void GamePlayManager::CatchUp() {
    // Saved first, because stopping the walk sets walker to null. Arrive then still makes the
    // captures and walls of the interrupted move.
    TokenController* const underWay = walker;
    StopTokenMoveCoroutain();
    if (underWay != nullptr) Arrive(*underWay);
    ReplayQueue(false);
}

void GamePlayManager::ReplayQueue(bool animate) {
    while (walker == nullptr && !tokenMovesStoreQueue.empty()) {
        // Taken out before it is applied, since Replay may clear the queue.
        const BoardChange change = std::move(tokenMovesStoreQueue.front());
        tokenMovesStoreQueue.pop_front();
        if (const auto* move = std::get_if<TokenMoveDataStore>(&change)) {
            // When moves pile up, only the last one walks.
            Replay(*move, animate && std::ranges::none_of(tokenMovesStoreQueue, IsMove));
        } else {
            std::get<std::function<void()>>(change)();
        }
    }
    // The flag survives while moves still wait; exchange clears it before the dice are played, so
    // they are played once.
    if (isMoveComplate() && std::exchange(areDiceWaiting, false)) PerfomeDiceOnToken(LOCAL_PLAYER_POSITION);
}

void GamePlayManager::Replay(const TokenMoveDataStore& move, bool animate) {
    if (Fits(Seat(move.playerId), move)) {
        tokenMoveOnPathAnimationCoroutine.Start(
            TokenMoveOnPath(move.playerId, move.tokenId, move.toMove, animate));
        return;
    }
    // What follows builds on a move that was never made.
    tokenMovesStoreQueue.clear();
    WithdrawOwnChoice();
    MultiPlayerManager::instance->Rejoin();
}

void GamePlayManager::WithdrawOwnChoice() {
    isOwnWalk = areDiceWaiting = false;
    TokenAnimChipRotationDisable(LOCAL_PLAYER_POSITION);
    CleanTextOnToken(LOCAL_PLAYER_POSITION);
    DisableChoiceDicePanel();
}

}  // namespace tavolux

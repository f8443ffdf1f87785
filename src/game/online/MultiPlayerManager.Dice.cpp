/*
 * Checks dice values from the server, plays rolls on a seat's dice, passes the player's own roll
 * to the match and draws the turn ring. The two routines pause between steps, so what they rely on
 * can change meanwhile. DropOwnTurn ends whatever runs in thisTurn, along with the choice and the
 * undo state that belong to it.
 */
#include "game/online/MultiPlayerManager.h"

#include <algorithm>

#include "game/match/GamePlayManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"

namespace tavolux {
namespace {

constexpr double kPauseBeforeUndoWindow = 0.7;

}  // namespace

// Answers nullopt unless both values are those of a die, so that callers can rejoin instead of
// playing a broken roll.
std::optional<Roll> MultiPlayerManager::ReadRoll(const Json& aDices) {
    const Roll roll = {aDices[0].Int(), aDices[1].Int()};
    return std::ranges::all_of(roll, IsDieValue) ? std::optional(roll) : std::nullopt;
}

// Unlike ReadRoll this takes rewards too, and an empty list passes.
bool MultiPlayerManager::ArePlayable(const std::vector<int>& values) {
    return values.size() <= Roll().size() &&
           std::ranges::all_of(values, [](int value) { return IsDieValue(value) || IsReward(value); });
}

Routine MultiPlayerManager::DiceAnimationAndSendDiceForCheckLocalGamePlay(int localIndex, Roll roll,
                                                                          bool isUndoTrueAndWait) {
    PlayerController& seat = GamePlayManager::instance->Seat(localIndex);
    if (!seat.myDice.IsShown()) co_return;
    seat.Dice().DiceRollAnimation();
    seat.Dice().ReceivedDiceFromOnline(roll[0], roll[1]);
    if (!isUndoTrueAndWait) co_return;

    co_await Seconds(kPauseBeforeUndoWindow);
    UndoDiceManager::instance->SetUndoButtonListener();
    TimerController::instance->UndoTimer(TimerController::undoFromValue, TimerController::undoToValue,
                                         TimerController::undoTime);
}

// The roll is taken by value because a coroutine keeps its own copy of it across the wait, where a
// reference could dangle.
Routine MultiPlayerManager::WaitForLocalCheckDiceValue(Roll roll, double wait) {
    GamePlayManager& match = *GamePlayManager::instance;
    // Counted before the wait: the server may pass on a double that cannot be played, and it still counts.
    match.CheckSameDiceOrTurnRepeat(roll[0], roll[1]);
    co_await Seconds(wait);
    // Asked after the wait, since the server may have taken the seat over in the meantime.
    if (match.Seat(LOCAL_PLAYER_POSITION).playingStatus == PlayingStatus::isPlaying)
        PlayerDiceSendToTheGamePlayManager(LOCAL_PLAYER_POSITION);
}

void MultiPlayerManager::PlayerDiceSendToTheGamePlayManager(int localIndex) const {
    // A punished turn has nothing to play, so its dice never reach the match.
    if (!isPunish) GamePlayManager::instance->CheckDicForPerformTurn(localIndex);
}

void MultiPlayerManager::DropOwnTurn() {
    thisTurn.StopAll();
    GamePlayManager::instance->WithdrawOwnChoice();
    if (TimerController::instance->undoTimerIsRunning) TimerController::instance->UndoTimerReset();
    UndoDiceManager::instance->isUsedUbdo = false;
}

void MultiPlayerManager::TurnTimerReset(int playerLocalIndex) {
    StartRing(playerLocalIndex, TimerController::instance->TOTAL_NTURN_TIME_LIMIT);
}

void MultiPlayerManager::StartRing(int seat, float secondsLeft) {
    TimerController& timer = *TimerController::instance;
    timer.TimerResetAllPlayer();
    // Guards the division below. The rings are reset by then, so without a time limit none is
    // running.
    if (timer.TOTAL_NTURN_TIME_LIMIT <= 0) return;
    // The ring starts at the share of time left: 5 s of a 20 s limit gives 0.25, and 30 s is held
    // at 1.
    timer.turnFromValue = std::clamp(secondsLeft / timer.TOTAL_NTURN_TIME_LIMIT, 0.0F, 1.0F);
    timer.StartTimer(seat);
}

}  // namespace tavolux

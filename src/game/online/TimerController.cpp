/*
 * Runs the ring that shows how much of a turn is left, and the shorter window in which a roll can
 * be undone. `StartTimer` begins a countdown through `TimerAnimation`, which ends in `OnTimeUp`
 * unless it is stopped, and time spent in the background is taken off on return. The undo window
 * ends in `ConfirmRoll`, which asks the server for the roll again as final. One tween serves the
 * rings of all seats, so only one counts down at a time.
 */
#include "game/online/TimerController.h"

#include <algorithm>
#include <cmath>

#include "game/match/GamePlayManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UndoDiceManager.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

constexpr float kMillisecondsPerSecond = 1000;

Node RingOf(const PlayerController& seat) {
    return seat.profileButton.Child("ProfileTimerImage");
}

void ClearRing(const PlayerController& seat) {
    const Node ring = RingOf(seat);
    ring.Hide();
    ring.SetFill(1);
}

}  // namespace

// Reads `Device` and `UndoDiceManager` at once, so both must exist before this.
TimerController::TimerController()
    : backgroundReports(Device::instance->backgroundChanged.Listen(
          [this](bool inBackground) { OnApplicationPause(inBackground); })),
      undoDiceButoonImage(UndoDiceManager::instance->undoButon.Child("Fill_Image")) {}

void TimerController::SetTimerSecond(int MiliSecond) {
    TOTAL_NTURN_TIME_LIMIT = GetSecondFromMiliSecond(static_cast<float>(MiliSecond));
}

// Drops the broken second: 15500 gives 15, and 900 gives 0.
float TimerController::GetSecondFromMiliSecond(float timeToDisplay) {
    return std::floor(timeToDisplay / kMillisecondsPerSecond);
}

void TimerController::StartTimer(int playerId) {
    currentTurnPlayerId = playerId;
    TimerAnimation(playerId, turnFromValue, TOTAL_NTURN_TIME_LIMIT, true);
}

void TimerController::TimerAnimation(int playerId, float fromValue, float turnTime, bool timerStart) {
    // Stopped before the seat is looked up, so the old countdown ends even if the new seat is
    // unknown or has finished.
    tweenId.Stop();
    isRingPaused = false;
    const PlayerController* seat = GamePlayManager::instance->GetPlayerPlayPlayerOnBoardList(playerId);
    if (!seat || seat->IsFinished()) return;

    const Node ring = RingOf(*seat);
    ring.Show();
    if (!timerStart) return;

    const auto draw = [this, ring](float fill) {
        ring.SetFill(fill);
        // Kept in seconds, for `OnApplicationPause`: with a limit of 30, a fill of 0.4 is 12 s.
        lastMinimizedTimerValue = TOTAL_NTURN_TIME_LIMIT * fill;
    };
    draw(fromValue);
    tweenId = TweenValue(fromValue, 0, turnTime, draw).OnComplete([this, playerId] { OnTimeUp(playerId); });
}

// Only clears the turn from the board. No request is sent from here.
void TimerController::OnTimeUp(int playerId) {
    TimerResetSinglePlayer(playerId);
    GamePlayManager& match = *GamePlayManager::instance;
    match.TurnArrowFalse();
    match.DisableChoiceDicePanel();
    match.DiceColliderFalse(playerId);
    match.TokenAnimChipRotationDisable(playerId);
    match.CleanTextOnToken(playerId);
}

// The flag is kept beside the tween so that a return from the background leaves a paused ring
// alone.
void TimerController::TweenPausAndPlay(bool flag) {
    isRingPaused = flag;
    flag ? tweenId.Pause() : tweenId.Resume();
}

void TimerController::TimerResetSinglePlayer(int playerLocalId) {
    // Someone who leaves or finishes out of turn must not freeze the ring of the player in turn.
    if (playerLocalId == currentTurnPlayerId) tweenId.Stop();
    turnFromValue = 1;
    if (const auto* seat = GamePlayManager::instance->GetPlayerPlayPlayerOnBoardList(playerLocalId))
        ClearRing(*seat);
}

void TimerController::TimerResetAllPlayer() {
    tweenId.Stop();
    turnFromValue = 1;
    for (const PlayerController& seat : GamePlayManager::instance->allPlayer) ClearRing(seat);
}

void TimerController::OnApplicationPause(bool inBackground) {
    const Clock& clock = *Clock::instance;
    if (inBackground) {
        lastMinizeTime = clock.CurrentDate();
        lastMinizeGameTime = clock.Now();
        return;
    }
    if (!tweenId.IsRunning() || isRingPaused) return;

    // Where the game keeps running in the background, the ring has already lost that time.
    const std::chrono::duration<double> away = clock.CurrentDate() - lastMinizeTime;
    // Away for 10 s while the game clock ran for 4 makes 6 s missed. The lower bound of 0 keeps a
    // device clock that was set back from adding time.
    const double missed = std::max(0.0, away.count() - (clock.Now() - lastMinizeGameTime));
    const float remaining = lastMinimizedTimerValue - static_cast<float>(missed);
    // With 12 s left and 6 missed, a limit of 30 restarts the ring at 0.2 for 6 s. Below zero no
    // new countdown starts.
    TimerAnimation(currentTurnPlayerId, remaining / TOTAL_NTURN_TIME_LIMIT, remaining, remaining >= 0);
}

// Needs `undoTimerIsRunning`, which `OnRollAnswer` sets when a roll opens the window.
void TimerController::UndoTimer(float fromValue, float toValue, float turnTime) {
    if (!undoTimerIsRunning) return;
    undoWindow.Stop();
    undoWindow = TweenValue(fromValue, toValue, turnTime, [this](float fill) {
                     undoDiceButoonImage.SetFill(fill);
                 }).OnComplete([this] { ConfirmRoll(); });
}

void TimerController::ConfirmRoll() {
    UndoDiceManager& undo = *UndoDiceManager::instance;
    // Cleared before the request, so that `OnRollAnswer` takes the answer as a confirmation: it
    // skips the dice animation and hands the roll to the rules.
    undo.isDiceClick = false;
    MultiPlayerManager::instance->RequestRollDice(undo.isWithUndoOption, false);
    UndoTimerReset();
}

void TimerController::UndoTimerReset() {
    undoWindow.Stop();
    undoDiceButoonImage.SetFill(0);
    undoTimerIsRunning = false;
    UndoDiceManager::instance->SetUndoButtonListener();
}

}  // namespace tavolux

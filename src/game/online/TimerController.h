#pragma once

#include "engine/Clock.h"
#include "engine/Event.h"
#include "engine/Owner.h"
#include "game/match/Board.h"

namespace tavolux {

// Shows the time left in an online turn, as a ring around its seat's picture, and runs the undo window.
// What follows a time-out is for the server to decide.
class TimerController : public Manager<TimerController> {
public:
    TimerController();

    // --- The turn ring. There is one at a time. ---
    void SetTimerSecond(int MiliSecond);
    // Whole seconds, rounded down.
    static float GetSecondFromMiliSecond(float timeToDisplay);
    // Takes the full turn time to empty the ring, whatever `turnFromValue` is.
    void StartTimer(int playerId);
    void TweenPausAndPlay(bool flag);
    void TimerResetSinglePlayer(int playerLocalId);
    void TimerResetAllPlayer();

    float TOTAL_NTURN_TIME_LIMIT = 0;
    // The fill at which the next ring starts.
    float turnFromValue = 1;

    // --- The undo window ---
    static constexpr float undoFromValue = 0;
    static constexpr float undoToValue = 1;
    static constexpr float undoTime = 2;

    // Fills the undo button, then confirms the roll. Does nothing for a window that is already closed.
    void UndoTimer(float fromValue, float toValue, float turnTime);
    // Closes the window without a word to the server.
    void UndoTimerReset();

    // Set with the roll's answer, a moment before the button begins to fill.
    bool undoTimerIsRunning = false;

private:
    void TimerAnimation(int playerId, float fromValue, float turnTime, bool timerStart);
    void OnTimeUp(int playerId);
    void OnApplicationPause(bool inBackground);
    void ConfirmRoll();

    Task tweenId;
    bool isRingPaused = false;
    int currentTurnPlayerId = kNone;
    // The seconds left in the running turn.
    float lastMinimizedTimerValue = 0;
    // When the app went to the background, by the calendar and by the game's clock.
    Clock::Date lastMinizeTime;
    double lastMinizeGameTime = 0;
    Event<bool>::Subscription backgroundReports;

    Task undoWindow;
    const Node undoDiceButoonImage;
};

}  // namespace tavolux

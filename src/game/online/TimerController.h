#pragma once

#include "engine/Owner.h"

namespace tavolux {

class TimerController : public Manager<TimerController> {
public:
    static constexpr float undoFromValue = 0;
    static constexpr float undoToValue = 1;
    static constexpr float undoTime = 2;

    void SetTimerSecond(int MiliSecond);
    static float GetSecondFromMiliSecond(float timeToDisplay);
    void StartTimer(int playerId);
    void TweenPausAndPlay(bool flag);
    void TimerResetSinglePlayer(int playerLocalId);
    void TimerResetAllPlayer();
    void UndoTimer(float fromValue, float toValue, float turnTime);
    void UndoTimerReset();

    float TOTAL_NTURN_TIME_LIMIT = 0;
    float turnFromValue = 1;
    bool undoTimerIsRunning = false;
};

}  // namespace tavolux

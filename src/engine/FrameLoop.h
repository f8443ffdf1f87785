#pragma once

#include <QElapsedTimer>
#include <QTimer>

#include "engine/Clock.h"

namespace tavolux {

// Feeds real time to the clock from Qt's event loop, and sleeps while nothing moves and nothing is due.
class FrameLoop {
public:
    explicit FrameLoop(Clock& gameClock, double timesRealTime = 1);
    FrameLoop(const FrameLoop&) = delete;
    FrameLoop& operator=(const FrameLoop&) = delete;
    ~FrameLoop();

private:
    void RunFrame();
    void WakeUp();
    double TakeElapsed();

    Clock& clock;
    double speed;
    QTimer timer;
    QElapsedTimer stopwatch;
    qint64 takenNanoseconds = 0;
    bool sleeping = false;
};

}  // namespace tavolux

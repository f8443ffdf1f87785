#include "engine/FrameLoop.h"

#include <algorithm>
#include <cmath>

namespace tavolux {
namespace {

constexpr std::chrono::milliseconds kFrameInterval{16};
constexpr double kLongestSleep = 3600;
// After a stall the game picks up where it was rather than leaping ahead.
constexpr double kLongestStall = 0.25;

}  // namespace

FrameLoop::FrameLoop(Clock& gameClock, double timesRealTime) : clock(gameClock), speed(timesRealTime) {
    timer.setTimerType(Qt::PreciseTimer);
    timer.callOnTimeout([this] { RunFrame(); });
    clock.onWake = [this] { WakeUp(); };
    stopwatch.start();
    timer.start(kFrameInterval);
}

FrameLoop::~FrameLoop() {
    clock.onWake = nullptr;
}

void FrameLoop::RunFrame() {
    WakeUp();
    // A faster game runs more frames, not longer ones, so that its waits end in the same order.
    const double elapsed = std::min(TakeElapsed(), kLongestStall * speed);
    const int frames = speed > 1 ? std::max(1, static_cast<int>(std::lround(elapsed / kFrameTime))) : 1;
    for (int frame = 0; frame < frames; ++frame) clock.Advance(elapsed / frames);

    const std::chrono::duration<double> idle(std::min(clock.TimeUntilDue() / speed, kLongestSleep));
    sleeping = idle > kFrameInterval;
    if (sleeping) timer.start(std::chrono::ceil<std::chrono::milliseconds>(idle));
}

void FrameLoop::WakeUp() {
    if (!std::exchange(sleeping, false)) return;
    clock.Skip(TakeElapsed());
    timer.start(kFrameInterval);
}

double FrameLoop::TakeElapsed() {
    const qint64 before = std::exchange(takenNanoseconds, stopwatch.nsecsElapsed());
    return std::chrono::duration<double>(std::chrono::nanoseconds(takenNanoseconds - before)).count() * speed;
}

}  // namespace tavolux

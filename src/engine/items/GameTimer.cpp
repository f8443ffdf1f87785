/*
 * Builds a timer, one-shot or repeating, from single waits, each repeat queued by the wait before
 * it.
 */
#include "engine/items/GameTimer.h"

namespace tavolux {
namespace {

constexpr double kMillisecondsPerSecond = 1000;

}  // namespace

void GameTimer::SetRunning(bool run) {
    if (run == running) return;
    running = run;
    waits.StopAll();
    if (running) Wait();
    Q_EMIT runningChanged();
}

void GameTimer::Wait() {
    waits.After(interval / kMillisecondsPerSecond, [this] {
        if (repeat) {
            // Queued before `triggered`, so a handler that stops the timer cancels this wait too.
            Wait();
        } else {
            // Cleared before `triggered`, so a handler can start the timer again; SetRunning would
            // ignore it while `running` still held.
            running = false;
            Q_EMIT runningChanged();
        }
        Q_EMIT triggered();
    });
}

}  // namespace tavolux

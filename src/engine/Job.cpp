/*
 * Keeps the due time and the stopped and paused states of a job, which the clock polls to decide
 * what to run. Tasks reach a job through a weak pointer, so their calls do nothing once it is
 * gone.
 */
#include "engine/Job.h"

#include <limits>

#include "engine/Clock.h"

namespace tavolux {

// A sleeping frame loop leaves the clock behind, so `Wake` catches it up before the delay is
// added.
Job::Job(Phase phaseToRunIn, double delay) : phase(phaseToRunIn), due(Clock::instance->Wake() + delay) {}

void Job::Run() {
    running = true;
    Step();
    running = false;
    // A stop from inside `Step` only sets the flag; what the job captured is freed here, after
    // `Step` has returned.
    if (stopped) Release();
}

void Job::Stop() {
    if (stopped) return;
    stopped = true;
    if (!running) Release();
}

void Job::Pause() {
    if (paused) return;
    paused = true;
    pausedAt = Clock::instance->Wake();
}

void Job::Resume() {
    if (!paused) return;
    paused = false;
    // Due at 10, paused at 4 and resumed at 7, the job becomes due at 13: the 6 s it had left are
    // kept.
    due += Clock::instance->Wake() - pausedAt;
}

void Job::WaitFor(double seconds) {
    due = Clock::instance->Now() + seconds;
}

double Job::TimeSinceDue() const {
    return (paused ? pausedAt : Clock::instance->Now()) - due;
}

double Job::TimeUntilDue() const {
    return paused || stopped ? std::numeric_limits<double>::infinity() : -TimeSinceDue();
}

bool Task::IsRunning() const {
    const auto live = job.lock();
    return live && !live->IsStopped();
}

void Task::Stop() const {
    if (const auto live = job.lock()) live->Stop();
}

void Task::Pause() const {
    if (const auto live = job.lock()) live->Pause();
}

void Task::Resume() const {
    if (const auto live = job.lock()) live->Resume();
}

}  // namespace tavolux

/*
 * Moves game time on and runs the jobs that have come due. A frame advances the time first, then
 * makes one pass over the jobs per phase, and drops stopped jobs last, so indexes hold throughout.
 * The frame loop asks for the time until the next due job to decide how long it may sleep.
 */
#include "engine/Clock.h"

#include <algorithm>
#include <limits>

namespace tavolux {

void Clock::Advance(double seconds) {
    now += seconds;
    deltaTime = static_cast<float>(seconds);
    // By index: a running job may add others.
    const auto count = jobs.size();
    for (const auto phase : {Job::Phase::animation, Job::Phase::logic}) {
        for (std::size_t index = 0; index < count; ++index) {
            // Refers to the job itself, not to its slot, so it stays valid when an added job makes
            // the vector grow.
            Job& job = *jobs[index];
            // A job stopped or paused earlier in this frame answers infinity and is passed over.
            if (job.RunsIn() == phase && job.TimeUntilDue() <= kTimeTolerance) job.Run();
        }
    }
    std::erase_if(jobs, [](const auto& job) { return job->IsStopped(); });
}

double Clock::TimeUntilDue() const {
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& job : jobs) soonest = std::min(soonest, job->TimeUntilDue());
    return soonest;
}

Clock::Date Clock::CurrentDate() const {
    return pinnedStart ? *pinnedStart + Uptime() : std::chrono::system_clock::now();
}

void Clock::PinDate(Date date) {
    // Pinned at time 5, the start lies 5 s before `date`; at time 8 the current date is then
    // `date` plus 3 s.
    pinnedStart = date - Uptime();
}

void Clock::StopIf(const std::function<bool(const Job&)>& matches) {
    const auto count = jobs.size();
    for (std::size_t index = 0; index < count; ++index) {
        if (!jobs[index]->IsStopped() && matches(*jobs[index])) jobs[index]->Stop();
    }
}

double Clock::Wake() {
    if (onWake) onWake();
    return now;
}

std::chrono::system_clock::duration Clock::Uptime() const {
    return std::chrono::round<std::chrono::system_clock::duration>(std::chrono::duration<double>(now));
}

}  // namespace tavolux

#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/Job.h"
#include "engine/Singleton.h"

namespace tavolux {

inline constexpr double kFrameTime = 1.0 / 60;
// Absorbs the rounding of summed frame times, so that a wait of 1 s ends in the 60th frame.
inline constexpr double kTimeTolerance = 1e-6;

// Game time. The window feeds it real time; the driver and the tests step it.
class Clock : public Singleton<Clock> {
public:
    using Date = std::chrono::system_clock::time_point;

    // Runs one frame. Jobs added meanwhile first run in the next one.
    void Advance(double seconds);
    // Lets time pass without a frame.
    void Skip(double seconds) { now += seconds; }

    double Now() const { return now; }
    float DeltaTime() const { return deltaTime; }
    // Zero or less when the next frame has work; infinite when nothing is scheduled.
    double TimeUntilDue() const;

    // The system's date, unless one was pinned: that one moves with game time.
    Date CurrentDate() const;
    void PinDate(Date date);

    void Add(std::shared_ptr<Job> job) { jobs.push_back(std::move(job)); }
    void StopIf(const std::function<bool(const Job&)>& matches);

    // Announces new work to a sleeping frame loop, which first catches the clock up. Returns the time.
    double Wake();
    std::function<void()> onWake;

private:
    std::chrono::system_clock::duration Uptime() const;

    std::vector<std::shared_ptr<Job>> jobs;
    std::optional<Date> pinnedStart;
    double now = 0;
    float deltaTime = 0;
};

}  // namespace tavolux

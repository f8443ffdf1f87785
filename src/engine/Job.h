#pragma once

#include <memory>

namespace tavolux {

// Something that the clock runs: a routine, a delayed call, a per-frame call or a tween.
class Job {
public:
    // Within a frame, all tweens move before any logic looks at what they moved.
    enum class Phase { animation, logic };

    Job(Phase phaseToRunIn, double delay);
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;
    virtual ~Job() = default;

    void Run();
    // Safe at any moment, also from inside the job itself.
    void Stop();
    void Pause();
    void Resume();
    void WaitFor(double seconds);

    bool IsStopped() const { return stopped; }
    Phase RunsIn() const { return phase; }
    // Infinite while paused or stopped.
    double TimeUntilDue() const;

protected:
    virtual void Step() = 0;
    // Frees what the job captured. Never called while `Step` is running.
    virtual void Release() = 0;
    // Negative while waiting; stands still while paused.
    double TimeSinceDue() const;

private:
    Phase phase;
    double due;
    double pausedAt = 0;
    bool paused = false;
    bool running = false;
    bool stopped = false;
};

// A handle to a job. It may outlive the job; dropping it does not stop the job.
class Task {
public:
    Task() = default;
    explicit Task(const std::shared_ptr<Job>& target) : job(target) {}

    bool IsRunning() const;
    void Stop() const;
    void Pause() const;
    void Resume() const;

protected:
    std::weak_ptr<Job> job;
};

}  // namespace tavolux

/*
 * Wraps routines, callbacks and tweens in jobs for the clock. The methods that start work pass
 * their job through Adopt, which keeps a task for it in `tasks` and hands it to the clock, so that
 * StopAll can later reach what still runs. Tweens of a single node property share TweenProperty.
 */
#include "engine/Owner.h"

#include <cmath>
#include <optional>

#include "engine/Clock.h"

namespace tavolux {
namespace {

constexpr float kFullTurn = 360;

class RoutineJob final : public Job {
public:
    explicit RoutineJob(Routine body) : Job(Phase::logic, 0), routine(std::move(body)) {}

private:
    void Step() override {
        routine->Resume();
        if (routine->IsDone()) return Stop();
        // Read only while the routine is unfinished: after its end, `wait` would still hold the
        // last request.
        WaitFor(routine->RequestedWait());
    }
    void Release() override { routine.reset(); }

    std::optional<Routine> routine;
};

class CallJob final : public Job {
public:
    enum class Repeat { never, everyFrame };

    CallJob(double delay, Repeat when, std::function<void()> body)
        : Job(Phase::logic, delay), repeat(when), call(std::move(body)) {}

private:
    void Step() override {
        // Stopped first, so that a one-shot job has already ended while its callback runs. This
        // needs Stop to leave `call` in place until Step returns.
        if (repeat == Repeat::never) Stop();
        call();
    }
    void Release() override { call = nullptr; }

    Repeat repeat;
    std::function<void()> call;
};

}  // namespace

Task Owner::Start(Routine routine) {
    // Adopted before its first run, so that a StopAll from inside the routine finds it.
    const auto job = Adopt(std::make_shared<RoutineJob>(std::move(routine)));
    job->Run();
    return Task(job);
}

Task Owner::After(double seconds, std::function<void()> call) {
    return Task(Adopt(std::make_shared<CallJob>(seconds, CallJob::Repeat::never, std::move(call))));
}

Task Owner::EveryFrame(std::function<void(float)> call) {
    auto step = [call = std::move(call)] { call(Clock::instance->DeltaTime()); };
    return Task(Adopt(std::make_shared<CallJob>(0, CallJob::Repeat::everyFrame, std::move(step))));
}

Tween Owner::TweenMove(const Node& node, Vec2 to, double seconds) {
    return Tween(Adopt(std::make_shared<TweenJob>(node, seconds, [=] {
        return [=, from = node.Position()](float progress) { node.SetPosition(Lerp(from, to, progress)); };
    })));
}

Tween Owner::TweenMoveY(const Node& node, float to, double seconds) {
    return TweenProperty(node, &Node::Y, &Node::SetY, to, seconds);
}

Tween Owner::TweenScale(const Node& node, float to, double seconds) {
    return TweenProperty(node, &Node::Scale, &Node::SetScale, to, seconds);
}

Tween Owner::TweenAlpha(const Node& node, float to, double seconds) {
    return TweenProperty(node, &Node::Alpha, &Node::SetAlpha, to, seconds);
}

Tween Owner::TweenRotation(const Node& node, float toDegrees, double seconds) {
    // Degrees are blended as plain numbers, not by the shorter way: from 350 to 10 it turns back
    // through 180.
    return TweenProperty(node, &Node::Rotation, &Node::SetRotation, toDegrees, seconds);
}

Tween Owner::TweenFill(const Node& node, float to, double seconds) {
    return TweenProperty(node, &Node::Fill, &Node::SetFill, to, seconds);
}

Tween Owner::TweenValue(float from, float to, double seconds, std::function<void(float)> onUpdate) {
    return Tween(Adopt(std::make_shared<TweenJob>(std::nullopt, seconds, [=, update = std::move(onUpdate)] {
        return [=](float progress) { update(std::lerp(from, to, progress)); };
    })));
}

Tween Owner::Spin(const Node& node, double secondsPerTurn) {
    // Has to come before the new tween is added, or the spin would be cancelled too.
    CancelTweens(node);
    node.SetRotation(0);
    // Out of sight it keeps time but turns nothing, so that the window has no frame to draw for it.
    return Tween(Adopt(std::make_shared<TweenJob>(node, secondsPerTurn,
                                                  [=] {
                                                      return [=](float progress) {
                                                          if (node.IsSeen())
                                                              node.SetRotation(-kFullTurn * progress);
                                                      };
                                                  })))
        .SetLoops(Tween::kForever);
}

void Owner::StopAll() {
    // Replacing `alive` expires the guards handed out so far; callbacks guarded afterwards work
    // again.
    alive = std::make_shared<bool>();
    // The list is emptied before the tasks stop, so whatever this sets off can change `tasks`
    // without disturbing the loop.
    for (const Task& task : std::exchange(tasks, {})) task.Stop();
}

std::shared_ptr<Job> Owner::Adopt(std::shared_ptr<Job> job) {
    // Swept on each new job, or the list of a long-lived owner would only grow.
    std::erase_if(tasks, [](const Task& task) { return !task.IsRunning(); });
    tasks.emplace_back(job);
    Clock::instance->Add(job);
    return job;
}

Tween Owner::TweenProperty(const Node& node, float (Node::*get)() const, void (Node::*set)(float) const,
                           float to, double seconds) {
    // The start value is read when the outer lambda runs: after a delay of 2 seconds, `from` is
    // what the node has then. Both lambdas copy `node`, since the reference may be gone by that
    // time.
    return Tween(Adopt(std::make_shared<TweenJob>(node, seconds, [=] {
        return [=, from = (node.*get)()](float progress) { (node.*set)(std::lerp(from, to, progress)); };
    })));
}

}  // namespace tavolux

#pragma once

#include <functional>
#include <optional>

#include "engine/Job.h"
#include "engine/Node.h"

namespace tavolux {

enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    outCubic,
    inOutSine,
    inBack,
    outBack,
    outBounce,
    spring
};

// The eased progress for a time from 0 to 1; `inBack`, `outBack` and `spring` overshoot.
float Evaluate(Ease ease, float time);

// A handle to a tween made by an `Owner`; the setters chain. Tweens are linear unless told otherwise.
class Tween : public Task {
public:
    static constexpr int kForever = -1;

    using Task::Task;

    const Tween& SetEase(Ease ease) const;
    const Tween& SetDelay(double seconds) const;
    // `count` passes in all. With `pingPong`, every second one runs backwards.
    const Tween& SetLoops(int count, bool pingPong = false) const;
    // Runs after the last pass; not when the tween is stopped.
    const Tween& OnComplete(std::function<void()> callback) const;
};

// Stops the tweens of this node, whoever owns them. Those of its children go on.
void CancelTweens(const Node& node);

class TweenJob final : public Job {
public:
    using Apply = std::function<void(float progress)>;

    // `begin` runs when the tween first moves, so that it starts from where its target is by then.
    TweenJob(std::optional<Node> node, double seconds, std::function<Apply()> begin);

    bool Moves(const Node& node) const { return target == node; }

private:
    friend class Tween;

    void Step() override;
    void Release() override;

    std::optional<Node> target;
    double duration;
    std::function<Apply()> makeApply;
    Apply apply;
    std::function<void()> onComplete;
    Ease ease = Ease::linear;
    int passes = 1;
    bool pingPong = false;
};

}  // namespace tavolux

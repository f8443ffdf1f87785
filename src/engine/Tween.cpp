/*
 * Advances tweens: each step of a TweenJob turns the time since it was due into a pass and a time
 * within it, eases that and hands it to `apply`. The Tween setters change the same job through a
 * handle, and do nothing once the job is gone.
 */
#include "engine/Tween.h"

#include <QEasingCurve>
#include <array>
#include <cmath>

#include "engine/Clock.h"

namespace tavolux {
namespace {

QEasingCurve Spring() {
    constexpr qreal kPeriod = 0.6;
    QEasingCurve curve(QEasingCurve::OutElastic);
    curve.setPeriod(kPeriod);
    return curve;
}

std::shared_ptr<TweenJob> Lock(const std::weak_ptr<Job>& job) {
    return std::static_pointer_cast<TweenJob>(job.lock());
}

}  // namespace

float Evaluate(Ease ease, float time) {
    // The order must match Ease, whose value is the index.
    static const std::array<QEasingCurve, 10> kCurves = {QEasingCurve::Linear,    QEasingCurve::InQuad,
                                                         QEasingCurve::OutQuad,   QEasingCurve::InOutQuad,
                                                         QEasingCurve::OutCubic,  QEasingCurve::InOutSine,
                                                         QEasingCurve::InBack,    QEasingCurve::OutBack,
                                                         QEasingCurve::OutBounce, Spring()};
    // Exactly 1 at the end, so that a tween lands on its target whatever the curve's rounding.
    if (time >= 1) return 1;
    return static_cast<float>(kCurves.at(static_cast<std::size_t>(ease)).valueForProgress(time));
}

const Tween& Tween::SetEase(Ease ease) const {
    if (const auto tween = Lock(job)) tween->ease = ease;
    return *this;
}

const Tween& Tween::SetDelay(double seconds) const {
    if (const auto tween = Lock(job)) tween->WaitFor(seconds);
    return *this;
}

const Tween& Tween::SetLoops(int count, bool pingPong) const {
    if (const auto tween = Lock(job)) {
        tween->passes = count;
        tween->pingPong = pingPong;
    }
    return *this;
}

const Tween& Tween::OnComplete(std::function<void()> callback) const {
    if (const auto tween = Lock(job)) tween->onComplete = std::move(callback);
    return *this;
}

void CancelTweens(const Node& node) {
    Clock::instance->StopIf([&](const Job& job) {
        const auto* tween = dynamic_cast<const TweenJob*>(&job);
        return tween != nullptr && tween->Moves(node);
    });
}

// A duration of 0 is raised to the tolerance, as Step divides by it.
TweenJob::TweenJob(std::optional<Node> node, double seconds, std::function<Apply()> begin)
    : Job(Phase::animation, 0),
      target(std::move(node)),
      duration(std::max(seconds, kTimeTolerance)),
      makeApply(std::move(begin)) {}

void TweenJob::Step() {
    if (target && !target->IsAlive()) return Stop();
    if (!apply) apply = makeApply();

    // Leaving the tolerance aside, a duration of 2 and 3.5 seconds give 1.75 passes: pass 1 at
    // time 0.75, which ping-pong plays as 0.25. Two such passes finish on pass 1 at time 1, hence
    // back at time 0, where they began.
    const double passesRun = (TimeSinceDue() + kTimeTolerance) / duration;
    const bool finished = passes != Tween::kForever && passesRun >= passes;
    const double pass = finished ? passes - 1 : std::floor(passesRun);
    const auto time = static_cast<float>(finished ? 1 : passesRun - pass);
    const bool backwards = pingPong && std::fmod(pass, 2) == 1;
    apply(Evaluate(ease, backwards ? 1 - time : time));

    // `apply` may itself have stopped the tween, and then onComplete must not run.
    if (!finished || IsStopped()) return;
    Stop();
    if (onComplete) onComplete();
}

void TweenJob::Release() {
    makeApply = nullptr;
    apply = nullptr;
    onComplete = nullptr;
}

}  // namespace tavolux

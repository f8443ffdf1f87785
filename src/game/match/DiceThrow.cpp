#include "game/match/DiceThrow.h"

#include <array>

#include "engine/Random.h"

namespace tavolux {
namespace {

constexpr Seconds kTurnTime{0.15};
constexpr Seconds kLastTurnTime{0.44};
constexpr Seconds kWobbleTime{kTurnTime.value - 0.01};
constexpr double kShrinkDelay = 0.5;

constexpr float kFullTurn = 360;
constexpr float kWobbleDegrees = 6;
constexpr float kSwollenScale = 1.16F;
// Each die hops this much of the way of the one before it, so that they do not move as one.
constexpr float kHopFalloff = 0.7F;

// In the die's own space. Slanted, so that it tumbles over its corners whichever face is up.
constexpr std::array<Vec3, 4> kAxes = {
    {{1, 0.6F, 0.4F}, {0.6F, -1, 0.4F}, {-1, 0.5F, 0.6F}, {0.5F, 1, -0.6F}}};

}  // namespace

void DiceThrow::SetDice(std::span<const Node> nodes) {
    dice.resize(nodes.size());
    for (std::size_t index = 0; index < dice.size(); ++index) dice[index].model = {nodes[index]};
    Stop();
}

void DiceThrow::SetFaces(std::span<const int> values) {
    for (std::size_t index = 0; index < dice.size(); ++index)
        dice[index].face = DiceModel::ShowingFace(values[index]);
}

void DiceThrow::Aim() {
    axis = kAxes.at(Random::Range(0, kAxes.size()));
    fullTurn = Random::Range(0, 2) == 0 ? -kFullTurn : kFullTurn;
}

void DiceThrow::Stop() {
    StopAll();
    for (const auto& [model, face] : dice) {
        model.SetRotation(face);
        model.SetLift(0);
        model.node.SetScale(1);
    }
}

Seconds DiceThrow::Spin() {
    float height = 1;
    for (const Die& die : dice) {
        Lift(die.model, height, kTurnTime.value).SetEase(Ease::outQuad);
        height *= kHopFalloff;
    }
    Turn(fullTurn, kTurnTime);
    return kTurnTime;
}

Seconds DiceThrow::Tumble() {
    for (const Die& die : dice) {
        Lift(die.model, 0, kTurnTime.value + kLastTurnTime.value).SetEase(Ease::outBounce);
        TweenScale(die.model.node, kSwollenScale, kTurnTime.value).SetEase(Ease::outQuad);
        TweenScale(die.model.node, 1, kTurnTime.value).SetEase(Ease::outQuad).SetDelay(kShrinkDelay);
    }
    Turn(fullTurn, kTurnTime);
    return kTurnTime;
}

Seconds DiceThrow::Land() {
    Turn(fullTurn, kLastTurnTime).SetEase(Ease::outQuad);
    return kLastTurnTime;
}

Seconds DiceThrow::Settle() {
    // Onwards, as if the last turn had carried a little too far.
    const float degrees = fullTurn > 0 ? kWobbleDegrees : -kWobbleDegrees;
    Turn(degrees, kWobbleTime).SetEase(Ease::inOutSine).SetLoops(2, true);
    return Seconds(2 * kWobbleTime.value);
}

Tween DiceThrow::Turn(float degrees, Seconds time) {
    return TweenValue(0, degrees, time.value, [this](float angle) {
        const Quaternion turn = Quaternion::About(axis, angle);
        for (const auto& [model, face] : dice) model.SetRotation(face * turn);
    });
}

Tween DiceThrow::Lift(const DiceModel& model, float to, double seconds) {
    return TweenValue(model.Lift(), to, seconds, [model](float lift) { model.SetLift(lift); });
}

}  // namespace tavolux

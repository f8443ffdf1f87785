#include "game/rewards/RotatorDiceObject.h"

#include <cmath>

namespace tavolux {
namespace {

constexpr Vec3 kStartAngles = {202, 22, 180};
// The spin gained for each unit dragged.
constexpr float RotatingSpeed = 4;
// The spin gained each second; friction settles it at a stroll.
constexpr Vec2 kAutoTorque = {36, -18};
constexpr float kFriction = 0.8F;
// The push as the die first turns: a torque of this much down and as much right, held for one physics step.
// In the spin's terms a torque down sends the near side right, and one right sends it up.
constexpr float kStartTorque = 0.25F;
constexpr float kPhysicsStep = 0.02F;
// The spin gained from a unit of torque held for a second.
constexpr float kSpinPerTorque = 3600;
constexpr Vec2 kStartPush = Vec2{kStartTorque, kStartTorque} * (kSpinPerTorque * kPhysicsStep);
// Slower than this the die stands still, so that the window can sleep.
constexpr float kRestingSpeed = 2;

}  // namespace

RotatorDiceObject::RotatorDiceObject(const Node& previewDie) : die{previewDie} {
    die.node.On("grabbed", Guarded([this] { OnPointerDown(); }));
    die.node.On("dragged", Guarded([this] { OnDrag(); }));
}

void RotatorDiceObject::ResetDicePostion3d() {
    isAutoRotaed = true;
    IsDraging = false;
    spin = {};
    // The angles count clockwise about x and y.
    die.SetRotation(Quaternion::About({0, -1, 0}, kStartAngles.y) *
                    Quaternion::About({-1, 0, 0}, kStartAngles.x) *
                    Quaternion::About({0, 0, 1}, kStartAngles.z));
    KeepTurning();
}

void RotatorDiceObject::OnPointerUp() {
    isAutoRotaed = false;
    IsDraging = false;
}

void RotatorDiceObject::OnPointerDown() {
    if (!IsRotating) return;
    spin = {};
    IsRotating = false;
}

void RotatorDiceObject::OnDrag() {
    IsDraging = true;
    IsRotating = true;
    spin = spin + Vec2{die.node.GetNumber("dragRight"), die.node.GetNumber("dragUp")} * RotatingSpeed;
    KeepTurning();
}

void RotatorDiceObject::KeepTurning() {
    turning.Stop();
    turning = EveryFrame([this](float deltaTime) { Turn(deltaTime); });
}

void RotatorDiceObject::Turn(float deltaTime) {
    // After the opening's reset, which stills the die.
    if (!started) spin = spin + kStartPush;
    started = true;
    if (isAutoRotaed) spin = spin + kAutoTorque * deltaTime;
    spin = spin * std::exp(-kFriction * deltaTime);
    const float speed = std::hypot(spin.x, spin.y);
    const bool resting = speed < kRestingSpeed && !isAutoRotaed && !IsDraging;
    if (resting || !die.node.IsShown()) return turning.Stop();
    if (speed > 0)
        die.SetRotation(Quaternion::About({-spin.y, spin.x, 0}, speed * deltaTime) * die.Rotation());
}

}  // namespace tavolux

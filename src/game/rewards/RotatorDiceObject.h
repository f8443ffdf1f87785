#pragma once

#include "engine/DiceModel.h"
#include "engine/Owner.h"

namespace tavolux {

// Turns a `PreviewDie`: slowly by itself until the first touch has ended, and then as the player flicks it.
class RotatorDiceObject : private Owner {
public:
    explicit RotatorDiceObject(const Node& previewDie);

    void ResetDicePostion3d();
    // Anywhere on the screen.
    void OnPointerUp();

private:
    void OnPointerDown();
    void OnDrag();
    void KeepTurning();
    void Turn(float deltaTime);

    DiceModel die;
    // Degrees a second, in the direction in which the near side travels.
    Vec2 spin;
    Task turning;
    bool IsDraging = false;
    // A drag has set it spinning since the last tap.
    bool IsRotating = false;
    bool isAutoRotaed = true;
    // The start push, given once in the die's life, at its first turn after the first reset.
    bool started = false;
};

}  // namespace tavolux

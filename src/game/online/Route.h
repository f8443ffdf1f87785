#pragma once

#include <string_view>

#include "engine/Owner.h"

namespace tavolux {

// The curved flight of one coin. Both ends are read anew every frame, so it follows a target that moves.
struct Route {
    // How much of `LerpOffset` applies at a point of the flight, from 0 to 1.
    using Curve = float (*)(float progress);

    // Widest halfway, and back on the straight line at both ends.
    static constexpr float Arch(float progress) { return 4 * progress * (1 - progress); }

    // Makes a coin under `TargetA`, which then flies, fades and goes by itself for as long as `owner` runs.
    void Launch(Owner& owner, std::string_view art, float scale) const;

    Node TargetA;
    Node TargetB;
    Curve LerpCurve = Arch;
    Vec2 LerpOffset{};
    float LerpTime = 3;
    Ease EaseType = Ease::linear;
};

// A `LerpOffset` for one coin of a stream. Each range runs from its x to its y.
Vec2 RandomBend(Vec2 xRange, Vec2 yRange);

}  // namespace tavolux

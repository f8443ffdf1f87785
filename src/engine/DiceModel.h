#pragma once

#include "engine/Node.h"
#include "engine/Quaternion.h"

namespace tavolux {

// A handle to a `Die` of the scene. Its node places, scales and dresses it (`SetImage`).
struct DiceModel {
    static constexpr int kFaces = 6;

    // The rotation that turns the face with 1 to 6 pips to the viewer, upright.
    static Quaternion ShowingFace(int value);

    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation) const;
    // From 0 on the table to 1 at the top of a hop.
    float Lift() const { return node.GetNumber("lift"); }
    void SetLift(float lift) const { node.Set("lift", lift); }

    Node node;
};

}  // namespace tavolux

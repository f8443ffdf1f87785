#pragma once

namespace tavolux {

// A direction in space: x points right, y up and z at the viewer.
struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
};

// A rotation in space; none by default.
struct Quaternion {
    float w = 1;
    float x = 0;
    float y = 0;
    float z = 0;

    // Counter-clockwise, seen from the tip of `axis`, which may have any length.
    static Quaternion About(Vec3 axis, float degrees);
};

// `first` and then `second`.
Quaternion operator*(Quaternion second, Quaternion first);

}  // namespace tavolux

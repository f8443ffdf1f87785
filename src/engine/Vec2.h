#pragma once

namespace tavolux {

// A point, offset or size as game code sees it: y points up.
struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator*(Vec2 v, float factor) { return {v.x * factor, v.y * factor}; }
};

constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) {
    return t == 1 ? to : from + (to - from) * t;
}

}  // namespace tavolux

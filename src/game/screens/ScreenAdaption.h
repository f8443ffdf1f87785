#pragma once

#include "engine/Node.h"

namespace tavolux {

// The board lives in a world that is as tall as the screen; on a narrow screen it shrinks to stay whole.
struct ScreenAdaption {
    static float BoardScale(Vec2 screenSize, float sceneScale);
    static void Fit(const Node& parent);
};

}  // namespace tavolux

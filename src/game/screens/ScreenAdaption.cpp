/*
 * Shrinks a node by the ratio of the screen's shape to the canvas's.
 */
#include "game/screens/ScreenAdaption.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "platform/Device.h"

namespace tavolux {

float ScreenAdaption::BoardScale(Vec2 screenSize, float sceneScale) {
    constexpr float kDesignRatio = kCanvasSize.x / kCanvasSize.y;
    // At scene scale 1, a screen with 0.9 of the design ratio gives 0.9.
    return std::min(1.0F, screenSize.x / screenSize.y * sceneScale / kDesignRatio);
}

void ScreenAdaption::Fit(const Node& parent) {
    // The current scale goes into the result, so a second call can shrink the node again.
    parent.SetScale(BoardScale(Device::instance->screenSize, parent.Scale()));
    Log("Board scale => ", parent.Scale());
}

}  // namespace tavolux

#pragma once

#include "engine/Scene.h"
#include "support/EngineTest.h"
#include "support/InlineScene.h"

namespace tavolux {

// Adds an empty scene, for `AddToScene` to fill.
class SceneTest : public EngineTest {
protected:
    explicit SceneTest(Vec2 screenSize = kCanvasSize) : scene("LazyPanel", screenSize) {
        scene.Root().Show();
    }

    Scene scene;
};

// Matches a `Vec2` but for rounding.
inline auto IsAt(float x, float y) {
    constexpr float kTolerance = 0.01F;
    return testing::FieldsAre(testing::FloatNear(x, kTolerance), testing::FloatNear(y, kTolerance));
}

}  // namespace tavolux

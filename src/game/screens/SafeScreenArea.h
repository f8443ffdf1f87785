#pragma once

#include "engine/Scene.h"

namespace tavolux {

// Keeps the screens clear of a notch and stretches their header bars up behind it. Runs once, at start.
class SafeScreenArea {
public:
    SafeScreenArea() { NotchFind(); }

    // For a bar that is built later.
    static void StretchHeader(const Node& bar);

private:
    void NotchFind() const;

    Node rectTransform = Scene::Find("SafeArea");
};

}  // namespace tavolux

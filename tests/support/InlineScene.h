#pragma once

#include <string_view>

#include "engine/Node.h"

namespace tavolux {

// Builds a piece of QML on top of everything else in the running scene.
Node AddToScene(std::string_view qml);

}  // namespace tavolux

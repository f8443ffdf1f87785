#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace tavolux {

// The panels and screens of the scene, from back to front.
std::vector<Node> Screens();
// The front-most one shown, unless only the menu, the match or the layers over everything are.
std::optional<Node> Uppermost(const std::vector<Node>& screens);
// The stack, and every screen shown.
std::string DescribeScreens(const std::vector<Node>& screens);

}  // namespace tavolux

#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Vec2.h"

namespace tavolux {

// What always holds while no token is on its way; one line for each thing that does not.
//  - The wall lists of the match and of every seat, the home-column stacks and the wall markers are exactly
//    those that the tokens' positions imply.
//  - No track square holds three tokens, and two colours share one only where the variant allows it.
//  - Every token is drawn on its square or its nest slot, and none hides another.
std::vector<std::string> BrokenInvariants();

// Checks each new position of a running match once its tokens have come to rest.
class BoardChecker {
public:
    // Call it a few times a second.
    std::vector<std::string> Look();
    int PositionsChecked() const { return positionsChecked; }

private:
    // Each token's square and where it is drawn.
    using Glance = std::vector<std::pair<int, Vec2>>;

    Glance previous;
    Glance checked;
    int positionsChecked = 0;
};

}  // namespace tavolux

#pragma once

#include "engine/Node.h"

namespace tavolux {

class TokenController;

// The ring is a larger target than the token it surrounds, and passes its taps on.
struct TokenRingControl {
    TokenRingControl(const Node& ring, TokenController& parentSp);
};

}  // namespace tavolux

#pragma once

#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Owner.h"

namespace tavolux {

// A clock to step and an owner to run things on it, without the game.
class EngineTest : public testing::Test {
protected:
    void Advance(double seconds) {
        for (auto frames = std::lround(seconds / kFrameTime); frames > 0; --frames) clock.Advance(kFrameTime);
    }

    Clock clock;
    Owner owner;
};

}  // namespace tavolux

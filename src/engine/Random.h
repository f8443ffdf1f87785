#pragma once

#include <cstdint>
#include <random>

#include "engine/Singleton.h"

namespace tavolux {

// The game's only source of chance, so that a seed replays a match exactly.
class Random : public Singleton<Random> {
public:
    explicit Random(std::uint32_t seed) : generator(seed) {}

    // From `low` up to, but not including, `high`.
    static int Range(int low, int high) {
        return std::uniform_int_distribution(low, high - 1)(instance->generator);
    }
    static float Between(float low, float high) {
        return low + (high - low) * std::uniform_real_distribution<float>()(instance->generator);
    }

private:
    std::mt19937 generator;
};

}  // namespace tavolux

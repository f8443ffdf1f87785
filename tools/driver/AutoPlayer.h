#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "driver/Driver.h"
#include "game/screens/PlaySelection.h"

namespace tavolux {

struct OfflineMatch {
    int seats = kSeatCount;
    GameVariation variation = GameVariation::classic;
    OflineType type = OflineType::local;
};

// Long enough for the splash to go, and for a panel to pop in or out.
constexpr double kSplashTime = 4;
constexpr double kPanelTime = 0.5;

// Chooses English at a new player's first launch, and is at the main menu.
void ReachMenu(Driver& driver);

// Taps its way from the main menu to the first turn.
void StartMatch(Driver& driver, const OfflineMatch& match);

// Plays for every person at the board by real taps, choosing at random. It draws from a generator of its
// own, so its choices never disturb the dice.
class AutoPlayer {
public:
    AutoPlayer(Driver& game, std::uint32_t seed) : driver(game), generator(seed) {}

    // Makes one choice if there is any, then lets a moment pass.
    void Step();
    // Answers false if the match stalls or never ends, or once `afterStep` answers false.
    bool PlayToEnd(const std::function<bool()>& afterStep = [] { return true; });

private:
    Driver& driver;
    std::mt19937 generator;
};

}  // namespace tavolux

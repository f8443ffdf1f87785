#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

#include "driver/Driver.h"

namespace tavolux {

struct Action {
    enum class Kind { tap, type, back, network, wait };

    Kind kind = Kind::wait;
    Node node;
    std::string text;
    bool up = true;
    // How long the game runs afterwards.
    double seconds = 0;

    std::string Describe() const;
};

// What the monkey sees before it acts.
struct View {
    ScreenState screen;
    // A match is on, or a room waits for its players.
    bool playing = false;
    // What the match asks of the player.
    std::vector<Choice> choices;
    // Most taps land on the uppermost popup, when there is one.
    std::optional<Node> popup;
    bool networkUp = false;
};

// A restless player: it picks what to do next from what is shown, drawing on a generator of its own.
class Chooser {
public:
    explicit Chooser(std::uint32_t seed) : generator(seed) {}

    Action Next(const View& view);

private:
    Action Any(const View& view);
    Action Tap(const View& view);
    std::string Text();
    double Settle();
    double Pause();
    double Between(double low, double high);
    int Below(int bound);
    bool OneIn(int count) { return Below(count) == 0; }

    std::mt19937 generator;
};

// Carries the action out and lets the game run for its seconds.
void Perform(Driver& driver, const Action& action);

}  // namespace tavolux

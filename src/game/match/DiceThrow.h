#pragma once

#include <span>
#include <vector>

#include "engine/DiceModel.h"
#include "engine/Owner.h"

namespace tavolux {

// The motion of dice thrown together. Each phase starts its tweens and answers how long it lasts, so that a
// routine strings them together: `co_await motion.Spin()`.
class DiceThrow : private Owner {
public:
    // Dice that replace others show the same faces.
    void SetDice(std::span<const Node> nodes);
    // One value from 1 to 6 for each die: the faces that they turn about and end on.
    void SetFaces(std::span<const int> values);
    // Draws the axis and the direction of the next throw.
    void Aim();
    // Ends the motion: the dice lie square on their faces.
    void Stop();

    // --- Phases, in order ---
    // Up from the table, with one turn. May be repeated for as long as the values are unknown.
    Seconds Spin();
    // The dice swell and fall, still at full speed.
    Seconds Tumble();
    // A last, slowing turn while they bounce.
    Seconds Land();
    // A rock to one side and back.
    Seconds Settle();

private:
    struct Die {
        DiceModel model;
        Quaternion face;
    };

    Tween Turn(float degrees, Seconds time);
    Tween Lift(const DiceModel& model, float to, double seconds);

    std::vector<Die> dice;
    Vec3 axis{.x = 1};
    float fullTurn = 0;
};

}  // namespace tavolux

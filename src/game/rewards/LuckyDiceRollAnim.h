#pragma once

#include <functional>

#include "engine/Owner.h"
#include "game/match/DiceThrow.h"

namespace tavolux {

// The die of the lucky-dice screen.
class LuckyDiceRollAnim : public Manager<LuckyDiceRollAnim> {
public:
    using OnLanded = std::function<void(int face)>;

    // Takes this die and dresses it in the skin that the player uses.
    void SetLuckyDiceTexture(const Node& die);
    void DiceRollAnimation(OnLanded onLanded);
    // A roll that is stopped never lands.
    void StopDiceRoutine();

private:
    Routine Roll(int diceNumber, OnLanded onLanded);

    DiceThrow motion;
};

}  // namespace tavolux

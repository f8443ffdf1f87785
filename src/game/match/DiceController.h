#pragma once

#include "engine/Owner.h"

namespace tavolux {

class DiceController : private Owner {
public:
    DiceController(Node dice, int playerId);

    void DiceRollAnimation();
    void StopDiceCoroutine() { StopAll(); }
    void IncreaseAlphaOfUsedDice() {}
    void DecreaseAlphaOfUsedDice(int) {}
    void DiceSpriteSetForGameReset() {}
    void DiceScaleReset() {}
    void SetSkin(std::string_view, std::string_view) {}

    int FIRST_DICE = 0;
    int SECOND_DICE = 0;

private:
    int myPlayerId;
};

}  // namespace tavolux

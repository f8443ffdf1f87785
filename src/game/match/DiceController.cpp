#include "game/match/DiceController.h"

#include "engine/Random.h"
#include "game/match/GamePlayManager.h"

namespace tavolux {

DiceController::DiceController(Node dice, int playerId) : myPlayerId(playerId) {
    dice.OnTap([this, dice] {
        dice.SetTappable(false);
        GamePlayManager::instance->TurnArrowFalse();
        DiceRollAnimation();
    });
}

void DiceController::DiceRollAnimation() {
    const Roll roll = std::exchange(GamePlayManager::instance->fixedRoll, {})
                          .value_or(Roll{Random::Range(1, 7), Random::Range(1, 7)});
    After(1, [this, roll] {
        GamePlayManager::instance->CheckSameDiceOrTurnRepeat(roll[0], roll[1]);
        GamePlayManager::instance->CheckDicForPerformTurn(myPlayerId);
    });
}

}  // namespace tavolux

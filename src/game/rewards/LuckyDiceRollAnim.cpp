/*
 * Rolls a single die to a face drawn before it moves, and reports that face once it has landed.
 * SetLuckyDiceTexture hands the die to motion, so it has to come before the first roll.
 */
#include "game/rewards/LuckyDiceRollAnim.h"

#include <array>

#include "engine/Random.h"
#include "game/account/APIManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {

void LuckyDiceRollAnim::SetLuckyDiceTexture(const Node& die) {
    motion.SetDice(std::array{die});
    const auto* skin = InventoryManager::instance->DiceSkin(CurrentUser().oInverntory.iDiceInventoryId);
    ImageDownloader::Load(die, skin != nullptr ? skin->s3dImageUrl : "");
}

void LuckyDiceRollAnim::DiceRollAnimation(OnLanded onLanded) {
    // Ends a roll still under way, whose callback is then never called, and puts the die back to
    // face 1. It has to come before Start, or StopAll would end the new roll too.
    StopDiceRoutine();
    SoundsManager::DiceThrows();
    Start(Roll(Random::Range(1, DiceModel::kFaces + 1), std::move(onLanded)));
}

void LuckyDiceRollAnim::StopDiceRoutine() {
    StopAll();
    motion.SetFaces(std::array{1});
    motion.Stop();
}

// The face is known from the start, so one spin turn is all the die makes before it lands.
Routine LuckyDiceRollAnim::Roll(int diceNumber, OnLanded onLanded) {
    motion.Aim();
    motion.SetFaces(std::array{diceNumber});
    co_await motion.Spin();
    co_await motion.Tumble();
    co_await motion.Land();
    onLanded(diceNumber);
}

}  // namespace tavolux

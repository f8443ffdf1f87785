/*
 * Defines two methods with empty bodies, so calling them changes nothing.
 */
#include "game/screens/UiManager.h"

namespace tavolux {

void UiManager::OpenRemovePlayerPanel(bool, int) {}

void UiManager::BoostSpriteSet() {}

}  // namespace tavolux

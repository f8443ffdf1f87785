/*
 * Gives requests empty bodies and lookups fixed answers: nothing is sent, no room player is found,
 * and both board lookups return 0 whatever they are asked.
 */
#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

// lead

void MultiPlayerManager::RequestJoinRoom(std::string_view, bool) {}
void MultiPlayerManager::RequestRollDice(bool, bool) {}
void MultiPlayerManager::RequestLeave() {}
void MultiPlayerManager::RequestPrivateRoomGameStart() {}
// Null means nobody, so `CheckUserInPlayerData` is false for every id.
GameRoom::PlayerData* MultiPlayerManager::GetRoomPlayer(std::string_view) {
    return nullptr;
}
GameRoom::PlayerData* MultiPlayerManager::OwnRoomPlayer() {
    return nullptr;
}
int BoardSetUP::FindPlayerIdFromUserId(std::string_view) const {
    return 0;
}
int BoardSetUP::GetServerId(int) const {
    return 0;
}

}  // namespace tavolux

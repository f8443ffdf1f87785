#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

void MatchMakingManager::PublicRoomMatchMakingProfileSet() {}
void MatchMakingManager::StartGameButtonTrueFalse(bool) {}
void MatchMakingManager::SinglePlayerProfileReset(std::string_view) {}
void MatchMakingManager::ResetAllProfiles() {}
void MatchMakingManager::StartGamePlay() {}
void UiManager::OpenMatchMakingPanel(bool, bool) {}
void UiManager::ExitMapping() {}

// seats

void TimerController::SetTimerSecond(int) {}
float TimerController::GetSecondFromMiliSecond(float) {
    return 0;
}
void TimerController::StartTimer(int) {}
void TimerController::TweenPausAndPlay(bool) {}
void TimerController::TimerResetSinglePlayer(int) {}
void TimerController::TimerResetAllPlayer() {}
void TimerController::UndoTimer(float, float, float) {}
void TimerController::UndoTimerReset() {}
void UndoDiceManager::SetTotalCount() {}
void UndoDiceManager::SetUndoPanelData() {}
void UndoDiceManager::UndoFeeSet() {}
void UndoDiceManager::SetUndoButtonListener() {}
void UndoDiceManager::UndoPanelOnOff(bool) {}
void UiManager::ShowOwnFinish(const GameRoom::PlayerData&, std::string_view) {}

// lead

void MultiPlayerManager::RequestJoinRoom(std::string_view, bool) {}
void MultiPlayerManager::RequestRollDice(bool, bool) {}
void MultiPlayerManager::RequestLeave() {}
void MultiPlayerManager::RequestPrivateRoomGameStart() {}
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

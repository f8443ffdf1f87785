#include "game/online/MultiPlayerManager.h"

#include "engine/Log.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/Reachability.h"

namespace tavolux {

bool MultiPlayerManager::IsNetConnected() {
    const bool connected = Reachability::IsReachable();
    Log("IsNetConnected => ", std::boolalpha, connected);
    return connected;
}

bool MultiPlayerManager::CheckUseInternetConnectionAndSocketConnection(bool isShowMsg) const {
    if (IsNetConnected() && IsSocketConnected()) return true;
    if (isShowMsg) {
        UiManager::instance->MessagePanelOnOff(
            Localized("STR_MSG_Opps_Title"),
            Localized(IsSocketConnected() ? "STR_MSG_CheckInternet" : "STR_MSG_CheckSocket"), true,
            "MultiPlayerManager Internet check");
    }
    return false;
}

void MultiPlayerManager::UserLoginOrNot() {}
void MultiPlayerManager::CreateSocketConnection(std::string_view) {}
void MultiPlayerManager::CloseSocketConnection() {}
bool MultiPlayerManager::IsSocketConnected() const {
    return false;
}

}  // namespace tavolux

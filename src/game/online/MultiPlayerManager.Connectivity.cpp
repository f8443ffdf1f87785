/*
 * Decides what the game does when the network comes or goes. Reports reach OnNetworkReport from
 * the Android plugin or from Reachability, depending on the platform. When the network is up, the
 * service URLs are fetched if either is unknown; otherwise UserLoginOrNot picks the next step from
 * the login state and the screen or mode. When it is down, an online match waits under the busy
 * sign, an offline one goes on and the menus stay usable.
 */
#include "game/online/MultiPlayerManager.h"

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/account/FirebaseManager.h"
#include "game/account/LoginManager.h"
#include "game/account/PluginWrapper.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// Numbered as in the log.
enum class LoginCase {
    signedOutInMenus = 1,
    signedOutInMatch,
    signedInInMenus,
    signedInOnline,
    signedInOffline
};

LoginCase CurrentLoginCase() {
    const UiManager& ui = *UiManager::instance;
    // The signed-out state is tested first and split by the visible screen, while signed-in
    // players are split by game mode. A guest in an offline match is therefore signedOutInMatch,
    // never signedInOffline.
    if (PreferenceStore::GetString(LoginManager::PREF_LOGIN) == ConstanKeys::LoginTypeKey::LOGOUT)
        return ui.gamePlayScreen.IsShown() ? LoginCase::signedOutInMatch : LoginCase::signedOutInMenus;
    if (ui.myGameMode == GameMode::menu) return LoginCase::signedInInMenus;
    return ui.myGameMode == GameMode::online ? LoginCase::signedInOnline : LoginCase::signedInOffline;
}

void OnNetworkUp() {
    // Both URLs are needed before any login, so one empty URL is enough to fetch the configuration
    // instead.
    if (!ConstanKeys::API_BASE_URL.empty() && !ConstanKeys::SOCKET_URL.empty())
        return MultiPlayerManager::UserLoginOrNot();
    ShowBusy();
    FirebaseManager::instance->FetchData();
}

void OnNetworkDown() {
    const UiManager& ui = *UiManager::instance;
    if (ui.myGameMode == GameMode::online) return ShowBusy();
    // A match that is on screen here is not an online one and needs no network, so it is left
    // undisturbed.
    if (ui.gamePlayScreen.IsShown()) return;
    LoginManager::instance->LoginPanelOnAndOff(false);
    ui.OpenMenuMenu(true);
}

void OnNetworkReport(std::string_view source, bool isConnected) {
    Log("Network report of the ", source, " => ", isConnected ? "up" : "down");
    isConnected ? OnNetworkUp() : OnNetworkDown();
}

void NetworkConnectivityChangedEventPluginWrapper(bool isConnected) {
    OnNetworkReport("plugin", isConnected);
}

void NetworkConnectivityChangedEventForNotifier(bool isConnected) {
    OnNetworkReport("notifier", isConnected);
}

}  // namespace

MultiPlayerManager::MultiPlayerManager() {
    Log("Start");
    // On Android the plugin is the only source, and nothing is asked for here. Elsewhere the
    // present state is also reported once by hand, because the listener may have no change to tell
    // of.
    if (Device::instance->platform == Platform::android) {
        networkReports =
            PluginWrapper::InternetStatusChanged.Listen(NetworkConnectivityChangedEventPluginWrapper);
        return;
    }
    // The first report starts the account's chain, so it must find every manager built.
    After(0, [this] {
        networkReports = Reachability::Listen(NetworkConnectivityChangedEventForNotifier);
        NetworkConnectivityChangedEventForNotifier(Reachability::IsReachable());
    });
}

bool MultiPlayerManager::IsNetConnected() {
    const bool connected = Reachability::IsReachable();
    Log("IsNetConnected => ", std::boolalpha, connected);
    return connected;
}

bool MultiPlayerManager::CheckUseInternetConnectionAndSocketConnection(bool isShowMsg) const {
    if (IsNetConnected() && IsSocketConnected()) return true;
    if (isShowMsg) {
        // The socket decides the text: with the socket up, only the network can have failed the
        // test above. With both down, the message is the one about the socket.
        ShowError(Localized(IsSocketConnected() ? "STR_MSG_CheckInternet" : "STR_MSG_CheckSocket"),
                  "MultiPlayerManager Internet check");
    }
    return false;
}

void MultiPlayerManager::UserLoginOrNot() {
    const LoginCase situation = CurrentLoginCase();
    Log("UserLoginOrNot => case ", static_cast<int>(situation));
    switch (situation) {
        case LoginCase::signedOutInMenus:
        case LoginCase::signedInInMenus:
            return LoginManager::instance->LoginStart();
        case LoginCase::signedOutInMatch:
            // The match goes on, so the busy sign is lifted before the guest login starts behind
            // it.
            HideBusy();
            return LoginManager::instance->GuestLogin();
        case LoginCase::signedInOnline:
            return APIManager::instance->GetProfileApi();
        case LoginCase::signedInOffline:
            return HideBusy();
    }
}

}  // namespace tavolux

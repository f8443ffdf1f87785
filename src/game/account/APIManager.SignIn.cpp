#include "game/account/APIManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Clock.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/rewards/IAPManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

using namespace ConstanKeys;

constexpr std::string_view kTokenHeader = "Authorization";
constexpr std::string_view kSocketHeader = "SocketUrl";
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kLoginTypeBySocialType = {{
    {"F", LoginTypeKey::FB_LOGIN},
    {"A", LoginTypeKey::APPLE_LOGIN},
    {"GO", LoginTypeKey::GOOGLE_LOGIN},
}};

std::string PushToken() {
    return PreferenceStore::GetString(PREF_FIREBASE_TOKEN);
}

// Of the game's clock, between the refused socket's refreshes that bring no verdict; it doubles each time.
constexpr double kFirstTokenRetryDelay = 5;
constexpr double kLongestTokenRetryDelay = 5 * 60;

HttpFields RefreshForm() {
    return {{"sPushToken", PushToken()}, {"nAppVersion", std::string(Device::AppVersion())}};
}

// Nobody is left on a blank screen, and nobody is pulled out of a match.
void ShowMenuUnlessPlaying() {
    if (!UiManager::instance->gamePlayScreen.IsShown()) UiManager::instance->OpenMenuMenu(true);
}

}  // namespace

bool APIManager::HasUser(const Reply& reply) {
    return !UserIdOf(reply).empty();
}

bool APIManager::HasUserAndToken(const Reply& reply) {
    return HasUser(reply) && !reply.http.Header(kTokenHeader).empty();
}

// Whoever is signed in stays who he is: only a sign-in may bring another user.
bool APIManager::IsSignedInUser(const Reply& reply) {
    const std::string& signedIn = CurrentUser()._id;
    return HasUser(reply) && (signedIn.empty() || UserIdOf(reply) == signedIn);
}

void APIManager::GuestLoginApi() {
    const auto onSignedIn = [this](const Reply& reply) {
        userDataObj = FromJson<UserData>(reply.body);
        if (!PreferenceStore::HasKey(PREF_AUTH_TOKEN))
            PreferenceStore::SetString(PREF_AUTH_TOKEN, reply.http.Header(kTokenHeader));
        PreferenceStore::SetString(LoginManager::PREF_LOGIN, LoginTypeKey::GUEST_LOGIN);
        RefreshToken(Refresh::afterSignIn);
        if (!UiManager::instance->gamePlayScreen.IsShown()) LoginManager::instance->LoginPanelOnAndOff(false);
    };
    SendDataRequestToServer(
        {.method = "POST",
         .path = GUEST_LOGIN_URL,
         .form = {{"sDeviceToken", Device::UniqueIdentifier()}, {"sPushToken", PushToken()}},
         .bWithToken = false,
         .isComplete = HasUserAndToken,
         .onSuccess = onSignedIn});
}

void APIManager::SocialLoginApi(std::string_view socialAuthToken, std::string_view loginType,
                                std::string_view appleUserName) {
    const auto onSignedIn = [this](const Reply& reply) {
        // An open socket belongs to whoever was signed in before.
        if (UserIdOf(reply) != userDataObj.data._id) MultiPlayerManager::instance->CloseSocketConnection();
        userDataObj = FromJson<UserData>(reply.body);
        PreferenceStore::SetString(PREF_AUTH_TOKEN, reply.http.Header(kTokenHeader));
        UiManager::instance->OpenLoginChange(false);
        RefreshToken(Refresh::afterSignIn);
    };
    SendDataRequestToServer(
        {.method = "POST",
         .path = SOCIAL_LOGIN_URL,
         .form = {{"sSocialType", std::string(loginType)},
                  {"sUserName", std::string(appleUserName)},
                  {"sSocialToken", std::string(socialAuthToken)},
                  {"sDeviceToken", Device::UniqueIdentifier()},
                  {"sPushToken", PushToken()}},
         .bWithToken = PreferenceStore::GetString(LoginManager::PREF_LOGIN) == LoginTypeKey::FB_LOGIN,
         .isComplete = HasUserAndToken,
         .onSuccess = onSignedIn});
}

void APIManager::RefreshTokenApi() {
    RefreshToken(Refresh::ofSignedInUser);
}

// The token names its user, and after a sign-in that user is who the refresh says: the sign-in's reply may
// disagree, and a guest's sign-in may have kept an older token. A sign-in whose refresh fails is undone, so
// that nobody is left signed in without a socket.
void APIManager::RefreshToken(Refresh kind) {
    ShowBusy();
    const bool afterSignIn = kind == Refresh::afterSignIn;
    SendDataRequestToServer({
        .path = REFRESH_TOKEN,
        .form = RefreshForm(),
        .isComplete =
            [afterSignIn](const Reply& reply) {
                return HasUserAndToken(reply) && (afterSignIn || IsSignedInUser(reply)) &&
                       !reply.http.Header(kSocketHeader).empty();
            },
        .onSuccess = [this](const Reply& reply) { OnTokenRefreshed(reply); },
        .onFailure =
            [this, afterSignIn] {
                if (afterSignIn) UndoSignIn();
            },
        .onAnyFailure = ShowMenuUnlessPlaying,
    });
}

void APIManager::CheckTokenOfRefusedSocket() {
    const bool isDue = !refusalRun.isTokenKnownGood && Clock::instance->Now() >= refusalRun.askAgainAt;
    if (!isDue || std::exchange(isCheckingToken, true)) return;
    const int run = refusalRun.number;
    SendDataRequestToServer({
        .path = REFRESH_TOKEN,
        .form = RefreshForm(),
        .heed = Heed::successOrRejectedToken,
        .isComplete = [](const Reply& reply) { return HasUserAndToken(reply) && IsSignedInUser(reply); },
        // The server takes only the latest few tokens of a login, and the socket's next attempt sends this
        // one.
        .onSuccess =
            [this, run](const Reply& reply) {
                PreferenceStore::SetString(PREF_AUTH_TOKEN, reply.http.Header(kTokenHeader));
                if (run == refusalRun.number) refusalRun.isTokenKnownGood = true;
            },
        .finally =
            [this, run] {
                isCheckingToken = false;
                if (run == refusalRun.number && !refusalRun.isTokenKnownGood) PutOffTokenCheck();
            },
        // Reached only by a rejected token, which ends the login as any rejected refresh does.
        .onAnyFailure = ShowMenuUnlessPlaying,
    });
}

// No verdict, as from a server too busy to give one: asking at once would only add to its load.
void APIManager::PutOffTokenCheck() {
    const double delay = refusalRun.retryDelay;
    refusalRun.retryDelay = delay == 0 ? kFirstTokenRetryDelay : std::min(2 * delay, kLongestTokenRetryDelay);
    refusalRun.askAgainAt = Clock::instance->Now() + refusalRun.retryDelay;
}

// Leaves whatever the failure showed in sight. A match on screen goes on, and the menus behind it are a
// signed-out player's.
void APIManager::UndoSignIn() {
    AuthenticationFaildAndUserLogout();
    if (!UiManager::instance->gamePlayScreen.IsShown()) LoginManager::instance->LoginPanelOnAndOff(true);
}

void APIManager::OnTokenRefreshed(const Reply& reply) {
    userDataObj = FromJson<UserData>(reply.body);
    SOCKET_URL = reply.http.Header(kSocketHeader);
    PreferenceStore::SetString(PREF_AUTH_TOKEN, reply.http.Header(kTokenHeader));
    for (const auto& [socialType, loginType] : kLoginTypeBySocialType) {
        if (userDataObj.data.oSocial.sType == socialType)
            PreferenceStore::SetString(LoginManager::PREF_LOGIN, loginType);
    }
    MultiPlayerManager& online = *MultiPlayerManager::instance;
    if (!online.IsSocketConnected()) online.CreateSocketConnection(SOCKET_URL);
    GetSettingsApi();
    SetUserDataInUserDataList();
}

void APIManager::SetUserDataInUserDataList() {
    if (InAppDataList.data.empty()) InAppStoreApi();
    IAPManager::instance->PostPendingPurchases();
    UiManager& ui = *UiManager::instance;
    ui.SetHeaderData();
    BonusAndRewardManager& bonus = *BonusAndRewardManager::instance;
    CurrentUser().bDailyBonus ? bonus.DailyBonusSet() : bonus.ResetBouns(0);
    ui.SetWatchAdNotifiacation(CurrentUser().oAdsReward.nRemainCount == 0);

    if (InventoryManager::instance->InventoryData.dices.empty()) InventoryDataGetApi();
    GameBuddyFriendGetRequestApi(false);
    if (PreferenceStore::GetString(LoginManager::PREF_LOGIN) == LoginTypeKey::FB_LOGIN) {
        ui.OpenLoginChange(true);
        FbFriendGetRequestApi(false);
    }

    LoginManager::instance->LoginPanelOnAndOff(false);
    if (SettingManager::instance->settingPanel.IsShown()) SettingManager::instance->SettingPanelOnOff(false);
    if (ui.myGameMode != GameMode::ofline && !PreferenceStore::HasKey(PREF_I_ROOMID)) ShowMenuUnlessPlaying();
    GetPreferencesApi();
}

}  // namespace tavolux

/*
 * Ends a login, either through the server or on this device alone. Logout and account deletion
 * wait for the server's success, then run the local logout and put the login panel up. The local
 * logout also works by itself: it stops what is pending, forgets the stored login, closes the
 * socket, empties the user's records and resets the screens that showed them.
 */
#include "game/account/APIManager.h"

#include "game/account/LocalNotificationController.h"
#include "game/account/LoginManager.h"
#include "game/online/EmojiAndChatManager.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UserManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"
#include "platform/PreferenceStore.h"

namespace tavolux {

using namespace ConstanKeys;

void APIManager::LogoutApi() {
    SendDataRequestToServer({.method = "PUT",
                             .path = LOGOUT_URL,
                             .onSuccess = [this](const Reply&) { LogOutToLoginPanel(); },
                             // The logout button has already cleared the header.
                             .onFailure = [] { UiManager::instance->SetHeaderData(); }});
}

void APIManager::DeleteAccount() {
    ShowBusy();
    SendDataRequestToServer({.method = "DELETE", .path = DELETE_ACCOUNT, .onSuccess = [this](const Reply&) {
                                 LogOutToLoginPanel();
                             }});
}

void APIManager::AuthenticationFaildAndUserLogout() {
    StopAll();
    // The `finally` of a check cut short here does not run, so the flag is lowered by hand. Left
    // up, it would make CheckTokenOfRefusedSocket return early from then on.
    isCheckingToken = false;
    // The run number starts again at 0, which relies on replies of earlier runs having been
    // dropped above.
    refusalRun = {};
    // A room id left behind would make the next sign-in pass over the menu, and PrivateRoomShowApi
    // would stop before opening its panel.
    for (const auto key : {PREF_AUTH_TOKEN, PREF_S_ROOMID, PREF_I_ROOMID, PREF_LEAVE_OWED})
        PreferenceStore::DeleteKey(key);
    // Replacing a Facebook login here also means that the next SocialLoginApi goes out without a
    // token.
    PreferenceStore::SetString(LoginManager::PREF_LOGIN, LoginTypeKey::LOGOUT);
    MultiPlayerManager::instance->CloseSocketConnection();

    userDataObj = {};
    roomListObj = {};
    settingData = {};
    gameBuddyFriensList = {};
    facebookFriensList = {};
    BonusAndRewardManager::instance->ResetBouns(0);
    LocalNotificationController::CancleNotification();
    InventoryManager::instance->ForgetCatalogue();
    UserManager::instance->DestroyFriendRows();
    UserManager::instance->inviteFriendsiUserIdStore.clear();

    UiManager& ui = *UiManager::instance;
    ui.ResetUserHeaderData();
    ui.UpdateHeaderCoinAndDiamoind();
    ui.OpenLoginChange(false);
    ui.DestroyProfilePic();
    ui.ResetWatchAdsPanel();
    ui.SetWatchAdNotifiacation(false);
    if (SettingManager::instance->settingPanel.IsShown()) SettingManager::instance->SettingPanelOnOff(false);
    UserManager::instance->ResetUserOnlineAndChallengeData();
    MatchMakingManager::instance->ResetAllProfiles();
    EmojiAndChatManager::instance->DestroyMsgBox();
    ImageDownloader::ClearCache();
}

// The records are empty and the socket is closed before any panel changes. UndoSignIn calls the
// local logout without these steps, because a match on screen has to go on.
void APIManager::LogOutToLoginPanel() {
    AuthenticationFaildAndUserLogout();
    UiManager& ui = *UiManager::instance;
    if (ui.myGameMode == GameMode::online) ui.LeaveGamePlay();
    ui.AllPanelFalse();
    // Or a set-up panel that has just been hidden would keep the next sign-in from opening the menu.
    if (!ui.gamePlayScreen.IsShown()) ui.ResetModes();
    ui.OpenMenuMenu(false);
    LoginManager::instance->LoginPanelOnAndOff(true);
}

}  // namespace tavolux

/*
 * Sends changed settings to the server and leads the player through deleting the account. The
 * deletion is a chain: each question hands `Ask` the next step, and the last step sends the
 * request.
 */
#include "game/screens/SettingManager.h"

#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UserManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {

void SettingManager::ChangeSettingsApiRequest() {
    // Without a token the server answers 401, which would throw the player to the login panel.
    const bool signedIn = PreferenceStore::HasKey(ConstanKeys::PREF_AUTH_TOKEN);
    // A request that cannot go out is dropped, not queued. The callers have stored the new value
    // in the preferences beforehand, so it holds on this device either way.
    if (signedIn && MultiPlayerManager::IsNetConnected() && !ConstanKeys::API_BASE_URL.empty()) {
        APIManager::instance->UpdatePreferencesApi();
    }
}

void SettingManager::UserDeleteAccountConformationPanel() {
    UserManager::instance->Ask({.titleKey = "STR_MSG_Warning_Title",
                                .messageKey = "STR_MSG_Are_You_Sure_You_Want_To_Delete_Account",
                                .art = "items/warning.svg"},
                               UserDeleteAccountPanel);
}

void SettingManager::UserDeleteAccountPanel() {
    // The second question names both buttons itself, where the first leaves them to the defaults.
    UserManager::instance->Ask({.titleKey = "STR_MSG_DeleteAccount_Title",
                                .messageKey = "STR_MSG_Your_Account_Is_Delete",
                                .yesKey = "TMP_Globle_Delete_Button",
                                .noKey = "TMP_Globle_Cancel_Button",
                                .art = "items/warning.svg",
                                .destructive = true},
                               DeleteAccount);
}

void SettingManager::DeleteAccount() {
    // Tested only now, since the connection can drop while the questions are open.
    if (MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) {
        APIManager::instance->DeleteAccount();
    }
}

}  // namespace tavolux

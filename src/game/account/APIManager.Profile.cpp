/*
 * Reads and writes the signed-in user's profile, settings and preferences. The profile is read
 * either in full, which runs the loading that follows a sign-in again, or for its two balances
 * alone. A changed profile is read back in full, since the reply to the change is not used.
 * Loading the settings ends with sending this device's preferences to the server.
 */
#include "game/account/APIManager.h"

#include <algorithm>

#include "game/online/EmojiAndChatManager.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

using namespace ConstanKeys;

// The number is stored as a switch and the form takes words: 0 becomes "false", and 1 or any other
// number "true".
std::string StoredSwitch(std::string_view preference) {
    return PreferenceStore::GetInt(preference) != 0 ? "true" : "false";
}

}  // namespace

void APIManager::GetProfileApi() {
    ShowBusy();
    const auto onProfile = [this](const Reply& reply) {
        // Replaced before the next call, which reads the daily bonus and the ad reward from this
        // record.
        userDataObj = FromJson<UserData>(reply.body);
        SetUserDataInUserDataList();
    };
    SendDataRequestToServer(
        {.path = GETPROFILE_URL, .isComplete = IsSignedInUser, .onSuccess = onProfile, .finally = HideBusy});
}

void APIManager::GetBalancesApi() {
    const auto onProfile = [](const Reply& reply) {
        // Parsed into a temporary, so that only the two balances change and the rest of the user's
        // record stays as it was.
        const UserData::Data read = FromJson<UserData>(reply.body).data;
        CurrentUser().nToken = read.nToken;
        CurrentUser().nDiamond = read.nDiamond;
        UiManager::instance->UpdateHeaderCoinAndDiamoind();
    };
    SendDataRequestToServer({.path = GETPROFILE_URL,
                             .heed = Heed::successOrRejectedToken,
                             .isComplete = IsSignedInUser,
                             .onSuccess = onProfile});
}

void APIManager::UpdateProfile(std::string_view userName, std::string_view sProPic) {
    HttpFields form = {{"sName", std::string(userName)}};
    // Without a new picture the field is left out, and the request carries the name alone.
    if (!sProPic.empty()) form.emplace_back("sProPic", sProPic);
    SendDataRequestToServer(
        {.method = "PUT", .path = GETPROFILE_URL, .form = form, .onSuccess = [this](const Reply&) {
             GetProfileApi();
         }});
}

void APIManager::GetSettingsApi() {
    SendDataRequestToServer(
        {.path = SETTING_URL, .onSuccess = [this](const Reply& reply) { OnSettings(reply); }});
}

// A reply may lack `oSetting`, or hold empty lists. Each part of the screens is redrawn only if
// its data came, but the preferences are sent in every case.
void APIManager::OnSettings(const Reply& reply) {
    settingData = FromJson<SettingData>(reply.body);
    if (settingData.oSetting) {
        // Settings are loaded again whenever OnTokenRefreshed runs, so the pictures of the last
        // load go before new ones are drawn.
        UiManager::instance->DestroyProfilePic();
        UiManager::instance->EditProfilePanelDrowProfilePictures(settingData);
    }
    if (settingData.oSetting && !settingData.oSetting->aMessage.empty()) {
        EmojiAndChatManager::instance->DestroyMsgBox();
        EmojiAndChatManager::instance->DrowEmojiMessageBox();
    }
    if (settingData.oSetting && !settingData.oSetting->rewardVideoAds.empty()) {
        // The server lists the last reward first.
        std::ranges::reverse(settingData.oSetting->rewardVideoAds);
        // Has to follow the reversal: a reply listing third, second, first is handed over as
        // first, second, third.
        UiManager::instance->SetSpriteInReward(*settingData.oSetting);
        UiManager::instance->WatchAdFillAnimationStart(false, false, "", "");
    }
    UpdatePreferencesApi();
}

void APIManager::GetPreferencesApi() {
    const auto onPreferences = [this](const Reply& reply) {
        preferencesObj = FromJson<Preferences>(reply.body);
        SettingManager::instance->SetSettingButton();
    };
    SendDataRequestToServer({.path = PREFERENCES_URL, .onSuccess = onPreferences});
}

// Sends what is stored on this device, not what `preferencesObj` holds, and then fills that record
// from the reply. The setting buttons are not redrawn, unlike after GetPreferencesApi.
void APIManager::UpdatePreferencesApi() {
    SendDataRequestToServer({
        .method = "PUT",
        .path = PREFERENCES_URL,
        .form = {{"bChat", StoredSwitch(SettingManager::PREF_CHAT)},
                 {"bSound", StoredSwitch(SettingManager::PREF_SOUND)},
                 {"bVibration", StoredSwitch(SettingManager::PREF_VAIBRATION)},
                 {"sLanguage", LocalizationUIController::GetLanguageFromPrefs()}},
        .onSuccess = [this](const Reply& reply) { preferencesObj = FromJson<Preferences>(reply.body); },
    });
}

// Sign-ins and token refreshes send the stored push token too, so a failure here is only logged.
void APIManager::UpdatePushToken(std::string_view firebaseToken) {
    SendDataRequestToServer({.method = "PUT",
                             .path = UPDATE_PUSH_TOKEN_URL,
                             .form = {{"sPushToken", std::string(firebaseToken)}},
                             .heed = Heed::nothing});
}

}  // namespace tavolux

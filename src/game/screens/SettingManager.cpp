/*
 * Runs the settings panel and its switches for chat, sound and vibration. Opening the panel binds
 * its buttons and draws it from the preferences. A tap on a switch reverses what is drawn, stores
 * the result and then asks for the server to be told. Values from the server can be drawn over an
 * open panel as well.
 */
#include "game/screens/SettingManager.h"

#include <array>

#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/screens/Choices.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// Ties a preference to its button, given as a path below the settings panel. The button needs an
// "On" and an "Off" child.
struct Switch {
    std::string_view preference;
    std::string_view path;
};

constexpr Switch kChatSwitch = {SettingManager::PREF_CHAT, "BG/Panel/Chat/Chat_Button"};
constexpr Switch kSoundSwitch = {SettingManager::PREF_SOUND, "BG/Panel/Sound/Sound_Button"};
constexpr Switch kVibrationSwitch = {SettingManager::PREF_VAIBRATION, "BG/Panel/Vibration/Vibration_Button"};
// The defaults and the drawing walk this list, so a new switch must be added here; its tap is
// bound separately in `SettingPanelOnOff`.
constexpr std::array kSwitches = {kChatSwitch, kSoundSwitch, kVibrationSwitch};

// Stores the opposite of what the switch shows, and answers its new state.
bool Flip(const Node& panel, const Switch& setting) {
    const Node button = panel.Child(setting.path);
    // The drawn side decides, not the stored value, so a switch must be drawn before it can be
    // tapped. With "On" showing, this gives false, stores 0 and shows "Off".
    const bool on = !button.Child("On").IsShown();
    PreferenceStore::SetInt(setting.preference, on ? 1 : 0);
    DrawSwitch(button, on);
    return on;
}

void BindLinks(const Node& panel) {
    panel.Child("BG/Panel/Rate_Button").OnTap([] { UiManager::instance->RateUs(); });
    panel.Child("BG/Panel/Share_Button").OnTap([] { UiManager::instance->ShareApp(); });
    panel.Child("BG/Panel/Support_Button").OnTap([] { UiManager::instance->SupportMail(); });
    panel.Child("BG/Panel/Policy_Button").OnTap([] { UiManager::instance->PolicyOpen(); });
}

}  // namespace

SettingManager::SettingManager() {
    for (const Switch& setting : kSwitches) {
        // Only a missing value becomes 1, so a switch the player has turned off stays off at the
        // next start.
        if (!PreferenceStore::HasKey(setting.preference)) PreferenceStore::SetInt(setting.preference, 1);
    }
    // This button is not in the settings panel, and `SetSound` does not touch it. It is set here
    // at the start and again in `ChatOnOffButton`.
    userChatButton.SetInteractable(IsOn(PREF_CHAT));

    // The header and the match share this handler; `CheckSettings` finds out which of the two it
    // is.
    const auto open = [this] { SettingPanelOnOff(true); };
    UiManager::instance->headerPanel.Child("BG/OBJ_HeaderParent/Settings_Button").OnTap(open);
    UiManager::instance->gamePlayScreen.Child("Game_Play_Canvas/SettingButton").OnTap(open);
}

bool SettingManager::IsOn(std::string_view preference) {
    // A missing value counts as on, and a stored value other than 1 as off.
    return PreferenceStore::GetInt(preference, 1) == 1;
}

void SettingManager::SettingPanelOnOff(bool flag) {
    // Sounds for opening and closing alike, so the taps that lead here are not wrapped in
    // `WithClick`, which the switches use.
    SoundsManager::UIButtonClickSound();
    UiManager::instance->SetPopupOpen(settingPanel, flag);
    if (!flag) return;

    // Bound after the panel has been opened, because a hidden one may not be built yet.
    OnTap(settingPanel, {"BG/Close_Button", "EmptyBlack_Button"}, [this] { SettingPanelOnOff(false); });
    OnTap(settingPanel, {"BG/Panel/Language/Language_Button", "BG/Panel/Language/Edit_Button"},
          WithClick([this] { LanguagePanelOnOff(true); }));
    settingPanel.Child(kSoundSwitch.path).OnTap(WithClick([this] { SoundOnOffButton(); }));
    settingPanel.Child(kVibrationSwitch.path).OnTap(WithClick([this] { VibrateOnOffButton(); }));
    settingPanel.Child(kChatSwitch.path).OnTap(WithClick([this] { ChatOnOffButton(); }));
    BindLinks(settingPanel);
    settingPanel.Child("BG/Panel/Logout_Button").OnTap(LoginManager::Logout);
    settingPanel.Child("BG/Panel/DeleteAccount_Button").OnTap(WithClick(UserDeleteAccountConformationPanel));
    // Needs the open panel too: `ShowLanguageName` returns early on a hidden one.
    CheckSettings();
}

void SettingManager::CheckSettings() const {
    const bool inMatch = UiManager::instance->gamePlayScreen.IsShown();
    const Node google = settingPanel.Child("BG/Panel/GoogleLogin_Button");
    const Node apple = settingPanel.Child("BG/Panel/AppleLogin_Button");
    // Neither sign-in button is offered during a match or to a player signed in with Google.
    // Otherwise both are handed to `LoginManager`.
    if (inMatch ||
        PreferenceStore::GetString(LoginManager::PREF_LOGIN) == ConstanKeys::LoginTypeKey::GOOGLE_LOGIN) {
        google.Hide();
        apple.Hide();
    } else {
        LoginManager::instance->OfferAccountSignIn(google, apple);
    }
    // An account cannot be deleted from within a match.
    settingPanel.Child("BG/Panel/DeleteAccount_Button").SetActive(!inMatch);
    SetSound();
    ShowLanguageName();
}

void SettingManager::SetSound() const {
    for (const Switch& setting : kSwitches) {
        DrawSwitch(settingPanel.Child(setting.path), IsOn(setting.preference));
    }
    // A stored off is applied as well as drawn, while a stored on leaves the sound as it is.
    if (!IsOn(PREF_SOUND)) SoundsManager::instance->SoundOff();
}

void SettingManager::SetSettingButton() const {
    // Opening the panel draws the stored values anyway.
    if (!settingPanel.IsShown()) return;
    // Draws the server's values without storing them here. As `Flip` goes by what is drawn, the
    // next tap starts from these values.
    const Preferences::Data& server = APIManager::instance->preferencesObj.data;
    DrawSwitch(settingPanel.Child(kSoundSwitch.path), server.bSound);
    DrawSwitch(settingPanel.Child(kVibrationSwitch.path), server.bVibration);
    DrawSwitch(settingPanel.Child(kChatSwitch.path), server.bChat);
}

void SettingManager::ShowLanguageName() const {
    // A hidden panel may not be built yet, and gets the name when it opens.
    if (!settingPanel.IsShown()) return;
    // Also reached after a change of language, through `SetTextWithoutSceneLoad`, so an open panel
    // shows the new name at once.
    settingPanel.Child("BG/Panel/Language/Language_Button/TMP_Select_Language_Button")
        .SetText(LocalizationUIController::SetSelectedLanguageInSetting());
}

void SettingManager::SoundOnOffButton() const {
    // `Flip` answers the new state, so true means that the sound has just been switched on.
    if (Flip(settingPanel, kSoundSwitch)) {
        SoundsManager::instance->SoundOn();
    } else {
        SoundsManager::instance->SoundOff();
    }
    ChangeSettingsApiRequest();
}

void SettingManager::VibrateOnOffButton() const {
    // The answer is not needed: in this class nothing but the switch itself follows the vibration
    // setting.
    Flip(settingPanel, kVibrationSwitch);
    ChangeSettingsApiRequest();
}

void SettingManager::ChatOnOffButton() const {
    // The flip is evaluated first, so the value is stored and drawn before the chat button follows
    // it and before the server request.
    userChatButton.SetInteractable(Flip(settingPanel, kChatSwitch));
    ChangeSettingsApiRequest();
}

}  // namespace tavolux

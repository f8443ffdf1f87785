#pragma once

#include <string_view>

#include "engine/Owner.h"
#include "engine/Scene.h"

namespace tavolux {

// The settings panel with its switches and account buttons, and the language panel.
class SettingManager : public Manager<SettingManager> {
public:
    static constexpr std::string_view PREF_CHAT = "Chat";
    static constexpr std::string_view PREF_SOUND = "Sound";
    static constexpr std::string_view PREF_VAIBRATION = "Vibrate";

    SettingManager();

    // Whether the switch with this preference is stored as on.
    static bool IsOn(std::string_view preference);

    // --- Settings ---
    void SettingPanelOnOff(bool flag);
    void CheckSettings() const;
    // Draws all three switches from the preferences.
    void SetSound() const;
    // Draws them from the server's record instead, and stores nothing.
    void SetSettingButton() const;
    void ShowLanguageName() const;

    const Node settingPanel = Scene::Find("Setting_Panel");
    const Node userChatButton =
        Scene::Find("SafeArea/GamePlay_Screen/Game_Play_Canvas/OnlineFunctionButtonParent/Chat_Button");

    // --- Language ---
    void LanguagePanelOnOff(bool flag);

    const Node languageSelectionPanel = Scene::Find("Language_Panel");

private:
    void SoundOnOffButton() const;
    void VibrateOnOffButton() const;
    void ChatOnOffButton() const;

    static void ChangeSettingsApiRequest();
    // The first and the second question before the account is deleted.
    static void UserDeleteAccountConformationPanel();
    static void UserDeleteAccountPanel();
    static void DeleteAccount();

    void ChangeLanguage(int langId);
    void SetLanguageArrow(int langId) const;
    void SaveLanguage();
    void ChangeLang();

    // Both index `languages_Array`: the language picked but not yet saved, and the stored one.
    int selectionLanguageCount = 0;
    int oldSelectionLanguageCount = 0;
};

}  // namespace tavolux

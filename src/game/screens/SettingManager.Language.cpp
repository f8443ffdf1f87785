/*
 * Runs the language panel, where a tap only moves the arrow and the save button applies the
 * choice. The choice is compared with the language noted on opening. Saving waits a moment, closes
 * the panel and, if the two differ, changes the language and informs the server. Closing the panel
 * in another way drops the choice.
 */
#include "game/screens/SettingManager.h"

#include "game/screens/LocalizationManager.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

// Lets the busy overlay appear before every label is redrawn.
constexpr double kRelabelDelay = 0.2;
constexpr int kLanguageCount = LocalizationManager::languages_Array.size();
constexpr std::string_view kSaveButton = "BG/Save_Button";

// The node names end in the names of `languages_Array`, so 1 finds "Button_Language_Spanish".
Node LanguageButton(const Node& panel, int langId) {
    return panel.Child(std::string("BG/Panel_Languages/ScrollView/Viewport/Content/Button_Language_")
                           .append(LocalizationManager::languages_Array.at(langId)));
}

}  // namespace

void SettingManager::LanguagePanelOnOff(bool flag) {
    UiManager::instance->SetPopupOpen(languageSelectionPanel, flag);
    if (!flag) return;

    OnTap(languageSelectionPanel, {"BG/Close_Button", "EmptyBlack_Button"},
          WithClick([this] { LanguagePanelOnOff(false); }));
    const Node save = languageSelectionPanel.Child(kSaveButton);
    // The last save switched the button off, so each opening switches it on again.
    save.SetInteractable(true);
    save.OnTap(WithClick([this] { SaveLanguage(); }));
    for (int langId = 0; langId < kLanguageCount; ++langId) {
        const Node button = LanguageButton(languageSelectionPanel, langId);
        button.Child("Name").SetText(LocalizationManager::languages_Array_For_Display.at(langId));
        button.OnTap(WithClick([this, langId] { ChangeLanguage(langId); }));
    }

    oldSelectionLanguageCount = LocalizationUIController::StoredLanguageIndex().value_or(0);
    // Takes the same path as a tap, so both values start equal and saving at once changes nothing.
    ChangeLanguage(oldSelectionLanguageCount);
}

void SettingManager::ChangeLanguage(int langId) {
    selectionLanguageCount = langId;
    SetLanguageArrow(langId);
}

void SettingManager::SetLanguageArrow(int langId) const {
    for (int other = 0; other < kLanguageCount; ++other) {
        LanguageButton(languageSelectionPanel, other).Child("Right_Arrow_Image").SetActive(other == langId);
    }
}

void SettingManager::SaveLanguage() {
    // Keeps a second tap during the delay from scheduling the change twice.
    languageSelectionPanel.Child(kSaveButton).SetInteractable(false);
    // The overlay is hidden by `SetLanguage`, which runs only for a changed language; shown for
    // the same one, it would stay.
    if (selectionLanguageCount != oldSelectionLanguageCount) ShowBusy();
    After(kRelabelDelay, [this] { ChangeLang(); });
}

void SettingManager::ChangeLang() {
    LanguagePanelOnOff(false);
    if (selectionLanguageCount != oldSelectionLanguageCount) {
        LocalizationUIController::SetLanguage(selectionLanguageCount);
        // Sent after `SetLanguage` has stored the new language.
        ChangeSettingsApiRequest();
    }
}

}  // namespace tavolux

/*
 * Gives the marked labels of the scene their text and font. A label's node name does two jobs: it
 * is the key of its text, and it is matched against the font rules. The constructor hooks the
 * labelling onto the creation of nodes and runs it over those that exist; a change of language
 * stores the name and runs it again from the root. The language is kept in the preferences alone,
 * and the static methods read it from there each time.
 */
#include "game/screens/LocalizationUIController.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/screens/LocalizationId.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SettingManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// The place of "Arabic" in `languages_Array`; it must follow if that array is reordered.
constexpr int kArabic = 2;
constexpr std::string_view kLatinFolder = "FontAssets/_Using_Font_Assets/English/";
constexpr std::string_view kArabicFolder = "FontAssets/_Using_Font_Assets/Arabic/";

struct Font {
    std::string_view latin;
    std::string_view arabic;
};

struct FontRule {
    std::string_view namePattern;
    Font font;
};

constexpr Font kTitleFont = {"Nunito-Black_SDF_Shadow_For_Title", "NotoSansArabic_SDF_Shadow_For_Title"};
// The first rule whose pattern is in the label's name decides; the last matches every name.
constexpr std::array<FontRule, 10> kFontRules = {{
    {"TMP_Heading", kTitleFont},
    {"TMP_Globle_Rank", kTitleFont},
    {"TMP_Globle_Friends", kTitleFont},
    {"TMP_Globle_Settings", kTitleFont},
    {"TMP_MainMenu_Inventory", kTitleFont},
    {"TMP_MainMenu_FourPlayer", {"Nunito-Black_SDF_Blue_Out_Line", "NotoSansArabic_SDF_Blue_Out_Line"}},
    {"TMP_MainMenu_OneOnOne", {"Nunito-Black_SDF_Yellow_Out_Line", "NotoSansArabic_SDF_Yellow_Out_Line"}},
    {"TMP_MainMenu_Private_Button", {"Nunito-Black_SDF_Red_Out_Line", "NotoSansArabic_SDF_Red_Out_Line"}},
    {"TMP_MainMenu_Offline", {"Nunito-Black_SDF_Pink_Out_Line", "NotoSansArabic_SDF_Pink_Out_Line"}},
    {"", {"Nunito_SDF_Black", "NotoSansArabic_SDF_Black"}},
}};

std::string FontAssetFor(std::string_view labelName, int language) {
    // A pattern may stand anywhere in the name, so "TMP_Heading_Shop" gets the title font. As the
    // last rule matches every name, the search finds one in any case and its result can be used
    // unchecked.
    const Font& font = std::ranges::find_if(kFontRules, [&](const FontRule& rule) {
                           return labelName.find(rule.namePattern) != std::string_view::npos;
                       })->font;
    // Only index 2 takes the Arabic font; English, 0, and Spanish, 1, share the Latin one.
    return language == kArabic ? std::string(kArabicFolder).append(font.arabic)
                               : std::string(kLatinFolder).append(font.latin);
}

void Relabel(const Node& root) {
    const auto language = LocalizationUIController::StoredLanguageIndex();
    for (const Node& node : root.Descendants()) {
        if (!LocalizationId::IsOn(node)) continue;
        const std::string name = node.Name();
        // A stored name that is not in the list leaves the font as it is, while the text is still
        // set and falls back to English.
        if (language) node.Set("fontAsset", FontAssetFor(name, *language));
        LocalizationId{node}.SetLocalizeValueOfString(name);
    }
}

}  // namespace

LocalizationUIController::LocalizationUIController() {
    // The scene has no words of its own, so each label gets them as soon as it exists.
    Scene::instance->onNodeCreated = Relabel;
    // The hook sees only nodes made from now on, so those already in the scene are labelled here.
    Relabel(Scene::instance->Root());

    // True until a language has been stored. The default is stored as soon as the panel is opened,
    // so closing it without saving still counts as an answer, and the next start does not ask
    // again.
    if (!PreferenceStore::HasKey(LocalizationManager::PREFS_LANGUAGE)) {
        SettingManager::instance->LanguagePanelOnOff(true);
        PreferenceStore::SetString(LocalizationManager::PREFS_LANGUAGE, GetLanguageFromPrefs());
    }
}

LocalizationUIController::~LocalizationUIController() {
    // The scene holds the hook, so it has to be taken off when this object goes.
    Scene::instance->onNodeCreated = nullptr;
}

std::string LocalizationUIController::GetLanguageFromPrefs() {
    return PreferenceStore::GetString(LocalizationManager::PREFS_LANGUAGE,
                                      LocalizationManager::languages_Array.front());
}

std::optional<int> LocalizationUIController::StoredLanguageIndex() {
    const auto& languages = LocalizationManager::languages_Array;
    const auto* const found = std::ranges::find(languages, GetLanguageFromPrefs());
    if (found == languages.end()) return std::nullopt;
    return static_cast<int>(found - languages.begin());
}

std::string LocalizationUIController::SetSelectedLanguageInSetting() {
    const auto index = StoredLanguageIndex();
    // A stored name that is not in the list is shown as it is.
    return index ? std::string(LocalizationManager::languages_Array_For_Display.at(*index))
                 : GetLanguageFromPrefs();
}

void LocalizationUIController::SetLanguage(int index) {
    // Stored before the relabelling, which reads the language back from the preferences. An index
    // outside the array throws in `at`, before anything is stored.
    PreferenceStore::SetString(LocalizationManager::PREFS_LANGUAGE,
                               LocalizationManager::languages_Array.at(index));
    Log("Language => ", index, ' ', GetLanguageFromPrefs());
    SetTextWithoutSceneLoad(true);
}

void LocalizationUIController::SetTextWithoutSceneLoad(bool isProgressTrueOrFalse) {
    Relabel(Scene::instance->Root());
    SettingManager::instance->ShowLanguageName();
    // Ends the overlay that `SettingManager::SaveLanguage` showed before the change.
    if (isProgressTrueOrFalse) HideBusy();
}

}  // namespace tavolux

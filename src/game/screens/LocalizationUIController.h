#pragma once

#include <optional>
#include <string>

#include "engine/Owner.h"

namespace tavolux {

// Keeps the chosen language and gives every marked label its text and font.
class LocalizationUIController : public Manager<LocalizationUIController> {
public:
    LocalizationUIController();
    ~LocalizationUIController();

    static std::string GetLanguageFromPrefs();
    // The stored language's place in `languages_Array`; none for a name that is not there.
    static std::optional<int> StoredLanguageIndex();
    // The stored language as the player reads it.
    static std::string SetSelectedLanguageInSetting();

    static void SetLanguage(int index);
    static void SetTextWithoutSceneLoad(bool isProgressTrueOrFalse);
};

}  // namespace tavolux

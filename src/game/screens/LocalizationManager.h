#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

class LocalizationManager : public Singleton<LocalizationManager> {
public:
    static constexpr std::string_view PREFS_LANGUAGE = "Language";
    // The first is the default and the fallback.
    static constexpr std::array<std::string_view, 3> languages_Array = {"English", "Spanish", "Arabic"};
    static constexpr std::array<std::string_view, 3> languages_Array_For_Display = {"English", "Española",
                                                                                    "عربى"};

    LocalizationManager();
    // A file that is not a JSON object leaves every text empty.
    explicit LocalizationManager(std::string_view file);

    // In the chosen language, else in English, else empty.
    std::string GetLocalizedValue(std::string_view key) const;

private:
    using TextsByLanguage = std::map<std::string, std::string, std::less<>>;

    std::string Lookup(std::string_view key, std::string_view language) const;

    std::map<std::string, TextsByLanguage, std::less<>> localizationData_jsonObject;
};

inline std::string Localized(std::string_view key) {
    return LocalizationManager::instance->GetLocalizedValue(key);
}

}  // namespace tavolux

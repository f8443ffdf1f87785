/*
 * Loads a table of texts, by key and then by language, from a JSON asset and answers lookups from
 * memory. The table is filled in the constructor and not changed afterwards.
 */
#include "game/screens/LocalizationManager.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "game/screens/LocalizationUIController.h"

namespace tavolux {
namespace {

constexpr std::string_view kFileName = "Localization.json";

}  // namespace

LocalizationManager::LocalizationManager() : LocalizationManager(ReadAsset(kFileName).value_or("")) {
    Log("File Path == ", kFileName);
}

LocalizationManager::LocalizationManager(std::string_view file) {
    // Without exceptions a parse error yields a discarded value, which is no object, so malformed
    // input ends at the next line.
    const auto table = nlohmann::json::parse(file, nullptr, /*allow_exceptions=*/false);
    if (!table.is_object()) return;
    for (const auto& entry : table.items()) {
        for (const auto& text : entry.value().items()) {
            // Converting a value that is no string would throw, so such values are skipped.
            if (text.value().is_string()) localizationData_jsonObject[entry.key()][text.key()] = text.value();
        }
    }
}

std::string LocalizationManager::GetLocalizedValue(std::string_view key) const {
    if (key.empty()) {
        Log("key isNullOrEmpty");
        return {};
    }
    // The language is read again at each call, so a change of language needs no reload. An empty
    // text counts as missing.
    if (auto text = Lookup(key, LocalizationUIController::GetLanguageFromPrefs()); !text.empty()) return text;

    auto fallback = Lookup(key, languages_Array.front());
    if (!fallback.empty()) Log("RESULT CurrentLanguageNull So Set Default English = ", fallback);
    return fallback;
}

std::string LocalizationManager::Lookup(std::string_view key, std::string_view language) const {
    const auto entry = localizationData_jsonObject.find(key);
    if (entry == localizationData_jsonObject.end()) return {};
    const auto text = entry->second.find(language);
    return text != entry->second.end() ? text->second : std::string();
}

}  // namespace tavolux

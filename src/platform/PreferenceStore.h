#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Singleton.h"

namespace tavolux {

// The device's key-value store. Every change is on disk when the call returns.
class PreferenceStore : public Singleton<PreferenceStore> {
public:
    explicit PreferenceStore(std::filesystem::path path);

    static bool HasKey(std::string_view key);
    // The fallback also answers for a value of the other type.
    static int GetInt(std::string_view key, int fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

private:
    using Value = std::variant<int, std::string>;

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
};

}  // namespace tavolux

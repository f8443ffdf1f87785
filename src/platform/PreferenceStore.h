#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/Singleton.h"

namespace tavolux {

// The device's key-value store. Every change is on disk when the call returns; while the disk refuses,
// the values live on in memory.
class PreferenceStore : public Singleton<PreferenceStore> {
public:
    // A damaged file is set aside, and the store starts empty.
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

    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    bool Load();
    void Save();

    std::filesystem::path file;
    std::map<std::string, Value, std::less<>> values;
    bool unsaved = false;
};

}  // namespace tavolux

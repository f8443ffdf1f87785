#include "platform/PreferenceStore.h"

namespace tavolux {

PreferenceStore::PreferenceStore(std::filesystem::path path) : file(std::move(path)) {}
bool PreferenceStore::HasKey(std::string_view key) {
    return instance->values.contains(key);
}
int PreferenceStore::GetInt(std::string_view key, int fallback) {
    return HasKey(key) ? std::get<int>(instance->values.find(key)->second) : fallback;
}
std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    return HasKey(key) ? std::get<std::string>(instance->values.find(key)->second) : std::string(fallback);
}
void PreferenceStore::SetInt(std::string_view key, int value) {
    instance->values[std::string(key)] = value;
}
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    instance->values[std::string(key)] = std::string(value);
}
void PreferenceStore::DeleteKey(std::string_view key) {
    instance->values.erase(std::string(key));
}

}  // namespace tavolux

/*
 * Keeps integers and strings in a map and mirrors them to one JSON file. Construction reads the
 * file; after that lookups answer from memory, and a change rewrites the whole file through a
 * draft. The setters and the deletion meet in `Save`, which notes in `unsaved` whether the write
 * failed, so that the next change tries again even if it alters nothing. The static calls go
 * through `instance`, so a store must exist before them.
 */
#include "platform/PreferenceStore.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include <fcntl.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/FileDescriptor.h"

namespace tavolux {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int kIndent = 2;

bool Exists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

// Unsigned is asked first: 18446744073709551615 read as a signed 64-bit number would come out as
// -1 and pass for an int.
bool IsInt(const json& value) {
    if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

void SetAside(const fs::path& file) {
    std::string name;
    // The empty name forces the first pass. With `.damaged-1` already there, the loop goes on to
    // `.damaged-2`, so an earlier copy is kept.
    for (int number = 1; name.empty() || Exists(name); ++number) {
        name = file.string() + ".damaged-" + std::to_string(number);
    }
    if (std::rename(file.c_str(), name.c_str()) == 0) WriteLog("Damaged preferences were moved to " + name);
}

bool WriteAll(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

// The file changes in one step, and only its owner can ever read it. On failure `errno` tells why.
bool ReplaceFile(const fs::path& file, std::string_view bytes) {
    const std::string draftName = file.string() + ".new";
    // A draft that a killed game left behind would keep its permissions.
    unlink(draftName.c_str());
    const FileDescriptor draft(
        open(draftName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // The rename comes last, once the bytes have been flushed, so a failure at an earlier step
    // leaves the old file as it was.
    return draft.IsOpen() && WriteAll(draft, bytes) && fsync(draft.Get()) == 0 &&
           std::rename(draftName.c_str(), file.c_str()) == 0;
}

}  // namespace

PreferenceStore::PreferenceStore(fs::path path) : file(std::move(path)) {
    if (!Exists(file) || Load()) return;
    // `Load` may have stored some entries before it met a bad one.
    values.clear();
    SetAside(file);
}

template <class T>
const T* PreferenceStore::Find(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

bool PreferenceStore::HasKey(std::string_view key) {
    return instance->values.contains(key);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) {
    const auto* value = instance->Find<int>(key);
    return value != nullptr ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = instance->Find<std::string>(key);
    return value != nullptr ? *value : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    instance->Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    instance->Set(key, std::string(value));
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (instance->values.erase(std::string(key)) > 0 || instance->unsaved) instance->Save();
}

void PreferenceStore::Set(std::string_view key, Value value) {
    // A new entry starts as int 0, so without `isNew` setting a new key to 0 would look like no
    // change and would not be saved.
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    if (!isNew && entry->second == value && !unsaved) return;
    entry->second = std::move(value);
    Save();
}

bool PreferenceStore::Load() {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const json stored = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (!stored.is_object()) return false;
    for (const auto& [key, value] : stored.get_ref<const json::object_t&>()) {
        // One value of another kind, such as true, 1.5 or 3000000000, condemns the whole file.
        if (!IsInt(value) && !value.is_string()) return false;
        values[key] = value.is_string() ? Value(value.get<std::string>()) : Value(value.get<int>());
    }
    return true;
}

void PreferenceStore::Save() {
    json stored = json::object();
    for (const auto& [key, value] : values) {
        stored[key] = std::visit([](const auto& content) { return json(content); }, value);
    }
    // Bytes that are not valid UTF-8 are written as the replacement character; by default `dump`
    // would throw.
    const std::string text =
        stored.dump(kIndent, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
    // Of a run of failed saves only the first is logged; a success ends the run.
    const bool alreadyTold = std::exchange(unsaved, !ReplaceFile(file, text + '\n'));
    if (unsaved && !alreadyTold) WriteLog("Cannot save " + file.string() + ": " + std::strerror(errno));
}

}  // namespace tavolux

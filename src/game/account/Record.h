#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/account/Balance.h"
#include "platform/Json.h"

// Inside a record: the fields that are read from the JSON keys of the same names.
#define TAVOLUX_FIELDS(...)                          \
    void Read(const Json& json) {                    \
        ReadFields(json, #__VA_ARGS__, __VA_ARGS__); \
    }

namespace tavolux {

// The server's name for a user, room, player or item: a text of sane length. A number is never one, even
// where its digits would fit, and neither is a text too long to be one.
struct Id : std::string {
    static constexpr std::size_t kLongest = 64;

    Id() = default;
    Id(std::string text) : std::string(std::move(text)) {}
    Id(const char* text) : std::string(text) {}
    explicit Id(std::string_view text) : std::string(text) {}
};

// Empty for what cannot be an identity.
inline Id IdOf(const Json& json) {
    if (!json.IsText()) return {};
    std::string text = json.Text();
    return text.size() <= Id::kLongest ? Id(std::move(text)) : Id();
}

// A key that is missing or of the wrong type leaves its field empty.
inline void ReadInto(const Json& json, bool& field) {
    field = json.Bool();
}
inline void ReadInto(const Json& json, int& field) {
    field = json.Int();
}
inline void ReadInto(const Json& json, std::int64_t& field) {
    field = json.Long();
}
inline void ReadInto(const Json& json, Balance& field) {
    field = json.Long();
}
inline void ReadInto(const Json& json, double& field) {
    field = json.Double();
}
inline void ReadInto(const Json& json, std::string& field) {
    field = json.Text();
}
inline void ReadInto(const Json& json, Id& field) {
    field = IdOf(json);
}

template <class Record>
void ReadInto(const Json& json, Record& record) {
    record.Read(json);
}

template <class Record>
void ReadInto(const Json& json, std::optional<Record>& record) {
    if (json.IsObject()) ReadInto(json, record.emplace(Record{}));
}

template <class Item>
void ReadInto(const Json& json, std::vector<Item>& list) {
    for (const Json& item : json.Items()) ReadInto(item, list.emplace_back());
}

// `names` is the fields' own list, "a, b, c".
template <class... Fields>
void ReadFields(const Json& json, std::string_view names, Fields&... fields) {
    const auto nextName = [&names] {
        const std::string_view name = names.substr(0, names.find(','));
        names.remove_prefix(std::min(names.size(), names.find_first_not_of(", ", name.size())));
        return name;
    };
    (ReadInto(json[nextName()], fields), ...);
}

template <class Record>
Record FromJson(const Json& json) {
    Record record{};
    ReadInto(json, record);
    return record;
}

}  // namespace tavolux

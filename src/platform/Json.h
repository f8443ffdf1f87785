#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace tavolux {

// An immutable JSON value, cheap to copy. Reading never fails: what is missing or of another type reads as
// null, empty, zero or false.
class Json {
public:
    Json() = default;
    Json(bool flag);
    Json(int number) : Json(std::int64_t{number}) {}
    Json(std::int64_t number);
    Json(double number);
    Json(std::string_view text);
    Json(const std::string& text) : Json(std::string_view(text)) {}
    Json(const char* text) : Json(std::string_view(text)) {}

    static Json Object(const std::vector<std::pair<std::string, Json>>& members = {});
    static Json Array(const std::vector<Json>& items = {});
    // Null for a text that is malformed or absurdly deep.
    static Json Parse(std::string_view text);

    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsNumber() const;
    bool IsText() const;

    Json operator[](std::string_view key) const;
    Json operator[](int index) const;
    std::vector<Json> Items() const;
    std::vector<std::string> Keys() const;

    // A number reads as its digits, and digits read as their number. Integers that do not fit saturate.
    std::string Text() const;
    int Int() const;
    std::int64_t Long() const;
    double Double() const;
    bool Bool() const;

    std::string Dump() const;

private:
    using Tree = nlohmann::json;
    // Peers read a payload's keys in the order its table gives them, so what is made here is written in the
    // order it was given. Read values keep the sorted tree alone: an ordered one finds a key by a search
    // through all, and a hostile text of many keys would take the frame's time to read.
    using Written = nlohmann::ordered_json;

    static Json Holding(Tree tree, std::shared_ptr<const Written> written = {});
    Json Part(const Tree& part) const;
    const Tree& Value() const;
    Written InWrittenOrder() const;

    std::shared_ptr<const Tree> value;
    // Only for a value made by `Object` or `Array`.
    std::shared_ptr<const Written> written;
};

}  // namespace tavolux

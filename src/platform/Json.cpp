/*
 * Wraps an nlohmann tree in a shared, constant pointer, so that copies and parts of a value refer
 * to one tree. Values come in through the constructors, `Object`, `Array` or `Parse`, all of which
 * end in `Holding`. Readers go through `Value`, which stands in a null for a missing tree, and
 * test the type before they touch `value` itself. Objects and arrays made here carry a second tree
 * in the order given, which only writing uses.
 */
#include "platform/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace tavolux {
namespace {

// Copying and writing a tree recurse, so a peer must not choose the depth.
constexpr int kDeepestNesting = 64;

// Each array or object uses up one level, so 64 nested arrays pass and a 65th fails, even if
// empty. The check stops there itself, and so cannot recurse deeper than the limit.
bool FitsDepth(const nlohmann::json& tree, int levels) {
    if (!tree.is_structured()) return true;
    return levels > 0 &&
           std::ranges::all_of(tree, [&](const auto& child) { return FitsDepth(child, levels - 1); });
}

// The whole text must be the number: "12" gives 12, but "12x", " 12" and an empty text give zero.
template <class Number>
Number FromDigits(const std::string& text) {
    Number number{};
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, number).ptr == end ? number : Number{};
}

}  // namespace

Json::Json(bool flag) : Json(Holding(flag)) {}

Json::Json(std::int64_t number) : Json(Holding(number)) {}

Json::Json(double number) : Json(Holding(number)) {}

Json::Json(std::string_view text) : Json(Holding(text)) {}

Json Json::Object(const std::vector<std::pair<std::string, Json>>& members) {
    Tree tree = Tree::object();
    Written written = Written::object();
    for (const auto& [key, member] : members) {
        // A repeated key keeps its first place but takes its last value: b=1, a=2, b=3 is written
        // as b=3, a=2, while `Keys` gives a, b.
        tree[key] = member.Value();
        written[key] = member.InWrittenOrder();
    }
    return Holding(std::move(tree), std::make_shared<const Written>(std::move(written)));
}

Json Json::Array(const std::vector<Json>& items) {
    Tree tree = Tree::array();
    Written written = Written::array();
    for (const Json& item : items) {
        tree.push_back(item.Value());
        written.push_back(item.InWrittenOrder());
    }
    return Holding(std::move(tree), std::make_shared<const Written>(std::move(written)));
}

Json Json::Parse(std::string_view text) {
    Tree tree = Tree::parse(text, nullptr, /*allow_exceptions=*/false);
    return tree.is_discarded() || !FitsDepth(tree, kDeepestNesting) ? Json() : Holding(std::move(tree));
}

bool Json::IsNull() const {
    return Value().is_null();
}

bool Json::IsObject() const {
    return Value().is_object();
}

bool Json::IsArray() const {
    return Value().is_array();
}

bool Json::IsNumber() const {
    return Value().is_number();
}

bool Json::IsText() const {
    return Value().is_string();
}

Json Json::operator[](std::string_view key) const {
    // On anything but an object, `find` answers the end, so no type check is needed.
    const auto member = Value().find(key);
    return member != Value().end() ? Part(*member) : Json();
}

Json Json::operator[](int index) const {
    // A negative index turns into a huge unsigned one, -1 into 4294967295, and so fails the same
    // test as one past the end.
    return IsArray() && std::cmp_less(static_cast<unsigned>(index), value->size()) ? Part((*value)[index])
                                                                                   : Json();
}

std::vector<Json> Json::Items() const {
    std::vector<Json> items;
    if (!IsArray()) return items;
    for (const Tree& item : *value) items.push_back(Part(item));
    return items;
}

std::vector<std::string> Json::Keys() const {
    std::vector<std::string> keys;
    if (!IsObject()) return keys;
    for (const auto& member : value->items()) keys.push_back(member.key());
    return keys;
}

std::string Json::Text() const {
    if (IsText()) return value->get<std::string>();
    return IsNumber() ? Dump() : std::string();
}

int Json::Int() const {
    using Limits = std::numeric_limits<int>;
    // Saturates twice, first to 64 bits and then here: 3000000000 reads as 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(Long(), Limits::min(), Limits::max()));
}

std::int64_t Json::Long() const {
    using Limits = std::numeric_limits<std::int64_t>;
    if (IsText()) return FromDigits<std::int64_t>(Text());
    // Must come before the next test, which unsigned numbers pass too: one above the signed
    // maximum would turn negative there.
    if (Value().is_number_unsigned())
        return static_cast<std::int64_t>(std::min<std::uint64_t>(value->get<std::uint64_t>(), Limits::max()));
    if (Value().is_number_integer()) return value->get<std::int64_t>();

    const double number = Double();
    // As a double the maximum rounds up to 2^63, which no longer fits, hence the strict
    // comparison. A fraction is cut off: -2.9 reads as -2.
    if (std::abs(number) < static_cast<double>(Limits::max())) return static_cast<std::int64_t>(number);
    return number > 0 ? Limits::max() : Limits::min();
}

double Json::Double() const {
    if (IsNumber()) return value->get<double>();
    // Digit parsing also accepts "inf" and "nan", which must not reach the callers.
    const auto number = FromDigits<double>(Text());
    return std::isfinite(number) ? number : 0;
}

bool Json::Bool() const {
    return Value().is_boolean() ? value->get<bool>() : Text() == "true";
}

std::string Json::Dump() const {
    // Text that is not valid UTF-8 would otherwise throw here; its bad bytes are written as
    // replacement characters.
    constexpr auto kReplace = Tree::error_handler_t::replace;
    return written ? written->dump(-1, ' ', false, kReplace) : Value().dump(-1, ' ', false, kReplace);
}

Json Json::Holding(Tree tree, std::shared_ptr<const Written> written) {
    Json json;
    json.value = std::make_shared<const Tree>(std::move(tree));
    json.written = std::move(written);
    return json;
}

// Shares ownership of the whole tree.
Json Json::Part(const Tree& part) const {
    Json json;
    // Points at the part but counts as an owner of the root, so a part may outlive the value it
    // came from. It has no `written`, and is therefore dumped in sorted order.
    json.value = {value, &part};
    return json;
}

// A value that was read is written as it reads, in sorted order.
Json::Written Json::InWrittenOrder() const {
    return written ? *written : Written(Value());
}

const Json::Tree& Json::Value() const {
    static const Tree kNull;
    return value ? *value : kNull;
}

}  // namespace tavolux

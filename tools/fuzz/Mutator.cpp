/*
 * Makes damaged JSON texts and frames out of good ones, and draws status codes to go with them.
 * Json damages a tree one to three times and then prints it; what a tree cannot hold goes in as a
 * marker string while its real text waits in raws, and takes the marker's place once the tree has
 * become text. Frame and Bytes share one way of cutting and garbling, after which Frame repairs
 * the encoding and Bytes spoils more bytes. All draws come from one generator, so an added,
 * dropped or reordered draw changes what a seed yields from there on.
 */
#include "fuzz/Mutator.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>

namespace tavolux::fuzz {
namespace {

using Pointer = nlohmann::json::json_pointer;

constexpr int kMostDamages = 3;
constexpr std::size_t kRejectedLoginChances = 150;
constexpr std::size_t kOddStatusChances = 4;
// As a bound for Below it gives 0 to 7 garbles; Oversized uses it as the exact number of runs, 8.
constexpr std::size_t kMostGarbles = 8;
// Bounds the draw that is added to kLeastCopies: 3 + (0 to 11) makes 3 to 14 copies.
constexpr std::size_t kMostCopies = 12;
constexpr std::size_t kLeastCopies = 3;
constexpr char32_t kLastCodePoint = 0x10FFFF;
constexpr char32_t kArabicLetters = 0x600;
constexpr std::size_t kArabicLetterCount = 0x100;

// 401 is left out, so it comes only from the rarer draw that Status makes first.
constexpr std::array kOddStatuses = {201, 204, 206, 299, 302, 304, 400, 403, 404,
                                     409, 422, 429, 451, 500, 502, 503, 599};

// Numbers that a field may be asked to hold: indexes just past the end, the limits of each width, fractions.
const std::array<nlohmann::json, 24> kOddNumbers = {-1,
                                                    -7,
                                                    0,
                                                    2,
                                                    4,
                                                    5,
                                                    6,
                                                    7,
                                                    52,
                                                    57,
                                                    58,
                                                    99,
                                                    65535,
                                                    std::numeric_limits<std::int32_t>::max(),
                                                    std::numeric_limits<std::int32_t>::min(),
                                                    std::int64_t{1} << 31,
                                                    -(std::int64_t{1} << 31) - 1,
                                                    std::numeric_limits<std::int64_t>::max(),
                                                    std::numeric_limits<std::int64_t>::min(),
                                                    std::numeric_limits<std::uint64_t>::max(),
                                                    0.5,
                                                    -2.5,
                                                    1e300,
                                                    -1e300};
// Beyond what 64 bits or a double hold, and numbers that are written oddly.
constexpr std::array<std::string_view, 7> kRawNumbers = {"123456789012345678901234567890",
                                                         "-99999999999999999999999",
                                                         "18446744073709551616",
                                                         "1e400",
                                                         "-1e400",
                                                         "1.0e-400",
                                                         "-0"};
// The text with a zero byte inside states its length, 8, because a plain literal would end at that
// byte.
const std::array<std::string, 16> kOddTexts = {"",
                                               "zzz",
                                               "-1",
                                               "4",
                                               "99999999999999999999999",
                                               "null",
                                               "true",
                                               "WAITING",
                                               "playing ",
                                               std::string("wait\0ing", 8),
                                               "\u202e\u0627\u0644\U0001F3B2",
                                               "%s%s%n%x",
                                               "../../../etc/passwd",
                                               "https://[::1",
                                               "<b>bold</b>\n\t\r",
                                               "000000000000000000000000"};
// What an identity may come as: numbers that a careless reader makes text, and texts that name nobody.
const std::array<nlohmann::json, 9> kOddIds = {
    -3.25,  2,  0,  std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::uint64_t>::max(), "x",
    "null", "", " "};
// One more than the largest unsigned 64-bit number, so it has to pass through Raw to stay a whole
// number.
constexpr std::string_view kIdBeyond64Bits = "18446744073709551616";
constexpr std::size_t kLongIdLength = 5000;
constexpr std::size_t kIdentityChances = 4;
constexpr std::array kDepths = {63, 64, 65, 200, 3000};
constexpr std::array kHugeLengths = {std::size_t{1} << 16, std::size_t{1} << 20};
constexpr std::array kLongLists = {std::size_t{1000}, std::size_t{20000}};
constexpr std::string_view kGarbleBytes = "[]{}\",:\\0123456789-.eE4a \x7f";

// Lists the path of each value, parents before children: {"a":[7]} gives "", "/a" and "/a/0". The
// root is therefore always first, which DamageOnePart relies on when it draws from index 1 up.
void Collect(const nlohmann::json& node, const Pointer& at, std::vector<Pointer>& parts) {
    parts.push_back(at);
    if (node.is_object()) {
        for (const auto& [key, child] : node.items()) Collect(child, at / key, parts);
    } else if (node.is_array()) {
        for (std::size_t index = 0; index < node.size(); ++index) Collect(node[index], at / index, parts);
    }
}

// Such as "_id", "iUserId" or "iRoomId".
bool IsIdentity(const Pointer& at) {
    // The root's path has no last token, and back() would throw on it.
    if (at.empty()) return false;
    const std::string& key = at.back();
    // The length check asks for at least one character between the "i" and the "Id", so "iId" does
    // not count.
    return key == "_id" || (key.size() > 3 && key.starts_with('i') && key.ends_with("Id"));
}

// The search goes on behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty: it would match at every place and the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The closing tilde keeps marker 1 from matching the start of marker 10. JSON escapes none of
// these characters, so the printed tree shows the marker unchanged and Json can find it.
std::string Marker(std::size_t index) {
    return "~raw" + std::to_string(index) + "~";
}

std::string Nested(int depth) {
    return std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']');
}

// Splits the code into groups of six bits behind a lead byte: 0x1F3B2 becomes F0 9F 8E B2.
// Surrogates are encoded like any other code, so 0xD800 gives ED A0 80, which ValidUtf8 turns into
// three question marks.
void AppendUtf8(std::string& text, char32_t code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
    } else if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | (code >> 18));
        text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The bytes, with every one that does not start or continue a proper character made a question mark.
std::string ValidUtf8(std::string_view bytes) {
    std::string text;
    for (std::size_t at = 0; at < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[at]);
        // The lead byte's high bits tell the length. Continuation bytes, and those from 0xF8 up,
        // get 0 and so can never start a character.
        const std::size_t length = lead < 0x80         ? 1
                                   : lead >> 5 == 0x6  ? 2
                                   : lead >> 4 == 0xE  ? 3
                                   : lead >> 3 == 0x1E ? 4
                                                       : 0;
        // A character that the end of the input cuts off fails here, which also keeps the loop
        // below within bounds.
        bool whole = length > 0 && at + length <= bytes.size();
        for (std::size_t next = 1; whole && next < length; ++next)
            whole = (static_cast<unsigned char>(bytes[at + next]) & 0xC0) == 0x80;
        // Overlong forms and surrogates are what a strict decoder refuses too.
        if (whole && length == 3) {
            const auto second = static_cast<unsigned char>(bytes[at + 1]);
            whole = !(lead == 0xE0 && second < 0xA0) && !(lead == 0xED && second >= 0xA0);
        } else if (whole && length == 4) {
            const auto second = static_cast<unsigned char>(bytes[at + 1]);
            // F0 followed by less than 0x90 would encode a code below 0x10000, and F4 followed by
            // 0x90 or more one above 0x10FFFF.
            whole = !(lead == 0xF0 && second < 0x90) && lead <= 0xF4 && !(lead == 0xF4 && second >= 0x90);
        } else if (whole && length == 2) {
            // C0 and C1 could only encode codes below 0x80, which fit in one byte.
            whole = lead >= 0xC2;
        }
        if (whole) {
            text.append(bytes.substr(at, length));
            at += length;
        } else {
            text += '?';
            // Only the one byte is passed over, so a good character right behind a broken lead
            // survives: C3 followed by "a" gives "?a". Each bad byte yields one question mark, and
            // the length in bytes stays the same.
            ++at;
        }
    }
    return text;
}

}  // namespace

std::string Mutator::Json(nlohmann::json good) {
    // Marker numbers are positions in raws, so they start from 0 for each text.
    raws.clear();
    const std::size_t damages = 1 + Below(kMostDamages);
    for (std::size_t count = 0; count < damages; ++count) DamageOnePart(good);
    // The replace handler puts U+FFFD where a string holds broken UTF-8; the default one would
    // throw.
    std::string text = good.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The quotes go together with the marker, so {"n":"~raw0~"} becomes {"n":1e400}, a number and
    // not a string. A marker may stand in several places, if a later damage copied it, or in none,
    // if one dropped it.
    for (std::size_t index = 0; index < raws.size(); ++index)
        ReplaceAll(text, '"' + Marker(index) + '"', raws[index]);
    return text;
}

// Paths are collected afresh for each damage, because the one before may have removed or replaced
// what they led to.
void Mutator::DamageOnePart(nlohmann::json& root) {
    std::vector<Pointer> parts;
    Collect(root, Pointer(), parts);
    std::vector<Pointer> identities;
    std::ranges::copy_if(parts, std::back_inserter(identities), IsIdentity);
    if (!identities.empty() && OneIn(kIdentityChances)) {
        // The right side of an assignment is evaluated first, so OddId draws before Pick does.
        // Splitting the line the other way round would change what a seed yields.
        root[Pick(identities)] = OddId();
        return;
    }
    // The whole value is damaged only now and then; its parts are where handlers go wrong.
    const Pointer at =
        parts.size() > 1 && !OneIn(parts.size()) ? parts[1 + Below(parts.size() - 1)] : Pointer();
    // Refers into the tree: once case 0 has erased the value from its parent, it must not be used.
    nlohmann::json& part = root[at];

    // Out of range has two of the six cases, so it comes twice as often as each of the others.
    switch (Below(6)) {
        case 0:
            // The root has no parent to be erased from, so it becomes null instead.
            if (at.empty()) {
                part = nullptr;
            } else if (nlohmann::json& parent = root[at.parent_pointer()]; parent.is_object()) {
                parent.erase(at.back());
            } else {
                // Collect wrote the index as a token of text. It is still in range, as nothing has
                // changed the tree since.
                parent.erase(std::stoul(at.back()));
            }
            break;
        case 1:
            part = OtherType(part);
            break;
        case 2:
            part = Oversized();
            break;
        case 3:
        case 4:
            part = OutOfRange(part);
            break;
        default:
            if (part.is_array() && !part.empty()) {
                // A copy, not a reference: push_back may move the array's elements, and a
                // reference to one would then dangle.
                const nlohmann::json copy = part[Below(part.size())];
                for (std::size_t count = kLeastCopies + Below(kMostCopies); count > 0; --count)
                    part.push_back(copy);
            } else if (part.is_structured()) {
                part = part.is_array() ? nlohmann::json::array() : nlohmann::json::object();
            } else {
                // A plain value becomes a list of itself twice: 7 turns into [7,7].
                part = nlohmann::json::array({part, part});
            }
    }
}

nlohmann::json Mutator::OddId() {
    switch (Below(3)) {
        case 0:
            return Raw(std::string(kIdBeyond64Bits));
        case 1:
            return std::string(kLongIdLength, 'W');
        default:
            return Pick(kOddIds);
    }
}

// The first kind always differs from the old type: a string gives 1, anything else its own JSON as
// a string, so 7 gives "7". All ten are built before one is drawn, so a large `old` is copied
// several times.
nlohmann::json Mutator::OtherType(const nlohmann::json& old) {
    const std::array<nlohmann::json, 10> kinds = {
        old.is_string() ? nlohmann::json(1) : nlohmann::json(old.dump()),
        "x",
        7,
        -3.25,
        true,
        false,
        nullptr,
        nlohmann::json::object(),
        nlohmann::json::object({{"_id", old}, {"message", old}}),
        nlohmann::json::array({old}),
    };
    return Pick(kinds);
}

// A string becomes an odd text half the time, a raw number one time in eight and an odd number
// otherwise. Any other value, objects and arrays included, becomes a raw number one time in four
// and an odd number otherwise.
nlohmann::json Mutator::OutOfRange(const nlohmann::json& old) {
    if (old.is_string() && OneIn(2)) return Pick(kOddTexts);
    if (OneIn(4)) return Raw(std::string(Pick(kRawNumbers)));
    return Pick(kOddNumbers);
}

nlohmann::json Mutator::Oversized() {
    switch (Below(5)) {
        case 0: {
            // Letters between runs of plain ones, so that none is cut in half.
            std::string huge;
            // Eight runs, each followed by a two-byte letter: the smaller length gives 8 * (8192 +
            // 2) = 65552 bytes.
            for (std::size_t count = 0; count < kMostGarbles; ++count) {
                huge.append(Pick(kHugeLengths) / kMostGarbles, 'W');
                AppendUtf8(huge, static_cast<char32_t>(kArabicLetters + Below(kArabicLetterCount)));
            }
            return huge;
        }
        case 1: {
            nlohmann::json list = nlohmann::json::array();
            // Numbers and strings are mixed, so a reader that expects one type for the whole list
            // meets both.
            for (std::size_t count = Pick(kLongLists); count > 0; --count)
                list.push_back(OneIn(2) ? nlohmann::json(7) : nlohmann::json("x"));
            return list;
        }
        case 2:
            return Raw(Nested(Pick(kDepths)));
        case 3:
            // One to 65536 digits; the 1 rules out an empty text, which would leave a hole in the
            // JSON.
            return Raw(std::string(1 + Below(kHugeLengths[0]), '9'));
        default: {
            nlohmann::json members = nlohmann::json::object();
            // Counting down gives each member a key of its own, so the object really has 1000 or
            // 20000 of them.
            for (std::size_t count = Pick(kLongLists); count > 0; --count)
                members[std::string("k").append(std::to_string(count))] = count;
            return members;
        }
    }
}

// Works only within a call of Json, which empties raws at its start and puts the texts in at its
// end.
nlohmann::json Mutator::Raw(std::string text) {
    raws.push_back(std::move(text));
    return Marker(raws.size() - 1);
}

std::string Mutator::Frame(std::string_view good) {
    // The repair comes last because cutting and garbling work on bytes and may split a character.
    return ValidUtf8(Cut(good));
}

std::string Mutator::Bytes(std::string_view good) {
    std::string bytes = Cut(good);
    // The check for an empty string matters: Below(0) would wrap its upper limit round to the
    // largest size and give an index out of bounds.
    for (std::size_t count = Below(kMostGarbles); count > 0 && !bytes.empty(); --count)
        bytes[Below(bytes.size())] = static_cast<char>(Below(256));
    return bytes;
}

// Cut at a random byte, then garbled here and there.
std::string Mutator::Cut(std::string_view good) {
    std::string frame(good);
    // Keeps a front piece, keeps a tail, or takes out a stretch in between. The + 1 in each bound
    // lets a cut take nothing or everything, and keeps Below from getting 0 for an empty frame.
    switch (Below(3)) {
        case 0:
            frame.resize(Below(frame.size() + 1));
            break;
        case 1:
            frame.erase(0, Below(frame.size() + 1));
            break;
        default: {
            const std::size_t from = Below(frame.size() + 1);
            // With "abcdef", a start of 2 and a draw of 3, "cde" goes and "abf" stays.
            frame.erase(from, Below(frame.size() - from + 1));
        }
    }
    for (std::size_t count = Below(kMostGarbles); count > 0; --count) {
        // May be one past the end: a valid place to insert, but not to overwrite, hence the check
        // in case 0.
        const std::size_t at = Below(frame.size() + 1);
        switch (Below(3)) {
            case 0:
                if (at < frame.size()) frame[at] = Pick(kGarbleBytes);
                break;
            case 1:
                frame.insert(at, 1, Pick(kGarbleBytes));
                break;
            default: {
                std::string letter;
                // From 1 to 0x10FFFF, so never a zero byte but at times a surrogate.
                AppendUtf8(letter, static_cast<char32_t>(1 + Below(kLastCodePoint)));
                frame.insert(at, letter);
            }
        }
    }
    return frame;
}

// One in 150 is a 401; a quarter of the rest are odd, which leaves 200 for about 74 in 100.
int Mutator::Status() {
    if (OneIn(kRejectedLoginChances)) return 401;
    return OneIn(kOddStatusChances) ? Pick(kOddStatuses) : 200;
}

}  // namespace tavolux::fuzz

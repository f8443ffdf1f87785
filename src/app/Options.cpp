/*
 * Turns the command line into Options by way of one table, kFlags. ParseOptions looks each name up
 * there and hands the next argument to that row's setter, which stores the value and tells whether
 * it is acceptable. A refusal becomes a UsageError worded from the row's description, and the help
 * text is printed from the same rows. What depends on several options, the notch against the
 * height and the default profile, is settled only after the last argument.
 */
#include "app/Options.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/QtText.h"

namespace tavolux {
namespace {

constexpr std::string_view kDefaultProfile = "default";
constexpr std::size_t kLongestProfileName = 64;
// The descriptions in kFlags spell out these sides and the speeds below, so a change to a limit
// needs one there too.
constexpr int kShortestSide = 100;
constexpr int kLongestSide = 8192;
constexpr double kSlowest = 0.01;
constexpr double kFastest = 1000;
// The longest entry, "--renderer KIND", has 15 characters, which leaves five spaces before its
// description. A longer one than the column would not be cut but would push its description to the
// right.
constexpr int kUsageColumn = 20;

constexpr std::array<std::pair<std::string_view, Platform>, 3> kPlatforms{
    {{"android", Platform::android}, {"iphone", Platform::iphone}, {"desktop", Platform::desktop}}};

// Takes an unsigned char because iscntrl is undefined for negative values, which a plain char
// gives for the bytes of non-ASCII text where it is signed.
bool IsControl(unsigned char letter) {
    return std::iscntrl(letter) != 0;
}

// An argument may itself contain a line break: "a\nb" is shown as "a?b".
std::string OneLine(std::string text) {
    std::ranges::replace_if(text, IsControl, '?');
    return text;
}

// Accepts a number only if it fills the whole text, so "12px", " 12" and "+12" yield nothing. An
// overflow sets the error, and a NaN fails both comparisons.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text, Number least, Number most) {
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error == std::errc() && end == text.end() && number >= least && number <= most) return number;
    return std::nullopt;
}

std::filesystem::path ProfileFolder(std::string_view name) {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The generic data folder is shared by all applications, hence the game's own level in the
    // path.
    return std::filesystem::path(data.toStdString()) / "tavolux" / "profiles" / name;
}

bool SetServer(Options& options, std::string_view text) {
    const QUrl url(ToQt(text), QUrl::StrictMode);
    options.server = text;
    return url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
}

// Without slashes or a leading dot, the name is always a single folder right below "profiles",
// never "..". The length counts bytes, so a letter such as "é" takes two.
bool SetProfileName(Options& options, std::string_view text) {
    options.profileFolder = ProfileFolder(text);
    return !text.empty() && text.size() <= kLongestProfileName && !text.starts_with('.') &&
           text.find('/') == std::string_view::npos && std::ranges::none_of(text, IsControl);
}

// "run1" is a named profile, while "./run1" and "/tmp/run1" are taken as paths just as they stand,
// without the checks on names.
bool SetProfileNameOrFolder(Options& options, std::string_view text) {
    if (text.find('/') == std::string_view::npos) return SetProfileName(options, text);
    options.profileFolder = text;
    return true;
}

bool SetPlatform(Options& options, std::string_view text) {
    const auto* entry = std::ranges::find(kPlatforms, text, &decltype(kPlatforms)::value_type::first);
    if (entry == kPlatforms.end()) return false;
    options.platform = entry->second;
    return true;
}

// Splits at the first "x": "480x854" gives 480 and 854. In "480x854x2" the second part is "854x2",
// which is no number, so the whole is refused.
bool SetSize(Options& options, std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return false;
    const auto width = ParseNumber(text.substr(0, cross), kShortestSide, kLongestSide);
    const auto height = ParseNumber(text.substr(cross + 1), kShortestSide, kLongestSide);
    if (!width || !height) return false;
    options.screenSize = {static_cast<float>(*width), static_cast<float>(*height)};
    return true;
}

bool SetNotch(Options& options, std::string_view text) {
    // The limit here is only the longest possible side. The real height may come from a later
    // --size, so ParseOptions compares the two at the end.
    const auto pixels = ParseNumber(text, 0, kLongestSide);
    options.notch = static_cast<float>(pixels.value_or(0));
    return pixels.has_value();
}

bool SetRenderer(Options& options, std::string_view text) {
    options.renderer = ParseRenderer(text);
    return options.renderer.has_value();
}

bool SetSeed(Options& options, std::string_view text) {
    // The type is spelled out because 0 is an int and the maximum is unsigned, which would leave
    // the compiler two answers.
    options.seed = ParseNumber<std::uint32_t>(text, 0, std::numeric_limits<std::uint32_t>::max());
    return options.seed.has_value();
}

// A speed of 0 is refused, so the clock that moves only on request is had by leaving the option
// out.
bool SetSpeed(Options& options, std::string_view text) {
    const auto speed = ParseNumber(text, kSlowest, kFastest);
    options.speed = speed.value_or(0);
    return speed.has_value();
}

// One row of the option table. Its texts are views, so they must point to literals or other
// storage that lasts as long as the table.
struct Flag {
    std::string_view name;
    std::string_view placeholder;
    // Reads well both in the usage text and after "needs".
    std::string_view description;
    // False for a value that it does not accept.
    bool (*set)(Options&, std::string_view);
    // Empty for an option that both programs take.
    std::optional<Program> onlyFor;

    bool IsFor(Program program) const { return onlyFor.value_or(program) == program; }
};

// A new option needs a setter and a row here; lookup and help follow from it, in this order. The
// two --profile rows are for different programs, so each program finds just one.
constexpr auto kFlags = std::to_array<Flag>({
    {"--server", "URL", "the game server's http:// or https:// address", SetServer},
    {"--profile", "NAME", "a short name for the player's data, with no slash or leading dot", SetProfileName,
     Program::game},
    {"--profile", "NAME", "a short name with no leading dot, or a folder's path with a slash",
     SetProfileNameOrFolder, Program::driver},
    {"--platform", "KIND", "android, iphone or desktop", SetPlatform},
    {"--size", "WxH", "the screen's size, such as 480x854, each side from 100 to 8192", SetSize},
    {"--notch", "PIXELS", "the number of pixels that the top of the screen loses", SetNotch},
    {"--renderer", "KIND", "software or opengl, the way to draw the window", SetRenderer, Program::game},
    {"--seed", "N", "the random seed, a whole number from 0 to 4294967295", SetSeed, Program::driver},
    {"--speed", "N", "a multiple of real time from 0.01 to 1000", SetSpeed, Program::driver},
});

// An option of the other program counts as unknown: the game refuses --seed. The reference points
// into the static table and stays valid.
const Flag& FindFlag(std::string_view name, Program program) {
    const auto* found = std::ranges::find_if(
        kFlags, [&](const Flag& flag) { return flag.name == name && flag.IsFor(program); });
    if (found == kFlags.end()) throw UsageError("unknown option \"" + std::string(name) + "\"; try --help");
    return *found;
}

// For example, "--platform needs android, iphone or desktop".
std::string Requirement(const Flag& flag) {
    return std::string(flag.name) + " needs " + std::string(flag.description);
}

void UseDefaultProfile(Options& options, Program program) {
    if (program == Program::game) {
        options.profileFolder = ProfileFolder(kDefaultProfile);
        return;
    }
    // Shared because a QTemporaryDir cannot be copied, while Options can.
    options.temporaryProfile = std::make_shared<QTemporaryDir>();
    if (!options.temporaryProfile->isValid()) {
        throw UsageError("cannot create a temporary profile; name one with --profile");
    }
    options.profileFolder = options.temporaryProfile->path().toStdString();
}

}  // namespace

UsageError::UsageError(std::string message) : std::runtime_error(OneLine(std::move(message))) {}

Options ParseOptions(std::span<char*> arguments, Program program) {
    Options options{.sound = program == Program::game};
    for (std::size_t index = 1; index < arguments.size(); ++index) {
        const std::string_view name = arguments[index];
        if (name == "--help") {
            // Parsing goes on, so a bad option after --help still throws.
            options.help = true;
            continue;
        }
        const Flag& flag = FindFlag(name, program);
        if (++index == arguments.size()) throw UsageError(Requirement(flag));
        const std::string value = arguments[index];
        // Another option in the value's place means that the value was forgotten: "--seed --speed
        // 2" complains about --seed. An option given twice keeps its last value.
        if (value.starts_with("--") || !flag.set(options, value)) {
            throw UsageError(Requirement(flag) + " (got \"" + value + "\")");
        }
    }
    // Waits for the loop to end because --size may follow --notch. At a height of 854, a notch of
    // 853 passes and 854 throws.
    if (options.notch >= options.screenSize.y) throw UsageError("--notch leaves nothing of the screen");
    if (options.profileFolder.empty()) UseDefaultProfile(options, program);
    return options;
}

std::string Usage(Program program) {
    std::ostringstream text;
    const auto addRow = [&](std::string_view syntax, std::string_view description) {
        // The width applies only to the next item, so the description is not padded.
        text << "  " << std::left << std::setw(kUsageColumn) << syntax << description << '\n';
    };
    text << "Usage: " << (program == Program::game ? "tavolux" : "tavolux-driver") << " [options]\n";
    for (const Flag& flag : kFlags) {
        if (!flag.IsFor(program)) continue;
        addRow(std::string(flag.name) + ' ' + std::string(flag.placeholder), flag.description);
    }
    addRow("--help", "this text");
    return text.str();
}

}  // namespace tavolux

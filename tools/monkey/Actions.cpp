#include "monkey/Actions.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <array>
#include <iomanip>
#include <sstream>
#include <string_view>

#include "engine/Scene.h"

namespace tavolux {
namespace {

// Out of 100, while no text field has the keyboard; while one has, typing takes most of the tap's share.
constexpr double kTapWeight = 62;
constexpr double kTypeWeight = 4;
constexpr double kTypingWeight = 40;
constexpr double kBackWeight = 10;
constexpr double kNetworkWeight = 3;
constexpr double kWaitWeight = 21;

// In a match, or in a room that waits for its players, the monkey does something else than play only once in
// this many actions: otherwise it would leave most matches long before their end.
constexpr int kPlayOutOf = 40;
// How long it waits for the match to ask something of it.
constexpr double kLeastPatience = 0.2;
constexpr double kMostPatience = 1;
// While a popup is open, once in this many taps lands anywhere.
constexpr int kStrayTapOutOf = 8;
// A tap or a key is followed by up to this many frames before the next one.
constexpr int kMostSettleFrames = 30;
constexpr int kLongestText = 600;

// What players type.
constexpr std::array<std::string_view, 36> kPieces = {
    // Words, digits and spaces.
    "a", "Zed", "player 2", "1234", "007", "ABCDEF", " ", "  ",
    // Control characters, the return key and backspace among them.
    "\t", "\n", "\b", "\b\b\b\b", "\r", "\x01", "\x1b", "\x7f",
    // Arabic, marks that turn the direction of text, a combining accent, emoji and Chinese.
    "مرحبا", "لاعب ١٢٣", "اللعبة", "\u202e", "\u200b", "\u200f", "e\u0301", "\U0001F3B2",
    "\U0001F44D\U0001F3FD", "\u4E2D\u6587",
    // Markup, entities, format strings and quotes.
    "<b>bold</b>", "<font color=\"red\">", "<img src=\"x\">", "<a href=\"https://example.org\">link</a>",
    "&amp;&lt;&#0;", "%s%n%d", "{0}{1}", "\\", "'\"; --", "${name}"};

std::string Visible(std::string_view text) {
    std::ostringstream shown;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        if (byte < 0x20 || byte == 0x7f) {
            shown << "\\x" << std::hex << std::setw(2) << std::setfill('0') << static_cast<int>(byte);
        } else {
            shown << letter;
        }
    }
    std::string line = shown.str();
    constexpr std::size_t kLongest = 60;
    if (line.size() > kLongest)
        line = line.substr(0, kLongest) + "... (" + std::to_string(text.size()) + " bytes)";
    return line;
}

bool IsTyping() {
    const auto* item = qobject_cast<QQuickItem*>(QGuiApplication::focusObject());
    return item != nullptr && item->inherits("QQuickTextInput");
}

bool IsOnScreen(const ShownNode& node) {
    const QSize window = Scene::instance->Window().size();
    return QRect(QPoint(), window).contains(node.rect.center().toPoint());
}

}  // namespace

std::string Action::Describe() const {
    std::ostringstream line;
    switch (kind) {
        case Kind::tap:
            line << "tap " << node.Path();
            break;
        case Kind::type:
            line << "type \"" << Visible(text) << '"';
            break;
        case Kind::back:
            line << "back";
            break;
        case Kind::network:
            line << "network " << (up ? "up" : "down");
            break;
        case Kind::wait:
            line << "wait";
            break;
    }
    line << ", then " << std::fixed << std::setprecision(2) << seconds << " s";
    return line.str();
}

// In a match the monkey mostly plays: it makes the choice asked of it, or waits for the match to ask.
Action Chooser::Next(const View& view) {
    const std::vector<Choice>& choices = view.choices;
    if (!view.playing || view.popup || Below(kPlayOutOf) == 0) return Any(view);
    if (choices.empty())
        return {.kind = Action::Kind::wait, .seconds = Between(kLeastPatience, kMostPatience)};
    const Node& choice = choices.at(Below(static_cast<int>(choices.size()))).node;
    return {.kind = Action::Kind::tap, .node = choice, .seconds = Settle()};
}

Action Chooser::Any(const View& view) {
    const bool typing = IsTyping();
    std::discrete_distribution<int> kinds({
        typing ? kTapWeight - kTypingWeight : kTapWeight,
        typing ? kTypingWeight : kTypeWeight,
        kBackWeight,
        kNetworkWeight,
        kWaitWeight,
    });
    Action action{.kind = static_cast<Action::Kind>(kinds(generator))};
    switch (action.kind) {
        case Action::Kind::tap:
            action = Tap(view);
            break;
        case Action::Kind::type:
            action.text = Text();
            break;
        case Action::Kind::network:
            action.up = !view.networkUp;
            break;
        case Action::Kind::back:
            break;
        case Action::Kind::wait:
            action.seconds = Pause();
            return action;
    }
    action.seconds = Settle();
    return action;
}

// Mostly a node of the uppermost popup; now and then any, which often lands on the popup's backdrop.
Action Chooser::Tap(const View& view) {
    const std::string within = view.popup && !OneIn(kStrayTapOutOf) ? view.popup->Path() + '/' : "";
    std::vector<Node> targets;
    for (const ShownNode& node : view.screen.nodes) {
        if (node.tappable && IsOnScreen(node) && node.path.starts_with(within)) targets.push_back(node.node);
    }
    if (targets.empty()) return {.kind = Action::Kind::wait};
    return {.kind = Action::Kind::tap, .node = targets.at(Below(static_cast<int>(targets.size())))};
}

std::string Chooser::Text() {
    std::string text;
    const int pieces = 1 + Below(4);
    for (int piece = 0; piece < pieces; ++piece) text += kPieces.at(Below(static_cast<int>(kPieces.size())));
    // Typed key by key, and laid out again after each, so long enough to overflow any field but no longer.
    if (OneIn(8)) {
        const std::string once = text;
        const auto length = static_cast<std::size_t>(Below(kLongestText));
        while (text.size() < length) text += once;
    }
    return text;
}

// Mostly a moment, sometimes a turn's length, now and then long enough for timers to run out.
double Chooser::Pause() {
    const int kind = Below(100);
    if (kind < 80) return Between(0.05, 1.5);
    if (kind < 97) return Between(2, 30);
    return Between(60, 600);
}

double Chooser::Between(double low, double high) {
    return std::uniform_real_distribution(low, high)(generator);
}

double Chooser::Settle() {
    return (1 + Below(kMostSettleFrames)) * kFrameTime;
}

int Chooser::Below(int bound) {
    return std::uniform_int_distribution(0, bound - 1)(generator);
}

void Perform(Driver& driver, const Action& action) {
    switch (action.kind) {
        case Action::Kind::tap:
            driver.Tap(action.node);
            break;
        case Action::Kind::type:
            driver.Type(action.text);
            break;
        case Action::Kind::back:
            driver.Back();
            break;
        case Action::Kind::network:
            driver.SetNetwork(action.up);
            break;
        case Action::Kind::wait:
            break;
    }
    driver.Advance(action.seconds);
}

}  // namespace tavolux

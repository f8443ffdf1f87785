#include "monkey/Checks.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <iterator>
#include <mutex>

#include "engine/Log.h"
#include "game/account/LoginManager.h"
#include "game/online/MatchMakingManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"
#include "monkey/Screens.h"
#include "platform/HttpClient.h"

namespace tavolux {
namespace {

// Going home takes at most this many back presses or taps, and the moments between them.
constexpr int kMenuSteps = 30;
constexpr double kStepTime = 0.6;
constexpr double kBusyPoll = 0.1;
// The development server starts a full public room this long after its last seat is taken, at normal speed;
// the monkey runs it faster.
constexpr double kRoomStartDelay = 3;
// The buttons that close a popup, or leave the screen that it is on.
constexpr std::array<std::string_view, 13> kClosers = {
    "Close_Button", "BTN_Close",    "BTN_CrossClose", "Back_Button", "ProfileBack_Button",
    "Home_Button",  "No_Button",    "Cancel_Button",  "Okay_Button", "BTN_Okay",
    "Skip_Button",  "Claim_Button", "CollectButton"};

std::mutex warningsLock;
std::vector<std::string> warnings;

void Note(std::string text) {
    const std::scoped_lock lock(warningsLock);
    warnings.push_back(std::move(text));
}

void NoteWarning(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtDebugMsg && type != QtInfoMsg) Note("Qt warns: " + message.toStdString());
}

bool IsBusy() {
    return ProgressbarManager::instance->progressbarPanel.IsShown();
}

// A full room locks its exit until the server starts the match.
bool IsWaitingForStart() {
    return MatchMakingManager::instance->isLockExitForMatchMaking &&
           UiManager::instance->matchMakingPanel.IsShown();
}

// A vendor's sheet, or a test ad, over the overlay waits for the player rather than for a request.
bool IsWaitingForPlayer(const std::vector<Node>& screens) {
    return std::ranges::any_of(screens, [](const Node& screen) {
        const std::string name = screen.Name();
        return (name.ends_with("_Sheet") || name == "TestAd_Screen") && screen.IsShown();
    });
}

// The popup's button that closes it, if it has one: the last, which lies on top of any others.
std::optional<Node> Closer(const ScreenState& screen, const Node& popup) {
    const std::string within = popup.Path() + '/';
    std::optional<Node> closer;
    for (const ShownNode& node : screen.nodes) {
        if (node.tappable && node.path.starts_with(within) &&
            std::ranges::count(kClosers, node.node.Name()) > 0)
            closer = node.node;
    }
    return closer;
}

}  // namespace

Checks::Checks(bool server) : hasServer(server) {
    qInstallMessageHandler(NoteWarning);
    SetFaultSink([](std::string_view fault) { Note("The game reports a fault: " + std::string(fault)); });
}

Checks::~Checks() {
    SetFaultSink({});
    qInstallMessageHandler(nullptr);
}

void Checks::Launched() {
    const HttpClient& http = *HttpClient::instance;
    longestRequest = std::chrono::duration<double>(http.connectTimeout + http.requestTimeout).count();
    busy.since.reset();
    starting.since.reset();
    screens = Screens();
    for (const Node& screen : screens) names.insert(screen.Name());
    CheckWarnings();
}

void Checks::AfterAction(bool networkUp) {
    CheckWarnings();
    for (const Node& screen : screens) {
        if (screen.IsShown()) visited.insert(screen.Name());
    }
    CheckStack();
    CheckWaits(networkUp);
}

void Checks::CheckWarnings() {
    const std::scoped_lock lock(warningsLock);
    if (warnings.empty()) return;
    const std::string first = warnings.front();
    warnings.clear();
    throw Failure(first);
}

void Checks::CheckStack() const {
    for (const Node& panel : StackManager::instance->stack) {
        if (!panel.IsShown()) {
            throw Failure("The stack names " + panel.Name() + ", which is not shown");
        }
    }
}

void Checks::CheckWaits(bool networkUp) {
    CheckWait(busy, IsBusy() && networkUp && !IsWaitingForPlayer(screens), longestRequest);
    // The start message travels as late as a reply may.
    CheckWait(starting, IsWaitingForStart() && networkUp, kRoomStartDelay + longestRequest);
}

void Checks::CheckWait(Wait& wait, bool waiting, double bound) const {
    if (!waiting) {
        wait.since.reset();
        return;
    }
    const Since now{Clock::instance->Now(), std::chrono::steady_clock::now()};
    if (!wait.since) wait.since = now;
    const double gameTime = now.game - wait.since->game;
    const double realTime = std::chrono::duration<double>(now.real - wait.since->real).count();
    if (gameTime > bound && (!hasServer || realTime > bound)) {
        throw Failure(std::string(wait.what) + " for " + std::to_string(gameTime) + " s of game time and " +
                      std::to_string(realTime) + " s of real time, " + std::string(wait.limit));
    }
}

// With nothing over it; for a player signed out, the sign-in screen counts as the menu.
bool Checks::AtMenu() const {
    const UiManager& ui = *UiManager::instance;
    if (!StackManager::instance->stack.empty()) return false;
    if (const std::optional<Node> popup = Uppermost(screens))
        return *popup == LoginManager::instance->loginPanel;
    return ui.mainMenuScreen.IsShown() && !ui.gamePlayScreen.IsShown() && !ui.matchMakingPanel.IsShown();
}

void Checks::ReachMenu(Driver& driver) {
    for (int step = 0; step < kMenuSteps && !AtMenu(); ++step) {
        // A request under way may hold the overlay up as long as it can take, and a full room its exit until
        // its match starts.
        while ((IsBusy() && !IsWaitingForPlayer(screens)) || IsWaitingForStart()) {
            driver.Advance(kBusyPoll);
            AfterAction(true);
        }
        // A back press where a tap did nothing, and the other way round.
        if (!AtMenu()) LeaveOneStep(driver, step % 2 == 1);
        driver.Advance(kStepTime);
        AfterAction(true);
    }
    if (!AtMenu()) {
        throw Failure("The main menu is out of reach after " + std::to_string(kMenuSteps) +
                      " back presses and taps");
    }
}

void Checks::LeaveOneStep(Driver& driver, bool tapsCloser) const {
    const UiManager& ui = *UiManager::instance;
    const std::optional<Node> popup = Uppermost(screens);
    if (popup == ui.askForConfirmation) {
        // The same question asks whether to leave a match or a room, and whether to quit the game.
        const bool leaves = ui.gamePlayScreen.IsShown() || ui.matchMakingPanel.IsShown();
        driver.Tap(ui.askForConfirmation.Child(leaves ? "BG/Yes_Button" : "BG/No_Button"));
    } else if (const auto closer = popup && tapsCloser ? Closer(driver.Screen(), *popup) : std::nullopt) {
        driver.Tap(*closer);
    } else {
        driver.Back();
    }
}

std::vector<std::string> Checks::Unvisited() const {
    std::vector<std::string> unvisited;
    std::ranges::set_difference(names, visited, std::back_inserter(unvisited));
    return unvisited;
}

std::string Checks::Describe() const {
    return DescribeScreens(screens);
}

}  // namespace tavolux

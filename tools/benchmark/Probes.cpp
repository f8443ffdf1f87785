#include "Probes.h"

#include <QEventLoop>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <iterator>
#include <random>

#include "Measures.h"
#include "ShownGame.h"
#include "driver/AutoPlayer.h"
#include "engine/FrameLoop.h"

namespace tavolux {
namespace {

using nlohmann::json;

constexpr std::uint32_t kSeed = 1;
constexpr double kScreenTime = 1;
constexpr double kIdleTime = 5;
constexpr double kLongestRoll = 10;
constexpr double kLongestWait = 120;
constexpr double kPreviewTime = 10;
constexpr int kRolls = 40;
constexpr int kMatches = 50;
constexpr int kFirstCountedMatch = 5;
constexpr double kNinetyNinth = 0.99;

// The least that Qt Quick shows: a window of the game's size holding one empty item from QML.
class EmptyWindow {
public:
    EmptyWindow() {
        component.setData("import QtQuick\nItem {}", QUrl());
        item.reset(qobject_cast<QQuickItem*>(component.create()));
        item->setParentItem(window.contentItem());
        window.resize(static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y));
    }

    QQuickWindow& Window() { return window; }

private:
    QQmlEngine engine;
    QQmlComponent component{&engine};
    QQuickWindow window;
    std::unique_ptr<QQuickItem> item;
};

// Shows the window, and answers when its first frame was on screen.
double ShowFirstFrame(QQuickWindow& window) {
    QEventLoop loop;
    double shown = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (shown == 0) shown = MonotonicSeconds();
        loop.quit();
    });
    window.show();
    loop.exec();
    return shown;
}

// The share of a core that the process uses while the event loop runs for that long.
double CpuWhileIdle(double seconds) {
    const double cpu = CpuSeconds();
    const double start = MonotonicSeconds();
    RunEventLoop(seconds);
    return (CpuSeconds() - cpu) / (MonotonicSeconds() - start);
}

Options Fresh(const QTemporaryDir& profile) {
    return {.profileFolder = profile.path().toStdString(), .seed = kSeed};
}

json FrameTimes(const std::vector<double>& frameTimes) {
    return {{"p99", Percentile(frameTimes, kNinetyNinth)}, {"frames", frameTimes.size()}};
}

// --- Probes ---

json EmptyStart() {
    EmptyWindow empty;
    return {{"firstFrame", ShowFirstFrame(empty.Window())}};
}

// The game shows its splash as soon as it is built, as the program does.
json GameStart() {
    const QTemporaryDir profile;
    double shown = 0;
    const App app(Fresh(profile), [&](QQuickWindow& window) { shown = ShowFirstFrame(window); });
    return {{"firstFrame", shown}};
}

json EmptyMemory() {
    EmptyWindow empty;
    ShowFirstFrame(empty.Window());
    RunEventLoop(kScreenTime);
    return {{"peak", PeakMemory()}};
}

// Every panel and screen, shown in turn to a signed in player: the screens share a safe area.
json GameMemory() {
    OnlineGame online;
    ShownGame& game = *online.game;
    std::vector<Node> screens = Scene::instance->Root().Children();
    std::ranges::copy(Scene::Find("SafeArea").Children(), std::back_inserter(screens));
    for (const Node& screen : screens) {
        if (screen.IsShown()) continue;
        screen.Show();
        game.Run(kScreenTime);
        screen.Hide();
        game.Run(kPanelTime);
    }
    return {{"peak", PeakMemory()}};
}

json EmptyIdle() {
    EmptyWindow empty;
    ShowFirstFrame(empty.Window());
    RunEventLoop(kScreenTime);
    return {{"cpu", CpuWhileIdle(kIdleTime)}};
}

// The main menu as a player sees it after the first launch, with sound.
json GameIdle() {
    const QTemporaryDir profile;
    ReachMenu(*std::make_unique<Driver>(Fresh(profile)));
    App app(Fresh(profile));
    const FrameLoop frames(app.clock);
    ShowFirstFrame(app.scene.Window());
    RunEventLoop(kSplashTime);
    return {{"cpu", CpuWhileIdle(kIdleTime)}};
}

// From each tap on the dice until the board waits for a person again, in a match of four on one device.
json RollFrames() {
    const QTemporaryDir profile;
    ShownGame game(Fresh(profile));
    ReachMenu(game.driver);
    StartMatch(game.driver, {.seats = kSeatCount, .type = OflineType::local});
    const auto waits = [] { return Driver::Match().waiting != Waiting::nothing || Driver::Match().over; };
    std::mt19937 choices(kSeed);
    std::vector<double> frameTimes;
    for (int rolls = 0; rolls < kRolls && !Driver::Match().over;) {
        game.Until(waits, kLongestRoll);
        const MatchState match = Driver::Match();
        if (match.choices.empty()) continue;
        game.driver.Tap(match.choices[choices() % match.choices.size()].node);
        if (match.waiting != Waiting::roll) continue;
        game.Record(frameTimes, waits, kLongestRoll);
        ++rolls;
    }
    return FrameTimes(frameTimes);
}

// From the seat's choice until the match starts, in a public room for four that bots fill.
json WaitingRoomFrames() {
    OnlineGame online;
    ShownGame& game = *online.game;
    for (const auto& [button, panel] : kToFullWaitingRoom) {
        game.driver.Tap(button);
        game.Until([panel] { return Scene::Find(panel).IsShown(); }, kLongestWait);
        game.Run(kScreenTime);
    }
    std::vector<double> frameTimes;
    game.Record(
        frameTimes, [] { return !Scene::Find("SafeArea/MatchMaking_Panel").IsShown(); }, kLongestWait);
    return FrameTimes(frameTimes);
}

// The inventory's turning die.
json PreviewFrames() {
    OnlineGame online;
    ShownGame& game = *online.game;
    game.driver.Tap("Inventory_Button");
    game.Until([&] { return !game.driver.FindAll("RIMG_Product").empty(); }, kLongestWait);
    game.Run(kScreenTime);
    game.driver.Tap(game.driver.FindAll("RIMG_Product").front());
    game.Run(kScreenTime);
    const double end = Clock::instance->Now() + kPreviewTime;
    std::vector<double> frameTimes;
    game.Record(
        frameTimes, [end] { return Clock::instance->Now() >= end; }, kLongestWait);
    return FrameTimes(frameTimes);
}

// Four people at one device play 50 matches by taps, with nothing drawn.
json Matches() {
    const QTemporaryDir profile;
    Driver driver(Fresh(profile));
    ReachMenu(driver);
    double gameTime = 0;
    double realTime = 0;
    double counted = 0;
    for (int match = 1; match <= kMatches; ++match) {
        StartMatch(driver, {.seats = kSeatCount, .type = OflineType::local});
        const double start = Clock::instance->Now();
        const double realStart = MonotonicSeconds();
        if (!AutoPlayer(driver, kSeed + match).PlayToEnd()) throw DriverError("A match did not end");
        gameTime += Clock::instance->Now() - start;
        realTime += MonotonicSeconds() - realStart;
        while (driver.FindAll("Home_Button").empty()) driver.Advance(kPanelTime);
        driver.Tap("Home_Button");
        driver.Advance(kPanelTime);
        if (match == kFirstCountedMatch) counted = Memory();
    }
    return {{"growth", Memory() - counted}, {"speed", gameTime / realTime}};
}

constexpr std::array kProbes = {
    Probe{"empty-start", EmptyStart},       Probe{"game-start", GameStart},
    Probe{"empty-memory", EmptyMemory},     Probe{"game-memory", GameMemory},
    Probe{"empty-idle", EmptyIdle},         Probe{"game-idle", GameIdle},
    Probe{"roll-frames", RollFrames},       Probe{"waiting-room-frames", WaitingRoomFrames},
    Probe{"preview-frames", PreviewFrames}, Probe{"matches", Matches},
};

}  // namespace

const Probe* FindIn(std::span<const Probe> probes, std::string_view name) {
    const auto probe = std::ranges::find(probes, name, &Probe::name);
    return probe == probes.end() ? nullptr : &*probe;
}

const Probe* FindProbe(std::string_view name) {
    return FindIn(kProbes, name);
}

}  // namespace tavolux

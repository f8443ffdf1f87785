#include "WindowProbes.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <array>

#include "Measures.h"
#include "driver/AutoPlayer.h"
#include "driver/DevServer.h"
#include "driver/Driver.h"
#include "game/online/MultiPlayerManager.h"
#include "platform/HttpClient.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

using nlohmann::json;

// Long enough for the side buttons' beckoning to come round several times.
constexpr double kMeasuredTime = 10;
constexpr double kSettleTime = 3;
constexpr double kLongestWait = 120;
constexpr double kPollTime = 0.05;
constexpr double kOpenTime = 1;
constexpr double kPercent = 100;

constexpr std::string_view kEmptyScene = "import QtQuick\nItem {}";
// The least that keeps a window drawing: one small square that turns for ever.
constexpr std::string_view kTurningScene = R"(import QtQuick
Item {
    width: 480; height: 854
    Rectangle {
        x: 210; y: 397; width: 60; height: 60; color: "steelblue"
        RotationAnimation on rotation { from: 0; to: 360; duration: 2000; loops: Animation.Infinite }
    }
})";

// Counts the frames that the window puts on screen.
class FrameCounter {
public:
    explicit FrameCounter(QQuickWindow& window) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &context, [this] { ++frames; });
    }

    int Frames() const { return frames; }

private:
    QObject context;
    int frames = 0;
};

// What the process pays while `wait` runs, which runs the event loop.
template <class Wait>
json Cost(QQuickWindow& window, Wait wait) {
    const FrameCounter counter(window);
    const double cpu = CpuSeconds();
    const double start = MonotonicSeconds();
    wait();
    const double seconds = MonotonicSeconds() - start;
    return {
        {"cpu", (CpuSeconds() - cpu) / seconds * kPercent},
        {"fps", counter.Frames() / seconds},
        {"memory", Memory()},
        {"renderer", window.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                                 : "opengl"}};
}

json PlainWindow(std::string_view scene) {
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(QByteArray(scene.data(), static_cast<qsizetype>(scene.size())), QUrl());
    QQuickWindow window;
    const std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(component.create()));
    item->setParentItem(window.contentItem());
    window.resize(static_cast<int>(kCanvasSize.x), static_cast<int>(kCanvasSize.y));
    window.show();
    RunEventLoop(kSettleTime);
    return Cost(window, [] { RunEventLoop(kMeasuredTime); });
}

// The game as `./play` runs it, in real time, in a shown window.
class WindowedGame {
public:
    explicit WindowedGame(const std::string& server = {})
        : driver(Options{.profileFolder = profile.path().toStdString(), .server = server, .speed = 1}) {
        Scene::instance->Window().show();
        ReachMenu(driver);
    }

    void Until(const std::function<bool()>& done) {
        const double start = MonotonicSeconds();
        while (!done()) {
            if (MonotonicSeconds() - start > kLongestWait) throw DriverError("Waited in vain");
            driver.Advance(kPollTime);
        }
    }

    json Cost(double seconds) {
        return tavolux::Cost(Scene::instance->Window(), [&] { driver.Advance(seconds); });
    }

    QTemporaryDir profile;
    Driver driver;
};

bool Settled() {
    return HttpClient::instance->PendingCount() == 0 && ImageDownloader::IsIdle() &&
           !Scene::Find("Progressbar_Panel").IsShown();
}

// A guest signed in to a development server of its own.
struct SignedIn {
    SignedIn() {
        server.Post("/test/rooms/config", {{"botWait", 1000}});
        game.emplace(server.Url());
        game->Until([] { return Scene::Find("Login_Panel").IsShown() && Settled(); });
        for (const char* path : {"Login_Panel/Privacy_Toggle", "Login_Panel/Guest_Button",
                                 "ConformGuestLogin_Panel/BG/Guest_Button"}) {
            game->driver.Tap(path);
            game->driver.Advance(kPanelTime);
        }
        game->Until([] { return MultiPlayerManager::instance->IsSocketConnected() && Settled(); });
    }

    DevServer server;
    std::optional<WindowedGame> game;
};

// --- Probes ---

json EmptyWindow() {
    return PlainWindow(kEmptyScene);
}

json TurningSquare() {
    return PlainWindow(kTurningScene);
}

json IdleMenu() {
    SignedIn player;
    player.game->driver.Advance(kSettleTime);
    return player.game->Cost(kMeasuredTime);
}

// The same, once nothing beckons: nothing on it moves.
json StillMenu() {
    SignedIn player;
    for (const char* button : {"DailyBonus_Button", "WatchAds_Button"}) {
        player.game->driver.Find(button).Set("beckoning", false);
    }
    player.game->driver.Advance(kSettleTime);
    return player.game->Cost(kMeasuredTime);
}

// Against the computer, while the board waits for the player's roll.
json MatchAtRest() {
    WindowedGame game;
    StartMatch(game.driver, {.seats = 2, .type = OflineType::cpu});
    game.Until([] {
        const MatchState match = Driver::Match();
        return match.waiting == Waiting::roll && match.turn == 0;
    });
    game.driver.Advance(kSettleTime);
    return game.Cost(kMeasuredTime);
}

// From the seat's choice until the match starts, in a public room for four that bots fill.
json WaitingRoom() {
    SignedIn player;
    WindowedGame& game = *player.game;
    for (const auto& [button, panel] : kToFullWaitingRoom) {
        game.driver.Tap(button);
        game.Until([panel] { return Scene::Find(panel).IsShown(); });
        // Until it has opened, a panel's buttons are not where they will be.
        game.driver.Advance(kOpenTime);
    }
    return tavolux::Cost(Scene::instance->Window(), [&] {
        game.Until([] { return !Scene::Find("SafeArea/MatchMaking_Panel").IsShown(); });
    });
}

constexpr std::array kWindowProbes = {
    Probe{"window-empty", EmptyWindow}, Probe{"window-turning", TurningSquare},
    Probe{"window-menu", IdleMenu},     Probe{"window-still-menu", StillMenu},
    Probe{"window-match", MatchAtRest}, Probe{"window-waiting-room", WaitingRoom},
};

}  // namespace

const Probe* FindWindowProbe(std::string_view name) {
    return FindIn(kWindowProbes, name);
}

void PrepareWindowed() {
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QSG_RENDER_LOOP", "basic");
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_QUICK_BACKEND");
}

}  // namespace tavolux

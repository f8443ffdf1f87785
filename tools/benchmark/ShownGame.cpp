/*
 * Steps the game frame by frame in a shown window and measures the CPU time of each frame. `Run`,
 * `Until` and `Record` all end in the same loop over `Frame`, which moves the clock before it
 * handles events. `OnlineGame` starts such a game against its own server and signs a guest in.
 */
#include "ShownGame.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <chrono>
#include <thread>

#include "Measures.h"
#include "driver/AutoPlayer.h"
#include "game/online/MultiPlayerManager.h"
#include "platform/HttpClient.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

constexpr double kMillisecondsPerSecond = 1000;
constexpr double kLongestSignIn = 60;

}  // namespace

ShownGame::ShownGame(const Options& options) : driver(options), realTime(!options.server.empty()) {
    Scene::instance->Window().show();
    Frame();
}

void ShownGame::Run(double seconds) {
    // The tolerance keeps a rounding error in the clock from costing one more frame.
    const double end = Clock::instance->Now() + seconds - kTimeTolerance;
    Until([end] { return Clock::instance->Now() >= end; }, seconds);
}

void ShownGame::Record(std::vector<double>& frameTimes, const std::function<bool()>& done, double longest) {
    const double start = Clock::instance->Now();
    // Asked before the time limit is checked, so a condition met by the last frame still counts,
    // and one that holds already draws nothing.
    while (!done()) {
        if (Clock::instance->Now() - start > longest) throw DriverError("Waited in vain");
        // CPU time leaves out the sleep that `Frame` makes online.
        const double cpu = CpuSeconds();
        Frame();
        frameTimes.push_back((CpuSeconds() - cpu) * kMillisecondsPerSecond);
    }
}

void ShownGame::Until(const std::function<bool()>& done, double longest) {
    std::vector<double> ignored;
    Record(ignored, done, longest);
}

void ShownGame::Frame() {
    if (realTime) {
        // A frame that is already late gives a negative time, which does not sleep. The next one
        // is timed from now, so lost time is not made up.
        std::this_thread::sleep_for(
            std::chrono::duration<double>(lastFrame + kFrameTime - MonotonicSeconds()));
        lastFrame = MonotonicSeconds();
    }
    Clock::instance->Advance(kFrameTime);
    // The network's news, and the window's request to be drawn.
    QCoreApplication::processEvents();
    // `processEvents` alone does not delete what `deleteLater` was called on while no event loop
    // runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

OnlineGame::OnlineGame() {
    server.Post("/test/rooms/config", {{"botWait", 1000}});
    game = std::make_unique<ShownGame>(
        Options{.profileFolder = profile.path().toStdString(), .server = server.Url(), .seed = 1});
    const auto settled = [] {
        return HttpClient::instance->PendingCount() == 0 && ImageDownloader::IsIdle() &&
               !Scene::Find("Progressbar_Panel").IsShown();
    };
    ReachMenu(game->driver);
    game->Until([&] { return Scene::Find("Login_Panel").IsShown() && settled(); }, kLongestSignIn);
    for (const char* path : {"Login_Panel/Privacy_Toggle", "Login_Panel/Guest_Button",
                             "ConformGuestLogin_Panel/BG/Guest_Button"}) {
        // The last button is in a panel that the tap before it opens, so each tap is given time to
        // take effect.
        game->driver.Tap(path);
        game->Run(kPanelTime);
    }
    game->Until([&] { return MultiPlayerManager::instance->IsSocketConnected() && settled(); },
                kLongestSignIn);
}

}  // namespace tavolux

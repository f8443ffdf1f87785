/*
 * Steps the game frame by frame while a real server answers. Until is the loop beneath it all;
 * Settle waits through it for pending requests, image downloads and the progress overlay, and
 * SignIn strings both together to get from launch to a connected socket.
 */
#include "support/ServerTest.h"

#include <QDeadlineTimer>
#include <chrono>
#include <thread>

#include "game/online/MultiPlayerManager.h"
#include "platform/HttpClient.h"

namespace tavolux {
namespace {

constexpr std::chrono::seconds kPatience(45);
// The real time that passes with each frame, for the server to answer in.
constexpr std::chrono::milliseconds kPause(1);

}  // namespace

void ServerTest::Until(const std::function<bool()>& done, std::source_location caller) const {
    // Counts real time, since the server does not follow the game's clock.
    const QDeadlineTimer deadline(kPatience);
    while (!done()) {
        if (deadline.hasExpired()) {
            throw std::runtime_error(std::string("Waited in vain at ") + caller.file_name() + ':' +
                                     std::to_string(caller.line()));
        }
        std::this_thread::sleep_for(kPause);
        game->Advance(kFrameTime);
    }
}

void ServerTest::Settle(std::source_location caller) const {
    Until(
        [this] {
            return HttpClient::instance->PendingCount() == 0 && ImageDownloader::IsIdle() &&
                   !Shown("Progressbar_Panel");
        },
        caller);
}

void ServerTest::SignIn() {
    if (!game) Launch();
    SkipSplash();
    Until([this] { return Shown("Login_Panel"); });
    Settle();
    Tap("Login_Panel/Privacy_Toggle");
    Tap("Login_Panel/Guest_Button");
    Tap("ConformGuestLogin_Panel/BG/Guest_Button");
    // The socket connects on its own schedule after the login, so it is awaited before the last
    // Settle.
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    Settle();
}

}  // namespace tavolux

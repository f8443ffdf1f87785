#include "platform/DesktopScreenAwake.h"

#include <QDBusConnection>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <utility>

#include "engine/Log.h"
#include "engine/QtText.h"

namespace tavolux {
namespace {

constexpr const char* kService = "org.freedesktop.ScreenSaver";
constexpr const char* kPath = "/org/freedesktop/ScreenSaver";
constexpr const char* kApplication = "Tavolux";
constexpr const char* kReason = "A game is being played";

QDBusMessage ScreenSaverCall(const char* method) {
    return QDBusMessage::createMethodCall(kService, kPath, kService, method);
}

// Qt keeps connections by name for the whole process, so each object opens one of its own.
std::string NewConnectionName() {
    static int opened = 0;
    return "tavolux-screen-awake-" + std::to_string(++opened);
}

void NoteRefusal(const QDBusError& error) {
    Log("Cannot keep the screen on: ", error.message().toStdString());
}

}  // namespace

DesktopScreenAwake::DesktopScreenAwake(std::optional<std::string> busAddress)
    : address(std::move(busAddress)) {}

DesktopScreenAwake::~DesktopScreenAwake() {
    // A late answer is dropped; the screen saver lets go of a hold whose holder has left the bus.
    asking.reset();
    // Not a call: the game is quitting and waits for no one.
    if (cookie) Bus().send(ScreenSaverCall("UnInhibit") << *cookie);
    if (!connectionName.empty()) QDBusConnection::disconnectFromBus(ToQt(connectionName));
}

void DesktopScreenAwake::KeepScreenOn() {
    if (std::exchange(asked, true)) return;
    if (address) {
        connectionName = NewConnectionName();
        QDBusConnection::connectToBus(ToQt(*address), ToQt(connectionName));
    }
    QDBusConnection bus = Bus();
    // A call on a bus that is not there would never be answered.
    if (!bus.isConnected()) return NoteRefusal(bus.lastError());
    QDBusMessage inhibit = ScreenSaverCall("Inhibit") << kApplication << kReason;
    // A screen saver that is not running has nothing to hold off; starting one would only blank the screen.
    inhibit.setAutoStartService(false);
    asking = std::make_unique<QDBusPendingCallWatcher>(bus.asyncCall(inhibit));
    QObject::connect(asking.get(), &QDBusPendingCallWatcher::finished, asking.get(), [this] { Answer(); });
}

bool DesktopScreenAwake::IsAsking() const {
    return asking != nullptr && !asking->isFinished();
}

QDBusConnection DesktopScreenAwake::Bus() const {
    return connectionName.empty() ? QDBusConnection::sessionBus() : QDBusConnection(ToQt(connectionName));
}

void DesktopScreenAwake::Answer() {
    const QDBusPendingReply<std::uint32_t> reply = *asking;
    if (reply.isError()) return NoteRefusal(reply.error());
    cookie = reply.value();
}

}  // namespace tavolux

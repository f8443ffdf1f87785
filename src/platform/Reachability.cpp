/*
 * Holds one flag for whether the server can be reached and tells listeners when it flips. The flag
 * starts from the server's address; for a remote server the machine's network state then drives
 * it, by signal from Qt's network information or else by polling, until `Override` takes over.
 * Both ways end in `Change`, which ignores a report that alters nothing.
 */
#include "platform/Reachability.h"

#include <QNetworkInformation>
#include <QNetworkInterface>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "engine/QtText.h"

namespace tavolux {
namespace {

constexpr std::chrono::seconds kPollInterval{2};

bool IsOnThisMachine(std::string_view server) {
    const QString host = QUrl(ToQt(server)).host();
    return host == "localhost" || QHostAddress(host).isLoopback();
}

bool IsConnected(const QNetworkInterface& adapter) {
    // Loopback and link-local addresses are not global, so an adapter with only those does not
    // count.
    return adapter.flags().testFlag(QNetworkInterface::IsRunning) &&
           std::ranges::any_of(adapter.addressEntries(),
                               [](const auto& entry) { return entry.ip().isGlobal(); });
}

// The system's network service knows best; without one, any adapter with an address will do.
bool MachineHasNetwork() {
    using enum QNetworkInformation::Reachability;
    const QNetworkInformation* service = QNetworkInformation::instance();
    if (service != nullptr && service->reachability() != Unknown)
        return service->reachability() != Disconnected;
    return std::ranges::any_of(QNetworkInterface::allInterfaces(), IsConnected);
}

}  // namespace

Reachability::Reachability(std::string_view server) : reachable(!server.empty()) {
    if (reachable && !IsOnThisMachine(server)) FollowMachine();
}

Reachability::~Reachability() = default;

Reachability::Subscription Reachability::Listen(Event<bool>::Handler listener) {
    return instance->changed.Listen(std::move(listener));
}

void Reachability::Override(bool up) {
    // The timer is also the context of the signal connection, so destroying it ends both ways of
    // watching.
    watch.reset();
    Change(up);
}

void Reachability::FollowMachine() {
    const auto look = [this] { Change(MachineHasNetwork()); };
    watch = std::make_unique<QTimer>();
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        QObject::connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged,
                         watch.get(), look);
    } else {
        watch->callOnTimeout(look);
        watch->start(kPollInterval);
    }
    // Neither the signal nor the timer reports the state at the start, so it is looked up at once.
    look();
}

void Reachability::Change(bool up) {
    if (std::exchange(reachable, up) != up) changed.Raise(up);
}

}  // namespace tavolux

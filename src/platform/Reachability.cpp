#include "platform/Reachability.h"

#include <utility>

namespace tavolux {

Reachability::Reachability(std::string_view server) : reachable(!server.empty()) {}

Reachability::Subscription Reachability::Listen(Listener listener) {
    auto subscription = std::make_shared<const Listener>(std::move(listener));
    instance->listeners.push_back(subscription);
    return subscription;
}

void Reachability::Override(bool up) {
    if (std::exchange(reachable, up) == up) return;
    for (const auto& entry : std::vector(listeners)) {
        if (const Subscription listener = entry.lock()) (*listener)(up);
    }
}

}  // namespace tavolux

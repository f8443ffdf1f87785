#pragma once

#include <memory>
#include <string_view>

#include "engine/Event.h"
#include "engine/Singleton.h"

class QTimer;

namespace tavolux {

// Whether the device has a network to reach the server over.
class Reachability : public Singleton<Reachability> {
public:
    using Subscription = Event<bool>::Subscription;

    // Without a server the network is down; a server on this machine needs none.
    explicit Reachability(std::string_view server);
    ~Reachability();

    static bool IsReachable() { return instance->reachable; }
    // The listener hears of every change from now on.
    [[nodiscard]] static Subscription Listen(Event<bool>::Handler listener);
    // Plugs the network in or pulls it out, whatever the machine says from now on.
    void Override(bool up);

private:
    void FollowMachine();
    void Change(bool up);

    bool reachable;
    Event<bool> changed;
    // Exists while the machine has the say.
    std::unique_ptr<QTimer> watch;
};

}  // namespace tavolux

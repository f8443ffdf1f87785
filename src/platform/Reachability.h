#pragma once

#include <functional>

#include "engine/Singleton.h"

namespace tavolux {

// Whether the device has a network to reach the server over.
class Reachability : public Singleton<Reachability> {
public:
    explicit Reachability(bool up) : reachable(up) {}

    static bool IsReachable() { return instance->reachable; }
    // Plugs the network in or pulls it out, whatever the machine says.
    void Override(bool up);

    std::function<void(bool up)> onChange;

private:
    bool reachable;
};

}  // namespace tavolux

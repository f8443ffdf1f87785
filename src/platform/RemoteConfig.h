#pragma once

#include <functional>
#include <string>

#include "engine/Singleton.h"
#include "platform/Json.h"

namespace tavolux {

enum class FetchStatus { success, cancelled, error, throttled, invalid };

struct FetchResult {
    FetchStatus status = FetchStatus::error;
    // A flat object, after a success.
    Json values;
    // For the log; a throttled fetch tells how long the throttle lasts.
    std::string reason;
};

// The vendor's remote configuration. Callbacks run once, on the main thread, and never inside the call.
class RemoteConfig : public Singleton<RemoteConfig> {
public:
    virtual ~RemoteConfig() = default;

    // Whether the vendor's services work on this device at all.
    virtual void CheckAvailability(std::function<void(bool available)> onResult) = 0;
    // Always asks the service, never a cache.
    virtual void Fetch(std::function<void(const FetchResult&)> onResult) = 0;
};

}  // namespace tavolux

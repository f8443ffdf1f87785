#pragma once

#include <string>

#include "engine/Owner.h"
#include "platform/RemoteConfig.h"

namespace tavolux {

// Reads the configuration from the development server.
class RemoteConfigStandIn : public RemoteConfig, private Owner {
public:
    explicit RemoteConfigStandIn(const std::string& server);

    void CheckAvailability(std::function<void(bool available)> onResult) override;
    void Fetch(std::function<void(const FetchResult&)> onResult) override;

    // False plays a device without the vendor's services.
    bool available = true;

private:
    std::string url;
};

}  // namespace tavolux

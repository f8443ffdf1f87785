#pragma once

#include <optional>
#include <string>

#include "platform/PushMessaging.h"
#include "platform/SocketIoClient.h"

namespace tavolux {

// Listens to the development server on a socket of its own, which knows the device but not the account.
class PushMessagingStandIn : public PushMessaging {
public:
    explicit PushMessagingStandIn(const std::string& server);

    void Register() override;

private:
    std::string url;
    std::optional<SocketIoClient> socket;
};

}  // namespace tavolux

#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/Singleton.h"

namespace tavolux {

struct PushMessage {
    // Of the notification part, which a message may lack.
    std::optional<std::string> body;
    // The values of the data part, in the service's order.
    std::vector<std::string> data;
};

// The vendor's push messaging. Events are raised on the main thread, and never inside a call.
class PushMessaging : public Singleton<PushMessaging> {
public:
    virtual ~PushMessaging() = default;

    // Neither event is raised before this.
    virtual void Register() = 0;

    // The address under which a server reaches this device. It may come again, changed or not.
    Event<std::string_view> tokenReceived;
    Event<const PushMessage&> messageReceived;
};

}  // namespace tavolux

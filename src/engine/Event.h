#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace tavolux {

// Calls its handlers in the order they were added. A handler may add and remove handlers, itself included.
template <class... Arguments>
class Event {
public:
    using Handler = std::function<void(Arguments...)>;
    // Keeps its handler added for as long as it is held.
    using Subscription = std::shared_ptr<const Handler>;

    [[nodiscard]] Subscription Listen(Handler handler) {
        std::erase_if(handlers, [](const auto& entry) { return entry.expired(); });
        auto subscription = std::make_shared<const Handler>(std::move(handler));
        handlers.push_back(subscription);
        return subscription;
    }

    void Raise(Arguments... arguments) const {
        for (const auto& entry : std::vector(handlers)) {
            if (const Subscription handler = entry.lock()) (*handler)(arguments...);
        }
    }

private:
    std::vector<std::weak_ptr<const Handler>> handlers;
};

}  // namespace tavolux

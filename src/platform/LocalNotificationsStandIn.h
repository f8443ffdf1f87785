#pragma once

#include <functional>
#include <map>
#include <set>

#include "engine/Owner.h"
#include "platform/LocalNotifications.h"

namespace tavolux {

// Hands a notification to `display` when it falls due, if the game is still running by then.
class LocalNotificationsStandIn : public LocalNotifications, private Owner {
public:
    using Display = std::function<void(const LocalNotification&)>;
    struct Entry {
        LocalNotification notification;
        // Runs until the notification is delivered.
        Task wait;
    };

    explicit LocalNotificationsStandIn(Display show) : display(std::move(show)) {}

    void RegisterChannel(const NotificationChannel& channel) override { channels.insert(channel.id); }
    int Send(const LocalNotification& notification, std::string_view channelId) override;
    NotificationStatus Status(int id) const override;
    void Update(int id, const LocalNotification& notification, std::string_view channelId) override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override;

    const std::map<int, Entry>& Entries() const { return entries; }

    bool available = true;

private:
    Display display;
    std::set<std::string, std::less<>> channels;
    std::map<int, Entry> entries;
    int lastId = 0;
};

}  // namespace tavolux

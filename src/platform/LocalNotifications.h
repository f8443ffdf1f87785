#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    bool highImportance = false;
    bool privateOnLockScreen = false;
};

struct LocalNotification {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::chrono::local_seconds fireTime;
};

enum class NotificationStatus : std::uint8_t { scheduled, delivered, unknown, unavailable };

// The system's service that shows a notification at a set time.
class LocalNotifications : public Singleton<LocalNotifications> {
public:
    static constexpr int kNoId = -1;

    virtual ~LocalNotifications() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Answers the notification's id, or `kNoId` when the service refuses.
    virtual int Send(const LocalNotification& notification, std::string_view channelId) = 0;
    virtual NotificationStatus Status(int id) const = 0;
    virtual void Update(int id, const LocalNotification& notification, std::string_view channelId) = 0;
    // Whether it is still waiting or already displayed.
    virtual void Cancel(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
};

}  // namespace tavolux

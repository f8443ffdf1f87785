/*
 * Keeps each accepted notification in `entries` with a timer that calls `display`. The state of
 * that timer is the only record of whether a notification is still scheduled or already delivered.
 */
#include "platform/LocalNotificationsStandIn.h"

#include "engine/Clock.h"
#include "platform/Device.h"

namespace tavolux {

int LocalNotificationsStandIn::Send(const LocalNotification& notification, std::string_view channelId) {
    // `Update` refuses silently, so a missing entry is the sign of refusal. The id is used up even
    // then.
    Update(++lastId, notification, channelId);
    return entries.contains(lastId) ? lastId : kNoId;
}

NotificationStatus LocalNotificationsStandIn::Status(int id) const {
    if (!available) return NotificationStatus::unavailable;
    if (!entries.contains(id)) return NotificationStatus::unknown;
    return entries.at(id).wait.IsRunning() ? NotificationStatus::scheduled : NotificationStatus::delivered;
}

void LocalNotificationsStandIn::Update(int id, const LocalNotification& notification,
                                       std::string_view channelId) {
    if (!available || !channels.contains(channelId)) return;
    // Stops the earlier wait, or the old notification would be displayed as well.
    Cancel(id);
    Entry& entry = entries[id];
    entry.notification = notification;
    const std::chrono::duration<double> left =
        notification.fireTime - Device::LocalTime(Clock::instance->CurrentDate());
    // A time that has passed starts no wait: the entry counts as delivered at once, without a call
    // to `display`.
    if (left.count() > 0) entry.wait = After(left.count(), [this, notification] { display(notification); });
}

void LocalNotificationsStandIn::Cancel(int id) {
    if (const auto entry = entries.extract(id)) entry.mapped().wait.Stop();
}

void LocalNotificationsStandIn::CancelAllDisplayed() {
    std::erase_if(entries, [](const auto& entry) { return !entry.second.wait.IsRunning(); });
}

}  // namespace tavolux

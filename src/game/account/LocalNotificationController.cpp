/*
 * Schedules a single reminder with the system and can withdraw it, even after a restart, through
 * the id it keeps in the preferences. Setting a reminder first cancels the stored one, then
 * registers the channel, sends the new one and stores its id. Creating the controller also clears
 * the notifications on display.
 */
#include "game/account/LocalNotificationController.h"

#include "engine/Log.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStore.h"

namespace tavolux {

LocalNotificationController::LocalNotificationController() {
    LocalNotifications::instance->CancelAllDisplayed();
}

void LocalNotificationController::SetLocalNotification(std::string_view message,
                                                       std::chrono::local_seconds dateTime) {
    Log("Reminder set for => ", dateTime.time_since_epoch().count());
    // Has to precede Send: only one id is stored, and overwriting it would leave the older
    // reminder with no way to cancel it.
    CancleNotification();

    LocalNotifications& service = *LocalNotifications::instance;
    service.RegisterChannel({.id = std::string(DailyBonusChannelId),
                             .name = "Default Channel",
                             .description = "Generic notifications",
                             .highImportance = true,
                             .privateOnLockScreen = true});
    const LocalNotification reminder{.title = "Tavolux",
                                     .text = std::string(message),
                                     .smallIcon = "Light_Roundcorner_512",
                                     .fireTime = dateTime};
    const int id = service.Send(reminder, DailyBonusChannelId);
    PreferenceStore::SetInt(PREF_NOTIFICATION_ID, id);

    // A reminder still scheduled gets its content and time confirmed under the same id, while one
    // already delivered is withdrawn.
    switch (service.Status(id)) {
        case NotificationStatus::scheduled:
            return service.Update(id, reminder, DailyBonusChannelId);
        case NotificationStatus::delivered:
            return service.Cancel(id);
        case NotificationStatus::unknown:
            return Log("Reminder unknown to the service => ", id);
        case NotificationStatus::unavailable:
            return;
    }
}

void LocalNotificationController::CancleNotification() {
    const int id = PreferenceStore::GetInt(PREF_NOTIFICATION_ID, LocalNotifications::kNoId);
    Log("Cancel reminder => ", id);
    if (id == LocalNotifications::kNoId) return;
    LocalNotifications::instance->Cancel(id);
    // Forgetting the id makes a second cancel do nothing, as the lookup then yields kNoId.
    PreferenceStore::DeleteKey(PREF_NOTIFICATION_ID);
}

}  // namespace tavolux

#pragma once

#include <chrono>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

// Keeps at most one reminder pending. Its id is stored, since the reminder outlives the game.
class LocalNotificationController : public Singleton<LocalNotificationController> {
public:
    static constexpr std::string_view DailyBonusChannelId = "DailyBonus";
    static constexpr std::string_view PREF_NOTIFICATION_ID = "pref_notification_id";

    LocalNotificationController();

    static void SetLocalNotification(std::string_view message, std::chrono::local_seconds dateTime);
    static void CancleNotification();
};

}  // namespace tavolux

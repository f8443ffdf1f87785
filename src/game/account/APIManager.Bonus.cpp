/*
 * Claims the daily bonus and, once the reply holds a numeric balance, marks it as taken and
 * refreshes what the player sees. A failed claim unlocks the bonus panel instead.
 */
#include "game/account/APIManager.h"

#include "game/rewards/BonusAndRewardManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

// The open chest stays on screen while its coins fly.
constexpr double kChestLingerTime = 3;

}  // namespace

void APIManager::DailyBonusApi() {
    SendDataRequestToServer(
        {.path = ConstanKeys::DAILY_BONUS,
         .isComplete = [](const Reply& reply) { return reply.body["data"]["nToken"].IsNumber(); },
         .onSuccess =
             [](const Reply& reply) {
                 // Changed only on success, so a failed claim leaves the flag as it was.
                 CurrentUser().bDailyBonus = false;
                 BonusAndRewardManager::instance->ResetBouns(kChestLingerTime);
                 BonusAndRewardManager::SetLocalNotification();
                 // The new total must be stored before the header is refreshed on the next line.
                 CurrentUser().nToken = reply.body["data"]["nToken"].Long();
                 UiManager::instance->UpdateHeaderCoinAndDiamoind();
             },
         .onFailure = [] { BonusAndRewardManager::instance->UnlockBonusPanel(); }});
}

}  // namespace tavolux

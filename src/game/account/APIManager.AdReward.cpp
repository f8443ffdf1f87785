/*
 * Asks the server for the reward of a watched ad and applies its reply to the current user. The
 * reply is checked for a reward and both balances before anything is written, so an incomplete one
 * leaves the user's data alone and takes the failure path.
 */
#include "game/account/APIManager.h"

#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

bool HasRewardAndTotals(const Json& data) {
    return data["oReward"].IsObject() && data["nToken"].IsNumber() && data["nDiamond"].IsNumber();
}

void TakeReward(const Json& data) {
    UserData::Data& user = CurrentUser();
    // The server sends totals, not increments, so they replace the balances; adding them would
    // count the old balance twice.
    user.nToken = data["nToken"].Long();
    user.nDiamond = data["nDiamond"].Long();
    // The end of a period that began on this device is only a guess.
    if (const Json end = data["oAdsReward"]["dEndTime"]; end.IsNumber())
        user.oAdsReward.dEndTime = end.Double();
    // Counted down on the device, and never from zero to below it.
    if (user.oAdsReward.nRemainCount > 0) --user.oAdsReward.nRemainCount;

    // Read last, once the balances are up to date, since it only feeds the animation.
    const auto reward = FromJson<Rewards>(data["oReward"]);
    UiManager::instance->WatchAdFillAnimationStart(true, true, std::to_string(reward.rewardValue),
                                                   reward.type);
}

}  // namespace

void APIManager::WatchAdsAndGetRewardApi() {
    ShowBusy();
    SendDataRequestToServer({
        .path = ConstanKeys::ADSREWARD_URL,
        .isComplete = [](const Reply& reply) { return HasRewardAndTotals(reply.body["data"]); },
        .onSuccess = [](const Reply& reply) { TakeReward(reply.body["data"]); },
        .onFailure = [] { UiManager::instance->CheckRewardCounterAndButtonOrResetBar(); },
    });
}

}  // namespace tavolux

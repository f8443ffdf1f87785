/*
 * Sends a burst of coin or diamond sprites from one node to another, launching one every 0.06
 * seconds along a randomly bent route. SetAnimationTarget has to name both nodes before
 * StartRewardAnimCalled.
 */
#include "game/rewards/RewardCoinAnimationManager.h"

#include "game/account/ConstanKeys.h"
#include "game/online/Route.h"

namespace tavolux {
namespace {

constexpr std::string_view gobCoinTemplate = "items/coin.svg";
constexpr std::string_view gobDiamondTemplate = "items/diamond.svg";
constexpr float kSpriteScale = 0.7F;
constexpr Vec2 RandomOffsetXValue = {-140, 140};
constexpr Vec2 RandomOffsetYValue = {-110, 20};
constexpr double WaitTime = 0.06;
constexpr float LerpTime = 0.8F;
constexpr Ease EaseType = Ease::outQuad;

}  // namespace

void RewardCoinAnimationManager::SetAnimationTarget(const Node& start, const Node& end) {
    tnfTragetA = start;
    tnfTragetB = end;
}

void RewardCoinAnimationManager::StartRewardAnimCalled(std::string_view type) {
    // A type that is neither of the two leaves CoinObj as the last call set it.
    if (type == ConstanKeys::coin) CoinObj = gobCoinTemplate;
    if (type == ConstanKeys::diamond) CoinObj = gobDiamondTemplate;
    Start(Burst());
}

Routine RewardCoinAnimationManager::Burst() {
    // The targets are read anew for each sprite, so new ones redirect the rest of a running burst,
    // and the burst ends early once the start node is gone.
    for (int made = 0; made < RewardMaxCoin && tnfTragetA.IsAlive(); ++made) {
        const Route route{.TargetA = tnfTragetA,
                          .TargetB = tnfTragetB,
                          .LerpOffset = RandomBend(RandomOffsetXValue, RandomOffsetYValue),
                          .LerpTime = LerpTime,
                          .EaseType = EaseType};
        route.Launch(*this, CoinObj, kSpriteScale);
        co_await Seconds(WaitTime);
    }
}

}  // namespace tavolux

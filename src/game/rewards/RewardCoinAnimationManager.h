#pragma once

#include <string_view>

#include "engine/Owner.h"

namespace tavolux {

// Flies a burst of coins or diamonds from a reward to a balance. It changes no balance.
class RewardCoinAnimationManager : public Manager<RewardCoinAnimationManager> {
public:
    static constexpr int RewardMaxCoin = 14;

    void SetAnimationTarget(const Node& start, const Node& end);
    // A type that is no currency flies what flew last.
    void StartRewardAnimCalled(std::string_view type);

    // Each sprite reads these when it is made, so a second burst takes over the rest of the first.
    Node tnfTragetA;
    Node tnfTragetB;

private:
    Routine Burst();

    std::string_view CoinObj;
};

}  // namespace tavolux

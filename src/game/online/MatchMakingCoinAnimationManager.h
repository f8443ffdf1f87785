#pragma once

#include <vector>

#include "engine/Owner.h"

namespace tavolux {

// Throws the entry fees from the waiting room's tiles into the pot.
class MatchMakingCoinAnimationManager : public Manager<MatchMakingCoinAnimationManager> {
public:
    // For each tile.
    static constexpr int MaxCoin = 10;

    void GenerateCoinWithAnim(int playerCount);
    // Ends the streams and takes their coins out of the air.
    void Clear();

    // Where each tile's coins start.
    std::vector<Node> AllPlayerObj;
    Node TargetB;

private:
    Routine ThrowCoins(int tile);
};

}  // namespace tavolux

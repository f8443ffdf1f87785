/*
 * Runs one stream of coins per player, side by side, from the waiting room's tiles to the pot.
 * Each stream is a coroutine that launches a coin, waits and launches the next. AllPlayerObj and
 * TargetB must be set before GenerateCoinWithAnim is called.
 */
#include "game/online/MatchMakingCoinAnimationManager.h"

#include <array>

#include "game/match/Board.h"
#include "game/online/Route.h"

namespace tavolux {
namespace {

constexpr float kCoinScale = 0.5F;
constexpr float LerpTime = 0.8F;
constexpr double WaitTime = 0.07;
constexpr Ease EaseType = Ease::outQuad;
// Every stream is tossed upwards and drops into the pot; the lower ones swing out to stay clear of the upper.
constexpr std::array<Vec2, kSeatCount> AllPlayerRandomOffsetXValue = {
    {{-20, 50}, {-50, 20}, {-50, 10}, {-10, 50}}};
constexpr std::array<Vec2, kSeatCount> AllPlayerRandomOffsetYValue = {
    {{70, 150}, {70, 150}, {40, 110}, {40, 110}}};

}  // namespace

void MatchMakingCoinAnimationManager::GenerateCoinWithAnim(int playerCount) {
    // The tile number indexes both AllPlayerObj and the offset tables through at(), so playerCount
    // may exceed neither.
    for (int tile = 0; tile < playerCount; ++tile) Start(ThrowCoins(tile));
}

void MatchMakingCoinAnimationManager::Clear() {
    // The streams stop first, or one of them could launch another coin after the children are
    // gone.
    StopAll();
    for (const Node& start : AllPlayerObj) start.DestroyChildren();
}

Routine MatchMakingCoinAnimationManager::ThrowCoins(int tile) {
    Route route{
        .TargetA = AllPlayerObj.at(tile), .TargetB = TargetB, .LerpTime = LerpTime, .EaseType = EaseType};
    for (int thrown = 0; thrown < MaxCoin; ++thrown) {
        // Drawn again for each coin, so the coins of one stream fan out instead of following a
        // single curve.
        route.LerpOffset =
            RandomBend(AllPlayerRandomOffsetXValue.at(tile), AllPlayerRandomOffsetYValue.at(tile));
        route.Launch(*this, "items/coin.svg", kCoinScale);
        // Ten coins with 0.07 seconds between them: the last leaves about 0.63 seconds after the
        // first.
        co_await Seconds(WaitTime);
    }
}

}  // namespace tavolux

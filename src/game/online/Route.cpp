/*
 * Flies a coin from one node to another along a bent line. `Launch` spawns it and starts two
 * things side by side on the owner: `Fly` moves it, while `CoinFadeAnim` fades and shakes it.
 * Either may destroy the coin first.
 */
#include "game/online/Route.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Clock.h"
#include "engine/Random.h"

namespace tavolux {
namespace {

constexpr float kAlphaAtLaunch = 0.2F;
constexpr double kFadeTime = 0.3;
constexpr double kOpaqueTime = 0.42;
constexpr double kShakeTime = 0.6;
constexpr float kShakeStrength = 0.5F;
constexpr float kShakeSwings = 2;
constexpr double kLifeAfterShake = 1;
constexpr float kLandedWithin = 1e-3F;

bool HasLanded(const Node& coin, const Node& target) {
    const Vec2 gap = target.WorldPosition() - coin.WorldPosition();
    return std::hypot(gap.x, gap.y) < kLandedWithin;
}

// Both parameters are copies, because the routine outlives the call that started it.
Routine Fly(Route route, Node coin) {
    for (float timer = 0; coin.IsAlive();) {
        co_await kNextFrame;
        if (HasLanded(coin, route.TargetB)) break;
        // Capped so that progress ends at exactly 1, where `Arch` is 0 and the coin sits on the
        // target. The next frame then finds it landed.
        timer = std::min(timer + Clock::instance->DeltaTime(), route.LerpTime);
        const float progress = timer / route.LerpTime;
        coin.SetWorldPosition(Lerp(route.TargetA.WorldPosition(), route.TargetB.WorldPosition(), progress) +
                              route.LerpOffset * route.LerpCurve(progress));
    }
    coin.Destroy();
}

// Also ends the life of a coin that never lands.
void CoinFadeAnim(Owner& owner, const Node& coin, Ease ease) {
    owner.TweenAlpha(coin, 1, kFadeTime).SetEase(ease);
    // Starts at 0.72 s, after the fade in and the opaque time, and ends at 1.02 s. The coin is
    // destroyed at 1.6 s.
    owner.TweenAlpha(coin, 0, kFadeTime).SetEase(ease).SetDelay(kFadeTime + kOpaqueTime);

    const auto shake = [coin, scale = coin.Scale()](float progress) {
        // One full sine wave that dies away: a quarter through, the scale is up by 0.5 * 1 * 0.75
        // = 0.375.
        const float swing = std::sin(progress * kShakeSwings * std::numbers::pi_v<float>);
        coin.SetScale(scale + kShakeStrength * swing * (1 - progress));
    };
    owner.TweenValue(0, 1, kShakeTime, shake).SetEase(ease);
    owner.After(kShakeTime + kLifeAfterShake, [coin] { coin.Destroy(); });
}

}  // namespace

void Route::Launch(Owner& owner, std::string_view art, float scale) const {
    const Node coin = TargetA.Spawn("FlyingCoin", "Coin_Clone");
    coin.SetImage(art);
    coin.SetPosition({});
    coin.SetScale(scale);
    coin.SetAlpha(kAlphaAtLaunch);
    CoinFadeAnim(owner, coin, EaseType);
    owner.Start(Fly(*this, coin));
}

Vec2 RandomBend(Vec2 xRange, Vec2 yRange) {
    return {Random::Between(xRange.x, xRange.y), Random::Between(yRange.x, yRange.y)};
}

}  // namespace tavolux

/*
 * Rolls a strip and a streak over a tile's picture as two loops that restart themselves, then
 * swaps them for the picture behind a white flash. Both loops look at IsStopRolling before each
 * pass, so the flag alone ends them. StartAnim goes through ResetProfileDP, so it can follow
 * either way of stopping.
 */
#include "game/online/MatchMakingProfileRollAnim.h"

#include <utility>

#include "engine/Random.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

constexpr double kFadeTime = 0.5;
constexpr float kQuickestStrip = 1.1F;
constexpr float kSlowestStrip = 1.6F;
constexpr float kQuickestStreak = 0.2F;
constexpr float kSlowestStreak = 0.6F;

}  // namespace

MatchMakingProfileRollAnim::MatchMakingProfileRollAnim(Node tile) : root(std::move(tile)) {}

void MatchMakingProfileRollAnim::StartAnim() {
    // Must come first: it clears IsStopRolling, without which RollStrip and RollStreak would
    // return at once and nothing would roll.
    ResetProfileDP();
    AnimDuration = Random::Between(kQuickestStrip, kSlowestStrip);
    TweenAlpha(PlayerProfileObj, 0, kFadeTime);
    RollStrip();
    RollStreak();
}

void MatchMakingProfileRollAnim::StopRollingProfileAnim() {
    // A pass already under way runs to its end. A strip pass takes 1.1 to 1.6 s but the flash
    // peaks after 0.5 s, so the reels are hidden by then and the rest of the pass goes unseen.
    IsStopRolling = true;
    TweenAlpha(WhiteLightingObj, 1, kFadeTime).OnComplete([this] {
        ShowReels(false);
        TweenAlpha(PlayerProfileObj, 1, kFadeTime);
        TweenAlpha(WhiteLightingObj, 0, kFadeTime);
    });
}

void MatchMakingProfileRollAnim::ResetProfileDP() {
    StopAll();
    IsStopRolling = false;
    ShowReels(true);
    PlayerProfileObj.SetAlpha(1);
    WhiteLightingObj.SetAlpha(0);
}

void MatchMakingProfileRollAnim::StopAnim() {
    SoundsManager::instance->matchMakingSource.Stop();
    StopAll();
    ShowReels(false);
}

void MatchMakingProfileRollAnim::RollStrip() {
    if (IsStopRolling) return;
    ProfileRollingObj.SetY(RollingStartPos);
    TweenMoveY(ProfileRollingObj, RollingEndPos, AnimDuration).OnComplete([this] { RollStrip(); });
}

void MatchMakingProfileRollAnim::RollStreak() {
    if (IsStopRolling) return;
    WhiteMotionEffectObj.SetY(RollingStartPos);
    TweenMoveY(WhiteMotionEffectObj, RollingEndPos, Random::Between(kQuickestStreak, kSlowestStreak))
        .OnComplete([this] { RollStreak(); });
}

void MatchMakingProfileRollAnim::ShowReels(bool shown) const {
    ProfileRollingObj.SetActive(shown);
    WhiteMotionEffectObj.SetActive(shown);
}

}  // namespace tavolux

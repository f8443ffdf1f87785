/*
 * Runs the rewarded-video panel: a bar of eight steps with an arrow at the next reward, and below
 * it either the watch button or a countdown. Nearly all of it is derived from two values, the
 * number of rewards in the server's settings and the user's `nRemainCount`, so that count must be
 * up to date before the bar is refreshed. When the videos run out, a routine counts down to
 * `dEndTime`, then refills the count and redraws the bar and button. After a video, the fill
 * routine moves the bar first and opens the reward panel a moment later.
 */
#include "game/screens/UiManager.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/AdmobManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/TimeLeft.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

using namespace std::chrono_literals;
// How the server counts: milliseconds since 1970.
using ServerTime = std::chrono::duration<double, std::milli>;

constexpr std::string_view kWatchButton = "BG/BTN_WatchAD";
constexpr std::string_view txtWatchAdsAndGetRewardTimer = "BG/TXT_Timer";
constexpr std::string_view kFill = "BG/IMG_Inner/IMG_BarBg/IMG_BaseOfBar/IMG_FilledBar";
constexpr std::string_view kArrow = "BG/IMG_Inner/IMG_ArrowIndicatorForNextReward";
constexpr std::string_view kWatchAdNotification = "WatchAds_Button/WatchAdNotification";

// Also the number of reward slots, `IMG_Reward_0` to `IMG_Reward_7`, so the scene and this value
// must change together.
constexpr int kBarSteps = 8;
// The place beside the first reward; x changes sign for rewards on the left.
constexpr Vec2 kArrowStart = {18, -155};
constexpr float kArrowStep = 44;
constexpr float kHalfTurn = 180;
constexpr double kFillTime = 0.1;
constexpr double kRewardDelay = 0.5;
// Keeps a wild end time from overflowing the countdown.
constexpr ServerTime kLongestWait = std::chrono::years(1);

constexpr std::array<std::string_view, 4> arrWatchAdRewardCoinSprite = {
    "items/coin.svg", "rewards/coins-2.svg", "rewards/coins-3.svg", "items/chest.svg"};
constexpr std::array<std::string_view, 3> arrWatchAdRewardDaimondSprite = {
    "items/diamond.svg", "rewards/diamonds-2.svg", "rewards/diamonds-3.svg"};

// The last picture serves for all that follow it.
std::string_view TakePicture(std::span<const std::string_view>& pictures) {
    const std::string_view picture = pictures.front();
    if (pictures.size() > 1) pictures = pictures.subspan(1);
    return picture;
}

// Zero until the settings are there, which the callers treat as having no videos at all.
int VideosPerPeriod() {
    const auto& settings = APIManager::instance->settingData.oSetting;
    return settings ? static_cast<int>(settings->rewardVideoAds.size()) : 0;
}

int VideosWatched() {
    // With 5 videos in the period and 2 remaining, 3 are watched. The clamp keeps the result
    // between 0 and 5 even if the stored count is negative or larger than the current settings
    // allow.
    return VideosPerPeriod() - std::clamp(CurrentUser().oAdsReward.nRemainCount, 0, VideosPerPeriod());
}

bool HasNextReward() {
    return VideosWatched() < VideosPerPeriod();
}

float EarnedFill() {
    // Counts in eighths of the whole bar, not in shares of the period: 3 videos fill 0.375, and a
    // period of 5 ends at 0.625. The cast avoids an integer division, which would give 0 until the
    // bar is full.
    return static_cast<float>(std::min(VideosWatched(), kBarSteps)) / kBarSteps;
}

// The rewards alternate between the right and the left of the bar.
void PointAtNextReward(const Node& arrow) {
    const int step = VideosWatched();
    const bool left = step % 2 != 0;
    // The arrow has no place past the eighth step, so it hides there even if further videos
    // remain.
    arrow.SetActive(HasNextReward() && step < kBarSteps);
    // Step 3 is odd, so it lies on the left: x is -18, y is -155 + 44 * 3 = -23, and the arrow is
    // turned round.
    arrow.SetPosition(
        {left ? -kArrowStart.x : kArrowStart.x, kArrowStart.y + kArrowStep * static_cast<float>(step)});
    arrow.SetRotation(left ? kHalfTurn : 0);
}

ServerTime TimeLeftInPeriod() {
    const ServerTime now = Clock::instance->CurrentDate().time_since_epoch();
    // An end time already past gives zero, which the countdown takes as the end of the period.
    return std::clamp(ServerTime(CurrentUser().oAdsReward.dEndTime) - now, ServerTime::zero(), kLongestWait);
}

ServerTime LastSecondOfToday() {
    const auto now = Clock::instance->CurrentDate();
    const auto local = Device::LocalTime(now);
    const auto lastSecond = std::chrono::floor<std::chrono::days>(local) + 24h - 1s;
    // Local time serves only to measure the distance to 23:59:59. At 14:00:00 local that is
    // 9:59:59, and adding it to the absolute time gives an end time in the server's count without
    // converting back.
    return now.time_since_epoch() + (lastSecond - local);
}

}  // namespace

void UiManager::WatchAdsAndGetRewardPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    if (flag && !MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;
    OnTap(pnlWatchAdsAndGetReward, {"BTN_Back", "BG/BTN_Close"},
          [this] { WatchAdsAndGetRewardPanelOnOff(false); });
    // Comes before the refresh below, because the countdown routine ends at once if its text is
    // not shown.
    SetPopupOpen(pnlWatchAdsAndGetReward, flag);
    CheckRewardCounterAndButtonOrResetBar();
}

void UiManager::CheckRewardCounterAndButtonOrResetBar() {
    // Stopping first keeps a second call from leaving two countdowns running. It also happens when
    // there is no user, for whom the rest is skipped.
    watchAdsCountdown.Stop();
    if (CurrentUser()._id.empty()) return;

    const bool hasVideo = CurrentUser().oAdsReward.nRemainCount > 0;
    const Node button = pnlWatchAdsAndGetReward.Child(kWatchButton);
    button.SetActive(hasVideo);
    button.SetInteractable(true);
    button.OnTap(WithClick([] { AdmobManager::instance->ShowRewardVideo(); }));
    pnlWatchAdsAndGetReward.Child(txtWatchAdsAndGetRewardTimer).SetActive(!hasVideo);
    if (!hasVideo) watchAdsCountdown = Start(WatchAdsRewardPanelTimer());
}

Routine UiManager::WatchAdsRewardPanelTimer() {
    const Node timer = pnlWatchAdsAndGetReward.Child(txtWatchAdsAndGetRewardTimer);
    while (timer.IsShown()) {
        const ServerTime left = TimeLeftInPeriod();
        const auto wholeSeconds = std::chrono::floor<std::chrono::seconds>(left);
        timer.SetText(TimeLeftText(wholeSeconds));
        // Reached with less than a second left. This is the routine's last act, since the new
        // period leads back to `watchAdsCountdown.Stop()`, which targets this very countdown.
        if (wholeSeconds == 0s) co_return StartNewWatchAdsPeriod();
        // Wakes just as the text changes.
        co_await Seconds(std::chrono::duration<double>(left - wholeSeconds).count() + kFrameTime);
    }
}

void UiManager::StartNewWatchAdsPeriod() {
    // Without settings the refill would be zero videos, so the user's stored values are left as
    // they are.
    if (VideosPerPeriod() == 0) return;
    Log("Watch ad reset");
    CurrentUser().oAdsReward = {.dEndTime = LastSecondOfToday().count(), .nRemainCount = VideosPerPeriod()};
    // The count has just been refilled, so this draws an empty bar with the arrow at the first
    // reward.
    WatchAdFillAnimationStart(false, false, "", "");
    CheckRewardCounterAndButtonOrResetBar();
}

void UiManager::SetSpriteInReward(const SettingData::oSettings& oSettings) const {
    // Each currency moves through its own pictures: coin, diamond, coin takes the first coin
    // picture, the first diamond picture, then the second coin picture.
    std::span<const std::string_view> coins = arrWatchAdRewardCoinSprite;
    std::span<const std::string_view> diamonds = arrWatchAdRewardDaimondSprite;
    for (int step = 0; step < kBarSteps; ++step) {
        const Node slot = pnlWatchAdsAndGetReward.Child("BG/IMG_Inner/IMG_Reward_" + std::to_string(step));
        const bool used = step < std::ssize(oSettings.rewardVideoAds);
        slot.SetActive(used);
        // Guards the index below, as there may be fewer rewards than slots.
        if (!used) continue;

        const Rewards& reward = oSettings.rewardVideoAds[step];
        slot.Child("TXT_Reward").SetText(PutCommaIntoString(reward.rewardValue));
        if (reward.type == ConstanKeys::coin) slot.SetImage(TakePicture(coins));
        if (reward.type == ConstanKeys::diamond) slot.SetImage(TakePicture(diamonds));
    }
}

void UiManager::ResetWatchAdsPanel() const {
    BonusAndRewardManager::instance->WatchAdsButtonStop();
    pnlWatchAdsAndGetReward.Child(kFill).SetFill(0);
    pnlWatchAdsAndGetReward.Child(kArrow).SetPosition(kArrowStart);
}

void UiManager::WatchAdFillAnimationStart(bool isRewardPanelOn, bool isWithAnimation, std::string rewardValue,
                                          std::string type) {
    Start(FillBarWatchAdsPanel(isRewardPanelOn, isWithAnimation, std::move(rewardValue), std::move(type)));
}

// Takes its strings by value because it still needs them after the wait, when the caller's own may
// be gone.
Routine UiManager::FillBarWatchAdsPanel(bool isRewardPanelOn, bool isWithAnimation, std::string rewardValue,
                                        std::string type) {
    const Node fill = pnlWatchAdsAndGetReward.Child(kFill);
    if (isWithAnimation) {
        TweenFill(fill, EarnedFill(), kFillTime).OnComplete([this] { StepRewardArrow(); });
    } else {
        fill.SetFill(EarnedFill());
        RewardIndicatorArrowSet();
    }
    if (!isRewardPanelOn) co_return;

    // Longer than the fill time, so the bar and arrow have settled before the reward panel covers
    // them.
    co_await Seconds(kRewardDelay);
    RewardPanelOnOff(true, Localized("STR_Heading_Rewards"), Localized("STR_MSG_IAP_Congratulaion_You_Got"),
                     rewardValue, type);
    SetHeaderData();
    pnlWatchAdsAndGetReward.Child(kWatchButton).SetInteractable(true);
}

// Runs once the bar has filled. After the period's last video there is nothing to point at, so the
// watch button gives way to the countdown here.
void UiManager::StepRewardArrow() {
    if (HasNextReward()) return RewardIndicatorArrowSet();
    pnlWatchAdsAndGetReward.Child(kArrow).Hide();
    CheckRewardCounterAndButtonOrResetBar();
}

void UiManager::RewardIndicatorArrowSet() const {
    const BonusAndRewardManager& bonus = *BonusAndRewardManager::instance;
    HasNextReward() ? bonus.WatchAdsButtonStart() : bonus.WatchAdsButtonStop();
    PointAtNextReward(pnlWatchAdsAndGetReward.Child(kArrow));
}

void UiManager::SetWatchAdNotifiacation(bool flag) {
    isSetWatchAdNotifiacation = flag;
    mainMenuScreen.Child(kWatchAdNotification).SetActive(flag);
}

}  // namespace tavolux

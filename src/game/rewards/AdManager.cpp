/*
 * Holds a navigation back while an interstitial may be shown, then runs it. ShowInterstitial
 * stores the navigation's tag in screenName and either opens the ad-break panel, whose timer leads
 * to the ad, or releases the navigation at once. The timer without an ad and the closed event of
 * AdmobManager both end in SetNextScreenForAdCloseAndAdNotLoaded, which hides the panel and runs
 * the UiManager method listed for the tag.
 */
#include "game/rewards/AdManager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Log.h"
#include "game/rewards/AdmobManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

constexpr double kAdBreakTime = 1.5;
constexpr double kAdBreakTurnTime = 1.5;

struct Continuation {
    std::string_view tag;
    void (UiManager::*run)();
};

constexpr std::array<Continuation, 4> kContinuations = {{
    {"LeaveGamePlay", &UiManager::LeaveGamePlay},
    {"OpenQuitPanel", &UiManager::OpenQuitPanel},
    {"PlayOfflineLocalGame", &UiManager::PlayOfflineLocalGameForAdClose},
    {"HomeButton", &UiManager::HomeButton},
}};

}  // namespace

AdManager::AdManager(AdmobManager& admobManager)
    : _admobManager(admobManager),
      adClosed(
          admobManager.OnInterstitialAdClosed.Listen([this] { SetNextScreenForAdCloseAndAdNotLoaded(); })) {}

void AdManager::InitilizeAdsSdk() {
    _admobManager.ConsentDailog();
}

void AdManager::ShowInterstitial(std::string_view sceneName) {
    // Stored before the check below, so a request made during a break replaces the waiting tag
    // without starting a second timer.
    screenName = sceneName;
    if (pnlAdBreack.IsShown()) return;
    if (_admobManager.CanShowInterstitial()) {
        OpenAdsBreakPanel();
    } else {
        SetNextScreenForAdCloseAndAdNotLoaded();
    }
}

bool AdManager::CoversScreen() const {
    return pnlAdBreack.IsShown() || Ads::instance->CoversScreen();
}

void AdManager::OpenAdsBreakPanel() {
    pnlAdBreack.Show();
    ProgressbarAnimationStartStop(true);
    After(kAdBreakTime, [this] { CloseAdBreakPanelAndShowAds(); });
}

void AdManager::CloseAdBreakPanelAndShowAds() {
    ProgressbarAnimationStartStop(false);
    // Asked again because the ad may have become unavailable during the 1.5 second break.
    // AdmobManager::ShowInterstitial does nothing in that case and would raise no closed event,
    // leaving the panel up. When an ad is shown, the panel stays behind it until that event.
    if (_admobManager.CanShowInterstitial()) {
        _admobManager.ShowInterstitial();
    } else {
        SetNextScreenForAdCloseAndAdNotLoaded();
    }
}

void AdManager::SetNextScreenForAdCloseAndAdNotLoaded() {
    Log("Ad gate opens for ", screenName);
    pnlAdBreack.Hide();
    // Emptied before the navigation runs, so a tag set by that navigation survives, and a second
    // closed event finds no tag and runs nothing.
    const std::string tag = std::exchange(screenName, {});
    const auto* const next = std::ranges::find(kContinuations, tag, &Continuation::tag);
    if (next != kContinuations.end()) (UiManager::instance->*next->run)();
}

void AdManager::ProgressbarAnimationStartStop(bool flag) {
    const Node spinner = pnlAdBreack.Child("BG/IMG_Progress");
    spinner.SetActive(flag);
    LodingAnimation(flag, spinner);
}

void AdManager::LodingAnimation(bool flag, const Node& rotationObject) {
    if (flag) {
        Spin(rotationObject, kAdBreakTurnTime);
    } else {
        CancelTweens(rotationObject);
    }
}

}  // namespace tavolux

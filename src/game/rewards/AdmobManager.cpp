/*
 * Runs the ad network from consent to reward. ConsentDailog starts a chain of callbacks (consent
 * information, form, network start) that ends by loading one ad of each kind. Load puts each ad in
 * its slot and routes its notices to the handler for its kind, which reports the outcome and
 * normally loads a replacement. For a rewarded video, the flags set by the ShowRewardVideo methods
 * say which request is waiting, and the notices either turn it into a delayed server call or drop
 * it.
 */
#include "game/rewards/AdmobManager.h"

#include <array>
#include <utility>

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

constexpr double kRewardDelay = 1.2;
// Every so many failures to open a video, the reload is left to the player's next request.
constexpr int kFailuresBeforePause = 20;

// By `AdKind` and by `AdNotice`.
constexpr std::array kKindNames = {"Interstitial", "Rewarded video"};
// The order must follow the enumeration, because the notice's numeric value is the index. A value
// past the last name makes at() throw inside the notice callback.
constexpr std::array kNoticeNames = {"paid", "impression", "clicked", "opened", "closed", "failed to open"};

struct AdUnits {
    std::string_view interstitial;
    std::string_view rewarded;
};

AdUnits UnitsOfThisBuild() {
    using namespace BuildSettings;
    // Checked before the platform, so a debug build uses the test units everywhere.
    if (Device::IsDebugBuild()) return {kTestInterstitialUnit, kTestRewardedUnit};
    const Platform platform = Device::instance->platform;
    if (platform == Platform::android) return {kAndroidInterstitialUnit, kAndroidRewardedUnit};
    if (platform == Platform::iphone) return {kIosInterstitialUnit, kIosRewardedUnit};
    return {};
}

const char* NameOf(AdKind kind) {
    return kKindNames.at(static_cast<std::size_t>(kind));
}

}  // namespace

AdmobManager::AdmobManager()
    : adUnitIdInterstitial(UnitsOfThisBuild().interstitial),
      adUnitIdRewardVideo(UnitsOfThisBuild().rewarded) {
    // An iPhone app is expected to stand paused behind a full-screen ad.
    Ads::instance->PauseAppWhileShowing(Device::instance->platform == Platform::iphone);
}

void AdmobManager::ConsentDailog() {
    Log("Ads: updating the consent information");
    Ads::instance->UpdateConsentInfo(
        Guarded([this](std::string_view error) { OnConsentInfoUpdated(error); }));
}

void AdmobManager::OnConsentInfoUpdated(std::string_view error) {
    // An empty error means success. A failure here or in the form ends the chain, so the network
    // is not started; CanShowInterstitial then stays false and navigations pass the gate without a
    // break.
    if (!error.empty()) return Log("Ads: the consent information failed: ", error);
    Ads::instance->ShowConsentFormIfRequired(
        Guarded([this](std::string_view formError) { OnConsentFormDone(formError); }));
}

void AdmobManager::OnConsentFormDone(std::string_view error) {
    if (!error.empty()) return Log("Ads: the consent form failed: ", error);
    if (!Ads::instance->CanRequestAds()) return Log("Ads: not allowed");
    Ads::instance->Initialize(Guarded([this] {
        Log("Ads: started");
        // The first loads wait for the network's start callback. Later ones come from the notice
        // handlers, or from a player's request that finds no video ready.
        RequestInterstitial();
        RequestRewardBasedVideo();
    }));
}

void AdmobManager::RequestInterstitial() {
    Load(AdKind::interstitial, adUnitIdInterstitial, _interstitialAd, &AdmobManager::OnInterstitialNotice);
}

void AdmobManager::RequestRewardBasedVideo() {
    Load(AdKind::rewarded, adUnitIdRewardVideo, _rewardedAd, &AdmobManager::OnVideoNotice);
}

void AdmobManager::Load(AdKind kind, std::string_view adUnitId, std::unique_ptr<FullScreenAd>& slot,
                        NoticeHandler handler) {
    // The old ad is dropped before the new one is asked for, so the slot is empty while loading
    // and stays empty if loading fails. Readers of a slot must therefore test it for null.
    slot.reset();
    // The slot is captured by reference because the ad arrives later. It must be a member of this
    // manager, as both callers ensure, and not a local variable.
    const auto onLoaded = [this, kind, &slot, handler](std::unique_ptr<FullScreenAd> ad,
                                                       std::string_view error) {
        if (!ad || !error.empty()) return Log(NameOf(kind), " failed to load: ", error);
        Log(NameOf(kind), " loaded");
        // Registered before the ad enters the slot, so no ad can be shown from there without a
        // handler. Moving the unique_ptr leaves the ad itself in place, so the registration stays
        // valid.
        RegisterEventHandlers(*ad, kind, handler);
        slot = std::move(ad);
    };
    Ads::instance->Load(kind, adUnitId, Guarded(onLoaded));
}

void AdmobManager::RegisterEventHandlers(FullScreenAd& ad, AdKind kind, NoticeHandler handler) {
    ad.onNotice = Guarded([this, kind, handler](AdNotice notice, std::string_view detail) {
        Log(NameOf(kind), ' ', kNoticeNames.at(static_cast<std::size_t>(notice)), ' ', detail);
        (this->*handler)(notice);
    });
}

bool AdmobManager::CanShowInterstitial() const {
    return _interstitialAd && _interstitialAd->CanShow();
}

void AdmobManager::ShowInterstitial() {
    if (CanShowInterstitial()) _interstitialAd->Show();
}

void AdmobManager::OnInterstitialNotice(AdNotice notice) {
    // Only the two notices that end an interstitial matter here. Both raise the closed event,
    // since a navigation may be waiting for it even when the ad never opened.
    if (notice != AdNotice::closed && notice != AdNotice::failedToOpen) return;
    OnInterstitialAdClosed.Raise();
    RequestInterstitial();
}

void AdmobManager::ShowRewardVideo() {
    if (ShowVideo(UiManager::instance->pnlWatchAdsAndGetReward.Child("BG/BTN_WatchAD")))
        isWatchForWatchAdAndGetReward = true;
}

// The id is kept in diceId until a notice pays for the request. If no video is ready, neither the
// flag nor the id changes.
void AdmobManager::ShowRewardVideoForInventory(std::string_view inventoryId, const Node& button) {
    if (!ShowVideo(button)) return;
    isWatchForInventory = true;
    diceId = inventoryId;
}

bool AdmobManager::ShowVideo(const Node& button) {
    const bool ready = _rewardedAd && _rewardedAd->CanShow();
    // The button is locked only when a video will be shown. Otherwise it stays usable, so the
    // player can try again after the load requested below.
    button.SetInteractable(!ready);
    if (ready) {
        // Remembered so that DropWaitingRequest can unlock the same button if the video ends
        // unpaid.
        btn = button;
        _rewardedAd->Show();
    } else {
        RequestRewardBasedVideo();
        ShowError(Localized("STR_MSG_S_Video_Ad_Is_Not_Loaded"), "Ad Mob");
    }
    return ready;
}

void AdmobManager::OnVideoNotice(AdNotice notice) {
    // One video can send both notices. The first clears the flag and starts the server call; the
    // second finds the flag false and does nothing.
    if (notice == AdNotice::paid || notice == AdNotice::impression) {
        PayWaitingRequest();
    } else if (notice == AdNotice::closed) {
        DropWaitingRequest();
        RequestRewardBasedVideo();
    } else if (notice == AdNotice::failedToOpen) {
        DropWaitingRequest();
        // Counts up to 19 with a reload each time; the twentieth failure wraps the counter to 0
        // and skips the reload. A video that closes normally does not reset the count.
        rewardedAdsLoadFailCounter = (rewardedAdsLoadFailCounter + 1) % kFailuresBeforePause;
        if (rewardedAdsLoadFailCounter != 0) RequestRewardBasedVideo();
    }
}

// Nothing is remembered of a notice that finds no request, so one video never pays for the next.
void AdmobManager::PayWaitingRequest() {
    if (std::exchange(isWatchForWatchAdAndGetReward, false)) Start(PerformWatchAdsPendingTask());
    if (std::exchange(isWatchForInventory, false)) Start(PerformInventoryPendingTask(diceId));
}

void AdmobManager::DropWaitingRequest() {
    // A flag still set means nothing was paid, so the button is unlocked. After a payment the
    // flags are already false and this method leaves the button as it is.
    if (isWatchForWatchAdAndGetReward || isWatchForInventory) btn.SetInteractable(true);
    isWatchForWatchAdAndGetReward = false;
    isWatchForInventory = false;
}

Routine AdmobManager::PerformWatchAdsPendingTask() {
    co_await Seconds(kRewardDelay);
    APIManager::instance->WatchAdsAndGetRewardApi();
}

// Takes its own copy of the id, because a later request may overwrite diceId during the 1.2 second
// wait.
Routine AdmobManager::PerformInventoryPendingTask(std::string inventoryId) {
    co_await Seconds(kRewardDelay);
    APIManager::instance->InventoryProductWatchAdApi("Inventory Watch Ad", inventoryId);
}

}  // namespace tavolux

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Owner.h"
#include "platform/Ads.h"

namespace tavolux {

// Starts the ad network once the player consents, keeps an interstitial and a rewarded video loaded, and asks
// the server for what a watched video has earned.
class AdmobManager : public Manager<AdmobManager> {
public:
    AdmobManager();

    void ConsentDailog();

    // --- Interstitials ---
    bool CanShowInterstitial() const;
    void ShowInterstitial();
    // Also raised for one that failed to open.
    Event<> OnInterstitialAdClosed;

    // --- Rewarded videos: the button that asked is usable again if the video earns nothing ---
    void ShowRewardVideo();
    void ShowRewardVideoForInventory(std::string_view inventoryId, const Node& button);

private:
    using NoticeHandler = void (AdmobManager::*)(AdNotice);

    void OnConsentInfoUpdated(std::string_view error);
    void OnConsentFormDone(std::string_view error);

    void RequestInterstitial();
    void RequestRewardBasedVideo();
    void Load(AdKind kind, std::string_view adUnitId, std::unique_ptr<FullScreenAd>& slot,
              NoticeHandler handler);
    void RegisterEventHandlers(FullScreenAd& ad, AdKind kind, NoticeHandler handler);
    void OnInterstitialNotice(AdNotice notice);
    void OnVideoNotice(AdNotice notice);

    // False when there is none to show.
    bool ShowVideo(const Node& button);
    void PayWaitingRequest();
    void DropWaitingRequest();
    static Routine PerformWatchAdsPendingTask();
    static Routine PerformInventoryPendingTask(std::string inventoryId);

    std::string_view adUnitIdInterstitial;
    std::string_view adUnitIdRewardVideo;
    std::unique_ptr<FullScreenAd> _interstitialAd;
    std::unique_ptr<FullScreenAd> _rewardedAd;
    int rewardedAdsLoadFailCounter = 0;

    // The request that waits for the video on screen.
    bool isWatchForWatchAdAndGetReward = false;
    bool isWatchForInventory = false;
    std::string diceId;
    Node btn;
};

}  // namespace tavolux

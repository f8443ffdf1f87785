#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Owner.h"
#include "engine/Scene.h"

namespace tavolux {

class AdmobManager;

// The interstitial gate, through which every navigation that an ad may precede passes.
class AdManager : public Manager<AdManager> {
public:
    explicit AdManager(AdmobManager& admobManager);

    void InitilizeAdsSdk();
    // `sceneName` is the tag of the navigation that runs once the gate opens. It takes the place of one that
    // waits already.
    void ShowInterstitial(std::string_view sceneName);
    // An ad break, an ad or the consent form lies over the game.
    bool CoversScreen() const;

private:
    void OpenAdsBreakPanel();
    void CloseAdBreakPanelAndShowAds();
    void SetNextScreenForAdCloseAndAdNotLoaded();
    void ProgressbarAnimationStartStop(bool flag);
    void LodingAnimation(bool flag, const Node& rotationObject);

    AdmobManager& _admobManager;
    const Node pnlAdBreack = Scene::Find("PNL_AdBreak");
    // The tag that waits at the gate; empty for none.
    std::string screenName;
    Event<>::Subscription adClosed;
};

}  // namespace tavolux

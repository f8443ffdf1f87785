#pragma once

#include <string>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "platform/Ads.h"
#include "platform/Json.h"

namespace tavolux {

// Shows test ads of its own. The development server says which it has and whether they need consent; the
// player's answer is kept with the profile.
class AdsStandIn : public Ads, private Owner {
public:
    explicit AdsStandIn(const std::string& server);

    void UpdateConsentInfo(StepCallback onDone) override;
    void ShowConsentFormIfRequired(StepCallback onDone) override;
    bool CanRequestAds() const override;
    void Initialize(std::function<void()> onStarted) override;
    void Load(AdKind kind, std::string_view adUnitId, LoadCallback onLoaded) override;
    bool CoversScreen() const override;
    void PauseAppWhileShowing(bool pause) override { pausesApp = pause; }

private:
    class Ad;

    // Null when the server does not answer.
    void FetchInventory(std::function<void(const Json& inventory)> onResult);
    void Present(AdKind kind, FullScreenAd::Listener onNotice);
    Routine PlayVideo();
    void Close();

    const Node consentSheet = Scene::Find("AdConsent_Sheet");
    const Node screen = Scene::Find("TestAd_Screen");
    std::string url;
    // Assumed until the server says otherwise.
    bool consentRequired = true;
    bool started = false;
    bool pausesApp = false;
    // Of the ad on screen.
    FullScreenAd::Listener notify;
    Task video;
};

}  // namespace tavolux

#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/Singleton.h"

namespace tavolux {

enum class AdKind { interstitial, rewarded };
enum class AdNotice { paid, impression, clicked, opened, closed, failedToOpen };

// A loaded ad, good for one showing.
class FullScreenAd {
public:
    // `detail` is the value and currency of `paid`, or the error of `failedToOpen`.
    using Listener = std::function<void(AdNotice notice, std::string_view detail)>;

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    // The last notice is `closed` or `failedToOpen`, and comes even if this handle is gone by then.
    virtual void Show() = 0;

    Listener onNotice;
};

// The ad network and its consent step. Callbacks and notices run on the main thread, never inside the call.
class Ads : public Singleton<Ads> {
public:
    // `error` is empty on success.
    using StepCallback = std::function<void(std::string_view error)>;
    using LoadCallback = std::function<void(std::unique_ptr<FullScreenAd> ad, std::string_view error)>;

    virtual ~Ads() = default;

    virtual void UpdateConsentInfo(StepCallback onDone) = 0;
    virtual void ShowConsentFormIfRequired(StepCallback onDone) = 0;
    virtual bool CanRequestAds() const = 0;
    virtual void Initialize(std::function<void()> onStarted) = 0;
    virtual void Load(AdKind kind, std::string_view adUnitId, LoadCallback onLoaded) = 0;
    // The consent form or an ad lies over the game.
    virtual bool CoversScreen() const = 0;
    // The app is paused for as long as an ad fills the screen.
    virtual void PauseAppWhileShowing(bool pause) = 0;
};

}  // namespace tavolux

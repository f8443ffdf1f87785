/*
 * Plays an ad network with two scene nodes, a consent sheet and a test ad screen, fed by a JSON
 * inventory from the server. The consent step and each load fetch that inventory anew. A loaded ad
 * hands its kind and listener to `Present`, which keeps the listener in `notify` until `Close`
 * takes it out for the last notice. `Initialize` must come before `Load`, or the load ends in an
 * error. Answers that need no server still go through `After(0, ...)`, because the interface
 * promises that no callback runs inside the call.
 */
#include "platform/AdsStandIn.h"

#include "platform/Device.h"
#include "platform/HttpClient.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kConsentKey = "standin_ad_consent";
constexpr int kVideoSeconds = 5;

void ReportImpression(const FullScreenAd::Listener& notify) {
    notify(AdNotice::impression, "");
    notify(AdNotice::paid, "0 USD");
}

}  // namespace

class AdsStandIn::Ad : public FullScreenAd {
public:
    Ad(AdsStandIn& owner, AdKind adKind, bool failsToOpen) : ads(owner), kind(adKind), broken(failsToOpen) {}

    bool CanShow() const override { return !spent && !ads.CoversScreen(); }

    void Show() override {
        // Read before `spent` is set, since `CanShow` is false for a spent ad. A showing that
        // fails uses the ad up as well.
        const bool opens = CanShow() && !broken;
        spent = true;
        if (opens) return ads.Present(kind, onNotice);
        // The lambda holds a copy of the listener, so the notice does not depend on this ad still
        // existing.
        ads.After(0, [listener = onNotice] { listener(AdNotice::failedToOpen, "the ad cannot be shown"); });
    }

private:
    AdsStandIn& ads;
    AdKind kind;
    bool broken;
    bool spent = false;
};

AdsStandIn::AdsStandIn(const std::string& server) : url(server + "/vendor/ads") {}

void AdsStandIn::UpdateConsentInfo(StepCallback onDone) {
    FetchInventory([this, onDone = std::move(onDone)](const Json& inventory) {
        // A failed request arrives here as a null value, and `consentRequired` then keeps what it
        // held before.
        if (!inventory.IsObject()) return onDone("no consent information");
        consentRequired = inventory["consentRequired"].Bool();
        onDone("");
    });
}

void AdsStandIn::ShowConsentFormIfRequired(StepCallback onDone) {
    // A refusal is stored too, as 0, so the form does not return after either answer.
    if (!consentRequired || PreferenceStore::HasKey(kConsentKey)) {
        After(0, [onDone = std::move(onDone)] { onDone(""); });
        return;
    }
    const auto answer = [this, onDone](bool allowed) {
        // Stored before `onDone` runs, so that a caller who asks `CanRequestAds` from there gets
        // the new answer.
        PreferenceStore::SetInt(kConsentKey, allowed ? 1 : 0);
        consentSheet.Hide();
        onDone("");
    };
    consentSheet.Show();
    consentSheet.Child("BG/Continue_Button").OnTap([answer] { answer(true); });
    consentSheet.Child("BG/Cancel_Button").OnTap([answer] { answer(false); });
}

bool AdsStandIn::CanRequestAds() const {
    return !consentRequired || PreferenceStore::GetInt(kConsentKey) != 0;
}

void AdsStandIn::Initialize(std::function<void()> onStarted) {
    started = true;
    After(0, std::move(onStarted));
}

void AdsStandIn::Load(AdKind kind, std::string_view /*adUnitId*/, LoadCallback onLoaded) {
    if (!started) {
        After(0, [onLoaded = std::move(onLoaded)] { onLoaded(nullptr, "the ads have not been started"); });
        return;
    }
    FetchInventory([this, kind, onLoaded = std::move(onLoaded)](const Json& inventory) {
        if (!inventory[kind == AdKind::rewarded ? "rewarded" : "interstitial"].Bool())
            return onLoaded(nullptr, "no ad to offer");
        // The ad keeps a reference to this object and must not be used after it is gone.
        onLoaded(std::make_unique<Ad>(*this, kind, inventory["failToOpen"].Bool()), "");
    });
}

bool AdsStandIn::CoversScreen() const {
    return consentSheet.IsShown() || screen.IsShown();
}

void AdsStandIn::FetchInventory(std::function<void(const Json&)> onResult) {
    const auto onReply = [onResult = std::move(onResult)](const HttpResult& reply) {
        onResult(reply.IsSuccess() ? Json::Parse(reply.body) : Json());
    };
    HttpClient::instance->Send({.url = url}, Guarded(onReply));
}

void AdsStandIn::Present(AdKind kind, FullScreenAd::Listener onNotice) {
    notify = std::move(onNotice);
    const bool isVideo = kind == AdKind::rewarded;
    if (pausesApp) Device::instance->SetPausedByAd(true);
    screen.Show();
    screen.Child("Video").SetActive(isVideo);
    screen.Child("Close_Button").SetActive(!isVideo);
    OnTap(screen, {"Close_Button", "Video/Skip_Button"}, [this] { Close(); });
    // `opened` follows once `Present` has returned. The listener is copied because `Close` empties
    // `notify`. An interstitial counts as seen at once, a rewarded video only at the end of
    // `PlayVideo`.
    After(0, [listener = notify, isVideo] {
        listener(AdNotice::opened, "");
        if (!isVideo) ReportImpression(listener);
    });
    if (isVideo) video = Start(PlayVideo());
}

// The impression comes only at the end, so that a skipped video does not count as watched.
Routine AdsStandIn::PlayVideo() {
    const Node countdown = screen.Child("Video/Countdown");
    countdown.Set("length", kVideoSeconds);
    // Shows 5, 4, 3, 2, 1 with a second's wait after each, so the impression comes after five
    // seconds.
    for (int left = kVideoSeconds; left > 0; --left) {
        countdown.Set("secondsLeft", left);
        co_await Seconds(1);
    }
    ReportImpression(notify);
    Close();
}

// Ends both kinds of ad, by a tap or at the end of the video. The screen is hidden and `notify`
// emptied before the listener hears of it, so a listener that shows another ad right away finds
// the screen free and its own listener is not wiped.
void AdsStandIn::Close() {
    video.Stop();
    screen.Hide();
    Device::instance->SetPausedByAd(false);
    std::exchange(notify, {})(AdNotice::closed, "");
}

}  // namespace tavolux

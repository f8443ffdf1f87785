/*
 * Fetches the remote configuration and, from its values, decides whether the player may go on,
 * then offers Google sign-in. The constructor starts the availability check; a FetchData call that
 * comes before its answer is remembered and run afterwards. A successful fetch passes through
 * DisplayData, which stops at maintenance or a forced update and otherwise calls SetConnection to
 * set the server address and start the login. A failed one may be repeated after a growing pause.
 * Since callers put up the busy overlay, each path that ends early has to take it down.
 */
#include "game/account/FirebaseManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/AdManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/BuildSettings.h"
#include "platform/Device.h"
#include "platform/GoogleSignIn.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// Shown when the configuration has no note for this platform.
constexpr std::string_view APP_VERSION_NOTE_LOCAL = "Updated version with bug fix";

// Keys of the configuration. All but the first follow the platform's prefix.
constexpr std::string_view ISUNDER_MAINTENANCE_KEY = "isunder_maintenance";
constexpr std::string_view LIVE_API_URL_REMOTE = "api_live_url";
constexpr std::string_view TEST_API_URL_REMOTE = "api_test_url";
constexpr std::string_view APP_VERSION_VALUE_SERVER = "version";
constexpr std::string_view APP_VERSION_NOTE_SERVER = "note";
constexpr std::string_view APP_ISFORCE_UPDATE = "isforce_update";

constexpr double kFirstRetryPause = 2;
constexpr double kLongestRetryPause = 60;
constexpr double kGoogleSignInDelay = 0.15;
constexpr std::string_view kGoogleSocialType = "GO";

// Puts the platform's prefix before the key: "version" is read as "ios_version" on an iPhone and
// as "android_version" everywhere else, desktop included.
Json PlatformValue(const Json& values, std::string_view key) {
    return values[std::string(Device::instance->platform == Platform::iphone ? "ios_" : "android_")
                      .append(key)];
}

Json DeviseInfo() {
    const DeviceFacts facts = Device::instance->Facts();
    return Json::Object({{"sDeviceModel", Device::Model()},
                         {"sDeviceName", facts.name},
                         {"sDeviceType", facts.type},
                         // The identifier is a guest's only credential.
                         {"sDeviceId", "***"},
                         {"sOperatingSystem", Device::OperatingSystem()},
                         {"sOperatingSystemFamily", facts.operatingSystemFamily},
                         {"nDeviceRam", facts.memoryMegabytes},
                         {"bSupportsAudio", facts.supportsAudio},
                         {"bSupportsVibration", facts.supportsVibration},
                         {"sProcessorType", facts.processorType},
                         {"sGraphicsDeviceName", facts.graphicsDeviceName},
                         {"bSupports3DRenderTextures", facts.supports3DRenderTextures},
                         {"bSupports3DTextures", facts.supports3DTextures},
                         {"bSupportsAccelerometer", facts.supportsAccelerometer}});
}

// Doubles with every failure.
double RetryPause(int earlierFailures) {
    // Gives 2, 4, 8, 16 and 32 seconds for 0 to 4 earlier failures; the next would be 64 and is
    // held at 60. A huge count makes ldexp return infinity, which the limit also brings down to
    // 60.
    return std::min(std::ldexp(kFirstRetryPause, earlierFailures), kLongestRetryPause);
}

void OnGoogleSignIn(const GoogleSignInResult& result) {
    // A missing token is the one sign of failure, be it an error or the player backing out. With a
    // token the overlay stays up, as the server's login follows.
    if (result.idToken.empty()) {
        Log("Google sign-in ended => ", result.reason);
        return HideBusy();
    }
    APIManager::instance->SocialLoginApi(result.idToken, kGoogleSocialType, result.displayName);
}

}  // namespace

FirebaseManager::FirebaseManager() {
    // The facts are gathered for the log alone, so the work is skipped when logging is off.
    if (IsLogEnabled()) Log("System info deviseData json => ", DeviseInfo().Dump());
    RemoteConfig::instance->CheckAvailability(Guarded([this](bool available) { OnAvailability(available); }));
}

void FirebaseManager::OnAvailability(bool available) {
    // Set before anything else because FetchData branches on it. Were it still unknown, the
    // waiting fetch would only mark itself as waiting again.
    dependencyStatus = available ? DependencyStatus::available : DependencyStatus::unavailable;
    if (available) return InitializeFirebase();
    Log("Error: platform services => unavailable");
    UiManager::instance->MessagePanelOnOff("Oops...!",
                                           "Play services is not compatible in your device , please update.",
                                           true, "FirebaseManager availability");
    // So that the overlay of whoever asked does not stay up.
    if (std::exchange(isFetchDataPendingAndWaitForInitializeFirebase, false)) FetchData();
}

// Runs again should a sign-in find the configuration missing; each step may.
void FirebaseManager::InitializeFirebase() {
    if (std::exchange(isFetchDataPendingAndWaitForInitializeFirebase, false)) FetchData();
    SubscribeToPush();
}

void FirebaseManager::FetchData() {
    switch (dependencyStatus) {
        case DependencyStatus::unknown:
            // The overlay stays up meanwhile. OnAvailability clears this mark and calls again once
            // the status is known, so that call ends in one of the other two cases.
            isFetchDataPendingAndWaitForInitializeFirebase = true;
            break;
        case DependencyStatus::unavailable:
            HideBusy();
            break;
        case DependencyStatus::available:
            fetch.StopAll();
            RemoteConfig::instance->Fetch(
                fetch.Guarded([this](const FetchResult& result) { OnFetched(result); }));
            break;
    }
}

void FirebaseManager::OnFetched(const FetchResult& result) {
    // Set even when the fetch failed, so that a later InvokeLogin goes on to Google instead of
    // stopping at its own check.
    hasAuth = true;
    if (result.status != FetchStatus::success) return OnFetchFailed(result);
    // The next failure then counts as a first one: it shows its message again and waits only 2
    // seconds.
    failedFetches = 0;
    DisplayData(result.values);
}

// Treats the failures differently. A throttled fetch ends quietly and is not counted. A cancelled
// one is counted and may show the message, but is not repeated. An error is repeated until a fetch
// succeeds or ends in another way, and only the first failure in a row shows a message, so the
// retries do not pester the player.
void FirebaseManager::OnFetchFailed(const FetchResult& result) {
    Log("Fetch failed => ", result.reason);
    HideBusy();
    if (result.status == FetchStatus::throttled) return;

    if (failedFetches == 0) {
        const bool cancelled = result.status == FetchStatus::cancelled;
        ShowError(Localized("STR_MSG_Reopen"),
                  cancelled ? "FirebaseManager fetch cancelled" : "FirebaseManager fetch failed");
    }
    if (result.status == FetchStatus::error) fetch.After(RetryPause(failedFetches), [this] { FetchData(); });
    // Raised after the pause is worked out, so the first error passes 0 and waits 2 seconds. An
    // error right after a cancelled fetch passes 1, waits 4 and shows nothing.
    ++failedFetches;
}

void FirebaseManager::DisplayData(const Json& values) {
    UiManager& ui = *UiManager::instance;
    const Json remoteNote = PlatformValue(values, APP_VERSION_NOTE_SERVER);
    const std::string note = remoteNote.IsNull() ? std::string(APP_VERSION_NOTE_LOCAL) : remoteNote.Text();
    // Comes before the version check, so that maintenance holds back even players who need an
    // update. The key has no platform prefix and thus stops all platforms together.
    if (values[ISUNDER_MAINTENANCE_KEY].Bool()) {
        HideBusy();
        return ui.GameUpdatePanel("Under Maintenance", note, true);
    }
    // Versions are decimal numbers: 1.10 is older than 1.9.
    const double APP_VERSION_VALUE_LOCAL = Json(Device::AppVersion()).Double();
    // With the app at 1.10, which reads as 1.1, a server value of 1.9 is newer and prompts. Equal
    // versions do not.
    if (PlatformValue(values, APP_VERSION_VALUE_SERVER).Double() > APP_VERSION_VALUE_LOCAL) {
        HideBusy();
        if (PlatformValue(values, APP_ISFORCE_UPDATE).Bool())
            return ui.ForceGameUpDateNote("Force Update", note);
        // No return here: an optional update only informs, and the connection is set up behind the
        // panel.
        ui.GameUpdatePanel("Update", note, false);
    }
    SetConnection(
        PlatformValue(values, Device::IsDebugBuild() ? TEST_API_URL_REMOTE : LIVE_API_URL_REMOTE).Text());
}

void FirebaseManager::SetConnection(std::string_view current_api_url) {
    // Must come first, since endpoints are relative to it and the login and the push token below
    // need them.
    ConstanKeys::API_BASE_URL = current_api_url;
    Log("API_URL ", current_api_url);
    MultiPlayerManager::instance->UserLoginOrNot();
    AdManager::instance->InitilizeAdsSdk();

    // LoginManager's constructor stores LOGOUT when the key is absent, so a fresh install does not
    // count as signed in.
    const bool signedIn =
        PreferenceStore::GetString(LoginManager::PREF_LOGIN) != ConstanKeys::LoginTypeKey::LOGOUT;
    const std::string pushToken = PreferenceStore::GetString(ConstanKeys::PREF_FIREBASE_TOKEN);
    if (signedIn && MultiPlayerManager::IsNetConnected() && !pushToken.empty())
        APIManager::instance->UpdatePushToken(pushToken);
}

void FirebaseManager::GoogleSignInClick() {
    // The checks run when the delay ends, not at the tap, so a connection lost in between is still
    // noticed.
    After(kGoogleSignInDelay, [this] { InvokeLogin(); });
}

void FirebaseManager::InvokeLogin() {
    if (!MultiPlayerManager::IsNetConnected()) {
        ShowError(Localized("STR_MSG_CheckInternet"), "");
        return HideBusy();
    }
    if (!hasAuth) {
        // Until the services can be reached at all, their check sets them up.
        if (dependencyStatus == DependencyStatus::available) InitializeFirebase();
        return HideBusy();
    }
    GoogleSignIn::instance->SignIn(BuildSettings::kWebClientId, Guarded(OnGoogleSignIn));
}

}  // namespace tavolux

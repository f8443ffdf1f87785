#pragma once

#include <functional>
#include <memory>

#include "app/Options.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "platform/AdsStandIn.h"
#include "platform/AppleSignInStandIn.h"
#include "platform/DesktopScreenAwake.h"
#include "platform/Device.h"
#include "platform/GoogleSignInStandIn.h"
#include "platform/HttpClient.h"
#include "platform/ImageDownloader.h"
#include "platform/LocalNotificationsStandIn.h"
#include "platform/PreferenceStore.h"
#include "platform/PurchaseServiceStandIn.h"
#include "platform/PushMessagingStandIn.h"
#include "platform/Reachability.h"
#include "platform/RemoteConfigStandIn.h"

namespace tavolux {

// The whole game. Needs a `QGuiApplication`; whoever creates it also drives the clock. `present` shows the
// window with the splash in it, before the rest is built; without it the window starts hidden.
class App {
public:
    explicit App(const Options& options, const std::function<void(QQuickWindow&)>& present = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    Clock clock;
    Random random;
    AudioDevice audio;
    Device device;
    DesktopScreenAwake screenAwake;
    PreferenceStore preferences;
    Reachability reachability;
    HttpClient http;
    ImageDownloader images;
    Scene scene;
    // The vendors' services. A real one takes its stand-in's place here.
    LocalNotificationsStandIn notifications;
    RemoteConfigStandIn remoteConfig;
    AdsStandIn ads;
    PushMessagingStandIn push;
    PurchaseServiceStandIn purchases;
    GoogleSignInStandIn googleSignIn;
    AppleSignInStandIn appleSignIn;

private:
    struct Managers;
    std::unique_ptr<Managers> managers;
};

}  // namespace tavolux

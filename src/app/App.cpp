/*
 * Builds the whole game in one constructor and takes it down in reverse. The services that App
 * declares as members are built first, in the order of the header, from the parsed options; the
 * managers follow in one block, since some of them are handed functions or references to others.
 * Toasts and notifications travel the other way: a service calls a plain function here, which
 * looks up the UI manager and passes the text on.
 */
#include "app/App.h"

#include "engine/Text.h"
#include "game/account/APIManager.h"
#include "game/account/FirebaseManager.h"
#include "game/account/LocalNotificationController.h"
#include "game/account/LoginManager.h"
#include "game/account/PluginWrapper.h"
#include "game/match/BoardSetUP.h"
#include "game/match/ComputerMode.h"
#include "game/match/GamePlayManager.h"
#include "game/match/LocalMode.h"
#include "game/online/ChatManager.h"
#include "game/online/EmojiAndChatManager.h"
#include "game/online/GiftManager.h"
#include "game/online/MatchMakingCoinAnimationManager.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"
#include "game/online/UserManager.h"
#include "game/rewards/AdManager.h"
#include "game/rewards/AdmobManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/rewards/IAPManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/rewards/RewardCoinAnimationManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SafeScreenArea.h"
#include "game/screens/SettingManager.h"
#include "game/screens/SingletonPersistanceClass.h"
#include "game/screens/SplashScreenManager.h"
#include "game/screens/UiManager.h"
#include "platform/DesktopPlugin.h"

namespace tavolux {
namespace {

// A seed replays a run exactly, so it fixes the date too.
constexpr auto kSeededDate = std::chrono::sys_days(std::chrono::January / 15 / 2025) + std::chrono::hours(12);

// Looks the manager up at the moment of the call. That lets App hand ShowNotification to a service
// before any manager exists, but a toast must wait until the UI manager is built.
void ShowToast(std::string_view text, float seconds) {
    UiManager::instance->ShowCoustomToastMsg(text, seconds);
}

void ShowNotification(const LocalNotification& notification) {
    constexpr float kShowTime = 5;
    // The toast has the localized heading on its first line and the notification's own text below
    // it.
    ShowToast(Concat(Localized("STR_StandIn_Notification"), "\n", notification.text), kShowTime);
}

}  // namespace

// Created top to bottom, destroyed bottom to top.
struct App::Managers {
    LocalizationManager localization;
    SingletonPersistanceClass soundsAndStack;
    ProgressbarManager progressbar;
    UiManager ui;
    // Stands above the wrapper, which takes a reference to it. The two functions let the plugin
    // show toasts and look up text without knowing the managers.
    DesktopPlugin plugin{{.toast = ShowToast, .localize = Localized}};
    PluginWrapper pluginWrapper{plugin};
    GamePlayManager match;
    BoardSetUP boardSetUp;
    ComputerMode computerMode;
    LocalMode localMode;
    APIManager api;
    LocalNotificationController reminders;
    BonusAndRewardManager bonus;
    LoginManager login;
    FirebaseManager firebase;
    RewardCoinAnimationManager rewardCoins;
    InventoryManager inventory;
    IAPManager iap;
    UserManager users;
    AdmobManager admob;
    // Borrows the manager declared just above, so the two must keep this order.
    AdManager adGate{admob};
    SplashScreenManager splash;
    SettingManager settings;
    LocalizationUIController language;
    SafeScreenArea safeArea;
    MatchMakingCoinAnimationManager matchMakingCoins;
    MatchMakingManager matchMaking;
    UndoDiceManager undo;
    TimerController timer;
    ChatManager chat;
    EmojiAndChatManager emojiAndChat;
    GiftManager gifts;
    MultiPlayerManager multiPlayer;
};

// Whether a seed was given decides, not its value, so a seed of 0 also replays a run.
App::App(const Options& options, const std::function<void(QQuickWindow&)>& present)
    : random(options.seed ? *options.seed : std::random_device()()),
      audio(options.sound),
      device(options.platform, options.screenSize, options.notch),
      preferences(options.profileFolder / "preferences.json"),
      reachability(options.server),
      images(options.profileFolder / "pictures"),
      scene("Main", options.screenSize, {.type = "Splash", .name = "Splash_Panel", .present = present}),
      notifications(ShowNotification),
      remoteConfig(options.server),
      ads(options.server),
      push(options.server),
      purchases(options.server),
      googleSignIn(options.server) {
    // Comes before the managers, so that one which reads the date while it is being built already
    // sees the pinned one.
    if (options.seed) clock.PinDate(kSeededDate);
    // The managers come last because they may use any service above. As App's last member they are
    // also destroyed first, while the services still stand.
    managers = std::make_unique<Managers>();
}

// Defined here because the header only declares Managers, and the unique_ptr needs the full type
// to delete it.
App::~App() = default;

}  // namespace tavolux

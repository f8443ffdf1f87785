/*
 * Binds the main menu's buttons once, at construction, and holds the opening and closing that the
 * other panels share. A panel's root is shown or hidden while its "BG" child is scaled, so each
 * panel opened this way needs such a child. SetPopupOpen adds the StackManager's bookkeeping;
 * OpenPanel and ClosePanel work without it.
 */
#include "game/screens/UiManager.h"

#include "engine/Log.h"
#include "game/account/LoginManager.h"
#include "game/screens/StackManager.h"
#include "platform/Device.h"
#include "platform/ScreenAwake.h"

namespace tavolux {
namespace {

constexpr double kPopInTime = 0.15;
constexpr double kSpringInTime = 0.3;

}  // namespace

UiManager::UiManager() {
    SetLogEnabled(Device::IsDebugBuild());
    // Players watch the board for minutes without touching it while the others take their turns.
    ScreenAwake::instance->KeepScreenOn();
    CleanTextBoard();
    ResetUserHeaderData();
    BindOfflineEntries();
    BindOnlineEntries();
    BindStoreEntries();
    BindMatchMenus();
    headerPanel.Child("BG/OBJ_HeaderParent/ProfileParent").OnTap([this] { OpenPlayerProfile(); });
    mainMenuScreen.Child("Rules_Button").OnTap([this] { RulesPanelOnOff(true); });
    mainMenuScreen.Child("WatchAds_Button").OnTap([this] { WatchAdsAndGetRewardPanelOnOff(true); });
    mainMenuScreen.Child("Refer_Button").OnTap([this] { ReferAndEarnPanelOpen(true); });
    mainMenuScreen.Child("Leaderboard_Button").OnTap([this] { GetLeaderBoardDataFormApi(); });
    gamePlayHeaderPanel.Child("InfoButton").OnTap([this] { RoomInfoPanelOnOff(true); });
}

void UiManager::OpenPanel(const Node& panel) {
    PopIn(panel, kPopInTime);
}

void UiManager::SpringPanelIn(const Node& panel) {
    PopIn(panel, kSpringInTime).SetEase(Ease::spring);
}

// Returns the tween so that SpringPanelIn can still change its easing.
Tween UiManager::PopIn(const Node& panel, double seconds) {
    const Node box = panel.Child("BG");
    CancelTweens(panel);
    // Or the shrinking of a close just before would finish after this pop-in and leave the box invisible.
    CancelTweens(box);
    // Only a hidden panel starts from nothing. One that is already open goes on from its present
    // size, so opening it twice does not make it blink.
    if (!panel.IsShown()) box.SetScale(0);
    panel.Show();
    return TweenScale(box, 1, seconds);
}

void UiManager::ClosePanel(const Node& panel) {
    if (!panel.IsShown()) return;
    const Node box = panel.Child("BG");
    // A pop-in still running would otherwise scale the box up again after it is set to 0.
    CancelTweens(box);
    box.SetScale(0);
    panel.Hide();
}

// Push and Pop keep the stack in step with what is open. Pop runs even if the panel was already
// hidden, when ClosePanel itself does nothing.
void UiManager::SetPopupOpen(const Node& panel, bool open) {
    if (open) {
        OpenPanel(panel);
        StackManager::instance->Push(panel);
    } else {
        ClosePanel(panel);
        StackManager::instance->Pop(panel);
    }
}

// The two backgrounds always swap: one is shown exactly when the other is hidden.
void UiManager::OpenMenuMenu(bool flag) const {
    mainMenuScreen.SetActive(flag);
    menuBg.SetActive(flag);
    gamePlayBg.SetActive(!flag);
}

void UiManager::OpenLoginChange(bool flag) const {
    loginChangePanel.SetActive(flag);
    if (!flag) return;

    LoginManager::instance->OfferAccountSignIn(loginChangePanel.Child("BG/GoogleLogin_Button"),
                                               loginChangePanel.Child("BG/Button_AppleLogin"));
    // One pair of texts is shown and the other hidden, set both ways: Apple's on an iPhone,
    // Google's on every other platform.
    const bool apple = Device::instance->platform == Platform::iphone;
    for (const auto* path : {"BG/TMP_LoginChangeApple_Title", "BG/TMP_LoginChangeApple_DialogueMessage"}) {
        loginChangePanel.Child(path).SetActive(apple);
    }
    for (const auto* path : {"BG/TMP_LoginChangeGoogle_Title", "BG/TMP_LoginChangeGoogle_DialogueMessage"}) {
        loginChangePanel.Child(path).SetActive(!apple);
    }
}

}  // namespace tavolux

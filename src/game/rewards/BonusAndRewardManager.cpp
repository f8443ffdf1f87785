/*
 * Runs the daily chest and the countdown it shares with the lucky dice. Opening the panel draws a
 * closed chest; its one button first calls ClaimBouns, which opens the chest on screen, and then
 * CollectBonus, which sends the server request and starts the coin flight. DailyBonusSet and
 * ResetBouns switch isClaimBonus, which decides whether the chest offers the bonus or the time
 * left. While the chest is open the panel cannot be dismissed, until it is unlocked or closed by
 * code.
 */
#include "game/rewards/BonusAndRewardManager.h"

#include <cctype>

#include "engine/Clock.h"
#include "game/account/APIManager.h"
#include "game/account/LocalNotificationController.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/RewardCoinAnimationManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/TimeLeft.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

namespace chrono = std::chrono;

constexpr std::string_view kClose = "BG/Close_Button";
constexpr std::string_view kBackdrop = "EmptyBack_Button";
constexpr std::string_view kClaim = "BG/Claim_Button";
constexpr std::string_view kClaimLabel = "BG/Claim_Button/STR_BTN_Claim_Bonus";
constexpr std::string_view kHeaderCoin = "BG/OBJ_HeaderParent/Parent/CoinParent/Img_Base/Coin_Image";

constexpr double kGlowTurnTime = 5;
constexpr double kChestSpringTime = 0.5;
constexpr float kChestSquash = 0.75F;
constexpr Seconds kTickTime{1};
// Added to the start of the next local day: a reminder set on Monday at 16:30 is due on Tuesday at
// 10:00.
constexpr chrono::hours kReminderHour{10};

chrono::local_seconds LocalNow() {
    return chrono::floor<chrono::seconds>(Device::LocalTime(Clock::instance->CurrentDate()));
}

// Gives the midnight that ends the day of this moment. At 16:30 the countdown has 7 hours 30
// minutes left; at exactly midnight it has a full 24 hours, never zero.
chrono::local_days DayAfter(chrono::local_seconds moment) {
    return chrono::floor<chrono::days>(moment) + chrono::days(1);
}

// Such as "05H:07M:09S".
std::string CountdownText(chrono::seconds left) {
    std::string text = TimeLeftText(left);
    for (char& letter : text) letter = static_cast<char>(std::toupper(letter));
    return text;
}

// The label is taken by value because the routine outlives the call that starts it. The loop ends
// by itself once the label is hidden, so a label must be shown before its countdown starts.
Routine CountDown(Node label) {
    while (label.IsShown()) {
        label.SetText(CountdownText(BonusAndRewardManager::FindCurrentTime()));
        co_await kTickTime;
    }
}

bool IsConnected() {
    return MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true);
}

}  // namespace

// UiManager::instance must exist before this manager is built, because the button members are
// looked up through it.
BonusAndRewardManager::BonusAndRewardManager()
    : dailyBonus_Menu_Button(UiManager::instance->mainMenuScreen.Child("DailyBonus_Button")),
      watchAdsButton(UiManager::instance->mainMenuScreen.Child("WatchAds_Button")) {
    dailyBonus_Menu_Button.OnTap([this] { BonusAndRewardPanelOnOff(true); });
    UiManager::instance->mainMenuScreen.Child("LuckyDice_Button").OnTap(WithClick([this] {
        LuckyDicePanelOpen(true);
    }));
}

std::chrono::seconds BonusAndRewardManager::FindCurrentTime() {
    const chrono::local_seconds now = LocalNow();
    return DayAfter(now) - now;
}

void BonusAndRewardManager::BonusAndRewardPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    if (!flag) {
        SetChestOpen(false);
        // Claiming turned the menu button's beckoning off; closing sets it again from the user's
        // bDailyBonus, so an uncollected bonus goes on calling for attention.
        BonusAnimReStart();
        return UiManager::ClosePanel(bonusAndRewardPanel);
    }
    if (!IsConnected()) return;

    OnTap(bonusAndRewardPanel, {kClose, kBackdrop}, [this] { BonusAndRewardPanelOnOff(false); });
    UiManager::instance->OpenPanel(bonusAndRewardPanel);
    DrawClosedChest();
}

void BonusAndRewardManager::DailyBonusSet() {
    // A close left over from ResetBouns would otherwise shut the panel while it offers the new
    // bonus.
    pendingClose.Stop();
    isClaimBonus = true;
    BonusAnimReStart();
    if (bonusAndRewardPanel.IsShown()) DrawClosedChest();
}

void BonusAndRewardManager::ResetBouns(double wait) {
    isClaimBonus = false;
    BonusAnimReStart();
    // Repeated calls restart the wait, so at most one close is pending. No close is scheduled for
    // a hidden panel.
    pendingClose.Stop();
    if (bonusAndRewardPanel.IsShown())
        pendingClose = After(wait, [this] { BonusAndRewardPanelOnOff(false); });
}

void BonusAndRewardManager::UnlockBonusPanel() const {
    SetClosable(true);
    bonusAndRewardPanel.Child(kClaim).SetInteractable(true);
}

void BonusAndRewardManager::SetLocalNotification() {
    LocalNotificationController::SetLocalNotification(Localized("STR_MSG_Daily_Bonus_Ready"),
                                                      DayAfter(LocalNow()) + kReminderHour);
}

void BonusAndRewardManager::BonusAnimReStart() const {
    dailyBonus_Menu_Button.Set("beckoning", CurrentUser().bDailyBonus);
}

void BonusAndRewardManager::DrawClosedChest() {
    const Node& panel = bonusAndRewardPanel;
    SetChestOpen(false);
    // The panel may have been left locked by an earlier claim, so each closed chest starts out
    // closable with a usable button.
    UnlockBonusPanel();
    panel.Child("BG/TMP_BonusAndRewards_Description")
        .SetText(Localized(isClaimBonus ? "STR_MSG_Congraulation_You_Got_Free_Coin"
                                        : "STR_MSG_Your_Free_Coins_Ready_In"));
    panel.Child(kClaim).SetActive(isClaimBonus);
    // Restores the first of the button's two steps, since ClaimBouns replaces this handler with
    // the collecting one.
    panel.Child(kClaim).OnTap([this] { ClaimBouns(); });
    panel.Child(kClaimLabel).SetText(Localized("STR_BTN_Claim_Bonus"));
    panel.Child("BG/TimerShow_Parent").SetActive(!isClaimBonus);
    // Comes after the timer's parent has been switched, so the countdown finds the label in its
    // final state.
    ShowCountdown(panel.Child("BG/TimerShow_Parent/TMP_BonusAndRewards_TimerCount"));
}

void BonusAndRewardManager::SetChestOpen(bool open) {
    const Node chest = bonusAndRewardPanel.Child("BG/MagicChest_Parent");
    const Node glow = bonusAndRewardPanel.Child("BG/Highlighter_Image");
    chest.Child("MagicChest_Off_Image").SetActive(!open);
    chest.Child("MagicChest_On_Image").SetActive(open);
    bonusAndRewardPanel.Child("BG/Amount_Parant").SetActive(open);
    glow.SetActive(open);
    // Ends the endless turn of the glow, which would otherwise go on while hidden and add up with
    // the next opening.
    if (!open) return CancelTweens(glow);

    Spin(glow, kGlowTurnTime);
    // The chest starts at three quarters of its size and springs back to full size in half a
    // second.
    chest.SetScale(kChestSquash);
    TweenScale(chest, 1, kChestSpringTime).SetEase(Ease::spring);
}

void BonusAndRewardManager::SetClosable(bool closable) const {
    for (const auto path : {kClose, kBackdrop}) bonusAndRewardPanel.Child(path).SetInteractable(closable);
}

// Only changes what is on screen; the request to the server waits for CollectBonus. Closing is
// locked so the player goes on to collect.
void BonusAndRewardManager::ClaimBouns() {
    if (!IsConnected()) return;
    SoundsManager::UIButtonClickSound();
    SoundsManager::DailyBonusClaimSound();
    SetClosable(false);
    SetChestOpen(true);
    MenuBonusButtonReset();

    const Node& panel = bonusAndRewardPanel;
    const auto& settings = APIManager::instance->settingData.oSetting;
    panel.Child(kClaim).OnTap([this] { CollectBonus(); });
    panel.Child(kClaimLabel).SetText(Localized("STR_BTN_Collect_Bonus"));
    // Shows 0 when the settings have not arrived.
    panel.Child("BG/Amount_Parant/TMP_BonusAndRewards_AmountOfCoins")
        .SetText(std::to_string(settings ? settings->nDailyBonus : 0));
}

void BonusAndRewardManager::CollectBonus() const {
    // A player who has lost his connection must not be shut in.
    if (!IsConnected()) return UnlockBonusPanel();
    SoundsManager::DailyBonusCollectSound();
    // Locked again because UnlockBonusPanel may have opened it after a failed attempt. Disabling
    // the claim button as well keeps a second tap from sending another request.
    SetClosable(false);
    bonusAndRewardPanel.Child(kClaim).SetInteractable(false);
    APIManager::instance->DailyBonusApi();

    RewardCoinAnimationManager& flight = *RewardCoinAnimationManager::instance;
    flight.SetAnimationTarget(bonusAndRewardPanel.Child("BG/Amount_Parant/Coin_Image"),
                              UiManager::instance->headerPanel.Child(kHeaderCoin));
    // The coins fly without waiting for the server's answer to the request above.
    flight.StartRewardAnimCalled("COIN");
}

void BonusAndRewardManager::ShowCountdown(const Node& label) {
    // Both panels share this one task, so starting a countdown for one label ends the one running
    // for the other.
    countdown.Stop();
    countdown = Start(CountDown(label));
}

}  // namespace tavolux

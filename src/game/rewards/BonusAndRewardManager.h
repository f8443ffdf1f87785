#pragma once

#include <chrono>
#include <string_view>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "game/rewards/LuckyDiceRollAnim.h"

namespace tavolux {

// The free rewards of the menu: the daily chest, the lucky dice and the countdown that both show.
class BonusAndRewardManager : public Manager<BonusAndRewardManager> {
public:
    BonusAndRewardManager();

    // --- Daily bonus. The server alone decides whether one is due. ---
    void BonusAndRewardPanelOnOff(bool flag);
    void DailyBonusSet();
    // The bonus is no longer due; the panel closes after `wait` seconds.
    void ResetBouns(double wait);
    // After a failed request: the player may try again or leave.
    void UnlockBonusPanel() const;
    // A reminder for tomorrow morning.
    static void SetLocalNotification();
    // The countdown of both panels: the time left to the next local midnight. Read from the date each time,
    // so a suspended game comes back right.
    static std::chrono::seconds FindCurrentTime();

    const Node bonusAndRewardPanel = Scene::Find("BonusAndReward_Panel");

    // --- The menu's buttons ---
    void BonusAnimReStart() const;
    void MenuBonusButtonReset() const { dailyBonus_Menu_Button.Set("beckoning", false); }
    void WatchAdsButtonStart() const { watchAdsButton.Set("beckoning", true); }
    void WatchAdsButtonStop() const { watchAdsButton.Set("beckoning", false); }

    // --- Lucky dice. Its prizes are shown, never credited: the server has no request for them. ---
    void LuckyDicePanelOpen(bool flag);
    void CongratulationPanelOpen(bool flag, int diceNumber);

    const Node pnlLuckyDicePanel = Scene::Find("LuckyDice_Panel");

private:
    // --- Daily bonus ---
    void DrawClosedChest();
    void SetChestOpen(bool open);
    void SetClosable(bool closable) const;
    void ClaimBouns();
    void CollectBonus() const;
    void ShowCountdown(const Node& label);

    const Node dailyBonus_Menu_Button;
    const Node watchAdsButton;
    bool isClaimBonus = false;
    Task pendingClose;
    Task countdown;

    // --- Lucky dice ---
    void DrowLuckyDice() const;
    void SetLuckyRewaers(bool collected) const;
    void CollectReward(std::string_view rewardValue, std::string_view type);
    Routine ResetLuckyRewaer();

    LuckyDiceRollAnim luckyDie;
};

}  // namespace tavolux

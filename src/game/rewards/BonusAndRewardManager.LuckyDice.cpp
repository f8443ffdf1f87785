/*
 * Runs the lucky dice panel, from the roll to the prize popup and the countdown that follows.
 * LuckyDicePanelOpen resets the panel and wires its buttons; a finished roll passes its face to
 * CongratulationPanelOpen, whose collect button leads to CollectReward. That shows the reward and
 * starts ResetLuckyRewaer, which switches the panel to its countdown state. Faces count from 1 and
 * index the prize table at face minus one, so the popup, the tiles and the collected reward agree.
 */
#include "game/rewards/BonusAndRewardManager.h"

#include <array>

#include "game/account/ConstanKeys.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

// The prize of each face, in face order.
struct LuckyDice {
    struct LuckyDiceRewards {
        std::string_view type;
        std::string_view rewardValue;
    };

    std::array<LuckyDiceRewards, DiceModel::kFaces> luckDice;
};

constexpr LuckyDice luckyDiceRewards = {{{{"COIN", "100"},
                                          {"DIAMOND", "2"},
                                          {"COIN", "300"},
                                          {"DIAMOND", "5"},
                                          {"COIN", "750"},
                                          {"DIAMOND", "10"}}}};

constexpr std::string_view kRewardArea = "BG/RewardParent";
constexpr std::string_view kRollButton = "BG/RewardParent/RollDiceParent/RollDiceButton";
constexpr int kNoFace = -1;
constexpr Seconds kResetDelay{0.3};

// Draws a board tile or the popup, which must both contain the child names used here. Face 5, for
// example, reads index 4 and shows 750 with the coin icon. Faces outside 1 to DiceModel::kFaces
// make at() throw.
void DrawPrize(const Node& tile, int face) {
    const LuckyDice::LuckyDiceRewards& prize = luckyDiceRewards.luckDice.at(face - 1);
    const Node amount = tile.Child("TMP_LuckyDice_RewardPanel_Popup_CoinValue");
    tile.Child("PopUpImage/IMG_Dice").Set("value", face);
    amount.SetText(prize.rewardValue);
    amount.Child("IMG_Icon")
        .SetImage(prize.type == ConstanKeys::coin ? "items/coin.svg" : "items/diamond.svg");
}

}  // namespace

void BonusAndRewardManager::LuckyDicePanelOpen(bool flag) {
    if (flag && !MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;
    UiManager::instance->OpenShopScreen(pnlLuckyDicePanel, flag);
    const Node rollButton = pnlLuckyDicePanel.Child(kRollButton);
    // Done on closing as well as opening, so a roll under way does not outlive the panel. The
    // button is unlocked next because an interrupted roll never reaches the step that would unlock
    // it.
    luckyDie.StopDiceRoutine();
    rollButton.SetInteractable(true);
    if (!flag) return;

    pnlLuckyDicePanel.Child("BG/IMG_Header/OBJ_SafeParent/Parent/Close_Button").OnTap(WithClick([this] {
        LuckyDicePanelOpen(false);
    }));
    rollButton.OnTap([this, rollButton] {
        // Stays locked through the roll and the popup until ResetLuckyRewaer unlocks it, so one
        // roll cannot start over another.
        rollButton.SetInteractable(false);
        luckyDie.DiceRollAnimation([this](int face) { CongratulationPanelOpen(true, face); });
    });
    luckyDie.SetLuckyDiceTexture(pnlLuckyDicePanel.Child("BG/RewardParent/RollDiceParent/Dice"));
    DrowLuckyDice();
    SetLuckyRewaers(false);
}

void BonusAndRewardManager::CongratulationPanelOpen(bool flag, int diceNumber) {
    const Node popup = pnlLuckyDicePanel.Child("BG/CongratulationPanel");
    const Node collect = popup.Child("BG/CollectButton");
    // Locked as the popup closes, so a second tap cannot collect the prize again.
    collect.SetInteractable(flag);
    if (!flag) return UiManager::ClosePanel(popup);

    // Set anew at each opening, so the button holds the prize of the face just rolled. Closing
    // passes kNoFace, which is never looked up because that path returns earlier.
    collect.OnTap([this, prize = luckyDiceRewards.luckDice.at(diceNumber - 1)] {
        CongratulationPanelOpen(false, kNoFace);
        CollectReward(prize.rewardValue, prize.type);
    });
    DrawPrize(popup.Child("BG/Parent"), diceNumber);
    UiManager::instance->OpenPanel(popup);
}

void BonusAndRewardManager::DrowLuckyDice() const {
    int face = 0;
    // The order of the child nodes decides the faces: the first tile is face 1. There must be no
    // more tiles than faces.
    for (const Node& tile : pnlLuckyDicePanel.Child("BG/Tiles").Children()) DrawPrize(tile, ++face);
}

// Switches between two exclusive states: the first free roll, and the time after collecting, when
// the timer takes the place of the lower panel.
void BonusAndRewardManager::SetLuckyRewaers(bool collected) const {
    const Node parentReward = pnlLuckyDicePanel.Child(kRewardArea);
    parentReward.Child("Heading/IMG_Title/TMP_Head_LuckyDice_FreeReward")
        .SetText(Localized(collected ? "STR_LuckyDice_Better_Rewards" : "STR_LuckyDice_Free_Reward"));
    parentReward.Child("FirstRoll").SetActive(!collected);
    parentReward.Child("NextRoll").SetActive(collected);
    pnlLuckyDicePanel.Child("BG/DownPanel").SetActive(!collected);
    pnlLuckyDicePanel.Child("BG/TimerParent").SetActive(collected);
}

void BonusAndRewardManager::CollectReward(std::string_view rewardValue, std::string_view type) {
    UiManager& ui = *UiManager::instance;
    ui.RewardPanelOnOff(true, Localized("STR_Heading_Rewards"),
                        Localized("STR_MSG_IAP_Congratulaion_You_Got"), rewardValue, type);
    ui.SetHeaderData();
    Start(ResetLuckyRewaer());
}

Routine BonusAndRewardManager::ResetLuckyRewaer() {
    co_await kResetDelay;
    SetLuckyRewaers(true);
    // Comes after SetLuckyRewaers(true) has activated the timer's parent, since the countdown ends
    // as soon as it finds its label hidden.
    ShowCountdown(pnlLuckyDicePanel.Child("BG/TimerParent/TMP_LuckyDice_TimerCount"));
    pnlLuckyDicePanel.Child(kRollButton).SetInteractable(true);
}

}  // namespace tavolux

#include "game/screens/StackManager.h"

#include <algorithm>

#include "game/match/ComputerMode.h"
#include "game/match/LocalMode.h"
#include "game/online/EmojiAndChatManager.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/UserManager.h"
#include "game/rewards/AdManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/rewards/InventoryManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/SplashScreenManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

constexpr std::ptrdiff_t kNotRecorded = -1;
constexpr std::ptrdiff_t kNotShown = -2;

struct BackRule {
    Node panel;
    std::function<void()> act;
};

void LeaveSettings() {
    SettingManager& settings = *SettingManager::instance;
    if (settings.languageSelectionPanel.IsShown()) {
        settings.LanguagePanelOnOff(false);
    } else {
        settings.SettingPanelOnOff(false);
    }
}

// Over the settings the key takes the question down without the click that its buttons make, and over the
// friends panel as the question of removing a buddy closes itself, silently.
void LeaveQuestion() {
    const UserManager& users = *UserManager::instance;
    if (SettingManager::instance->settingPanel.IsShown()) return users.CloseQuestion();
    if (users.friendsPanel.IsShown()) return users.ConformationForRemoveBuddyPanelOnOff(false, "");
    users.ConformationRejectButton();
}

void LeaveLeaderboard() {
    UiManager& ui = *UiManager::instance;
    if (ui.pnlLeaderboardInfo.IsShown()) {
        ui.LeaderboardInfoPanelOnOff(false);
    } else {
        ui.LeaderboardPanelOnOff(false);
    }
}

void LeaveStore() {
    UiManager& ui = *UiManager::instance;
    if (!ui.pnlRewardCollection.IsShown()) ui.InAppPerchesPanelOnOff(false, "");
}

void LeaveWaitingRoom() {
    if (!MatchMakingManager::instance->isLockExitForMatchMaking) UiManager::instance->BackToLobbyPanel();
}

void LeaveInventory() {
    InventoryManager& inventory = *InventoryManager::instance;
    if (inventory.pnlCongrts.IsShown()) {
        inventory.CongratsPanelTrueFalse(false);
    } else if (inventory.pnlPreviewProduct.IsShown()) {
        inventory.OpenInventoryProductShowPanel(false, "");
    } else {
        inventory.InventoryClose();
    }
}

// The rule of the shown panel highest on the stack takes the key, so that nothing closes beneath what the
// player sees; the order of the table decides among panels that are not recorded.
std::vector<BackRule> BackRules() {
    UiManager* const ui = UiManager::instance;
    return {
        {SettingManager::instance->settingPanel, LeaveSettings},
        {ui->pnlRules, [ui] { ui->RulesPanelOnOff(false); }},
        {ui->playWithPublicRoomSelectionPanel, [ui] { ui->SelectAmountPanelClose(); }},
        // A complaint about the code holds the key: it must cost the player neither what he has typed nor
        // the room panel beneath.
        {ui->joinRoomPanel,
         [ui] {
             if (!ui->messagePanel.IsShown()) ui->JoinRoomPanelOnOff(false);
         }},
        {ui->profilePanel, [ui] { ui->OpenProfile(false, 0); }},
        {ui->EditProfilePanel, [ui] { ui->EditProfileOnOff(false); }},
        {ui->selectColorPanel, [ui] { ui->SelectColorClose(); }},
        {ui->selectOnlineColorPanel, [ui] { ui->SelectColorOnlinePanelOnOff(false); }},
        {ui->leaderboardPanel, LeaveLeaderboard},
        {UserManager::instance->friendsPanel, [] { UserManager::instance->FriendsPanelOnOff(false); }},
        {ui->matchMakingPanel, LeaveWaitingRoom},
        {ui->pnlInApp, LeaveStore},
        {InventoryManager::instance->pnlInventory, LeaveInventory},
        {EmojiAndChatManager::instance->giftPanel,
         [] { EmojiAndChatManager::instance->GiftPanelOnOff(false); }},
        {UserManager::instance->gameChallegeStorePanel,
         [] { UserManager::instance->StoreChallengeNotificationPanelOnOff(false); }},
        {UserManager::instance->conformationPanel, LeaveQuestion},
        {ui->gamePlaySettingPanel, [ui] { ui->GamePlayMenuPopUpPanelOnOff(false); }},
        {ui->removePlayerForLocalGamePlayConformationPanel, [ui] { ui->OpenRemovePlayerPanel(false, -1); }},
        {BonusAndRewardManager::instance->pnlLuckyDicePanel,
         [] { BonusAndRewardManager::instance->LuckyDicePanelOpen(false); }},
        {ui->playWithFriendsRoomSelectionPanel, [ui] { ui->PlayWithFirend(false); }},
        {ui->selectPlayerSizePanel, [ui] { ui->SelectPlayerSizePanelOnOff(false); }},
        {ui->pnlWatchAdsAndGetReward, [ui] { ui->WatchAdsAndGetRewardPanelOnOff(false); }},
        // Merely hiding these would leave the play selection offline.
        {ComputerMode::instince->compureSelection, [] { ComputerMode::instince->Back(); }},
        {LocalMode::instince->localSelection, [] { LocalMode::instince->Back(); }},
    };
}

// While one of these is shown, the key never simply closes the top popup.
std::vector<Node> PanelsBarringGenericClose() {
    return {
        UiManager::instance->messagePanel,
        UiManager::instance->winnerPanel,
        UiManager::instance->pnlRewardCollection,
        SettingManager::instance->settingPanel,
        SettingManager::instance->languageSelectionPanel,
        UiManager::instance->updatePanel,
        UiManager::instance->playWithPublicRoomSelectionPanel,
        UiManager::instance->selectColorPanel,
        UiManager::instance->joinRoomPanel,
        UiManager::instance->profilePanel,
        UiManager::instance->removePlayerForLocalGamePlayConformationPanel,
        BonusAndRewardManager::instance->pnlLuckyDicePanel,
        UiManager::instance->leaderboardPanel,
        UserManager::instance->friendsPanel,
        InventoryManager::instance->pnlInventory,
        InventoryManager::instance->pnlPreviewProduct,
        UiManager::instance->matchMakingPanel,
        UiManager::instance->pnlInApp,
        UiManager::instance->gamePlaySettingPanel,
        UserManager::instance->conformationPanel,
        EmojiAndChatManager::instance->giftPanel,
        UserManager::instance->gameChallegeStorePanel,
    };
}

std::vector<BackRule>::const_iterator TopmostShownRule(const std::vector<BackRule>& rules) {
    const auto& stack = StackManager::instance->stack;
    const auto height = [&stack](const BackRule& rule) -> std::ptrdiff_t {
        if (!rule.panel.IsShown()) return kNotShown;
        const auto entry = std::ranges::find(stack, rule.panel);
        return entry == stack.end() ? kNotRecorded : entry - stack.begin();
    };
    // The first of equals, so that the table's order settles ties.
    const auto rule = std::ranges::max_element(rules, std::ranges::less{}, height);
    return rule != rules.end() && rule->panel.IsShown() ? rule : rules.end();
}

bool ClosesGenerically(const Node& top, const std::vector<BackRule>& rules) {
    return top != SplashScreenManager::instance->splashScreenPanel &&
           std::ranges::find(rules, top, &BackRule::panel) == rules.end() &&
           std::ranges::none_of(PanelsBarringGenericClose(), &Node::IsShown);
}

}  // namespace

void StackManager::OnBackKey() {
    if (AdManager::instance->CoversScreen()) return;
    if (ProgressbarManager::instance->progressbarPanel.IsShown()) return;
    if (stack.empty()) {
        if (BonusAndRewardManager::instance->bonusAndRewardPanel.IsShown()) return;
        // An update dialog left up after its Yes has no entry, and stays beneath the question.
        if (!UiManager::instance->winnerPanel.IsShown()) UiManager::instance->BackToLobbyPanel();
        return;
    }

    const auto rules = BackRules();
    if (ClosesGenerically(Peek(), rules)) {
        ClosePopUp();
        SoundsManager::UIButtonClickSound();
    } else if (const auto rule = TopmostShownRule(rules); rule != rules.end()) {
        rule->act();
    }
}

}  // namespace tavolux

/*
 * Announces a reward and lets the player claim it. RewardPanelOnOff fills and opens the panel, a
 * tap on its claim button runs RewardCollection, which starts the coin flight, and RewardPanelOff
 * closes everything kClaimTime seconds later. That delayed close is held in rewardClaim, so a
 * reward arriving in between can call it off.
 */
#include "game/screens/UiManager.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "game/account/ConstanKeys.h"
#include "game/rewards/RewardCoinAnimationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

constexpr std::string_view kClaim = "BG/Claim_Button";
constexpr std::string_view kIcon = "BG/Amount_Parant/Coin_Image";
constexpr float kHighlighterY = 60;
constexpr double kHighlighterTurnTime = 5;
constexpr double kClaimTime = 2.2;

// What the panel needs to know of one currency. The type is the key that a reward's type is
// matched against, and the two icon paths are where the coin flight can end.
struct Currency {
    std::string_view type;
    std::string_view art;
    // Its icon in the menu's header, and in a shop screen's.
    std::string_view menuIcon;
    std::string_view shopIcon;
};

constexpr std::array<Currency, 2> kCurrencies = {{
    {ConstanKeys::coin, "items/coin.svg", "BG/OBJ_HeaderParent/Parent/CoinParent/Img_Base/Coin_Image",
     "OBJ_SafeParent/Parent/CoinParent/Img_Base/IMG_Coin"},
    {ConstanKeys::diamond, "items/diamond.svg",
     "BG/OBJ_HeaderParent/Parent/DiamondParent/Img_Base/Diamond_Image",
     "OBJ_SafeParent/Parent/DiamondParent/Img_Base/IMG_Diamond"},
}};

// Null for an unknown type; callers then skip the icon or the flight's target and carry on. The
// pointer leads into the constant table, so it stays valid.
const Currency* FindCurrency(std::string_view type) {
    const auto* const currency = std::ranges::find(kCurrencies, type, &Currency::type);
    return currency != kCurrencies.end() ? currency : nullptr;
}

// Empty for what is no whole number.
std::string AmountText(std::string_view digits) {
    std::int64_t amount = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), amount);
    // Both tests are needed: "250x" parses without error but stops before the x, while an empty
    // text or a number too large for 64 bits reports an error. A leading minus is accepted.
    return error == std::errc() && end == digits.end() ? UiManager::FormatPriceValue(amount) : "";
}

void ShowChest(const Node& panel, bool open) {
    panel.Child("BG/MagicChest_Parent/MagicChest_Off_Image").SetActive(!open);
    panel.Child("BG/MagicChest_Parent/MagicChest_On_Image").SetActive(open);
}

Node Highlighter(const Node& panel) {
    return panel.Child("BG/Highlighter_Image");
}

}  // namespace

void UiManager::RewardPanelOnOff(bool bFlag, std::string_view sTitle, std::string_view sMsg,
                                 std::string_view sDisplayValue, std::string_view sRewardType) {
    // Closing a panel that is not shown does nothing at all, so the stack of popups is left alone.
    if (!bFlag && !pnlRewardCollection.IsShown()) return;
    // A reward that arrives during a claim must not be closed along with the one before.
    rewardClaim.Stop();
    // RewardCollection disables the button during a claim, so it has to be enabled again for the
    // next reward.
    pnlRewardCollection.Child(kClaim).SetInteractable(true);
    SetPopupOpen(pnlRewardCollection, bFlag);
    if (!bFlag) return;

    pnlRewardCollection.Child("BG/Title/TMP_Heading_Purchase_Message").SetText(sTitle);
    pnlRewardCollection.Child("BG/TMP_Purchase_Message_Description").SetText(sMsg);
    pnlRewardCollection.Child("BG/Amount_Parant/TMP_Purchase_Message_Amount")
        .SetText(AmountText(sDisplayValue));
    // The type is copied into a string because the tap comes long after this call, when the text
    // behind the view may be gone.
    pnlRewardCollection.Child(kClaim).OnTap(
        [this, type = std::string(sRewardType)] { RewardCollection(type); });
    if (const Currency* currency = FindCurrency(sRewardType)) {
        pnlRewardCollection.Child(kIcon).SetImage(currency->art);
    }
    HideBusy();

    const Node highlighter = Highlighter(pnlRewardCollection);
    highlighter.SetY(kHighlighterY);
    highlighter.Show();
    Spin(highlighter, kHighlighterTurnTime);
    // However the panel is closed: a turning that nobody sees would keep the window awake.
    highlighter.On("visibleChanged", [highlighter] { CancelTweens(highlighter); });
    ShowChest(pnlRewardCollection, true);
}

// The button is disabled first, so a second tap cannot start another flight for the same reward.
void UiManager::RewardCollection(std::string_view sRewardType) {
    pnlRewardCollection.Child(kClaim).SetInteractable(false);
    RewardCoinAnimationManager& flight = *RewardCoinAnimationManager::instance;
    if (const Currency* currency = FindCurrency(sRewardType)) {
        const Node start = pnlRewardCollection.Child(kIcon);
        if (mainMenuScreen.IsShown()) flight.SetAnimationTarget(start, headerPanel.Child(currency->menuIcon));
        // Only a header on screen can be a target. With neither the menu nor a shop screen shown,
        // no target is set and the flight is started all the same.
        for (const Node& header : shopHeaders) {
            if (header.IsShown()) flight.SetAnimationTarget(start, header.Child(currency->shopIcon));
        }
    }
    SoundsManager::DailyBonusCollectSound();
    flight.StartRewardAnimCalled(sRewardType);
    // The panel stays open for 2.2 seconds while the coins fly from its icon. Keeping the handle
    // is what lets RewardPanelOnOff stop this close.
    rewardClaim = After(kClaimTime, [this] { RewardPanelOff(); });
}

// Hiding the highlighter also ends its spin, through the visibleChanged handler. The empty texts
// never reach the labels, since RewardPanelOnOff returns before using them when closing.
void UiManager::RewardPanelOff() {
    Highlighter(pnlRewardCollection).Hide();
    ShowChest(pnlRewardCollection, false);
    RewardPanelOnOff(false, "", "", "", "");
}

}  // namespace tavolux

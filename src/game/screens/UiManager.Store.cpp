/*
 * Binds the controls that lead to the in-app store, opens and closes its panel, and fills its coin
 * and diamond sections with pack tiles. Taps on those controls end in one method, which checks the
 * connection, lays the content out and may scroll down to the diamonds. Tiles come in separately,
 * one call per pack, and tapping one starts the purchase through IAPManager. Binding and enabling
 * walk the same list of header entries, so the two sets of controls cannot drift apart.
 */
#include "game/screens/UiManager.h"

#include <algorithm>
#include <array>

#include "game/account/ConstanKeys.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/IAPManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

using PackArt = std::array<std::string_view, 3>;

constexpr PackArt coinSprite{"store/coin-pile.svg", "store/coin-sack.svg", "store/coin-chest.svg"};
constexpr PackArt diamondSprite{"store/diamond-pile.svg", "store/diamond-sack.svg",
                                "store/diamond-chest.svg"};

constexpr std::string_view kViewport = "BG/SCV_StoreProductView/Viewport";
constexpr float kDiamondScroll = 250;
constexpr double kScrollTime = 0.55;
constexpr float kShortOfMoneyToastTime = 1;

// The tap handlers keep `section` as a view, so it must refer to text that outlives them.
struct StoreEntry {
    Node button;
    std::string_view section;
};

// The balance's box and the button inside it are separate entries with the same section, in the
// menu header and in the match header alike.
std::vector<StoreEntry> HeaderEntries(const UiManager& ui) {
    using ConstanKeys::coin;
    using ConstanKeys::diamond;
    const Node menu = ui.headerPanel.Child("BG/OBJ_HeaderParent/Parent");
    const Node match = ui.gamePlayHeaderPanel;
    return {
        {menu.Child("CoinParent"), coin},
        {menu.Child("CoinParent/Img_Base/Coin_Button"), coin},
        {menu.Child("DiamondParent"), diamond},
        {menu.Child("DiamondParent/Img_Base/Diamond_Button"), diamond},
        {match.Child("Coin_Parent"), coin},
        {match.Child("Coin_Parent/Plus_Button"), coin},
        {match.Child("Diamond_Parent"), diamond},
        {match.Child("Diamond_Parent/Plus_Button"), diamond},
    };
}

void AddTile(const Node& section, const PackArt& art, int index, const InAppData::Store& pack, int total) {
    const Node tile = section.Child("PNL_Content").Spawn("PackTile", pack.sName);
    // Marks the last pack of its kind: with a `total` of 4, that is index 3.
    tile.Set("highest", index == total - 1);
    tile.Child("IMG_ValueBase/TXT_Value")
        .SetText(UiManager::FormatPriceValue(PackAmount(pack.sDisplayValue)));
    tile.Child("IMG_PriceBase/TXT_Price").SetText(pack.nPrice);
    // Packs beyond the third reuse the last picture: index 5 becomes 2, the chest.
    tile.Child("IMG_ProductIndicator").SetImage(art[std::min<std::size_t>(index, art.size() - 1)]);
    // Captures a copy of the pack, because the tap comes long after the caller's reference may
    // have ended.
    tile.OnTap([pack] { IAPManager::instance->BuyProductID(pack.sName, pack._id); });
}

// Inside out, and now rather than at the next drawing: the scroll needs the list's height.
void LayOut(const Node& content) {
    for (const auto* path : {"PNL_Main_Coin", "PNL_Main_Diamond"}) {
        content.Child(path).Child("PNL_Content").Call("forceLayout");
        content.Child(path).Call("forceLayout");
    }
    content.Call("forceLayout");
}

// A tall screen has less to scroll, or nothing.
void ScrollAtMost(const Node& viewport, float distance) {
    // With content 900 high in a viewport of 800, the room is 100, so a distance of 250 stops at
    // 100. Content shorter than the viewport gives 0 instead of a negative offset.
    const float room = std::max(0.0F, viewport.GetNumber("contentHeight") - viewport.Size().y);
    viewport.Set("contentY", std::min(distance, room));
}

}  // namespace

void UiManager::BindStoreEntries() {
    for (const StoreEntry& entry : HeaderEntries(*this)) {
        entry.button.OnTap([this, section = entry.section] { InAppPerchesPanelOnOff(true, section); });
    }
    storeButton.OnTap([this] { OpenInAppByMenuButton(); });
}

void UiManager::EnableStoreEntries() const {
    for (const StoreEntry& entry : HeaderEntries(*this)) entry.button.SetInteractable(true);
    storeButton.SetInteractable(true);
}

void UiManager::InAppPerchesPanelOnOff(bool flag, std::string_view openName) {
    SoundsManager::UIButtonClickSound();
    // Closing is settled before the connection check, so a player who has gone offline can still
    // leave the store.
    if (!flag) return OpenShopScreen(pnlInApp, false);
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;

    OpenShopScreen(pnlInApp, true);
    OnTap(pnlInApp, {"BG/IMG_Header/OBJ_SafeParent/Parent/Close_Button"},
          [this] { InAppPerchesPanelOnOff(false, ""); });
    const Node viewport = pnlInApp.Child(kViewport);
    const Node restore = viewport.Child("Content/Restore_Button");
    restore.SetActive(Device::instance->platform == Platform::iphone);
    restore.OnTap(WithClick([] { IAPManager::instance->RestorePurchases(); }));

    // Must come before the scroll, whose limit is read from the content height that this brings up
    // to date.
    LayOut(viewport.Child("Content"));
    // A scroll left over from an earlier opening would go on writing the position and undo the
    // jump to the top.
    storeScroll.StopAll();
    viewport.Parent().ScrollToTop();
    if (openName == ConstanKeys::diamond) {
        // The limit is worked out again at each step, so the list follows the tween until it
        // reaches its end and then rests there.
        storeScroll.TweenValue(0, kDiamondScroll, kScrollTime,
                               [viewport](float distance) { ScrollAtMost(viewport, distance); });
    }
}

void UiManager::OfferStore(std::string_view currency) {
    InAppPerchesPanelOnOff(true, currency);
    // Any currency other than coin gets the diamond text.
    const bool coins = currency == ConstanKeys::coin;
    ShowCoustomToastMsg(Localized(coins ? "STR_MSG_InsufficientCoin" : "STR_MSG_InsufficientDiamond"),
                        kShortOfMoneyToastTime);
}

void UiManager::DrowCoinPanelPerchesPanel(int productCount, const InAppData::Store& storeData,
                                          int total) const {
    AddTile(pnlInApp.Child(kViewport).Child("Content/PNL_Main_Coin"), coinSprite, productCount, storeData,
            total);
}

void UiManager::DrowDaimondPanelPerchesPanel(int productCount, const InAppData::Store& storeData,
                                             int total) const {
    AddTile(pnlInApp.Child(kViewport).Child("Content/PNL_Main_Diamond"), diamondSprite, productCount,
            storeData, total);
}

}  // namespace tavolux

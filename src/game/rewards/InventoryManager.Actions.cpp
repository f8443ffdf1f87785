/*
 * Decides which control a dice skin shows, draws it on the skin's tile and in the preview, and
 * turns taps into requests. ControlFor maps a row to one control, and ShowState applies it
 * wherever the skin is on show. A tap disables its button and sends a request or starts a video;
 * UpdateDataOnDiceObject or UseDice then stores the answer and redraws, and EndRequest gives the
 * buttons back. Drawing reads only the rows and the user's data, so these have to change before
 * the redraw.
 */
#include "game/rewards/InventoryManager.h"

#include <algorithm>
#include <array>

#include "game/account/APIManager.h"
#include "game/rewards/AdmobManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

using ProductData = InventoryManager::ProductData;

constexpr double kLoadingTurnTime = 1;
constexpr std::string_view kCard = "BTN_Inventory_Product";
constexpr std::string_view kLoadingCircle = "IMG_Lock/IMG_LodingCircle";

// A skin shows one of these at a time.
constexpr std::string_view kBuy = "BTN_Purches";
constexpr std::string_view kWatch = "BTN_WatchAd";
constexpr std::string_view kLocked = "BTN_Locked";
constexpr std::string_view kClaim = "BTN_Equip";
constexpr std::string_view kUse = "BTN_Use";
constexpr std::string_view kInUse = "TXT_Parent_Equip";
constexpr std::string_view kLevel = "TXT_Level";
// ShowControls hides by walking this list, so a control left out of it would stay visible beside
// the chosen one.
constexpr std::array kControls = {kBuy, kWatch, kLocked, kClaim, kUse, kInUse, kLevel};

struct Currency {
    std::string_view eType;
    std::string_view storeSection;
    std::string_view icon;
    std::string_view logLabel;
    Balance UserData::Data::*balance;
};

constexpr auto kCurrencies = std::to_array<Currency>({
    {ConstanKeys::inventoryCoin, ConstanKeys::coin, "items/coin.svg", "Inventory Coin Use",
     &UserData::Data::nToken},
    {ConstanKeys::inventoryDiamond, ConstanKeys::diamond, "items/diamond.svg", "Inventory Daimond Use",
     &UserData::Data::nDiamond},
});

// Null for a skin that money cannot buy.
const Currency* CurrencyOf(const ProductData& skin) {
    const auto* currency = std::ranges::find(kCurrencies, skin.eType, &Currency::eType);
    return currency != kCurrencies.end() ? currency : nullptr;
}

bool IsInUse(const ProductData& skin) {
    // A user with no dice id uses the built-in dice.
    const std::string_view id = CurrentUser().oInverntory.iDiceInventoryId;
    return skin._id == (id.empty() ? InventoryManager::kBuiltInDice : id);
}

// The order of the tests is the rule: a lock beats ownership, ownership beats progress, and
// progress beats the way of earning. A video skin with nEquipAmount 5 gives kWatch at 3 collected
// and kClaim at 5; once bEquipped is set it gives kUse or kInUse. The built-in dice count as
// unlocked and owned whatever their row says.
std::string_view ControlFor(const ProductData& skin) {
    const bool builtIn = skin._id == InventoryManager::kBuiltInDice;
    if (skin.bLocked && !builtIn) return kLocked;
    if (skin.bEquipped || builtIn) return IsInUse(skin) ? kInUse : kUse;
    if (skin.nAmountCollected >= skin.nEquipAmount) return kClaim;
    if (skin.eType == ConstanKeys::inventoryAds) return kWatch;
    if (skin.eType == ConstanKeys::inventoryLevel) return kLevel;
    return CurrencyOf(skin) != nullptr ? kBuy : "";
}

void ShowControls(const Node& controls, const ProductData& skin) {
    const std::string_view shown = ControlFor(skin);
    for (const auto name : kControls) controls.Child(name).SetActive(name == shown);
    if (shown == kBuy) {
        controls.Child(kBuy).Child("IMG_Icon").SetImage(CurrencyOf(skin)->icon);
        controls.Child(kBuy)
            .Child("TXT_Inventory_Purches_Btn")
            .SetText(UiManager::FormatPriceValue(skin.nEquipAmount));
    } else if (shown == kLevel) {
        controls.Child(kLevel).SetText(Localized("STR_Inventory_Level") + " " +
                                       std::to_string(skin.nEquipAmount));
    }
}

void ShowBar(const Node& fillBase, const ProductData& skin, bool shown) {
    fillBase.SetActive(shown);
    if (!shown) return;
    // The casts keep 3 of 5 at 0.6, where integer division would give 0, and the max avoids a
    // division by zero when nEquipAmount is 0.
    const float share =
        static_cast<float>(skin.nAmountCollected) / static_cast<float>(std::max(1, skin.nEquipAmount));
    fillBase.Child("IMG_FillBar").SetFill(share);
    fillBase.Child("TXT_Point")
        .SetText(std::to_string(skin.nAmountCollected) + "/" + std::to_string(skin.nEquipAmount));
}

void FreeButtons(const Node& controls) {
    for (const auto name : {kBuy, kWatch, kClaim, kUse}) controls.Child(name).SetInteractable(true);
}

}  // namespace

std::string InventoryManager::TitleOf(const ProductData& skin) {
    return skin._id == kBuiltInDice ? Localized("STR_Inventory_Default_Dice") : skin.sTitle;
}

// The buy button gets no action here: on a tile it opens the preview and in the preview it spends
// money, so the callers bind it. The handlers hold the id and not the row, since a new catalogue
// replaces the rows.
void InventoryManager::BindActions(const Node& controls, const std::string& id) {
    // The preview's box is reused from skin to skin, so its buttons may still be disabled by a
    // request for the one shown before.
    FreeButtons(controls);
    const Node watch = controls.Child(kWatch);
    const Node claim = controls.Child(kClaim);
    const Node use = controls.Child(kUse);
    watch.OnTap(WithClick([id, watch] { WatchAdsButton(id, watch); }));
    claim.OnTap(WithClick([id, claim] { ProductEquip("Inventory Product Equip", id, claim); }));
    use.OnTap(WithClick([this, id, use] { UseProductApiCall(id, use); }));
}

void InventoryManager::ShowState(const ProductData& skin, TileBar bar) const {
    const std::string_view control = ControlFor(skin);
    if (const Node tile = TileOf(skin._id); tile.IsAlive()) {
        const Node card = tile.Child(kCard);
        ShowControls(card, skin);
        // The answer that brings the videos to their count leaves the bar full beside the claim, until the
        // skin is owned; a tile drawn anew shows none.
        const bool counted = control == kClaim && skin.eType == ConstanKeys::inventoryAds;
        if (bar != TileBar::kept) {
            ShowBar(card.Child("Rimg_Fillbase_Parent/IMG_FillBase"), skin,
                    control == kWatch || (bar == TileBar::answered && counted));
        }
        card.Child("IMG_TitleBox/TMP_Product_Name").SetText(TitleOf(skin));
        tile.Set("inUse", control == kInUse);
        tile.Set("locked", control == kLocked);
    }
    if (skin._id == previewedId) {
        const Node box = pnlPreviewProduct.Child("BG");
        ShowControls(box, skin);
        ShowBar(box.Child("FillBase_Msg_Parent/IMG_FillBase"), skin, control == kWatch);
        // Has to follow ShowControls, which has just shown the lock: in the preview a locked skin
        // gets a close button in its place.
        box.Child(kLocked).Hide();
        box.Child("BTN_Close").SetActive(control == kLocked);
    }
}

void InventoryManager::ProductPurchhes(const ProductData& skin, const Node& button) {
    // The buy button shows only for a skin that has a currency, hence no null test. An exact
    // balance is enough: 200 buys a skin at 200, while 199 opens the store at that currency's
    // section.
    const Currency& currency = *CurrencyOf(skin);
    if (CurrentUser().*currency.balance < skin.nEquipAmount)
        return UiManager::instance->OfferStore(currency.storeSection);
    ProductEquip(currency.logLabel, skin._id, button);
}

void InventoryManager::ProductEquip(std::string_view label, std::string_view id, const Node& button) {
    // Stays disabled until EndRequest or a new binding of the buttons, so a second tap cannot send
    // the request twice.
    button.SetInteractable(false);
    APIManager::instance->InventoryProductEquipApi(label, id);
}

void InventoryManager::WatchAdsButton(const std::string& id, const Node& button) {
    button.SetInteractable(false);
    AdmobManager::instance->ShowRewardVideoForInventory(id, button);
}

void InventoryManager::UseProductApiCall(std::string_view id, const Node& button) {
    button.SetInteractable(false);
    // With the preview closed the tap came from the tile, so the wheel turns there.
    if (!pnlPreviewProduct.IsShown()) {
        const Node circle = TileOf(id).Child(kLoadingCircle);
        circle.Show();
        Spin(circle, kLoadingTurnTime);
    }
    APIManager::instance->InventoryProductUseApi("Inventory Product Use", id);
}

void InventoryManager::UpdateDataOnDiceObject(std::string_view id, int collected, bool owned,
                                              bool congratulate, std::string_view message) {
    const auto skin = std::ranges::find(InventoryData.dices, id, &ProductData::_id);
    if (skin == InventoryData.dices.end()) return;

    const Currency* currency = CurrencyOf(*skin);
    // For a level skin the answer's count is ignored and the row keeps the catalogue's value.
    if (currency != nullptr || skin->eType == ConstanKeys::inventoryAds) skin->nAmountCollected = collected;
    // A second answer about the same purchase must not charge for it again.
    if (currency != nullptr && !skin->bEquipped) {
        // Here collected is the price paid: 500 held and 200 collected leave 300. The charge has
        // to come before bEquipped is set below, because that flag tells a repeated answer from
        // the first.
        CurrentUser().*currency->balance -= collected;
        UiManager::instance->SetHeaderData();
    }
    // Ownership is only added here: an answer with owned false takes no skin away.
    skin->bEquipped = skin->bEquipped || owned;
    ShowState(*skin, TileBar::answered);
    if (skin->bEquipped && congratulate) CongratsPanelTrueFalse(true, skin->sTitle, message);
}

void InventoryManager::UseDice(std::string_view id) {
    CurrentUser().oInverntory.iDiceInventoryId = Id(id);
    // All the skins are redrawn, because the one used before has to lose its mark as this one
    // gains it.
    SelectDeselectDice();
}

void InventoryManager::EndRequest(std::string_view id) const {
    if (const Node tile = TileOf(id); tile.IsAlive()) {
        FreeButtons(tile.Child(kCard));
        CancelTweens(tile.Child(kLoadingCircle));
        tile.Child(kLoadingCircle).Hide();
    }
    // The preview may have moved on to another skin while the answer was on its way, and that
    // skin's buttons are left alone.
    if (pnlPreviewProduct.IsShown() && id == previewedId) FreeButtons(pnlPreviewProduct.Child("BG"));
}

}  // namespace tavolux

/*
 * Keeps the catalogue of dice skins and drives the inventory screen, the preview and the
 * congratulation panel. The catalogue may come before or after the screen is opened: SetCatalogue
 * draws the tiles at once if the screen is up, and otherwise InventoryOpen draws them at the next
 * opening. A tile is spawned under its skin's id, and TileOf finds it by that name. A tap on a
 * tile leads to the preview, where previewedId tells ShowState which skin the box belongs to.
 */
#include "game/rewards/InventoryManager.h"

#include <algorithm>
#include <array>

#include "game/account/ConstanKeys.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

constexpr double kWaitingTurnTime = 1.5;
constexpr std::string_view kWaiting = "BG/IMG_Bcak_Progress";
constexpr std::string_view kPages = "BG/PNL_Inner/BG";

struct Tab {
    std::string_view button;
    std::string_view page;
};

constexpr Tab kDiceTab = {"Button_Parent/BTN_Dice", "SCR_Dice"};
constexpr std::array kTabs = {kDiceTab, Tab{"Button_Parent/BTN_Frame", "SCR_Frame"},
                              Tab{"Button_Parent/BTN_Token", "SCR_Token"}};

// The square die, then the round one.
constexpr std::array<std::string_view, 2> kModels = {"BG/ING_Inner/OBJ_Dice_Square",
                                                     "BG/ING_Inner/OBJ_Dice_Round"};

}  // namespace

InventoryManager::InventoryManager() {
    // Reads UiManager::instance, so that manager has to exist before this one is built.
    UiManager::instance->mainMenuScreen.Child("Inventory_Button").OnTap([this] { InventoryOpen(); });
}

void InventoryManager::SetCatalogue(tavolux::InventoryData::ResInventory catalogue) {
    InventoryData = std::move(catalogue);
    // An empty list leaves the tiles already drawn, and the waiting wheel, as they are.
    if (InventoryData.dices.empty()) return;

    // DrowInventoryProducts passes over a skin that has a tile, so old tiles left standing would
    // keep their old pictures and titles.
    DestroyProduct();
    DicesCounter = 0;
    LoadAllDicesTexture();
    if (pnlInventory.IsShown()) DrowInventoryProducts();
}

void InventoryManager::ForgetCatalogue() {
    InventoryData = {};
    DestroyProduct();
    CongratsPanelTrueFalse(false);
    ClosePreview();
    UiManager::instance->OpenShopScreen(pnlInventory, false);
}

// The result points into InventoryData.dices and goes stale when SetCatalogue or ForgetCatalogue
// replaces the rows.
const InventoryManager::ProductData* InventoryManager::FindDice(std::string_view id) const {
    const auto skin = std::ranges::find(InventoryData.dices, id, &ProductData::_id);
    return skin != InventoryData.dices.end() ? &*skin : nullptr;
}

const InventoryManager::ProductData* InventoryManager::DiceSkin(std::string_view id) const {
    return id == kBuiltInDice ? nullptr : FindDice(id);
}

const InventoryManager::ProductData* InventoryManager::OfflineDiceSkin(std::string_view id) const {
    return id.empty() ? nullptr : FindDice(id);
}

// One at a time, into the cache, so that no match has to wait for a rival's dice.
void InventoryManager::LoadAllDicesTexture() {
    // The rows may have been dropped while an image was loading, so the test is for at least the
    // size and not for equality: a counter of 4 against 0 rows ends the chain here.
    if (DicesCounter >= InventoryData.dices.size()) {
        DicesCounter = 0;
        return;
    }
    ImageDownloader::Load(dummyImagge, InventoryData.dices[DicesCounter].s3dImageUrl,
                          {.onEnd = Guarded([this] {
                               ++DicesCounter;
                               LoadAllDicesTexture();
                           })});
}

void InventoryManager::InventoryOpen() {
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;

    const Node pages = pnlInventory.Child(kPages);
    // Set only here, and needed before a tile can be drawn or found.
    diceList = pages.Child(kDiceTab.page).Child("Viewport/Content");
    for (const Tab& tab : kTabs) {
        pages.Child(tab.button).OnTap([this, tab] {
            tab.button == kDiceTab.button ? DicePanelOpen() : OpenTab(tab.button);
        });
    }
    pnlInventory.Child("BG/IMG_Header/OBJ_SafeParent/Parent/Close_Button").OnTap([this] {
        InventoryClose();
    });
    UiManager::instance->OpenShopScreen(pnlInventory, true);

    if (InventoryData.dices.empty()) {
        pages.Child(kDiceTab.button).SetInteractable(false);
        pnlInventory.Child(kWaiting).Show();
        Spin(pnlInventory.Child(kWaiting).Child("IMG_Progress"), kWaitingTurnTime);
    } else if (diceList.Children().empty()) {
        // The catalogue came while the screen was closed. Tiles left from an earlier opening are
        // kept, and DicePanelOpen below brings their state up to date.
        DrowInventoryProducts();
    }
    DicePanelOpen();
}

void InventoryManager::InventoryClose() {
    SoundsManager::UIButtonClickSound();
    // The wheel may still be turning if no catalogue has come; InventoryOpen starts it again in
    // that case.
    CancelTweens(pnlInventory.Child(kWaiting).Child("IMG_Progress"));
    UiManager::instance->OpenShopScreen(pnlInventory, false);
}

void InventoryManager::OpenTab(std::string_view button) {
    SoundsManager::UIButtonClickSound();
    const Node pages = pnlInventory.Child(kPages);
    for (const Tab& tab : kTabs) {
        pages.Child(tab.button).SetOn(tab.button == button);
        pages.Child(tab.page).SetActive(tab.button == button);
    }
}

void InventoryManager::DicePanelOpen() {
    OpenTab(kDiceTab.button);
    SelectDeselectDice();
    pnlInventory.Child(kPages).Child(kDiceTab.page).ScrollToTop();
}

void InventoryManager::DrowInventoryProducts() {
    for (const ProductData& skin : InventoryData.dices) {
        // This also keeps a repeated id from getting a second tile, which TileOf would never
        // return.
        if (TileOf(skin._id).IsAlive()) continue;

        const Node card =
            diceList.Spawn("InventoryProductController", skin._id).Child("BTN_Inventory_Product");
        ImageDownloader::Load(card.Child("Rimg_Fillbase_Parent/RIMG_Product"),
                              skin._id == kBuiltInDice ? "" : skin.s2dImageUrl);
        BindActions(card, skin._id);
        // Money is only ever spent from the preview.
        OnTap(card, {"Rimg_Fillbase_Parent/RIMG_Product", "BTN_Purches"},
              [this, id = skin._id, title = skin.sTitle] { OpenInventoryProductShowPanel(true, id, title); });
        // Comes after the spawn, because ShowState looks the tile up by its name.
        ShowState(skin, TileBar::drawn);
    }
    CancelTweens(pnlInventory.Child(kWaiting).Child("IMG_Progress"));
    pnlInventory.Child(kWaiting).Hide();
    pnlInventory.Child(kPages).Child(kDiceTab.button).SetInteractable(true);
}

void InventoryManager::SelectDeselectDice() {
    // FindDice returns the first row with the id, the same one that UpdateDataOnDiceObject
    // changes, so a repeated id still shows the state last stored.
    for (const ProductData& skin : InventoryData.dices) ShowState(*FindDice(skin._id), TileBar::kept);
}

Node InventoryManager::TileOf(std::string_view id) const {
    const auto tiles = diceList.Children();
    const auto tile = std::ranges::find(tiles, id, &Node::Name);
    return tile != tiles.end() ? *tile : Node();
}

void InventoryManager::OpenInventoryProductShowPanel(bool flag, std::string_view id, std::string_view title) {
    SoundsManager::UIButtonClickSound();
    if (!flag) return ClosePreview();
    const ProductData* skin = FindDice(id);
    if (skin == nullptr) return;

    // Index 0 is the square die and 1 the round one, in kModels and rotators alike; a type other
    // than diceSquare counts as round.
    const std::size_t shape = skin->eModelType == ConstanKeys::diceSquare ? 0 : 1;
    const Node model = pnlPreviewProduct.Child(kModels[shape]);
    for (const auto path : kModels) pnlPreviewProduct.Child(path).Hide();
    model.Show();
    ImageDownloader::Load(model, id == kBuiltInDice ? "" : skin->s3dImageUrl);

    // Has to be set before ShowState below, which fills the box only for the skin named here.
    previewedId = id;
    const Node box = pnlPreviewProduct.Child("BG");
    box.Child("Tital/TMP_Heading_Preview").SetText(title);
    box.Child("FillBase_Msg_Parent/TMP_ShowInventoryProductMsg").SetText(skin->sMessage);
    OnTap(pnlPreviewProduct, {"EmptyBack_Button", "BG/BTN_CrossClose", "BG/BTN_Close"},
          [this] { OpenInventoryProductShowPanel(false, ""); });
    BindActions(box, previewedId);
    const Node buy = box.Child("BTN_Purches");
    buy.SetInteractable(true);
    // The row is copied, so the button does not depend on a catalogue that may be replaced while
    // the preview is open. The price it checks is therefore the one at this opening.
    buy.OnTap(WithClick([skin = *skin, buy] { ProductPurchhes(skin, buy); }));
    ShowState(*skin, TileBar::kept);

    pnlPreviewProduct.Show();
    StackManager::instance->Push(pnlPreviewProduct);
    // A die starts once, when it is first shown; every opening after that only resets it.
    RotatorDiceObject& rotator = rotators[shape] ? *rotators[shape] : rotators[shape].emplace(model);
    // The touch handler below can keep this reference, since each entry of rotators is filled once
    // and then stays in place.
    rotator.ResetDicePostion3d();
    // Only the die on show hears a touch end, and a closed panel hears none.
    pnlPreviewProduct.Child("PointerWatch").On("released", [&rotator] { rotator.OnPointerUp(); });
}

void InventoryManager::ClosePreview() {
    // Without this, later answers about the skin would still be drawn into the hidden box.
    previewedId.clear();
    pnlPreviewProduct.Hide();
    StackManager::instance->Pop(pnlPreviewProduct);
}

void InventoryManager::CongratsPanelTrueFalse(bool flag, std::string_view name,
                                              std::string_view message) const {
    pnlCongrts.SetActive(flag);
    if (!flag) return;

    // The name comes first, then a space and the message: "Ruby" and "is yours" give "Ruby is
    // yours".
    pnlCongrts.Child("BG/TMP_Congratulation").SetText(std::string(name).append(" ").append(message));
    OnTap(pnlCongrts, {"BG/BTN_Close", "BG/BTN_Okay"}, [this] { CongratsPanelTrueFalse(false); });
}

}  // namespace tavolux

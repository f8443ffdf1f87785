#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "game/account/ClassModel.h"
#include "game/rewards/RotatorDiceObject.h"

namespace tavolux {

// The catalogue of dice skins, and the screens on which the player unlocks them and picks one.
class InventoryManager : public Manager<InventoryManager> {
public:
    using ProductData = tavolux::InventoryData::ProductData;

    // The plain dice, which everybody has.
    static constexpr std::string_view kBuiltInDice = "1_DICE";

    InventoryManager();

    // --- Catalogue ---
    void SetCatalogue(tavolux::InventoryData::ResInventory catalogue);
    // Also closes the screens.
    void ForgetCatalogue();
    // Null for a skin that the catalogue lacks.
    const ProductData* FindDice(std::string_view id) const;
    // What dresses dice of that id online and on the lucky die: null, the plain dice, for the built-in one
    // whatever its row says.
    const ProductData* DiceSkin(std::string_view id) const;
    // What dresses every seat's dice offline: the built-in skin too wears its own row; null, the plain dice,
    // for no id.
    const ProductData* OfflineDiceSkin(std::string_view id) const;

    tavolux::InventoryData::ResInventory InventoryData;

    // --- Screen ---
    void InventoryOpen();
    void InventoryClose();

    const Node pnlInventory = Scene::Find("PNL_Inventory");

    // --- Preview ---
    void OpenInventoryProductShowPanel(bool flag, std::string_view id, std::string_view title = {});
    void CongratsPanelTrueFalse(bool flag, std::string_view name = {}, std::string_view message = {}) const;

    const Node pnlPreviewProduct = Scene::Find("PNL_ShowInventoryProduct");
    const Node pnlCongrts = Scene::Find("PNL_InventoryCongratulation");

    // --- The server's answers ---
    void UpdateDataOnDiceObject(std::string_view id, int collected, bool owned, bool congratulate,
                                std::string_view message);
    void UseDice(std::string_view id);
    // Whatever the answer was: the skin's buttons take taps again and its wheel stops.
    void EndRequest(std::string_view id) const;

private:
    // --- Catalogue ---
    void LoadAllDicesTexture();

    const Node dummyImagge = Scene::Find("IMG_DicePreload");
    std::size_t DicesCounter = 0;

    // --- Screen ---
    // Nothing is drawn into the frame and token tabs.
    void OpenTab(std::string_view button);
    void DicePanelOpen();
    void DestroyProduct() const { diceList.DestroyChildren(); }
    void DrowInventoryProducts();
    void SelectDeselectDice();
    Node TileOf(std::string_view id) const;

    // Empty until the screen is first opened.
    Node diceList;

    // --- Preview ---
    void ClosePreview();

    std::string previewedId;
    // Each of the two preview dice gets its own at its first showing, and keeps it.
    std::array<std::optional<RotatorDiceObject>, 2> rotators;

    // --- Actions. A tile's card and the preview's box name their buttons alike. ---
    static std::string TitleOf(const ProductData& skin);
    void BindActions(const Node& controls, const std::string& id);
    // How a tile's bar of videos watched is set: as a new tile shows it, as the server's answer about the
    // skin leaves it, or not at all.
    enum class TileBar { drawn, answered, kept };
    // Brings the skin's tile, and the preview if it shows that skin, up to date.
    void ShowState(const ProductData& skin, TileBar bar) const;
    static void ProductPurchhes(const ProductData& skin, const Node& button);
    static void ProductEquip(std::string_view label, std::string_view id, const Node& button);
    static void WatchAdsButton(const std::string& id, const Node& button);
    void UseProductApiCall(std::string_view id, const Node& button);
};

}  // namespace tavolux

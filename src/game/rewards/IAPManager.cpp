/*
 * Sells the server's list of packs through the platform store and sees that each payment is
 * credited to the account that made it. Once the store is ready, its prices are copied into the
 * rows and the packs are drawn. BuyProductID records what was tapped and by whom; ProcessPurchase
 * queues the payment, binds it to a buyer and posts it to the server. A purchase stays in
 * pendingPurchases until CompletePurchase confirms it with the store, so PostPendingPurchases can
 * send it again.
 */
#include "game/rewards/IAPManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/Lists.h"
#include "game/account/APIManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"
#include "platform/Json.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

using Row = InAppData::Store;

// The account that bought each unfinished purchase, by receipt: no other account may be credited with it.
constexpr std::string_view kBuyersKey = "purchase_buyers";
constexpr std::string_view kCallerTag = "IAPManager";

std::string BuyerOf(const Purchase& purchase) {
    return Json::Parse(PreferenceStore::GetString(kBuyersKey))[purchase.receipt].Text();
}

// A purchase without a recorded buyer does not count as waiting for another account.
bool WaitsForAnotherAccount(const Purchase& purchase) {
    const std::string buyer = BuyerOf(purchase);
    return !buyer.empty() && buyer != CurrentUser()._id;
}

// An empty buyer forgets the purchase's.
void SetBuyer(const Purchase& purchase, std::string_view buyer) {
    // Rebuilds the whole record without this receipt and then adds it back with its new buyer, so
    // a receipt never appears twice and other purchases keep theirs.
    const Json buyers = Json::Parse(PreferenceStore::GetString(kBuyersKey));
    std::vector<std::pair<std::string, Json>> kept;
    for (const std::string& receipt : buyers.Keys()) {
        if (receipt != purchase.receipt) kept.emplace_back(receipt, buyers[receipt]);
    }
    if (!buyer.empty()) kept.emplace_back(purchase.receipt, buyer);
    PreferenceStore::SetString(kBuyersKey, Json::Object(kept).Dump());
}

std::vector<Row>& Rows() {
    return APIManager::instance->InAppDataList.data;
}

// The first one, should the server repeat an id.
template <class Field>
const Row* FindRow(Field Row::*field, std::string_view id) {
    // The result points into the shared list, so it must not be kept across a change of that list.
    const auto row = std::ranges::find(Rows(), id, field);
    return row == Rows().end() ? nullptr : &*row;
}

// Null covers both an unknown id and a product the store lists but will not sell now. The pointer
// is valid only as long as the given list.
const Product* FindAvailable(const std::vector<Product>& products, std::string_view id) {
    const auto product = std::ranges::find(products, id, &Product::id);
    return product != products.end() && product->availableToPurchase ? &*product : nullptr;
}

std::vector<Row> PacksOnSale(const std::vector<Product>& products, std::string_view type) {
    std::vector<Row> packs;
    for (const Row& row : Rows()) {
        // Compares addresses to drop repeats: of two rows with the same sName, FindRow returns the
        // first, so the second fails the test. The loop must take rows by reference, since a copy
        // would never match. Packs with an amount of zero or less are dropped too.
        const bool sound = FindRow(&Row::sName, row.sName) == &row && PackAmount(row.sDisplayValue) > 0;
        if (sound && row.eType == type && FindAvailable(products, row.sName)) packs.push_back(row);
    }
    return packs;
}

}  // namespace

std::int64_t PackAmount(std::string_view sDisplayValue) {
    return Json(sDisplayValue).Long();
}

void IAPManager::InitializedIap() {
    if (!IsInitialized()) InitializePurchasing();
}

void IAPManager::InitializePurchasing() {
    std::vector<std::string> productIds;
    for (const Row& row : Rows()) {
        // Several rows may name the same product, which is registered with the store once.
        if (!Contains(productIds, row.sName)) productIds.push_back(row.sName);
    }
    Log("Store => registering ", productIds.size(), " products");
    PurchaseService::instance->Initialize(productIds, *this);
}

void IAPManager::OnInitialized(StoreController& controller, StoreExtensions& extensions) {
    Log("Store => ready");
    m_StoreController = &controller;
    m_StoreExtensionProvider = &extensions;
    for (Row& row : Rows()) {
        if (const Product* product = FindAvailable(controller.Products(), row.sName)) {
            // The store's localized price replaces the server's. This must precede the drawing
            // below, which works on copies of the rows. Rows the store cannot sell keep their
            // price and are not drawn.
            row.nPrice = product->localizedPrice;
        }
    }
    SetPurchesDataInPanel(controller.Products());
}

void IAPManager::OnInitializeFailed(std::string_view reason, std::string_view message) {
    Log("Store => not initialised, ", reason, ": ", message);
}

void IAPManager::SetPurchesDataInPanel(const std::vector<Product>& products) {
    const UiManager& ui = *UiManager::instance;
    for (const auto& [type, draw] :
         {std::pair{ConstanKeys::coin, &UiManager::DrowCoinPanelPerchesPanel},
          std::pair{ConstanKeys::diamond, &UiManager::DrowDaimondPanelPerchesPanel}}) {
        // Collected before drawing because each draw call needs the final number of packs as well
        // as its own index.
        const auto packs = PacksOnSale(products, type);
        int index = 0;
        for (const Row& pack : packs) (ui.*draw)(index++, pack, static_cast<int>(packs.size()));
    }
    ui.EnableStoreEntries();
}

void IAPManager::BuyProductID(std::string_view productId, std::string_view storeId) {
    ShowBusy();
    const Product* product =
        IsInitialized() ? FindAvailable(m_StoreController->Products(), productId) : nullptr;
    Log("Store => ", product ? "buying " : "cannot sell ", productId);
    if (!product) return HideBusy();

    // Everything ProcessPurchase compares against is set before the store is asked, so an answer
    // finds it in place. The buyer is caught now because another account may be signed in by the
    // time the payment arrives.
    currentPurchaseProductId = productId;
    iStoreId = storeId;
    buyerId = CurrentUser()._id;
    isPurchaseInFlight = true;
    m_StoreController->InitiatePurchase(*product);
}

void IAPManager::ProcessPurchase(const Purchase& purchase) {
    Log("Store => paid for ", purchase.productId);
    // A store gives back, in place of a new sale, a pack that has been paid for and not handed over.
    const bool answersTheTap = isPurchaseInFlight && purchase.productId == currentPurchaseProductId;
    if (answersTheTap) isPurchaseInFlight = false;
    // A purchase delivered again is queued once but still posted again, which gives an uncredited
    // one another chance.
    if (!Contains(pendingPurchases, purchase)) pendingPurchases.push_back(purchase);
    if (BuyerOf(purchase).empty()) {
        // One kept by an older version has no buyer: the account signed in when it comes back is the
        // likeliest, and it is bound to that one from then on.
        const bool boughtNow = purchase.productId == currentPurchaseProductId && !buyerId.empty();
        // With nobody signed in and no buyer from a tap, the id is empty and nothing is recorded.
        // Post then holds the purchase back, and a later delivery can still bind it.
        SetBuyer(purchase, boughtNow ? buyerId : CurrentUser()._id);
    }
    Post(purchase);
    if (answersTheTap && WaitsForAnotherAccount(purchase)) {
        ShowError(Localized("STR_MSG_Pack_Waits_For_Its_Buyer"), kCallerTag);
    }
    if (!CurrentUser()._id.empty()) UiManager::instance->SetHeaderData();
}

void IAPManager::OnPurchaseFailed(std::string_view productId, std::string_view reason) {
    Log("Store => no purchase of ", productId, ", ", reason);
    // Otherwise a later delivery of the same product would be taken for the answer to this tap.
    isPurchaseInFlight = false;
    HideBusy();
}

const Row* IAPManager::RowOf(const Purchase& purchase) const {
    // For the product last tapped, the row is found by the id of the very row chosen, since
    // several rows can share a product. Other purchases carry only the product id, so the first
    // matching row is used.
    return purchase.productId == currentPurchaseProductId ? FindRow(&Row::_id, iStoreId)
                                                          : FindRow(&Row::sName, purchase.productId);
}

void IAPManager::Post(const Purchase& purchase) const {
    PreferenceStore::SetString(ConstanKeys::PREF_PURCHASED_PRODUCT_RECEIPT, purchase.receipt);
    const Row* row = RowOf(purchase);
    const std::string buyer = BuyerOf(purchase);
    // Crediting needs a known row, a receipt and a buyer who is the account signed in now. If one
    // is missing, the purchase stays pending and the busy sign is removed, as no server answer
    // will follow.
    if (!row || purchase.receipt.empty() || buyer.empty() || buyer != CurrentUser()._id) {
        Log("Store => ", purchase.productId, " cannot be credited now");
        return HideBusy();
    }
    APIManager::instance->InAppStorePurchaseProductApi(row->_id, row->sDisplayValue, row->eType);
}

void IAPManager::PostPendingPurchases() const {
    // Purchases bound to another account are passed over by Post and stay queued for their buyer.
    for (const Purchase& purchase : pendingPurchases) Post(purchase);
}

void IAPManager::CompletePurchase(std::string_view receipt) {
    const auto purchase = std::ranges::find(pendingPurchases, receipt, &Purchase::receipt);
    // An unknown or already completed receipt is ignored, so a repeated answer does not confirm a
    // purchase twice.
    if (purchase == pendingPurchases.end()) return;
    Log("Store => credited ", purchase->productId);
    // Confirmed only now that the purchase is credited, because the store stops giving back a
    // confirmed one. The buyer's record is removed afterwards, and the entry last, since both
    // steps before still read it.
    m_StoreController->ConfirmPendingPurchase(receipt);
    SetBuyer(*purchase, "");
    pendingPurchases.erase(purchase);
}

void IAPManager::RestorePurchases() const {
    if (!IsInitialized()) return Log("Store => not ready to restore");
    if (Device::instance->platform != Platform::iphone) {
        Log("Store => nothing to restore on this platform");
        return HideBusy();
    }
    // The callback only logs the outcome; nothing is credited here.
    m_StoreExtensionProvider->RestoreTransactions(
        [](bool succeeded) { Log("Store => restore ", succeeded ? "done" : "failed"); });
}

}  // namespace tavolux

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Owner.h"
#include "game/account/ClassModel.h"
#include "platform/PurchaseService.h"

namespace tavolux {

// Sells the server's packs through the platform's store. Only the server credits a pack, and the purchase
// stays pending until it has; it is posted only while the account that bought it is signed in.
class IAPManager : public Manager<IAPManager>, private StoreListener {
public:
    // Once the server's list has arrived.
    void InitializedIap();
    void BuyProductID(std::string_view productId, std::string_view storeId);
    void RestorePurchases() const;
    // Sends again what the signed-in account has paid for in this run and not had credited yet.
    void PostPendingPurchases() const;
    // The server has credited this receipt.
    void CompletePurchase(std::string_view receipt);

private:
    void OnInitialized(StoreController& controller, StoreExtensions& extensions) override;
    void OnInitializeFailed(std::string_view reason, std::string_view message) override;
    void ProcessPurchase(const Purchase& purchase) override;
    void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;

    bool IsInitialized() const { return m_StoreController && m_StoreExtensionProvider; }
    void InitializePurchasing();
    static void SetPurchesDataInPanel(const std::vector<Product>& products);
    const InAppData::Store* RowOf(const Purchase& purchase) const;
    void Post(const Purchase& purchase) const;

    StoreController* m_StoreController = nullptr;
    StoreExtensions* m_StoreExtensionProvider = nullptr;
    // The purchase started last: its product, and the server's row for it.
    std::string currentPurchaseProductId;
    std::string iStoreId;
    // Who was signed in when it started.
    std::string buyerId;
    // From the start of a purchase to its outcome.
    bool isPurchaseInFlight = false;
    std::vector<Purchase> pendingPurchases;
};

// A pack's amount; zero for a text that is not a number.
std::int64_t PackAmount(std::string_view sDisplayValue);

}  // namespace tavolux

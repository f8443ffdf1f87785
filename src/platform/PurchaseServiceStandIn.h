#pragma once

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "platform/PurchaseService.h"

namespace tavolux {

// Takes its prices from the development server, asks for a confirmation instead of money, and keeps the
// unfinished purchases in the profile.
class PurchaseServiceStandIn : public PurchaseService,
                               private StoreController,
                               private StoreExtensions,
                               private Owner {
public:
    explicit PurchaseServiceStandIn(const std::string& server);

    void Initialize(const std::vector<std::string>& productIds, StoreListener& storeListener) override;

    static std::vector<Purchase> Unfinished();

    // For tests: the payment is refused after the player has confirmed it.
    bool declinesPayments = false;

private:
    const std::vector<Product>& Products() const override { return products; }
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(std::string_view receipt) override;
    void RestoreTransactions(std::function<void(bool succeeded)> onAnswer) override;

    void Pay(const std::string& productId);
    void DeliverUnfinished();

    const Node sheet = Scene::Find("Purchase_Sheet");
    std::string url;
    StoreListener* listener = nullptr;
    std::vector<Product> products;
};

}  // namespace tavolux

#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Singleton.h"

namespace tavolux {

struct Product {
    std::string id;
    std::string localizedPrice;
    bool availableToPurchase = false;
};

struct Purchase {
    std::string productId;
    // Proof of payment, and so never logged.
    std::string receipt;

    friend bool operator==(const Purchase&, const Purchase&) = default;
};

class StoreController {
public:
    virtual ~StoreController() = default;

    // One for each registered id.
    virtual const std::vector<Product>& Products() const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    // Finishes a purchase: it is not delivered again.
    virtual void ConfirmPendingPurchase(std::string_view receipt) = 0;
};

// What only Apple's store offers.
class StoreExtensions {
public:
    virtual ~StoreExtensions() = default;

    virtual void RestoreTransactions(std::function<void(bool succeeded)> onAnswer) = 0;
};

// Called on the main thread, and never inside a call to the service.
class StoreListener {
public:
    virtual ~StoreListener() = default;

    virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
    virtual void OnInitializeFailed(std::string_view reason, std::string_view message) = 0;
    // The purchase is pending until it is confirmed, and is delivered again after every initialisation.
    virtual void ProcessPurchase(const Purchase& purchase) = 0;
    virtual void OnPurchaseFailed(std::string_view productId, std::string_view reason) = 0;
};

// The platform's store, for consumable products.
class PurchaseService : public Singleton<PurchaseService> {
public:
    virtual ~PurchaseService() = default;

    virtual void Initialize(const std::vector<std::string>& productIds, StoreListener& storeListener) = 0;
};

}  // namespace tavolux

/*
 * Plays a store that sells without money: prices come over HTTP, a sheet in the scene asks for
 * consent, and the listener hears the outcome. A paid purchase is written to the preferences
 * before it is handed over and stays there until its receipt is confirmed, so it can be delivered
 * again after the next initialisation. `Initialize` has to come first, because the other calls
 * report to the listener it sets.
 */
#include "platform/PurchaseServiceStandIn.h"

#include <QUuid>
#include <algorithm>

#include "platform/HttpClient.h"
#include "platform/Json.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kUnfinishedKey = "standin_unfinished_purchases";

void SaveUnfinished(const std::vector<Purchase>& purchases) {
    std::vector<Json> receipts;
    receipts.reserve(purchases.size());
    // The receipt is enough, since `Unfinished` reads the product id back out of it.
    for (const Purchase& purchase : purchases) receipts.emplace_back(purchase.receipt);
    PreferenceStore::SetString(kUnfinishedKey, Json::Array(receipts).Dump());
}

std::string NewReceipt(std::string_view productId) {
    // Not from the game's random source: a seeded run would repeat its transactions.
    const std::string transactionId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return Json::Object({{"productId", productId}, {"transactionId", transactionId}}).Dump();
}

}  // namespace

PurchaseServiceStandIn::PurchaseServiceStandIn(const std::string& server) : url(server + "/vendor/prices") {}

void PurchaseServiceStandIn::Initialize(const std::vector<std::string>& productIds,
                                        StoreListener& storeListener) {
    StopAll();
    listener = &storeListener;
    const auto onReply = [this, productIds](const HttpResult& reply) {
        const Json prices = Json::Parse(reply.body);
        if (!reply.IsSuccess() || !prices.IsObject()) {
            return listener->OnInitializeFailed("unavailable",
                                                std::to_string(reply.status) + ' ' + reply.error);
        }
        products.clear();
        for (const std::string& id : productIds) {
            // An id without a text price stays in the list but is marked unavailable, so there is
            // still one product for each id asked for.
            products.push_back(
                {.id = id, .localizedPrice = prices[id].Text(), .availableToPurchase = prices[id].IsText()});
        }
        // The listener gets its controller first, since it needs that to confirm what is delivered
        // next.
        listener->OnInitialized(*this, *this);
        DeliverUnfinished();
    };
    HttpClient::instance->Send({.method = "GET", .url = url}, Guarded(onReply));
}

std::vector<Purchase> PurchaseServiceStandIn::Unfinished() {
    std::vector<Purchase> purchases;
    for (const Json& receipt : Json::Parse(PreferenceStore::GetString(kUnfinishedKey)).Items()) {
        purchases.push_back(
            {.productId = Json::Parse(receipt.Text())["productId"].Text(), .receipt = receipt.Text()});
    }
    return purchases;
}

void PurchaseServiceStandIn::InitiatePurchase(const Product& product) {
    // Like the real stores, it does not sell again what has been paid for and not handed over.
    const auto unfinished = Unfinished();
    if (const auto paid = std::ranges::find(unfinished, product.id, &Purchase::productId);
        paid != unfinished.end()) {
        // Deferred, because the listener is never to be called inside a call to the service. The
        // purchase is copied, as `unfinished` is gone by then.
        After(0, [this, purchase = *paid] { listener->ProcessPurchase(purchase); });
        return;
    }

    sheet.Show();
    sheet.Child("BG/TXT_Product").SetText(product.id);
    sheet.Child("BG/TXT_Price").SetText(product.localizedPrice);
    // The id is copied into both handlers: they run after this call, when `product` may no longer
    // exist.
    sheet.Child("BG/Continue_Button").OnTap([this, id = product.id] {
        sheet.Hide();
        Pay(id);
    });
    sheet.Child("BG/Cancel_Button").OnTap([this, id = product.id] {
        sheet.Hide();
        listener->OnPurchaseFailed(id, "cancelled");
    });
}

void PurchaseServiceStandIn::ConfirmPendingPurchase(std::string_view receipt) {
    auto unfinished = Unfinished();
    std::erase_if(unfinished, [receipt](const Purchase& purchase) { return purchase.receipt == receipt; });
    SaveUnfinished(unfinished);
}

void PurchaseServiceStandIn::RestoreTransactions(std::function<void(bool succeeded)> onAnswer) {
    After(0, [this, onAnswer = std::move(onAnswer)] {
        DeliverUnfinished();
        onAnswer(true);
    });
}

void PurchaseServiceStandIn::Pay(const std::string& productId) {
    if (declinesPayments) return listener->OnPurchaseFailed(productId, "declined");

    auto unfinished = Unfinished();
    unfinished.push_back({.productId = productId, .receipt = NewReceipt(productId)});
    // Saved before the listener hears of it: if the game ends in between, the purchase is still
    // found on the next start.
    SaveUnfinished(unfinished);
    listener->ProcessPurchase(unfinished.back());
}

void PurchaseServiceStandIn::DeliverUnfinished() {
    // `Unfinished` returns a list of its own, so the listener may confirm purchases while the loop
    // runs.
    for (const Purchase& purchase : Unfinished()) listener->ProcessPurchase(purchase);
}

}  // namespace tavolux

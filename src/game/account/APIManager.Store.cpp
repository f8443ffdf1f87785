/*
 * Loads the packs on sale and has the server credit a purchase. The stored receipt is posted, and
 * once a reply holds both balances the purchase is completed, the user's record and the header are
 * updated, and the reward panel names the pack.
 */
#include "game/account/APIManager.h"

#include "engine/Text.h"
#include "game/match/GamePlayManager.h"
#include "game/online/UndoDiceManager.h"
#include "game/rewards/IAPManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

void AnnouncePack(std::string_view sDisplayValue, std::string_view sType) {
    const std::string text = Concat(Localized("STR_MSG_IAP_Congratulaion_You_Got"),
                                    UiManager::FormatPriceValue(PackAmount(sDisplayValue)), " ", sType,
                                    Localized("STR_MSG_IAP_Of_Last_Purchase"));
    UiManager::instance->RewardPanelOnOff(true, Localized("STR_Success_Title"), text, sDisplayValue, sType);
}

}  // namespace

using namespace ConstanKeys;

void APIManager::InAppStoreApi() {
    SendDataRequestToServer({.path = INAPPSTORE_URL, .onSuccess = [this](const Reply& reply) {
                                 InAppDataList = FromJson<InAppData>(reply.body);
                                 IAPManager::instance->InitializedIap();
                             }});
}

void APIManager::InAppStorePurchaseProductApi(const std::string& _buyStoreId,
                                              const std::string& _sDisplayValue, const std::string& _sType) {
    // Read once and captured by value: another receipt may be stored before the reply comes, and
    // the one to complete is the one that was posted.
    const std::string receipt = PreferenceStore::GetString(PREF_PURCHASED_PRODUCT_RECEIPT);
    const auto onCredited = [receipt, _sDisplayValue, _sType](const Reply& reply) {
        // Reached only when the server has answered with both balances, so a failed post leaves
        // the purchase open.
        IAPManager::instance->CompletePurchase(receipt);
        // The reply gives new totals, not the amount bought, so they replace the old values: with
        // 500 held and 100 bought, 600 is stored as it comes.
        CurrentUser().nToken = reply.body["data"]["nToken"].Long();
        CurrentUser().nDiamond = reply.body["data"]["nDiamond"].Long();
        UiManager::instance->UpdateHeaderCoinAndDiamoind();
        // Or the undo button would go on sending the player to the store.
        if (GamePlayManager::IsOnline()) UndoDiceManager::instance->SetUndoButtonListener();
        AnnouncePack(_sDisplayValue, _sType);
        HideBusy();
    };
    // If either total is missing the reply is a failure, which keeps a missing value from being
    // stored as a balance.
    const auto hasTotals = [](const Reply& reply) {
        return reply.body["data"]["nToken"].IsNumber() && reply.body["data"]["nDiamond"].IsNumber();
    };
    SendDataRequestToServer({.method = "POST",
                             .path = INAPP_PURCHASE_URL,
                             .form = {{"receipt", receipt}, {"iStoreId", _buyStoreId}},
                             .isComplete = hasTotals,
                             .onSuccess = onCredited});
}

}  // namespace tavolux

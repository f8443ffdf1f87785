/*
 * Loads the catalogue of dice skins and posts the player's actions on a single skin. The three
 * actions share one POST and differ in the URL, in the record that the reply must hold and in what
 * they do with it. Nothing is kept here: InventoryManager receives each result, and is told when a
 * skin's request has ended.
 */
#include "game/account/APIManager.h"

#include "engine/Log.h"
#include "game/rewards/InventoryManager.h"

namespace tavolux {

using namespace ConstanKeys;

void APIManager::InventoryDataGetApi() {
    SendDataRequestToServer({.path = INVENTORY_DATA_GET_URL, .onSuccess = [](const Reply& reply) {
                                 InventoryManager::instance->SetCatalogue(
                                     FromJson<InventoryData>(reply.body).data);
                             }});
}

void APIManager::InventoryProductWatchAdApi(std::string_view msg, std::string_view iInventoryId) {
    PostSkinRequest(msg, INVENTORY_ADWATCH_URL, iInventoryId, "userInv", [](const Reply& reply) {
        // The count sits directly under `data` in this reply, while the equip reply carries it
        // inside `userInv`.
        const Json data = reply.body["data"];
        InventoryManager::instance->UpdateDataOnDiceObject(IdOf(data["iInventoryId"]),
                                                           data["nAmountCollected"].Int(),
                                                           data["userInv"]["bEquipped"].Bool(), false, "");
    });
}

void APIManager::InventoryProductEquipApi(std::string_view msg, std::string_view iInventoryId) {
    PostSkinRequest(msg, INVENTORY_EQUIP_URL, iInventoryId, "userInv", [](const Reply& reply) {
        const Json skin = reply.body["data"]["userInv"];
        InventoryManager::instance->UpdateDataOnDiceObject(
            IdOf(skin["iInventoryId"]), skin["nAmountCollected"].Int(), skin["bEquipped"].Bool(), true,
            reply.body["message"].Text());
    });
}

void APIManager::InventoryProductUseApi(std::string_view msg, std::string_view iInventoryId) {
    PostSkinRequest(msg, INVENTORY_USE_URL, iInventoryId, "oInverntory", [](const Reply& reply) {
        // PostSkinRequest has already made sure that this record is an object. The id is read from
        // `iDiceInventoryId`, not from `iInventoryId` as in the other two actions.
        InventoryManager::instance->UseDice(IdOf(reply.body["data"]["oInverntory"]["iDiceInventoryId"]));
    });
}

void APIManager::PostSkinRequest(std::string_view msg, std::string_view path, std::string_view iInventoryId,
                                 const char* record, std::function<void(const Reply&)> onSuccess) {
    Log(msg, " => ", iInventoryId);
    // The closure in `finally` runs when the answer is in, and by then the caller's text behind
    // the view may be gone, so it holds its own copy.
    const std::string id(iInventoryId);
    SendDataRequestToServer(
        {.method = "POST",
         .path = path,
         .form = {{"iInventoryId", id}},
         .isComplete = [record](const Reply& reply) { return reply.body["data"][record].IsObject(); },
         .onSuccess = std::move(onSuccess),
         .finally = [id] { InventoryManager::instance->EndRequest(id); }});
}

}  // namespace tavolux

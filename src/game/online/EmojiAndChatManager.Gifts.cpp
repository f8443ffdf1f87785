/*
 * Lets the player pick a gift for one seat, tells the room about it and starts its flight on this
 * device. GiftPanelButtonId must come first, because it stores the receiver that GiftIds reads
 * after the pick. SendingAnimation works from two board seats and hands the flight to GiftManager.
 */
#include "game/online/EmojiAndChatManager.h"

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/GiftManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

void EmojiAndChatManager::GiftPanelButtonId(int playerId) {
    playerLocalId = playerId;
    // Both numbers are kept because they serve different ends: the board seat aims the animation,
    // and the server seat finds the user id for the request.
    serverId = BoardSetUP::instance->GetServerId(playerId);
    GiftPanelOnOff(true);
}

void EmojiAndChatManager::GiftPanelOnOff(bool flag) {
    // Sounds on closing as well, so picking a gift clicks too, through GiftIds.
    SoundsManager::UIButtonClickSound();
    UiManager::instance->SetPopupOpen(giftPanel, flag);
    if (!flag) return;

    OnTap(giftPanel, {"EmptyBlack_Button", "BG/Close_Button"}, [this] { GiftPanelOnOff(false); });
    for (int id = 0; id < GiftManager::kGiftCount; ++id) {
        giftPanel.Child("BG/Gift_" + std::to_string(id)).OnTap([this, id] { GiftIds(id); });
    }
}

void EmojiAndChatManager::GiftIds(int myIds) {
    // Closing leaves playerLocalId and serverId as they are, so the two calls below can still use
    // them.
    GiftPanelOnOff(false);
    MultiPlayerManager::instance->RequestPublicChat(CurrentUser()._id, "", kNone, true, GetUserId(serverId),
                                                    myIds);
    SendingAnimation(LOCAL_PLAYER_POSITION, playerLocalId, myIds);
}

std::string EmojiAndChatManager::GetUserId(int serverSeat) {
    const auto* player = MultiPlayerManager::instance->RoomPlayerAt(serverSeat);
    // Null means that the room has no player at that seat, and the caller then gets an empty id.
    return player != nullptr ? player->iUserId : "";
}

void EmojiAndChatManager::SendingAnimation(int senderId, int reseverId, int myGiftIds) {
    Log("Gift ", myGiftIds, " from seat ", senderId, " to seat ", reseverId);
    const PlayerController* sender = GamePlayManager::instance->GetPlayerPlayPlayerOnBoardList(senderId);
    const PlayerController* receiver = GamePlayManager::instance->GetPlayerPlayPlayerOnBoardList(reseverId);
    // Only the receiver's block counts here. The chat switch plays no part, unlike for text and
    // emoji.
    if (sender == nullptr || receiver == nullptr || receiver->isBlock) return;
    GiftManager::instance->Launch(myGiftIds, sender->myGiftButton, reseverId);
}

}  // namespace tavolux

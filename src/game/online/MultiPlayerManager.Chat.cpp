/*
 * Sends text, emoji and gifts in one kind of message and shows those that come back from the
 * server. The receiver tells the three apart by the fields, not by separate events. Senders
 * without a seat in the match are ignored.
 */
#include "game/online/MultiPlayerManager.h"

#include "engine/Log.h"
#include "game/online/EmojiAndChatManager.h"

namespace tavolux {

void MultiPlayerManager::RequestPublicChat(std::string_view iUserId, std::string_view message, int emojiId,
                                           bool isGiftSend, std::string_view rUserId, int giftId) {
    const Json payload = Json::Object({{"iUserId", iUserId},
                                       {"uMessage", message},
                                       {"uEmojiId", emojiId},
                                       {"isGiftSend", isGiftSend},
                                       {"rUserId", rUserId},
                                       {"giftId", giftId}});
    Emit("reqPublicChat", payload,
         [](const Json& answer) { Log("reqPublicChat answer => ", answer.Dump()); });
}

void MultiPlayerManager::OnPublicChat(const Json& data) {
    const int sender = PlayingSeatOf(data["iUserId"]);
    if (sender == kNone) return;

    const bool isOwn = sender == LOCAL_PLAYER_POSITION;
    const bool isGift = data["isGiftSend"].Bool();
    // A gift wins over text, and text over an emoji: with isGiftSend false and uMessage "hi",
    // uEmojiId is never read. Only an empty text lets the emoji through.
    if (const std::string message = data["uMessage"].Text(); !isGift && !message.empty()) {
        // The player's own text is shown here, on its return from the server, and so comes before
        // the check that drops his own emoji and gifts.
        return EmojiAndChatManager::ShowMessageOtherPlayer(isOwn ? 1 : 0, IdOf(data["iUserId"]), message);
    }
    // The player's own emoji and gifts showed when he sent them.
    if (isOwn) return;
    if (isGift) {
        EmojiAndChatManager::SendingAnimation(sender, PlayingSeatOf(data["rUserId"]), data["giftId"].Int());
    } else {
        EmojiAndChatManager::EmojiIdsForOtherPlayerOpen(sender, data["uEmojiId"].Int());
    }
}

}  // namespace tavolux

/*
 * Opens the emoji panel, sends the emoji the player picks and plays those of the others.
 * EmojiPanelOnOff places the panel and binds its buttons whenever it opens, and EmojiIds handles a
 * pick. The player's own emoji plays at once, without waiting for the server, while those of
 * others enter through EmojiIdsForOtherPlayerOpen.
 */
#include "game/online/EmojiAndChatManager.h"

#include "game/account/APIManager.h"
#include "game/match/GamePlayManager.h"
#include "game/online/ChatManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

// Taken from the sound clips, so a clip more also means that the panel needs one more "Emoji_"
// child, numbered from 0.
constexpr int kEmojiCount = SoundsManager::emojiClips.size();
constexpr Vec2 kPanelOffset = {-43, 10};

}  // namespace

EmojiAndChatManager::EmojiAndChatManager() {
    trnsEmojiButton.OnTap(WithClick([this] { EmojiPanelOnOff(true); }));
}

void EmojiAndChatManager::ClosePanels() const {
    UiManager::instance->SetPopupOpen(emojiPanel, false);
    UiManager::instance->SetPopupOpen(giftPanel, false);
    ChatManager::instance->Close();
}

void EmojiAndChatManager::EmojiPanelOnOff(bool flag) {
    // The popup is opened before its children are looked up, since a hidden panel may not be built
    // yet.
    UiManager::instance->SetPopupOpen(emojiPanel, flag);
    if (!flag) return;

    const Node box = emojiPanel.Child("BG");
    // Placed anew on each opening, 43 units left of the emoji button and 10 above it.
    box.SetWorldPosition(trnsEmojiButton.WorldPosition() + kPanelOffset);
    emojiPanel.Child("EmptyBack_Button").OnTap([this] { EmojiPanelOnOff(false); });
    for (int id = 0; id < kEmojiCount; ++id) {
        box.Child("Emoji_" + std::to_string(id)).OnTap([this, id] { EmojiIds(id); });
    }
    DrawPresetButtons();
}

void EmojiAndChatManager::EmojiIds(int emojiIds) {
    // With chat off or the own seat blocked, the emoji is neither played nor sent, but the panel
    // closes all the same.
    if (IsHeard(LOCAL_PLAYER_POSITION)) {
        GamePlayManager::instance->Seat(LOCAL_PLAYER_POSITION).StartEmojiMessageCoroutine(emojiIds);
        MultiPlayerManager::instance->RequestPublicChat(CurrentUser()._id, "", emojiIds, false, "", kNone);
    }
    EmojiPanelOnOff(false);
}

void EmojiAndChatManager::EmojiIdsForOtherPlayerOpen(int playerId, int emojiIds) {
    // The id is checked before the seat is touched: a negative one, or one equal to kEmojiCount,
    // ends here.
    if (emojiIds >= 0 && emojiIds < kEmojiCount && IsHeard(playerId)) {
        GamePlayManager::instance->Seat(playerId).StartEmojiMessageCoroutine(emojiIds);
    }
}

}  // namespace tavolux

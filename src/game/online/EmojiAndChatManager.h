#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "game/screens/RowList.h"

namespace tavolux {

// What the players of an online match send each other. One source file per topic.
class EmojiAndChatManager : public Manager<EmojiAndChatManager> {
public:
    EmojiAndChatManager();

    // For the end of a match, which may come with any of its panels open.
    void ClosePanels() const;

    // --- Chat ---
    // The text shows once the server has echoed it.
    static void SendChatMessage(std::string_view message);
    // `appendId` is 1 for the device's player and 0 for the others.
    static void ShowMessageOtherPlayer(int appendId, std::string_view iUserId, std::string_view message);
    // Takes the preset messages from the server's settings.
    void DrowEmojiMessageBox();
    void DestroyMsgBox();

    // --- Emoji ---
    void EmojiPanelOnOff(bool flag);
    // An unknown id shows nothing.
    static void EmojiIdsForOtherPlayerOpen(int playerId, int emojiIds);

    const Node emojiPanel = Scene::Find("Emoji_Panel");

    // --- Gifts ---
    // Opens the gift panel for that board seat.
    void GiftPanelButtonId(int playerId);
    void GiftPanelOnOff(bool flag);
    // Shows nothing for an empty seat, a blocked receiver or an unknown gift.
    static void SendingAnimation(int senderId, int reseverId, int myGiftIds);

    const Node giftPanel = Scene::Find("Gift_Panel");

private:
    // --- Chat ---
    // Chat is switched on, and that seat is not blocked.
    static bool IsHeard(int playerId);
    void DrawPresetButtons();
    void MessageBoxIds(int myIds);
    static void MessageShow();

    std::vector<std::string> presetMessages;
    RowList messageBoxParent;

    // --- Emoji ---
    void EmojiIds(int emojiIds);

    const Node trnsEmojiButton =
        Scene::Find("SafeArea/GamePlay_Screen/Game_Play_Canvas/OnlineFunctionButtonParent/Emoji_Button");

    // --- Gifts ---
    void GiftIds(int myIds);
    static std::string GetUserId(int serverSeat);

    // Whom the gift panel is for: his board seat and his server seat.
    int playerLocalId = -1;
    int serverId = -1;
};

}  // namespace tavolux

/*
 * Sends the player's preset messages and shows the chat text that comes in. DrowEmojiMessageBox
 * takes the presets into presetMessages, and DrawPresetButtons turns them into buttons that know
 * only their index. A tap looks the text up by that index, sends it and closes the panel. Incoming
 * text goes through ShowMessageOtherPlayer, which finds the sender's seat, asks IsHeard and then
 * feeds both the chat window and the sender's own message display.
 */
#include "game/online/EmojiAndChatManager.h"

#include <array>

#include "engine/Log.h"
#include "engine/Text.h"
#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/ChatManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

// By colour id.
constexpr std::array kNameColors = {"#900400", "#3A9746", "#F5C501", "#4088D6"};
constexpr int kNameSize = 18;
constexpr int kLongestName = 24;
constexpr float kChatOffToastTime = 1;

// Builds two spans: the name in the sender's colour, then the message on a new line without a
// colour of its own. A colour id outside 0 to 3 throws, because the table is read with at().
RichText ChatLine(const PlayerController& sender, const std::string& message) {
    return {{{OneLine(sender.playerName, kLongestName) + " :", kNameColors.at(sender.playerColorNumber),
              kNameSize},
             {" \n" + message, ""}}};
}

void ShowChatOff() {
    UiManager::instance->ShowCoustomToastMsg(Localized("STR_MSG_Chat_Off_Or_Block"), kChatOffToastTime);
}

}  // namespace

// The switch is tested first, so with chat off the seat is not looked up at all. The device's own
// seat goes through the same test when emoji and presets are sent.
bool EmojiAndChatManager::IsHeard(int playerId) {
    return SettingManager::IsOn(SettingManager::PREF_CHAT) &&
           !GamePlayManager::instance->Seat(playerId).isBlock;
}

void EmojiAndChatManager::SendChatMessage(std::string_view message) {
    // The same request carries text, emoji and gifts. Here the emoji id and the gift id are kNone,
    // the gift flag is false and the receiver is left empty.
    MultiPlayerManager::instance->RequestPublicChat(CurrentUser()._id, message, kNone, false, "", kNone);
}

void EmojiAndChatManager::ShowMessageOtherPlayer(int appendId, std::string_view iUserId,
                                                 std::string_view message) {
    const int seat = BoardSetUP::instance->FindPlayerIdFromUserId(iUserId);
    Log("Chat message from seat => ", seat);
    if (!IsHeard(seat)) return ShowChatOff();

    // The text is cut down once, before it is used, so the chat window and the seat show the same
    // words. A message with nothing left is dropped without a toast.
    const std::string words = OneLine(message, ChatManager::kLongestMessage);
    if (words.empty()) return;
    PlayerController& sender = GamePlayManager::instance->Seat(seat);
    ChatManager::instance->AppendMessageToChatWindow(appendId, ChatLine(sender, words));
    sender.StartMessageCoroutine(words);
}

void EmojiAndChatManager::DrowEmojiMessageBox() {
    presetMessages = APIManager::instance->settingData.oSetting->aMessage;
    // A hidden panel may not be built yet, and gets its buttons when it opens.
    if (emojiPanel.IsShown()) DrawPresetButtons();
}

void EmojiAndChatManager::DestroyMsgBox() {
    // Buttons and presets go together: a button left behind would ask at() for an index that no
    // longer exists, and that throws.
    messageBoxParent.Clear();
    presetMessages.clear();
}

void EmojiAndChatManager::DrawPresetButtons() {
    const auto drawButton = [this](const Node& content, int index) {
        const Node button = content.Spawn("PresetMessage", "Message_" + std::to_string(index) + "_Clone");
        button.Child(0).SetText(OneLine(presetMessages.at(index), ChatManager::kLongestMessage));
        // The index is captured by value and the text is read again at the tap, so whoever changes
        // presetMessages while the panel is shown must redraw the buttons too.
        button.OnTap([this, index] { MessageBoxIds(index); });
    };
    messageBoxParent.Fill(emojiPanel.Child("BG/Messages"), static_cast<int>(presetMessages.size()),
                          drawButton);
}

void EmojiAndChatManager::MessageBoxIds(int myIds) {
    SendChatMessage(presetMessages.at(myIds));
    EmojiPanelOnOff(false);
    MessageShow();
}

void EmojiAndChatManager::MessageShow() {
    if (!IsHeard(LOCAL_PLAYER_POSITION)) ShowChatOff();
}

}  // namespace tavolux

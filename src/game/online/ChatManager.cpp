/*
 * Runs the chat window, from the sliding panel and input field to the message bubbles. Messages
 * gather in undrawn and become nodes in DrawBubbles, either when the window opens or shortly after
 * they arrive while it shows. Widgets are looked up on first opening, so Open must come before
 * anything that uses the input field.
 */
#include "game/online/ChatManager.h"

#include <ranges>

#include "game/online/EmojiAndChatManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

constexpr float kAwayY = -1360;
constexpr double kSlideTime = 0.2;

}  // namespace

ChatManager::ChatManager() : chatPanel(UiManager::instance->chatPanel) {
    chatPanel.SetY(kAwayY);
    SettingManager::instance->userChatButton.OnTap([] { UiManager::instance->ChatPanelOnOff(true); });
}

void ChatManager::Open() {
    if (!chatText.IsAlive()) Bind();
    chatPanel.Show();
    DrawBubbles();
    // A slide out still under way would hide the panel at its end, just after it was opened.
    CancelTweens(chatPanel);
    TweenMoveY(chatPanel, 0, kSlideTime);
    StackManager::instance->Push(chatPanel);
}

void ChatManager::Close() {
    chatText.SetText("");
    SlideOut();
    StackManager::instance->Pop(chatPanel);
}

// Does nothing on a hidden panel. The panel is hidden only once the slide is over, so it counts as
// shown until then.
void ChatManager::SlideOut() {
    if (!chatPanel.IsShown()) return;
    chatText.Call("stopEditing");
    CancelTweens(chatPanel);
    TweenMoveY(chatPanel, kAwayY, kSlideTime).OnComplete([this] { chatPanel.Hide(); });
}

void ChatManager::Bind() {
    const Node box = chatPanel.Child("BG");
    list = box.Child("Messages");
    content = list.Child("Viewport/Content");
    chatText = box.Child("Chat_InputField");
    slideScreen.emplace(box, chatText);

    chatText.Set("maximumLength", kLongestMessage);
    chatText.On("accepted", [this] { SendMsg(); });
    box.Child("Send_Button").OnTap([this] { SendMsg(); });
    OnTap(chatPanel, {"EmptyBack_Button", "BG/Close_Button"},
          [] { UiManager::instance->ChatPanelOnOff(false); });
}

// Sends nothing for an empty field, which is cleared only after the text has been passed on.
void ChatManager::SendMsg() const {
    const std::string message = chatText.Text();
    if (message.empty()) return;
    EmojiAndChatManager::SendChatMessage(message);
    chatText.SetText("");
}

void ChatManager::AppendMessageToChatWindow(int ownerid, RichText messagecontent) {
    const bool isOwn = ownerid != 0;
    // lastUser starts empty and so differs from either side, which gives the first bubble an
    // avatar. Two own messages and then one from the other side get true, false, true.
    undrawn.push_back({std::move(messagecontent), isOwn, std::exchange(lastUser, isOwn) != isOwn});
    if (undrawn.size() > kMostBubbles) undrawn.pop_front();
    if (!chatPanel.IsShown()) return;
    // Replaces a draw already waiting, so a burst of messages is drawn in one go.
    drawing.Stop();
    drawing = After(0, [this] { DrawBubbles(); });
}

void ChatManager::DrawBubbles() {
    // The exchange empties the queue as it hands over the lines, so no bubble is drawn twice.
    for (const auto& [line, isOwn, hasAvatar] : std::exchange(undrawn, {})) {
        const Node bubble = content.Spawn("ChatListObject", "Bubble");
        bubble.Set("own", isOwn);
        bubble.Child("userImage").SetActive(hasAvatar);
        bubble.Child("childText").SetRichText(line);
    }
    // Counted from the newest, the first 50 are skipped and the rest destroyed: of 53 bubbles, the
    // 3 oldest go.
    for (const Node& old : content.Children() | std::views::reverse | std::views::drop(kMostBubbles))
        old.Destroy();
    list.ScrollToBottom();
}

void ChatManager::ClearContent() {
    undrawn.clear();
    content.DestroyChildren();
}

}  // namespace tavolux

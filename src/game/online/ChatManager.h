#pragma once

#include <deque>
#include <optional>

#include "engine/Owner.h"
#include "game/online/InputfieldSlideScreen.h"

namespace tavolux {

// The chat window of an online match: its bubbles and its input.
class ChatManager : public Manager<ChatManager> {
public:
    // In letters.
    static constexpr int kLongestMessage = 160;
    // Older ones are dropped.
    static constexpr int kMostBubbles = 50;

    ChatManager();

    void Open();
    // Discards what was being typed.
    void Close();
    // Leaves the input and the panel stack as they are.
    void SlideOut();

    // On the own side unless `ownerid` is 0.
    void AppendMessageToChatWindow(int ownerid, RichText messagecontent);
    void ClearContent();

private:
    struct Bubble {
        RichText line;
        bool isOwn = false;
        // The first of a run on one side.
        bool hasAvatar = false;
    };

    void Bind();
    void SendMsg() const;
    void DrawBubbles();

    const Node chatPanel;
    // These are empty until the window first opens.
    Node list;
    Node content;
    Node chatText;
    std::optional<InputfieldSlideScreen> slideScreen;

    // Bubbles wait for a frame in which the window shows, so a flood builds only the ones that stay.
    std::deque<Bubble> undrawn;
    Task drawing;
    // Whether the newest bubble was the player's own.
    std::optional<bool> lastUser;
};

}  // namespace tavolux

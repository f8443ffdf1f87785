#pragma once

#include <vector>

#include "engine/Owner.h"

namespace tavolux {

// The popups that are open over the current screen. While there is one, the board ignores taps.
class StackManager : public Manager<StackManager> {
public:
    StackManager();
    ~StackManager();

    // A panel is recorded at most once: pushing it again moves it to the top.
    void Push(const Node& panel);
    // Removes this panel's entry, wherever it lies, and no other.
    void Pop(const Node& panel);
    // Empty when the stack is.
    Node Peek() const { return stack.empty() ? Node() : stack.back(); }
    // Closes whatever is on top.
    void ClosePopUp();

    // Oldest first.
    std::vector<Node> stack;

private:
    void OnBackKey();
};

}  // namespace tavolux

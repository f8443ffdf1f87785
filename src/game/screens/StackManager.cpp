/*
 * Keeps the ordered list of open popups and ties the scene's back key to it for as long as the
 * manager lives. Push() and Pop() change only the list, while ClosePopUp() also hides the panel.
 */
#include "game/screens/StackManager.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "engine/Scene.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

constexpr double kShrinkTime = 0.2;
constexpr std::array<std::string_view, 3> kPanelsLeftShown = {"MatchMaking_Panel", "PNL_Inventory",
                                                              "PNL_ShowInventoryProduct"};

}  // namespace

StackManager::StackManager() {
    Scene::instance->onBackKey = [this] { OnBackKey(); };
}

StackManager::~StackManager() {
    // The handler holds `this`, so it must not outlive the manager.
    Scene::instance->onBackKey = nullptr;
}

void StackManager::Push(const Node& panel) {
    Log("Stack Object Push  => ", panel.Name());
    // With A, B, C on the stack, pushing A again gives B, C, A.
    std::erase(stack, panel);
    stack.push_back(panel);
}

void StackManager::Pop(const Node& panel) {
    if (std::erase(stack, panel) > 0) Log("Stack Object Pop  => ", panel.Name());
}

void StackManager::ClosePopUp() {
    if (stack.empty()) return;
    const Node top = Peek();
    if (top == UiManager::instance->chatPanel) return UiManager::instance->ChatPanelOnOff(false);
    // These panels lose their entry but stay visible.
    if (std::ranges::count(kPanelsLeftShown, top.Name()) == 0) {
        top.Hide();
        TweenScale(top.Child("BG"), 0, kShrinkTime);
    }
    Pop(top);
}

}  // namespace tavolux

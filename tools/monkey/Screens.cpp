/*
 * Finds screens in the scene tree by their names, picks the front-most one and puts names into
 * words for a report. The list is gathered afresh on each call of Screens() and handed to the
 * other two functions. Both ask its nodes whether they are shown at that moment, so a hidden
 * screen stays in the list but is passed over.
 */
#include "monkey/Screens.h"

#include <algorithm>
#include <array>
#include <ranges>
#include <string_view>

#include "engine/Scene.h"
#include "game/screens/StackManager.h"

namespace tavolux {
namespace {

// What the popups open over, and what lies over every screen.
constexpr std::array<std::string_view, 7> kLayers = {
    "MainMenu_Screen",  "GamePlay_Screen", "MatchMaking_Panel", "Notification_Panel",
    "PNL_CoustomToast", "Fireworks_Panel", "Confetti_Panel"};

bool IsScreen(const std::string& name) {
    return name.starts_with("PNL_") || name.ends_with("_Panel") || name.ends_with("_Screen") ||
           name.ends_with("_Sheet");
}

// The screens lie at the top of the scene, some in layers of their own.
void CollectScreens(const Node& layer, std::vector<Node>& screens) {
    for (const Node& child : layer.Children()) {
        const std::string name = child.Name();
        if (IsScreen(name)) {
            // A match ends the descent, so a panel nested inside another screen is not listed.
            screens.push_back(child);
        } else if (name.empty() || name == "SafeArea") {
            CollectScreens(child, screens);
        }
    }
}

std::string Joined(const std::vector<std::string>& names) {
    std::string line;
    for (const std::string& name : names) line += (line.empty() ? "" : ", ") + name;
    return line.empty() ? "none" : line;
}

}  // namespace

std::vector<Node> Screens() {
    std::vector<Node> screens;
    CollectScreens(Scene::instance->Root(), screens);
    return screens;
}

std::optional<Node> Uppermost(const std::vector<Node>& screens) {
    // With MainMenu_Screen, PNL_A and Confetti_Panel shown, in that order, the walk from the end
    // skips Confetti_Panel as a layer and returns PNL_A.
    for (const Node& screen : std::views::reverse(screens)) {
        if (screen.IsShown() && std::ranges::count(kLayers, screen.Name()) == 0) return screen;
    }
    return std::nullopt;
}

std::string DescribeScreens(const std::vector<Node>& screens) {
    std::vector<std::string> stack;
    for (const Node& panel : StackManager::instance->stack) stack.push_back(panel.Name());
    std::vector<std::string> shown;
    for (const Node& screen : screens) {
        if (screen.IsShown()) shown.push_back(screen.Name());
    }
    return "stack: " + Joined(stack) + "; shown: " + Joined(shown);
}

}  // namespace tavolux

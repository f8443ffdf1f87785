#pragma once

#include <array>
#include <functional>
#include <span>
#include <string_view>

#include "engine/Node.h"

// Rows of choices, of which one is marked.
namespace tavolux {

using ChildPaths = std::span<const std::string_view>;

// By colour id, on the offline and the online colour panel.
inline constexpr std::array<std::string_view, 4> kColorCards = {"BG/Red/Button", "BG/Green/Button",
                                                                "BG/Yellow/Button", "BG/Blue/Button"};

// A tap on one of the buttons hands its index to `choose`.
void OnChoice(const Node& panel, ChildPaths buttons, const std::function<void(int)>& choose);

// Shows the mark with that index and hides the others. An index that names none changes nothing.
void ShowOnly(const Node& panel, ChildPaths marks, int chosen);
// The same for cards that each hold a "Select_Image" and a "Deselect_Image".
void SelectCard(const Node& panel, ChildPaths cards, int chosen);
// The same for tabs, which are switched on and off, and their pages.
void SelectTab(const Node& panel, ChildPaths tabs, ChildPaths pages, int chosen);
// The same for the two sides of a switch.
void DrawSwitch(const Node& button, bool on);

}  // namespace tavolux

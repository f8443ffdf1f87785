/*
 * Marks one choice in a row and reports taps by index. The marking helpers for rows share one loop
 * that tells each child whether it is the chosen one, so marking a choice also unmarks its
 * neighbours.
 */
#include "game/screens/Choices.h"

namespace tavolux {
namespace {

template <class Mark>
void MarkEach(const Node& panel, ChildPaths paths, int chosen, const Mark& mark) {
    // Tested before the loop, so an index such as -1 leaves the old mark standing.
    if (chosen < 0 || chosen >= std::ssize(paths)) return;
    for (int i = 0; i < std::ssize(paths); ++i) mark(panel.Child(paths[i]), i == chosen);
}

}  // namespace

void OnChoice(const Node& panel, ChildPaths buttons, const std::function<void(int)>& choose) {
    for (int i = 0; i < std::ssize(buttons); ++i) panel.Child(buttons[i]).OnTap([choose, i] { choose(i); });
}

void ShowOnly(const Node& panel, ChildPaths marks, int chosen) {
    MarkEach(panel, marks, chosen, [](const Node& mark, bool isChosen) { mark.SetActive(isChosen); });
}

void SelectCard(const Node& panel, ChildPaths cards, int chosen) {
    MarkEach(panel, cards, chosen, [](const Node& card, bool isChosen) {
        card.Child("Select_Image").SetActive(isChosen);
        card.Child("Deselect_Image").SetActive(!isChosen);
    });
}

void SelectTab(const Node& panel, ChildPaths tabs, ChildPaths pages, int chosen) {
    MarkEach(panel, tabs, chosen, [](const Node& tab, bool isChosen) { tab.SetOn(isChosen); });
    // The range is tested again for the pages: with 3 tabs and 2 pages, index 2 switches the tabs
    // and leaves the pages.
    ShowOnly(panel, pages, chosen);
}

void DrawSwitch(const Node& button, bool on) {
    button.Child("On").SetActive(on);
    button.Child("Off").SetActive(!on);
}

}  // namespace tavolux

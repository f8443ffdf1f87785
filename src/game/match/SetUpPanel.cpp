/*
 * Holds the steps that the set-up panels share: choosing the variant, binding the buttons,
 * starting the match and going back. The choices are written straight to UiManager, not kept here.
 */
#include "game/match/SetUpPanel.h"

#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

void SetUpPanel::ModeSelected(bool isMode) const {
    UiManager::instance->myGameVariation = isMode ? GameVariation::classic : GameVariation::spanish;
    panel.Child("BG/ButtonHighLighter_Classic").SetActive(isMode);
    panel.Child("BG/ButtonHighLighter_Spanish").SetActive(!isMode);
}

// Selects no variant itself, so the caller does that. While the panel is on the stack, taps on
// tokens are ignored.
void SetUpPanel::Show(const Node::Handler& start, const Node::Handler& back) const {
    panel.Child("BG/Classic_Button").OnTap([this] { ModeSelected(true); });
    panel.Child("BG/Spanish_Button").OnTap([this] { ModeSelected(false); });
    panel.Child("BG/Start_Button").OnTap(start);
    panel.Child("BG/Back_Button").OnTap(back);
    UiManager::instance->SpringPanelIn(panel);
    StackManager::instance->Push(panel);
}

void SetUpPanel::StartMatch() const {
    SoundsManager::UIButtonClickSound();
    UiManager::instance->SetPopupOpen(panel, false);
    UiManager::instance->StartOfflineMatch();
}

// The mode, offline type and variant all fall back to menu, so a variant chosen here does not
// outlast the panel.
void SetUpPanel::ReturnToMenu() const {
    UiManager& ui = *UiManager::instance;
    ui.SetPopupOpen(panel, false);
    ui.OpenMenuMenu(true);
    ui.myGameMode = GameMode::menu;
    ui.myOflineType = OflineType::menu;
    ui.myGameVariation = GameVariation::menu;
}

}  // namespace tavolux

/*
 * Runs the panel for a match against the computer: opening it binds the buttons, and each choice
 * of colour or player count is stored in `BoardSetUP` and highlighted in the same step, so the
 * panel shows what the match will use.
 */
#include "game/match/ComputerMode.h"

#include "game/match/BoardSetUP.h"
#include "game/screens/Choices.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

using PathsByColor = std::array<std::string_view, 4>;

// This list and the next two share the order of the colour ids, since one number picks the button,
// the highlight and the tick.
constexpr PathsByColor kColorButtons = {"BG/Red_Button", "BG/Green_Button", "BG/Yellow_Button",
                                        "BG/Blue_Button"};
constexpr PathsByColor kColorHighlights = {"BG/Color_HighLighter_1", "BG/Color_HighLighter_2",
                                           "BG/Color_HighLighter_3", "BG/Color_HighLighter_4"};
constexpr PathsByColor kColorTicks = {"BG/Color_Selecter_1", "BG/Color_Selecter_2", "BG/Color_Selecter_3",
                                      "BG/Color_Selecter_4"};

}  // namespace

void ComputerMode::Open() const {
    Show([this] { StartGame(); }, [this] { Back(); });
    OnChoice(panel, kColorButtons, [this](int colorNumber) { ColorSelect(colorNumber); });
    panel.Child("BG/Players_2").OnTap([this] { TwoPlayer(); });
    panel.Child("BG/Players_4").OnTap([this] { FourPlayer(); });
    // Puts colour 0 and two players in place, so a match can be started without any choice being
    // made.
    ResetComputerMoad();
}

void ComputerMode::ColorSelect(int colorNumber) const {
    SoundsManager::UIButtonClickSound();
    BoardSetUP::instance->SetPlayerColorInBoardSetUp(colorNumber);
    ShowOnly(panel, kColorHighlights, colorNumber);
    ShowOnly(panel, kColorTicks, colorNumber);
}

void ComputerMode::TwoPlayer() const {
    SoundsManager::UIButtonClickSound();
    SetPlayer(2);
}

void ComputerMode::FourPlayer() const {
    SoundsManager::UIButtonClickSound();
    SetPlayer(4);
}

void ComputerMode::SetPlayer(int size) const {
    if (size != 2 && size != 4) return;
    BoardSetUP::instance->SetPlayerSizeInBoardSetUp(size);
    panel.Child("BG/HighLighter_1").SetActive(size == 2);
    panel.Child("BG/HighLighter_2").SetActive(size == 4);
}

void ComputerMode::ResetComputerMoad() const {
    ModeSelected(true);
    // Going through `ColorSelect` also asks for the click sound, both on opening and on going
    // back.
    ColorSelect(0);
    SetPlayer(2);
}

void ComputerMode::Back() const {
    ResetComputerMoad();
    ReturnToMenu();
}

}  // namespace tavolux

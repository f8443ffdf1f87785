/*
 * Runs the panel on which a pass-and-play match is set up. The size buttons lead through
 * ChooseSize to SetInputFild, which passes the count to BoardSetUP and redraws the marks and name
 * rows to match. Starting and leaving are handed to the shared base.
 */
#include "game/match/LocalMode.h"

#include "game/match/BoardSetUP.h"
#include "game/screens/Choices.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

using RowOrder = std::array<std::string_view, 4>;

constexpr std::array<std::string_view, 3> kSizeMarks = {"BG/ButtonHighLighter_1", "BG/ButtonHighLighter_2",
                                                        "BG/ButtonHighLighter_3"};
constexpr RowOrder kRowsBySeat = {"ONE", "TWO", "THREE", "FOUR"};
// Two players sit opposite each other, so the third seat's row moves up.
constexpr RowOrder kRowsOfTwoPlayers = {"ONE", "THREE", "TWO", "FOUR"};
// Indexed by place from the top, not by row name, with 80 units between rows.
constexpr std::array<Vec2, 4> kRowPlaces = {{{50, 160}, {50, 80}, {50, 0}, {50, -80}}};

}  // namespace

// The reset comes last, so the panel opens on the classic rules and two players whatever was
// chosen before.
void LocalMode::Open() const {
    Show([this] { StartGame(); }, [this] { Back(); });
    panel.Child("BG/Players_2").OnTap([this] { TwoPlayer(); });
    panel.Child("BG/Players_3").OnTap([this] { ThreePlayer(); });
    panel.Child("BG/Players_4").OnTap([this] { FourPlayer(); });
    ModeSelected(true);
    ResetLocalMode();
}

void LocalMode::ChooseSize(int size) const {
    SoundsManager::UIButtonClickSound();
    SetInputFild(size);
}

void LocalMode::SetInputFild(int size) const {
    BoardSetUP::instance->SetPlayerSizeInBoardSetUp(size);
    if (size < kFewestPlayers || size > std::ssize(kRowsBySeat)) return;

    ShowOnly(panel, kSizeMarks, size - kFewestPlayers);
    // With two players, place 1 takes row "THREE": it moves to {50, 80}, reads "Player 2" and
    // accepts input. Row "TWO" drops to place 2, reads "Player 3" and is switched off.
    const RowOrder& rows = size == kFewestPlayers ? kRowsOfTwoPlayers : kRowsBySeat;
    for (int place = 0; place < std::ssize(rows); ++place) {
        const Node row = panel.Child("BG/InPutFild").Child(rows[place]);
        row.SetPosition(kRowPlaces[place]);
        row.Child("Select_Image").SetActive(place < size);
        row.Child("InputField").SetInteractable(place < size);
        row.Child("InputField/Placeholder").SetText("Player " + std::to_string(place + 1));
    }
}

void LocalMode::StartGame() const {
    StartMatch();
    UiManager::instance->ShowRemovalHint("STR_MSG_Local_Remove_Player_Hint");
}

void LocalMode::Back() const {
    SoundsManager::UIButtonClickSound();
    ResetLocalMode();
    ReturnToMenu();
}

}  // namespace tavolux

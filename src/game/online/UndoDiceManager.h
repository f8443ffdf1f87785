#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Owner.h"
#include "engine/Scene.h"

namespace tavolux {

// Sells the device's player a new roll in an online match, each dearer than the one before.
// `TimerController` runs the window in which he can buy it.
class UndoDiceManager : public Manager<UndoDiceManager> {
public:
    static constexpr std::string_view PREF_UNDO = "undoPanel_";

    UndoDiceManager();

    void SetTotalCount();
    void SetUndoPanelData();
    // Works out the next fee and the undos left from the room's record.
    void UndoFeeSet();
    // Decides whether the next roll offers the undo, and what a press of the button does.
    void SetUndoButtonListener();
    // The popup beside the button. It is never on the panel stack.
    void UndoPanelOnOff(bool flag);

    // The roll request in flight asks for new dice rather than confirming those that show.
    bool isDiceClick = false;
    bool isWithUndoOption = false;
    bool isUsedUbdo = false;

    const Node undoButon =
        Scene::Find("SafeArea/GamePlay_Screen/Game_Play_Canvas/OnlineFunctionButtonParent/Undo_Button");
    const Node undoPanel = Scene::Find("Undo_Panel");

private:
    void UndoCountSet();
    void SetButtonPref();
    void DrawPanel() const;
    void UndoButtonSetLestenesRequestRollDiceWithUsedUndoChange();

    const Node txtUndoValueShow = undoButon.Child("Fee_Text");
    // The undos left in this match, and the diamonds that the next one costs.
    int totalUndoCountInGame = 0;
    std::int64_t totalUndoCountFeeInGame = 0;
};

}  // namespace tavolux

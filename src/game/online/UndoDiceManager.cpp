/*
 * Prices the undo from the room's record, decides what a press of the undo button does, and sends
 * the request for new dice. `UndoFeeSet` is the full refresh: it works out the fee, then the undos
 * left, then redraws the popup if that shows, and binds the button last, because the binding needs
 * both numbers. The on/off choice lives in the preferences, so flipping it only repeats the last
 * two steps. Without a room both numbers are 0.
 */
#include "game/online/UndoDiceManager.h"

#include "game/account/APIManager.h"
#include "game/account/ConstanKeys.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/TimerController.h"
#include "game/screens/Choices.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kOn = "on";
constexpr std::string_view kOff = "off";
constexpr std::string_view kSwitch = "BG/Undo_OnOff_Toggle_Button";
constexpr Vec2 kPanelOffset{-125, 43};

// Any text but `off` counts as on, so the constructor stores `off` for a player who has not chosen
// yet.
bool IsSwitchedOn() {
    return PreferenceStore::GetString(UndoDiceManager::PREF_UNDO) != kOff;
}

int UndosUsed() {
    const GameRoom::PlayerData* player = MultiPlayerManager::instance->OwnRoomPlayer();
    return player ? player->nUndo : 0;
}

}  // namespace

UndoDiceManager::UndoDiceManager() {
    if (!PreferenceStore::HasKey(PREF_UNDO)) PreferenceStore::SetString(PREF_UNDO, kOff);
}

// Leaves the whole allowance in the field; `UndoCountSet` calls this first and then subtracts the
// undos already used.
void UndoDiceManager::SetTotalCount() {
    const auto& room = MultiPlayerManager::instance->gameRoomDataObject;
    totalUndoCountInGame = room ? room->oData.nUndo : 0;
}

void UndoDiceManager::SetUndoPanelData() {
    if (undoPanel.IsShown()) DrawPanel();
    SetUndoButtonListener();
}

void UndoDiceManager::UndoFeeSet() {
    const auto& room = MultiPlayerManager::instance->gameRoomDataObject;
    // Every undo used raises the price by one base fee: at 5 diamonds with 2 used, the next costs
    // 5 * (2 + 1) = 15. The 64-bit operand makes the whole sum 64-bit.
    totalUndoCountFeeInGame = room ? room->oData.nUndoFee * (std::int64_t{UndosUsed()} + 1) : 0;
    txtUndoValueShow.SetText(std::to_string(totalUndoCountFeeInGame));
    UndoCountSet();
}

void UndoDiceManager::UndoCountSet() {
    SetTotalCount();
    totalUndoCountInGame -= UndosUsed();
    SetUndoPanelData();
}

// The checks run in order: a player short of diamonds is sent to the store even if the limit is
// reached too, and only one who passes both can buy. `undoTimerIsRunning` must already be set when
// this runs, or the press opens the popup instead of buying.
void UndoDiceManager::SetUndoButtonListener() {
    const bool canPay = CurrentUser().nDiamond >= totalUndoCountFeeInGame;
    const bool hasUndosLeft = totalUndoCountInGame > 0;
    isWithUndoOption = IsSwitchedOn() && canPay && hasUndosLeft;
    isUsedUbdo = false;

    if (!canPay) {
        undoButon.OnTap([] { UiManager::instance->OfferStore(ConstanKeys::diamond); });
    } else if (!hasUndosLeft) {
        undoButon.OnTap(
            [] { ShowError(Localized("STR_MSG_You_Have_Reached_LimitTo_Undo"), "Undo Set lestener"); });
    } else if (TimerController::instance->undoTimerIsRunning) {
        UndoPanelOnOff(false);
        undoButon.OnTap(WithClick([this] { UndoButtonSetLestenesRequestRollDiceWithUsedUndoChange(); }));
    } else {
        undoButon.OnTap(WithClick([this] { UndoPanelOnOff(true); }));
    }
}

void UndoDiceManager::UndoButtonSetLestenesRequestRollDiceWithUsedUndoChange() {
    CurrentUser().nDiamond -= totalUndoCountFeeInGame;
    UiManager::instance->UpdateHeaderCoinAndDiamoind();
    isDiceClick = true;
    isUsedUbdo = true;
    // The roll was made with the option, even if the player has switched it off since.
    MultiPlayerManager::instance->RequestRollDice(true, true);
    // Otherwise the button would go on filling and, once full, confirm the roll that this request
    // replaces.
    TimerController::instance->UndoTimerReset();
}

void UndoDiceManager::UndoPanelOnOff(bool flag) {
    undoPanel.SetActive(flag);
    if (!flag) return;

    const Node box = undoPanel.Child("BG");
    // Starting from the button's own position keeps the offset from adding up over repeated
    // openings.
    box.SetWorldPosition(undoButon.WorldPosition());
    box.Translate(kPanelOffset);
    undoPanel.Child("EmptyBack_Button").OnTap(WithClick([this] { UndoPanelOnOff(false); }));
    undoPanel.Child(kSwitch).OnTap(WithClick([this] { SetButtonPref(); }));
    DrawPanel();
}

void UndoDiceManager::SetButtonPref() {
    const std::string choice = PreferenceStore::GetString(PREF_UNDO);
    if (choice == kOn || choice == kOff) PreferenceStore::SetString(PREF_UNDO, choice == kOn ? kOff : kOn);
    // While the undo window runs, this also closes the popup, by way of `SetUndoButtonListener`.
    SetUndoPanelData();
}

void UndoDiceManager::DrawPanel() const {
    const bool on = IsSwitchedOn();
    DrawSwitch(undoPanel.Child(kSwitch), on);
    undoPanel.Child("BG/Title/TMP_Title_Undo")
        .SetText(Localized(on ? "STR_MSG_Undo_Dice_Roll_Text" : "STR_MSG_Undo_Is_Turned_Off_Text"));
    undoPanel.Child("BG/TMP_Undo_Discription_Text")
        .SetText(Localized(on ? "STR_MSG_Tap_This_Within_2_Sec_After_Rolling_Dice_to_Undo_Dice_Result"
                              : "STR_MSG_You_Have_Desabled_The_Undo_Option_TapOn_The_Box_to_Enable"));
    undoPanel.Child("BG/Undo_Left_Parent/TMP_Undo_UndoLeft_Text")
        .SetText(std::to_string(totalUndoCountInGame));
}

}  // namespace tavolux

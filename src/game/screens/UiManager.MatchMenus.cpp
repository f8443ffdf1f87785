/*
 * Wires the menus that lie over a running match: the settings menu, chat, the dice booster and the
 * dialog for removing a player. BindMatchMenus connects the two buttons on the match screen, and
 * the panels bind their own buttons when they open. The booster choice lives in boosterType;
 * ToggleBooster changes it and BoostSpriteSet paints it.
 */
#include "game/screens/UiManager.h"

#include <array>

#include "engine/Log.h"
#include "game/match/GamePlayManager.h"
#include "game/online/ChatManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

constexpr std::string_view kMenuButton = "Game_Play_Canvas/UpperPanel/Menu_Button";
constexpr Vec2 kMenuOffset = {45, -16};

struct BoosterButton {
    BoosterType type;
    std::string_view path;
};

constexpr std::array<BoosterButton, 2> kBoosterButtons = {
    {{BoosterType::low, "BG/BTN_Low"}, {BoosterType::high, "BG/BTN_High"}}};

}  // namespace

void UiManager::BindMatchMenus() {
    gamePlayScreen.Child(kMenuButton).OnTap([this] { GamePlayMenuPopUpPanelOnOff(true); });
    gamePlayScreen.Child("Game_Play_Canvas/Booster_Button").OnTap(WithClick([this] {
        BoostDicePanelOnOff(true);
    }));
}

void UiManager::GamePlayMenuPopUpPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    SetPopupOpen(gamePlaySettingPanel, flag);
    if (!flag) return;

    const Node box = gamePlaySettingPanel.Child("BG");
    // Worked out in world coordinates on each opening, because box and button have different
    // parents and the button may have moved with the layout.
    box.SetWorldPosition(gamePlayScreen.Child(kMenuButton).WorldPosition() + kMenuOffset);
    gamePlaySettingPanel.Child("EmptyBack_Button").OnTap([this] { GamePlayMenuPopUpPanelOnOff(false); });

    // The menu makes way for what it opens.
    const auto bindEntry = [&](std::string_view button, const Node::Handler& open) {
        // open is a reference to a temporary that is gone once bindEntry returns. The capture
        // copies the handler, so it still exists when the button is tapped.
        box.Child(button).OnTap([this, open] {
            SetPopupOpen(gamePlaySettingPanel, false);
            open();
        });
    };
    bindEntry("Rules_Button", [this] { RulesPanelOnOff(true); });
    bindEntry("Settings_Button", [] { SettingManager::instance->SettingPanelOnOff(true); });
    bindEntry("Dice_Button", [this] { DicePercheshPanelOnOff(true); });
    bindEntry("Leave_Button", [this] { BackToLobbyPanel(); });
}

void UiManager::ChatPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    flag ? ChatManager::instance->Open() : ChatManager::instance->Close();
}

void UiManager::DicePercheshPanelOnOff(bool flag) {
    // The notice is an ordinary message popup, and an empty message is what closes it.
    if (!flag) return MessagePanelOnOff("", "", false, "UiManager Dice perchesh off");
    SoundsManager::UIButtonClickSound();
    MessagePanelOnOff(Localized("STR_MSG_Dice_Title"), Localized("STR_MSG_Coming_Soon"), true,
                      "UiManager Dice perchesh");
}

// Also used to refresh the open panel after a toggle. The sprites are set before the panel's
// state, so it appears with the current choice.
void UiManager::BoostDicePanelOnOff(bool flag) {
    OnTap(boostDicePanel, {"EmptyBack_Button", "BG/Close_Button"}, [this] { BoostDicePanelOnOff(false); });
    boostDicePanel.Child("BG/BTN_Low").OnTap([this] { LowBoosterBtn(); });
    boostDicePanel.Child("BG/BTN_High").OnTap([this] { HighBoosterBtn(); });
    BoostSpriteSet();
    boostDicePanel.SetActive(flag);
}

// Tapping the active booster switches it off and keeps the panel open; picking another one closes
// it. With low active, a tap on low gives nun and passes true, while a tap on high sets high and
// passes false.
void UiManager::ToggleBooster(BoosterType type) {
    const bool switchOff = boosterType == type;
    boosterType = switchOff ? BoosterType::nun : type;
    BoostDicePanelOnOff(switchOff);
}

// Each button shows either green or red. With nun neither type matches, so both are red.
void UiManager::BoostSpriteSet() const {
    for (const auto& [type, path] : kBoosterButtons) {
        const Node button = boostDicePanel.Child(path);
        button.Child("IMG_Green").SetActive(boosterType == type);
        button.Child("IMG_Red").SetActive(boosterType != type);
    }
}

void UiManager::OpenRemovePlayerPanel(bool flag, int _playerId) {
    SoundsManager::UIButtonClickSound();
    const Node& dialog = removePlayerForLocalGamePlayConformationPanel;
    if (!flag) return SetPopupOpen(dialog, false);
    // A player who has already won cannot be removed, so the dialog does not open, though the
    // click has been heard.
    if (GamePlayManager::instance->Seat(_playerId).isWin) return;

    Log("Open Remove Profile panel");
    SetPopupOpen(dialog, true);
    // The dialog is shared by all seats, so the handler is bound on each opening with its own copy
    // of the seat's id.
    dialog.Child("BG/Yes").OnTap([_playerId] { GamePlayManager::instance->RemovePlayer(_playerId); });
    // The -1 is a filler: the closing path returns before the id is read.
    OnTap(dialog, {"BG/No", "EmptyBlack_Button"}, [this] { OpenRemovePlayerPanel(false, -1); });
}

}  // namespace tavolux

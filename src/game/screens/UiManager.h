#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "game/screens/PlaySelection.h"

namespace tavolux {

// The shell: every screen and popup, and what the player has chosen to play. One source file per topic.
class UiManager : public Manager<UiManager> {
public:
    UiManager();

    // --- Shell ---
    static constexpr std::string_view gameName = "Tavolux";

    // Pops the panel's "BG" in, or hides it at once. Neither touches the panel stack.
    void OpenPanel(const Node& panel);
    static void ClosePanel(const Node& panel);
    // What almost every popup does: the above, and its entry on the panel stack.
    void SetPopupOpen(const Node& panel, bool open);
    void OpenMenuMenu(bool flag) const;
    void OpenLoginChange(bool flag) const;

    GameMode myGameMode = GameMode::menu;
    OflineType myOflineType = OflineType::menu;
    OnlineType myOnlineType = OnlineType::menu;
    GameVariation myGameVariation = GameVariation::menu;
    BoosterType boosterType = BoosterType::nun;
    // Into the server's room list; -1 for none.
    int roomCoinIndex = -1;

    const Node mainMenuScreen = Scene::Find("SafeArea/MainMenu_Screen");
    const Node menuBg = Scene::Find("Menu_Bg");
    const Node gamePlayScreen = Scene::Find("SafeArea/GamePlay_Screen");
    const Node gamePlayBg = Scene::Find("GamePlay_Bg");
    const Node loginChangePanel = Scene::Find("LoginChange_Panel");

    // --- Feedback ---
    // An empty message closes the panel. `WitchPlaceToOpenPanel` names the caller in the log.
    void MessagePanelOnOff(std::string_view titalMessage, std::string_view message, bool isButtonTrue,
                           std::string_view WitchPlaceToOpenPanel);
    // Replaces the toast that is showing.
    void ShowCoustomToastMsg(std::string_view _strMessage, float _wait);
    void OffCoustomToastMsg() const;
    // A line in the board's centre, for two seconds.
    void SetTextToBoards(std::string_view message);
    void CleanTextBoard() const;
    // Empties the panel stack and hides what it held, except the message panel.
    void AllPanelFalse() const;

    const Node messagePanel = Scene::Find("Message_Panel");
    const Node pnlCoustomToast = Scene::Find("PNL_CoustomToast");

    // --- Results ---
    // Never on the panel stack: only its Home button closes it.
    void WinnerPanelOnOff(bool flag);
    void ReSetWinnerPopUp() const;
    void SetOfflineWinnerPopUp() const;
    void RoomInfoPanelOnOff(bool flag);

    const Node winnerPanel = Scene::Find("Winner_Panel");
    // Its child "Roket" plays for as long as it is shown.
    const Node firePartical = Scene::Find("Fireworks_Panel");
    const Node startAnim = Scene::Find("Confetti_Panel");
    const Node roomInfoPanel = Scene::Find("RoomInfo_Panel");

    // --- Rules ---
    void RulesPanelOnOff(bool flag);

    const Node pnlRules = Scene::Find("Rules_Panel");

    // --- Headers ---
    // "999", "1.23k", "12.3M": how every amount is written where space is short.
    static std::string FormatPriceValue(std::int64_t number);
    void ResetUserHeaderData() const;

    const Node headerPanel = mainMenuScreen.Child("Header_Panel");
    const Node gamePlayHeaderPanel = gamePlayScreen.Child("Game_Play_Canvas/UpperPanel");
    void OpenRemovePlayerPanel(bool flag, int _playerId);
    void BoostSpriteSet();

private:
    Task storeCoustionTostCoroutine;
    Task centerTextCleaning;
};

}  // namespace tavolux

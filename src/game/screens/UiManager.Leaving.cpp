/*
 * Handles the ways out of a match, a waiting room and the app. BackToLobbyPanel looks at which
 * screen is shown and either asks a question or goes to the ad manager. All questions share one
 * dialog, filled by AskForConfirmation. LeaveGamePlay and HomeButton both end in CloseMatch, which
 * takes the match down, opens the menu and resets the modes.
 */
#include "game/screens/UiManager.h"

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/match/GamePlayManager.h"
#include "game/online/ChatManager.h"
#include "game/online/EmojiAndChatManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/TimerController.h"
#include "game/rewards/AdManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/Device.h"

namespace tavolux {

// The first matching screen decides: match, then waiting room, then login panel. Anywhere else the
// interstitial comes first, and its tag has the same text as the method OpenQuitPanel; keep the
// two in step when renaming.
void UiManager::BackToLobbyPanel() {
    Log("BACK TO LOBBY");
    SoundsManager::UIButtonClickSound();
    const auto stay = [this] { CancelLobby(); };
    if (gamePlayScreen.IsShown()) {
        const bool online = myGameMode == GameMode::online;
        if (online) TimerController::instance->TimerResetAllPlayer();
        // Offline the answer goes straight to the ad gate, which must not open over the question.
        const auto leave = [this, online] {
            // Online the question stays open while the request to leave is under way; CloseMatch
            // closes it along with the other popups.
            if (online) return MultiPlayerManager::instance->RequestLeave();
            SetPopupOpen(askForConfirmation, false);
            AdManager::instance->ShowInterstitial("LeaveGamePlay");
        };
        // The settings menu is closed first so that it does not remain beneath the question.
        SetPopupOpen(gamePlaySettingPanel, false);
        AskForConfirmation("STR_Leave_Game_Title", "STR_MSG_Are_You_Sure_You_Want_To_Leave", leave, stay);
    } else if (matchMakingPanel.IsShown()) {
        AskForConfirmation(
            "STR_Leave_Room_Title", "STR_MSG_Are_You_Sure_You_Want_To_Leave_Room", [this] { ExitMapping(); },
            stay);
    } else if (LoginManager::instance->loginPanel.IsShown()) {
        OpenQuitPanel();
    } else {
        AdManager::instance->ShowInterstitial("OpenQuitPanel");
    }
}

void UiManager::OpenQuitPanel() {
    AskForConfirmation(
        "STR_Quit_Title", "STR_MSG_Are_You_Sure_You_Want_To_Quit", [this] { Quit(); },
        [this] { CancelQuit(); });
}

// The dialog is shared, so texts and both handlers are set on each call. The handlers are
// responsible for closing it: CancelLobby does so for "no", while a "yes" handler has to do it
// itself or lead to a step that does.
void UiManager::AskForConfirmation(std::string_view titleKey, std::string_view textKey, Node::Handler yes,
                                   Node::Handler no) {
    askForConfirmation.Child("BG/Title/TMP_Heading_AskMeConfirmation").SetText(Localized(titleKey));
    askForConfirmation.Child("BG/TMP_Globle_AreYouSure_Text").SetText(Localized(textKey));
    askForConfirmation.Child("BG/Yes_Button").OnTap(std::move(yes));
    askForConfirmation.Child("BG/No_Button").OnTap(std::move(no));
    SetPopupOpen(askForConfirmation, true);
}

void UiManager::CancelLobby() {
    SoundsManager::UIButtonClickSound();
    SetPopupOpen(askForConfirmation, false);
}

void UiManager::Quit() {
    CancelQuit();
    Device::instance->Quit();
}

void UiManager::LeaveGamePlay() {
    Log("LeaveGamePlay");
    SoundsManager::UIButtonClickSound();
    CloseMatch();
}

void UiManager::HomeButton() {
    SoundsManager::instance->StopSound();
    // Must be checked before CloseMatch, whose ResetModes sets myGameMode to menu. Afterwards the
    // stored room would not be forgotten, nor the profile fetched.
    if (myGameMode == GameMode::online) {
        MultiPlayerManager::ForgetStoredRoom();
        APIManager::instance->GetProfileApi();
    }
    CloseMatch();
}

void UiManager::CloseMatch() {
    if (winnerPanel.IsShown()) WinnerPanelOnOff(false);
    firePartical.Hide();
    // The second false keeps the room from opening the menu, which is done further down once the
    // match screen is hidden.
    if (matchMakingPanel.IsShown()) OpenMatchMakingPanel(false, false);
    GamePlayManager::instance->GameReset();
    // The match runs on beneath these, and may have ended with one of them open.
    for (const Node& popup : {askForConfirmation, gamePlaySettingPanel, pnlRules, roomInfoPanel, profilePanel,
                              gameBuddyRequestPanel, gameBuddyCongratulationPanel,
                              removePlayerForLocalGamePlayConformationPanel}) {
        SetPopupOpen(popup, false);
    }
    EmojiAndChatManager::instance->ClosePanels();
    ChatManager::instance->ClearContent();
    boostDicePanel.Hide();
    gamePlayScreen.Hide();
    OpenMenuMenu(true);
    BonusAndRewardManager::instance->BonusAnimReStart();
    // No valid index is negative, so -1 stands for no choice; ExitMapping resets it the same way.
    roomCoinIndex = -1;
    ResetModes();
}

// The four modes are reset together so that no part of the last game carries over.
// OpenMatchMakingPanel, for one, takes myOnlineType at menu as a sign that there is no layout to
// apply.
void UiManager::ResetModes() {
    myGameMode = GameMode::menu;
    myOflineType = OflineType::menu;
    myOnlineType = OnlineType::menu;
    myGameVariation = GameVariation::menu;
}

}  // namespace tavolux

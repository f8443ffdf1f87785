/*
 * Leads from the main menu into a match on this device: first the number of players, then variant
 * and colour, then an interstitial, then the board. Each panel method binds its own buttons again
 * on every call and then opens or closes according to its flag, so a back button simply calls the
 * same method with false. The choices gather in BoardSetUP and in myGameMode, myOflineType and
 * myGameVariation, and are in place by the time StartOfflineMatch calls OfflineGamePlaySetUp.
 */
#include "game/screens/UiManager.h"

#include "engine/Log.h"
#include "game/match/BoardSetUP.h"
#include "game/match/ComputerMode.h"
#include "game/match/LocalMode.h"
#include "game/rewards/AdManager.h"
#include "game/screens/Choices.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

// The order matters: a card's index plus kFewestPlayers is the number of players, so the third
// card means kFewestPlayers + 2.
constexpr std::array<std::string_view, 3> kSizeCards = {"BG/2Player/Button", "BG/3Player/Button",
                                                        "BG/4Player/Button"};
// SetGameVariation indexes this with the two constants below, so they must change together.
constexpr std::array<std::string_view, 2> kVariantButtons = {"BG/BTN_Classic", "BG/BTN_Spanish"};
constexpr int kClassicButton = 0;
constexpr int kSpanishButton = 1;

}  // namespace

void UiManager::BindOfflineEntries() {
    mainMenuScreen.Child("Computer_Button").OnTap([this] { Computer(); });
    mainMenuScreen.Child("Local_Button").OnTap([this] { Local(); });
    mainMenuScreen.Child("Offline_Button").OnTap([this] { SelectPlayerSizePanelOnOff(true); });
}

void UiManager::SelectOffline(OflineType type) {
    myGameMode = GameMode::ofline;
    myOflineType = type;
}

void UiManager::Computer() {
    SelectOffline(OflineType::cpu);
    ComputerMode::instince->Open();
}

void UiManager::Local() {
    SelectOffline(OflineType::local);
    SoundsManager::UIButtonClickSound();
    LocalMode::instince->Open();
}

void UiManager::SelectPlayerSizePanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    OnTap(selectPlayerSizePanel, {"EmptyBack_Button", "BG/Back_Button"},
          [this] { SelectPlayerSizePanelOnOff(false); });
    OnChoice(selectPlayerSizePanel, kSizeCards, [this](int card) { SetPlayerSize(kFewestPlayers + card); });
    SetPopupOpen(selectPlayerSizePanel, flag);
}

// Keeps the size in BoardSetUP, then swaps the size panel for the colour panel. SelectCard needs
// the card's index again, hence the subtraction; a size below kFewestPlayers would give a negative
// one.
void UiManager::SetPlayerSize(int _size) {
    Log("Board Set Player Size => ", _size);
    SoundsManager::UIButtonClickSound();
    BoardSetUP::instance->SetPlayerSizeInBoardSetUp(_size);
    SetPopupOpen(selectPlayerSizePanel, false);
    SelectCard(selectPlayerSizePanel, kSizeCards, _size - kFewestPlayers);
    SelectColorOfflinePanelOnOff(true);
}

void UiManager::SelectColorOfflinePanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    OnTap(selectColorPanel, {"EmptyBack_Button", "BG/Back_Button"},
          [this] { SelectColorOfflinePanelOnOff(false); });
    OnChoice(selectColorPanel, kVariantButtons, [this](int button) { SetGameVariation(button); });
    OnChoice(selectColorPanel, kColorCards, [this](int colorId) { SetColor(colorId); });
    // Each opening starts at classic, so a Spanish choice from an earlier visit does not carry
    // over. Closing leaves the variant as chosen.
    if (flag) SetGameVariation(kClassicButton);
    SetPopupOpen(selectColorPanel, flag);
}

void UiManager::SelectColorClose() {
    SelectColorOfflinePanelOnOff(false);
    ResetModes();
}

// Any number but kSpanishButton counts as classic. The chosen button is disabled and the other
// enabled: 1 selects Spanish, locks its button and frees the classic one.
void UiManager::SetGameVariation(int _modeNumber) {
    const bool spanish = _modeNumber == kSpanishButton;
    myGameVariation = spanish ? GameVariation::spanish : GameVariation::classic;
    selectColorPanel.Child(kVariantButtons[kClassicButton]).SetInteractable(spanish);
    selectColorPanel.Child(kVariantButtons[kSpanishButton]).SetInteractable(!spanish);
}

void UiManager::SetColor(int _colorId) {
    Log("Set Color Id => ", _colorId);
    BoardSetUP::instance->SetPlayerColorInBoardSetUp(_colorId);
    SoundsManager::UIButtonClickSound();
    SelectCard(selectColorPanel, kColorCards, _colorId);
    PlayOfflineLocalGame();
}

// Only shows the interstitial. The colour panel stays open beneath it until
// PlayOfflineLocalGameForAdClose closes it and starts the match.
void UiManager::PlayOfflineLocalGame() {
    SelectOffline(OflineType::local);
    AdManager::instance->ShowInterstitial("PlayOfflineLocalGame");
}

void UiManager::PlayOfflineLocalGameForAdClose() {
    SelectOffline(OflineType::local);
    SetPopupOpen(selectColorPanel, false);
    StartOfflineMatch();
    ShowRemovalHint("STR_MSG_You_Can_Remove_The_Player_By_Clicking_On_The_Profile_Pic");
}

void UiManager::StartOfflineMatch() {
    OpenMenuMenu(false);
    gamePlayScreen.Show();
    BoardSetUP::instance->OfflineGamePlaySetUp();
}

// A match of exactly kFewestPlayers gets no hint; it takes at least one player more.
void UiManager::ShowRemovalHint(std::string_view key) {
    if (BoardSetUP::instance->totalOfPlayerCountInBoardToPlayGame > kFewestPlayers)
        SetTextToBoards(Localized(key));
}

}  // namespace tavolux

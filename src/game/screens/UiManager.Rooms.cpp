/*
 * Takes the player from the main menu to an online room. The public way sets the number of seats
 * and requests the room list; the colour panel then leads to the choice of an entry fee and
 * PublicRoomCreate. The private way requests its own list and offers creating a room or joining
 * one by code. Both pick from the list held by APIManager through roomCoinIndex, where -1 means no
 * choice, and both check connection, tier and coins before asking for a room.
 */
#include "game/screens/UiManager.h"

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UserManager.h"
#include "game/screens/Choices.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kIncrement = "BG/Amount_Parent/Increment_Button";
constexpr std::string_view kDecrement = "BG/Amount_Parent/Dicrement_Button";
constexpr std::string_view kFeeText = "BG/Amount_Parent/TextBg/TMP_SelectAmount_Publlic_Entry_Text";
constexpr std::string_view kPrizeText = "BG/WinAmountInfoBase_Image/TMP_SelectAmount_Publlic_FirstPrice_Text";
// Index 0 is classic and 1 is Spanish, as ShowTier counts on.
constexpr std::array<std::string_view, 2> kVariantNotes = {"BG/Variant/Classic", "BG/Variant/Spanish"};

const std::vector<RoomList::Data>& Tiers() {
    return APIManager::instance->roomListObj.response;
}

// The signed size keeps the comparison right for -1, which is refused like any index past the end.
// With an empty list, every index is refused.
bool IsTier(int index) {
    return index >= 0 && index < std::ssize(Tiers());
}

// The index must already have passed IsTier, as the list is read without a check here.
void ShowTier(const Node& panel, int index) {
    const RoomList::Data& tier = Tiers()[index];
    // Each button is enabled only if there is a tier on its side: of three tiers, the first allows
    // only the increment and the last only the decrement.
    panel.Child(kDecrement).SetInteractable(IsTier(index - 1));
    panel.Child(kIncrement).SetInteractable(IsTier(index + 1));
    panel.Child(kFeeText).SetText(UiManager::FormatPriceValue(tier.nFee));
    // The pile grows with the tier's position, not with its fee: index 1 of 4 gives 2/4, or half
    // full, and the last one is full. The casts prevent an integer division.
    panel.Child("BG/CoinPile").SetFill(static_cast<float>(index + 1) / static_cast<float>(Tiers().size()));
    ShowOnly(panel, kVariantNotes, tier.eVariation == "spanish" ? 1 : 0);
    if (tier.eType == ConstanKeys::publicRoomCreate && !tier.aWinningAmount.empty())
        panel.Child(kPrizeText).SetText(UiManager::FormatPriceValue(tier.aWinningAmount.front()));
}

bool IsConnected() {
    return MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true);
}

// A player who is still in a room is taken back to it instead.
bool MayChooseRoom() {
    if (!IsConnected()) return false;
    // A stored room id is the sign of an unfinished room. The request to rejoin is sent from here,
    // and the false below tells the caller not to open a choice of rooms as well.
    if (!PreferenceStore::HasKey(ConstanKeys::PREF_I_ROOMID)) return true;

    ShowBusy("STR_MSG_Reconnecting_Text");
    MultiPlayerManager::instance->RequestJoinRoom(PreferenceStore::GetString(ConstanKeys::PREF_I_ROOMID),
                                                  true);
    return false;
}

// The fee is only checked here; it is taken when the match starts.
bool MayEnterTier(int index) {
    if (!IsConnected()) return false;
    // Must come before the fee is read, since the index may be -1 or the list may be empty.
    if (!IsTier(index)) {
        Log("Room dose not exist");
        return false;
    }
    // Coins equal to the fee are enough: 500 coins pass for a fee of 500, while 499 lead to the
    // store's offer instead.
    if (CurrentUser().nToken >= Tiers()[index].nFee) return true;

    UiManager::instance->OfferStore(ConstanKeys::coin);
    return false;
}

}  // namespace

void UiManager::BindOnlineEntries() {
    mainMenuScreen.Child("OneOnOne_Button").OnTap([this] { OneOnOnePublicRoomOpen(true); });
    mainMenuScreen.Child("FourPlayer_Button").OnTap([this] { OneToManyPublicRoomOpen(true); });
    mainMenuScreen.Child("Private_Button").OnTap(PrivateRoomShow);
    mainMenuScreen.Child("Friends_Button").OnTap([] { UserManager::instance->GetFriendsDataForApi(); });
}

// Opening only sends the request for the list, with the number of seats stored beforehand; no
// panel is opened here. Closing returns to menu mode and needs no connection.
void UiManager::PublicRoomOpen(bool flag, int seats) {
    if (!flag) {
        myGameMode = GameMode::menu;
        SelectColorOnlinePanelOnOff(false);
    } else if (MayChooseRoom()) {
        ShowBusy();
        BoardSetUP::instance->SetPlayerSizeInBoardSetUp(seats);
        APIManager::instance->PublicRoomShowApi();
    }
}

void UiManager::OneOnOnePublicRoomOpen(bool flag) {
    PublicRoomOpen(flag, kFewestPlayers);
}

void UiManager::OneToManyPublicRoomOpen(bool flag) {
    PublicRoomOpen(flag, kSeatCount);
}

void UiManager::SelectColorOnlinePanelOnOff(bool flag) {
    OnTap(selectOnlineColorPanel, {"EmptyBack_Button", "BG/Back_Button"},
          WithClick([this] { SelectColorOnlinePanelOnOff(false); }));
    OnChoice(selectOnlineColorPanel, kColorCards, [this](int colorId) { SetOnlineColor(colorId); });
    SetPopupOpen(selectOnlineColorPanel, flag);
}

// Stores the colour and goes straight on to the fee panel, closing this one first so that the two
// popups do not lie on each other.
void UiManager::SetOnlineColor(int colorId) {
    BoardSetUP::instance->SetPlayerColorInBoardSetUp(colorId);
    SoundsManager::UIButtonClickSound();
    SelectCard(selectOnlineColorPanel, kColorCards, colorId);
    SetPopupOpen(selectOnlineColorPanel, false);
    PlayWithGlobal(true);
}

void UiManager::PlayWithGlobal(bool flag) {
    const Node& panel = playWithPublicRoomSelectionPanel;
    if (flag) {
        // Read back from BoardSetUP, where PublicRoomOpen stored it, so the title matches the menu
        // button that was tapped.
        const bool duel = BoardSetUP::instance->totalOfPlayerCountInBoardToPlayGame <= kFewestPlayers;
        panel.Child("BG/Title/TMP_Heading_SelectAmount_Public")
            .SetText(Localized(duel ? "TMP_MainMenu_OneOnOne_Button" : "TMP_MainMenu_FourPlayer_Button"));
        roomCoinIndex = 0;
        panel.Child("BG/Create_Button").OnTap([this] { PublicRoomCreate(); });
        OnTap(panel, {"BG/Close_Button", "EmptyBlackImage"}, WithClick([this] { SelectAmountPanelClose(); }));
    }
    SetPopupOpen(panel, flag);
}

// Leaving the panel also drops the chosen tier and resets the modes, which PlayWithGlobal(false)
// alone does not do.
void UiManager::SelectAmountPanelClose() {
    PlayWithGlobal(false);
    ForgetRoomChoice();
}

// The busy sign comes after the check, so a refused tap does not leave it on the screen.
void UiManager::PublicRoomCreate() const {
    if (!MayEnterTier(roomCoinIndex)) return;
    ShowBusy();
    APIManager::instance->JoinPublicRoom(roomCoinIndex);
}

void UiManager::PrivateRoomShow() {
    if (!MayChooseRoom()) return;
    ShowBusy();
    APIManager::instance->PrivateRoomShowApi(true);
}

// Opening starts at the first tier and binds the panel's buttons. Closing through here also
// empties the list of invited friends, so they are not carried over to another room.
void UiManager::PlayWithFirend(bool flag) {
    const Node& panel = playWithFriendsRoomSelectionPanel;
    if (flag) {
        roomCoinIndex = 0;
        panel.Child("BG/Create_Button").OnTap([this] { PrivateRoomCreate(); });
        panel.Child("BG/JoinRoomParent/Join_Button").OnTap(WithClick([this] { JoinRoomPanelOnOff(true); }));
        OnTap(panel, {"BG/Close_Button", "EmptyBlackImage"},
              WithClick([this] { PlayWithFirendPanelClose(); }));
    } else {
        UserManager::instance->inviteFriendsiUserIdStore.clear();
    }
    SetPopupOpen(panel, flag);
}

void UiManager::PlayWithFirendPanelClose() {
    SetPopupOpen(playWithFriendsRoomSelectionPanel, false);
    ForgetRoomChoice();
}

void UiManager::PrivateRoomCreate() const {
    if (!MayEnterTier(roomCoinIndex)) return;
    ShowBusy();
    APIManager::instance->CreatePrivateRoom(roomCoinIndex);
}

void UiManager::JoinRoomPanelOnOff(bool flag) {
    const Node input = joinRoomPanel.Child("BG/TMP_JoinRoom_InputField");
    input.SetText("");
    SoundsManager::UIButtonClickSound();
    OnTap(joinRoomPanel, {"EmptyBackImage", "BG/Close_Button"}, [this] { JoinRoomPanelOnOff(false); });
    // The lambda keeps the input field and reads it at the tap. The text at this point has just
    // been cleared.
    joinRoomPanel.Child("BG/Join_Button").OnTap([input] { JoinPrivateRoomRequest(input); });
    SetPopupOpen(joinRoomPanel, flag);
}

// An empty code is not sent. The player gets an error instead, and the panel stays open for
// another try.
void UiManager::JoinPrivateRoomRequest(const Node& input) {
    SoundsManager::UIButtonClickSound();
    const std::string code = input.Text();
    if (!code.empty()) return APIManager::instance->PrivateRoomJoinApi(code);

    ShowError(Localized("STR_MSG_EnterRoomCode"), "UiManager join api");
    HideBusy();
}

void UiManager::SetLestenerInIncrimentOrDicrementButtonPanel(const Node& panel) {
    // One step before tier 0; the increment at the end takes that step, so the first tier is
    // displayed in the same way as any later one.
    roomCoinIndex = -1;
    panel.Child(kIncrement).OnTap([this, panel] { IncrementRoomValue(panel); });
    panel.Child(kDecrement).OnTap([this, panel] { DecrimentRoomValue(panel); });
    panel.Child(kIncrement).SetInteractable(true);
    panel.Child(kDecrement).SetInteractable(false);
    IncrementRoomValue(panel);
}

// An index outside the list changes neither the choice nor the panel, though the click is still
// heard. Of three tiers, a step to index 3 is ignored.
void UiManager::StepToTier(const Node& panel, int index) {
    SoundsManager::UIButtonClickSound();
    if (!IsTier(index)) return;
    roomCoinIndex = index;
    ShowTier(panel, index);
}

// MayEnterTier refuses -1, so no room can be requested until a panel sets an index again.
void UiManager::ForgetRoomChoice() {
    roomCoinIndex = -1;
    ResetModes();
}

}  // namespace tavolux

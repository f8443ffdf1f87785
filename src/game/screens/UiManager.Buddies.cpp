/*
 * Handles buddy requests and blocking between the players of a match: the buttons on a player's
 * card, the popup that asks for an answer, and the congratulation. The state lies in three flags
 * on the seat's PlayerController, for a request sent, a request received and a block, and the card
 * is drawn from them. Adding and accepting also go out through MultiPlayerManager, while refusing
 * and blocking change only the flags here. Seats are looked up anew by user id at each step, and a
 * user without one is passed over.
 */
#include "game/screens/UiManager.h"

#include <algorithm>
#include <array>

#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

constexpr std::string_view kAnswerButtons = "BG/RequestButtonPanel/RequestStore_Panel";
constexpr std::string_view kAskerPicture = "BG/ProfileParent/ProfileBackImage/ProfileRawImage";
constexpr std::string_view kOwnPicture = "BG/ProfileParent_0/ProfileBackImage/ProfileRawImage";
constexpr std::string_view kBuddyPicture = "BG/ProfileParent_1/ProfileBackImage/ProfileRawImage";

// By board seat, the corner of the request popup that touches it, from the popup's bottom left.
constexpr std::array<Vec2, kSeatCount> kRequestPivots = {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
constexpr Vec2 kCentrePivot = {0.5F, 0.5F};

// A button of the room card: green while it offers its action, red once that is taken.
struct CardButton {
    std::string_view path;
    std::string_view label;
    std::string_view offerKey;
};

// Serves both as the name of the label node and as the key of its text, as the repeated string in
// kBlock does.
constexpr std::string_view kAlreadySent = "TMP_Globle_AddBuddy_AlreadySent_Button";
constexpr CardButton kAddBuddy = {"BG/RequestButtonPanel/AddBuddy_Button", kAlreadySent, "STR_BTN_AddBuddy"};
constexpr CardButton kBlock = {"BG/RequestButtonPanel/Block_Button", "TMP_Profile_Block_Button",
                               "TMP_Profile_Block_Button"};

// `takenKey` is a parameter because one button can have two taken texts: AddBuddy() shows "sent"
// right after the tap, and SetRequestButtons() shows "already sent" when the card is filled in
// later.
void SetLook(const Node& card, const CardButton& button, bool isTaken, std::string_view takenKey) {
    const Node node = card.Child(button.path);
    node.Child("Green").SetActive(!isTaken);
    node.Child("Red").SetActive(isTaken);
    node.Child(button.label).SetText(Localized(isTaken ? takenKey : button.offerKey));
}

// Null for someone who has no seat in this match.
PlayerController* SeatOf(std::string_view userId) {
    return GamePlayManager::instance->GetPlayerPlayPlayerOnBoardList(
        BoardSetUP::instance->FindPlayerIdFromUserId(userId));
}

// A friend on either list counts, whether from the game or from Facebook.
bool IsFriend(std::string_view userId) {
    const auto isListedIn = [userId](const std::vector<PlayerSummary>& list) {
        return std::ranges::find(list, userId, &PlayerSummary::_id) != list.end();
    };
    const APIManager& api = *APIManager::instance;
    return isListedIn(api.gameBuddyFriensList.response.friends) || isListedIn(api.facebookFriensList.friends);
}

void LoadRoomPicture(const Node& picture, std::string_view userId) {
    const GameRoom::PlayerData* player = MultiPlayerManager::instance->GetRoomPlayer(userId);
    // Someone who is not in the room gets an empty link.
    UiManager::LoadProfilePicture(picture, player != nullptr ? player->sProPic : "");
}

}  // namespace

// Fills in the card's buttons from the flags of this user's seat. The whole row is hidden for the
// local player and for anyone without a seat.
void UiManager::SetRequestButtons(const std::string& iUserId) {
    const PlayerController* seat = SeatOf(iUserId);
    const bool isOffered = seat != nullptr && seat->playerId != LOCAL_PLAYER_POSITION;
    profilePanel.Child("BG/RequestButtonPanel").SetActive(isOffered);
    if (!isOffered) return;

    // The handlers run after this call has returned, so they need their own copy of the id; a
    // captured string_view would not keep the text alive.
    profilePanel.Child(kBlock.path).OnTap([this, iUserId] { BlockUser(iUserId); });
    SetBlockUserId(iUserId);

    const Node addBuddy = profilePanel.Child(kAddBuddy.path);
    addBuddy.OnTap([this, iUserId] { AddBuddy(iUserId); });
    // Someone who has asked first gets the answer buttons below instead. A request already sent
    // leaves this button visible, but red and disabled.
    addBuddy.SetActive(!seat->isReceivedGameBuddyRequest && !IsFriend(iUserId));
    addBuddy.SetInteractable(!seat->isSendGameBuddyRequest);
    SetLook(profilePanel, kAddBuddy, seat->isSendGameBuddyRequest, kAlreadySent);

    const Node answers = profilePanel.Child(kAnswerButtons);
    answers.SetActive(seat->isReceivedGameBuddyRequest);
    answers.Child("Accept_Button").OnTap([this, iUserId] {
        GameBuddyAcceptAndReject(iUserId, ConstanKeys::approved);
    });
    answers.Child("Reject_Button").OnTap([this, iUserId] { RestGameBuddyLocalVariable(iUserId); });
}

void UiManager::SetBlockUserId(std::string_view iUserId) const {
    const PlayerController* seat = SeatOf(iUserId);
    // Without a seat the button shows its offer, as for a player who is not blocked.
    SetLook(profilePanel, kBlock, seat != nullptr && seat->isBlock, "STR_BTN_Unblock");
}

void UiManager::BlockUser(std::string_view iUserId) const {
    SoundsManager::UIButtonClickSound();
    // Each tap flips the flag, so a second one lifts the block. The redraw reads the flag and must
    // come after.
    if (PlayerController* seat = SeatOf(iUserId)) seat->isBlock = !seat->isBlock;
    SetBlockUserId(iUserId);
}

void UiManager::AddBuddy(std::string_view iUserId) const {
    SoundsManager::UIButtonClickSound();
    SetLook(profilePanel, kAddBuddy, true, "STR_BTN_Sent");
    // Keeps the button red and disabled when SetRequestButtons() next fills in the card.
    if (PlayerController* seat = SeatOf(iUserId)) seat->isSendGameBuddyRequest = true;
    MultiPlayerManager::instance->RequestAddFriends(iUserId);
}

// Opens the popup for one asker, or closes it. Closing ignores the other arguments, so callers
// pass empty strings.
void UiManager::GameBuddyRequestPanelOpen(bool flag, std::string_view userName, const std::string& iUserId) {
    SetPopupOpen(gameBuddyRequestPanel, flag);
    if (!flag) return;

    const Node box = gameBuddyRequestPanel.Child("BG");
    box.Child("TMP_GameBuddy_Request_Text")
        .SetText(std::string(userName) + Localized("TMP_GameBuddy_Request_Text"));
    LoadRoomPicture(gameBuddyRequestPanel.Child(kAskerPicture), iUserId);
    ProfilePanelGameBuddyRequestPanelShow(iUserId);

    const auto close = [this] { GameBuddyRequestPanelOpen(false, "", ""); };
    // GameBuddyAcceptAndReject() closes this popup itself, so only the other two buttons need
    // `close`.
    box.Child("Accept_Button").OnTap([this, iUserId] {
        GameBuddyAcceptAndReject(iUserId, ConstanKeys::approved);
    });
    // The asker is never told of a refusal.
    box.Child("Reject_Button").OnTap([this, iUserId, close] {
        RestGameBuddyLocalVariable(iUserId);
        close();
    });
    // The request can still be answered from the asker's card.
    box.Child("Close_Button").OnTap(close);
}

// Marks the request as received and moves the popup to the asker's seat. Without a seat, the popup
// stays where it was.
void UiManager::ProfilePanelGameBuddyRequestPanelShow(std::string_view iUserId) const {
    PlayerController* seat = SeatOf(iUserId);
    if (seat == nullptr) return;
    // From now on the asker's card offers Accept and Reject, even after the popup is closed.
    seat->isReceivedGameBuddyRequest = true;

    const Node box = gameBuddyRequestPanel.Child("BG");
    const Vec2 anchor = seat->myProfile.Child("RequestPanelRectTransformPosition").WorldPosition();
    // Turns the touching corner into an offset for the box's centre. Seat 2 has pivot (1, 1),
    // which gives (-0.5, -0.5), so a box of 400 by 200 is centred at the anchor plus (-200, -100).
    const Vec2 toCentre = kCentrePivot - kRequestPivots.at(seat->playerId);
    box.SetWorldPosition(anchor + Vec2{toCentre.x * box.Size().x, toCentre.y * box.Size().y});
}

// Ends the request in both directions. With both flags down, SetRequestButtons() offers adding
// again, unless the two are friends.
void UiManager::RestGameBuddyLocalVariable(std::string_view iUserId) const {
    if (PlayerController* seat = SeatOf(iUserId))
        seat->isReceivedGameBuddyRequest = seat->isSendGameBuddyRequest = false;
    // An open card is not redrawn by the flags, so its answer buttons are taken down here.
    if (profilePanel.IsShown()) profilePanel.Child(kAnswerButtons).Hide();
}

void UiManager::GameBuddyAcceptAndReject(std::string_view iUserId, std::string_view eStatus) {
    SoundsManager::UIButtonClickSound();
    RestGameBuddyLocalVariable(iUserId);
    MultiPlayerManager::instance->RequestAddFriendsAcceptOrReject(iUserId, eStatus);
    // Also reached from the card's Accept button, so a popup left open for the request goes too.
    GameBuddyRequestPanelOpen(false, "", "");
}

void UiManager::GameBuddyFriendsAcceptCongratulationPanelOpen(bool flag, std::string_view iUserId) {
    SetPopupOpen(gameBuddyCongratulationPanel, flag);
    if (!flag) return;

    gameBuddyCongratulationPanel.Child("BG/Okay_Button").OnTap([this] {
        GameBuddyFriendsAcceptCongratulationPanelOpen(false, "");
    });
    LoadProfilePicture(gameBuddyCongratulationPanel.Child(kOwnPicture), CurrentUser().sProPic);
    LoadRoomPicture(gameBuddyCongratulationPanel.Child(kBuddyPicture), iUserId);
    RestGameBuddyLocalVariable(iUserId);
    // The card was drawn before the friendship, so it is closed rather than left with old buttons.
    if (profilePanel.IsShown()) OpenProfile(false, 0);
}

}  // namespace tavolux

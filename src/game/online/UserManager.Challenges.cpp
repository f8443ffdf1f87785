/*
 * Takes a challenge from its arrival to the request to join its room. A challenge goes to the
 * banner queue or, if it gets no banner, straight to the stored list behind the panel; a banner
 * that shows stores its challenge as well. Accepting in the menu joins at once, while in any other
 * mode the player leaves first, and only the banner's way asks before that. Every change to the
 * stored list ends in `ShowChallengeCount`, which keeps the buttons, their badges and the panel in
 * step with it.
 */
#include "game/online/UserManager.h"

#include <algorithm>
#include <array>

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/LocalizationUIController.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

constexpr std::string_view userNotificationPanel = "ChallengeBanner";
constexpr std::string_view gameChallengeRequestPopUpTemplate = "ChallengeRow";
constexpr std::string_view gameChallengeRequestPopUpParent = "BG/Challenges/Viewport/Content";
constexpr const char* kChallengerColor = "#3A9746";

// The same button exists in the menu and on the game screen, and both are kept up to date
// whichever of them shows.
std::array<Node, 2> ChallengeButtons() {
    const UiManager& ui = *UiManager::instance;
    return {ui.mainMenuScreen.Child("Challenge_Button"),
            ui.gamePlayScreen.Child("Game_Play_Canvas/Challenge_Button")};
}

// Or the script of the name that begins a sentence would decide which way it reads.
std::string DirectionMark() {
    // These are the invisible right-to-left and left-to-right marks. Without the first, an Arabic
    // sentence that begins with a Latin name would be laid out from left to right.
    return LocalizationUIController::GetLanguageFromPrefs() == "Arabic" ? "\u200f" : "\u200e";
}

void JoinIfAffordable(const GameChallengeClass& challenge) {
    Log("Challenge accepted => ", challenge.iUserId, ' ', challenge.sRoomCode);
    // A balance equal to the fee is enough: 500 tokens join a room that costs 500, 499 lead to the
    // store.
    if (CurrentUser().nToken < challenge.nFee) return UiManager::instance->OfferStore(ConstanKeys::coin);
    APIManager::instance->PrivateRoomJoinApi(challenge.sRoomCode);
}

}  // namespace

// One that gets no banner still waits in the panel for an answer.
void UserManager::ChallangeNotiOpen(const GameChallengeClass& challenge) {
    // `bind_front` copies the challenge, so the banner can be built after the caller's object is
    // gone; the queue adds the parent node when it calls.
    if (!gameChallengeObjectList.Add(
            std::bind_front(&UserManager::GameChallengeNotificationPanelUpDown, this, challenge)))
        StoreChallengePanelPopUp(challenge);
}

Node UserManager::GameChallengeNotificationPanelUpDown(const GameChallengeClass& challenge,
                                                       const Node& parent) {
    Log("Challenge => ", challenge.iUserId, ' ', challenge.sRoomCode, ' ', challenge.nFee);
    Node banner = parent.Spawn(userNotificationPanel, "Challenge_Banner");
    banner.Child("BG/TMP_GameChallangeNotification_UserName_Text")
        .SetRichText({{{.text = DirectionMark() + challenge.sName, .color = kChallengerColor},
                       {.text = ' ' + Localized("STR_MSG_Has_Sent_You_Req_To_Join_Game")}}});
    banner.Child("BG/TMP_GameChallangeNotification_RoomAmount_Text").SetText(std::to_string(challenge.nFee));

    // Silent but for what their steps play: the question's click, or the store's.
    const auto bind = [&](std::string_view button, Node::Handler handler) {
        banner.Child(button).OnTap(gameChallengeObjectList.Answer(std::move(handler)));
    };
    bind("BG/Accept_Button", [this, challenge] { ChallengeNotificationAcceptButton(challenge); });
    bind("BG/Reject_Button",
         [this, iUserId = challenge.iUserId] { StoreChallengePanelRejectButton(iUserId); });

    // Stored here and not in `ChallangeNotiOpen`, which stores only what the queue refuses; doing
    // both would list the challenge twice.
    StoreChallengePanelPopUp(challenge);
    return banner;
}

// The stored entry goes before the question is asked, so a player who then answers No no longer
// finds the challenge in the panel.
void UserManager::ChallengeNotificationAcceptButton(const GameChallengeClass& challenge) {
    StoreChallengePanelRejectButton(challenge.iUserId);
    if (UiManager::instance->myGameMode == GameMode::menu) return JoinIfAffordable(challenge);
    ConformationPanelOnOff(true, challenge);
}

void UserManager::ConformationPanelOnOff(bool flag, const GameChallengeClass& challenge) {
    if (!flag) return ConformationRejectButton();
    SoundsManager::UIButtonClickSound();
    AskToLeave([this, challenge] { ConformationAcceptButton(challenge); });
}

// Reached from a row of the panel and from the Yes of the question. The mode is read again here
// because the match may have ended while the question was open; the join then needs no leaving.
void UserManager::ConformationAcceptButton(const GameChallengeClass& challenge) {
    if (UiManager::instance->myGameMode != GameMode::menu) {
        // Plays the click, which neither the question nor the row's button plays by itself, and
        // closes the dialog, if it is still open.
        ConformationPanelOnOff(false, {});
        return LeaveMatchThen([challenge] { JoinIfAffordable(challenge); });
    }
    StoreChallengePanelRejectButton(challenge.iUserId);
    JoinIfAffordable(challenge);
}

void UserManager::StoreChallengePanelPopUp(const GameChallengeClass& challenge) {
    // Two challenges from one user give two rows with the same name, so a row is removed through
    // the handle kept in `entry` and not by its name.
    const Node entry = gameChallegeStorePanel.Child(gameChallengeRequestPopUpParent)
                           .Spawn(gameChallengeRequestPopUpTemplate, challenge.iUserId);
    ImageDownloader::Load(entry.Child("ProfileParent/ProfileBackImage/ProfileRawImage"), challenge.sProPic);
    entry.Child("TMP_GameCallange_RequestPopup_UserName_Text").SetText(challenge.sName);
    entry.Child("CoinParent/TMP_GameCallange_RequestPopup_CoinParent_RoomAmount_Text")
        .SetText(std::to_string(challenge.nFee));
    entry.Child("Accept_Button").OnTap([this, challenge] { ConformationAcceptButton(challenge); });
    entry.Child("Reject_Button").OnTap([this, iUserId = challenge.iUserId] {
        StoreChallengePanelRejectButton(iUserId);
    });

    StoreGameChallengeRequestClassObjList.push_back({challenge.iUserId, entry});
    ShowChallengeCount();
}

// New entries go to the back, so the first match is the oldest: with A, B, A stored, removing A
// leaves B, A. For a user with nothing stored, only the count is drawn again.
void UserManager::StoreChallengePanelRejectButton(std::string_view iUserId) {
    auto& stored = StoreGameChallengeRequestClassObjList;
    if (const auto first = std::ranges::find(stored, iUserId, &StoreGameChallengeClass::iUserId);
        first != stored.end()) {
        // The row is reached through the record, so it has to go before the erase, which
        // invalidates `first`.
        first->entry.Destroy();
        stored.erase(first);
    }
    ShowChallengeCount();
}

void UserManager::StoreChallengeNotificationPanelDestroyChallengeRequestPopUp() {
    for (const auto& stored : StoreGameChallengeRequestClassObjList) stored.entry.Destroy();
    StoreGameChallengeRequestClassObjList.clear();
    ShowChallengeCount();
}

void UserManager::ShowChallengeCount() {
    const std::size_t requestCount = StoreGameChallengeRequestClassObjList.size();
    for (const Node& button : ChallengeButtons()) {
        button.SetActive(requestCount > 0);
        button.Child("Badge/Text").SetText(std::to_string(requestCount));
        button.OnTap(WithClick([this] { StoreChallengeNotificationPanelOnOff(true); }));
    }
    // This is also what closes the panel after its Clear button or after the last row is answered.
    if (requestCount == 0) StoreChallengeNotificationPanelOnOff(false);
}

void UserManager::StoreChallengeNotificationPanelOnOff(bool flag) {
    if (flag) {
        OnTap(gameChallegeStorePanel, {"EmptyBack_Button", "BG/Close_Button"},
              WithClick([this] { StoreChallengeNotificationPanelOnOff(false); }));
        gameChallegeStorePanel.Child("BG/Clear_Button").OnTap(WithClick([this] {
            StoreChallengeNotificationPanelDestroyChallengeRequestPopUp();
        }));
    }
    UiManager::instance->SetPopupOpen(gameChallegeStorePanel, flag);
}

}  // namespace tavolux

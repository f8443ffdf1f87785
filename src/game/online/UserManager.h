#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "game/online/BannerQueue.h"
#include "game/screens/RowList.h"

namespace tavolux {

struct Question {
    std::string_view titleKey;
    std::string_view messageKey;
    // An empty key leaves the button's label as it was last shown.
    std::string_view yesKey = "TMP_Globle_Yes_Button";
    std::string_view noKey = "TMP_Globle_No_Button";
    std::string_view art;
    // Yes destroys something, and looks like it.
    bool destructive = false;
    // Both buttons click before they answer; a question whose answers make their own sounds says no.
    bool clicks = true;
};

// An invitation into another player's private room.
struct GameChallengeClass {
    std::string iUserId;
    std::string sName;
    std::string sRoomCode;
    std::int64_t nFee = 0;
    std::string sProPic;
};

// What the player does with other players and with the account. One source file per topic.
class UserManager : public Manager<UserManager> {
public:
    // --- Confirmation ---
    // Opens the shared yes/no dialog. Either answer closes it before it runs its handler.
    void Ask(const Question& question, Node::Handler onYes, Node::Handler onNo = {}) const;
    // The dialog closes unanswered, without a sound.
    void CloseQuestion() const;
    // The No of both challenge questions, and the back key's over them: the click, and the dialog closes.
    void ConformationRejectButton() const;

    const Node conformationPanel = Scene::Find("Confirmation_Panel");

    // --- Friends ---
    // Opens the panel with its spinner and asks the server for the lists.
    void GetFriendsDataForApi();
    void FriendsPanelOnOff(bool flag);
    // The two tabs. Both list the game buddies; the Facebook page shows only until they have arrived.
    void FacebookFriends();
    void GameBuddyFriends();
    // Redraws both pages of the open panel. A closed one is drawn when it opens.
    void CheckFacebookFriendsListDataAvelabeOrNot();
    void DrowGameBuddyFriendPopForFriendsPanel();
    void DrowFriendPopForFriendsPanel();
    void DestroyGameBuddyPopForFriendsPanel() { buddyRows.Clear(); }
    void DestroyFriendPopForFriendsPanel() { facebookRows.Clear(); }
    void DestroyFriendRows();
    void ConformationForRemoveBuddyPanelOnOff(bool flag, std::string_view iUserId) const;
    static void RemoveGameBuddy(std::string_view iUserId);
    void OneObjectDestroyInGameBuddy(std::string_view iUserId) const;
    // Invites at once from the waiting room; elsewhere the player first creates a private room.
    void RequestForInviteButton(const Node& button, std::string_view iUserId);

    const Node friendsPanel = Scene::Find("Friends_Panel");
    // Whom to invite into the next private room that the player creates; empty for nobody.
    std::string inviteFriendsiUserIdStore;

    // --- Online notices and challenges ---
    void UserOnline(const std::string& iUserId, const std::string& message);
    // The challenge is stored once its banner shows.
    void ChallangeNotiOpen(const GameChallengeClass& challenge);
    void StoreChallengeNotificationPanelOnOff(bool flag);
    void ResetUserOnlineAndChallengeData();

    const Node gameChallegeStorePanel = Scene::Find("Challenges_Panel");

private:
    // --- Friends ---
    void BindFriendsPanel();
    void ChooseFriendsTab(std::string_view chosen);

    RowList buddyRows;
    RowList facebookRows;

    // Both challenge questions, whose No is `ConformationRejectButton`.
    void AskToLeave(Node::Handler onYes) const;
    static constexpr Question kLeaveForChallenge = {.titleKey = "STR_MSG_Opps_Title",
                                                    .messageKey = "STR_MSG_Are_You_Sure_You_Want_To_Leave",
                                                    .art = "items/challenge.svg",
                                                    .clicks = false};

    // --- Online notices ---
    Node OnlineOfflineNotificationPanelDown(const std::string& iUserId, const std::string& message,
                                            const Node& parent);
    void UserOnlineChallengeButton(const std::string& iUserId);
    void NotificationChallenge(const std::string& iUserId);
    // Whether to leave the match to challenge that friend.
    void InviteFriendsForOnlineNotificationChallengeButton(bool flag, const std::string& iUserId);
    // Leaves the match, or what leads up to it, at once, and runs `next` in the bare menu.
    static void LeaveMatchThen(std::function<void()> next);

    BannerQueue onlineOfflineDataList;

    // --- Challenges ---
    struct StoreGameChallengeClass {
        std::string iUserId;
        Node entry;
    };

    Node GameChallengeNotificationPanelUpDown(const GameChallengeClass& challenge, const Node& parent);
    void ChallengeNotificationAcceptButton(const GameChallengeClass& challenge);
    // Whether to leave the match to accept the challenge.
    void ConformationPanelOnOff(bool flag, const GameChallengeClass& challenge);
    void ConformationAcceptButton(const GameChallengeClass& challenge);
    void StoreChallengePanelPopUp(const GameChallengeClass& challenge);
    // Removes that user's oldest stored challenge.
    void StoreChallengePanelRejectButton(std::string_view iUserId);
    void StoreChallengeNotificationPanelDestroyChallengeRequestPopUp();
    // With none left, the buttons hide and the panel closes.
    void ShowChallengeCount();

    BannerQueue gameChallengeObjectList;
    std::vector<StoreGameChallengeClass> StoreGameChallengeRequestClassObjList;
};

}  // namespace tavolux

/*
 * Shows a banner when a friend comes online and turns a tap on it into an invitation. In the menu
 * the private rooms open at once; in any other mode the player is asked first, and the rooms load
 * after leaving. `LeaveMatchThen` does the leaving for accepted challenges too, and hides the
 * difference between an online match, left by a request, and the other modes, left on the spot.
 */
#include "game/online/UserManager.h"

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

constexpr std::string_view friendsOnlineOfflineNotificationTemplate = "OnlineBanner";

}  // namespace

void UserManager::UserOnline(const std::string& iUserId, const std::string& message) {
    // The result of `Add` is not used: unlike a challenge, a notice that gets no banner is not
    // kept anywhere.
    onlineOfflineDataList.Add(
        std::bind_front(&UserManager::OnlineOfflineNotificationPanelDown, this, iUserId, message));
}

Node UserManager::OnlineOfflineNotificationPanelDown(const std::string& iUserId, const std::string& message,
                                                     const Node& parent) {
    Log("Online notice => ", iUserId);
    Node banner = parent.Spawn(friendsOnlineOfflineNotificationTemplate, "Online_Banner");
    banner.Child("BG/TMP_OnlineOfflineNotification_UserName_Text").SetText(message);
    // Silent: neither the question nor the room list that it brings up makes a sound.
    banner.Child("BG/Challange_Button").OnTap(onlineOfflineDataList.Answer([this, iUserId] {
        UserOnlineChallengeButton(iUserId);
    }));
    return banner;
}

void UserManager::UserOnlineChallengeButton(const std::string& iUserId) {
    const UiManager& ui = *UiManager::instance;
    if (ui.myGameMode != GameMode::menu)
        return InviteFriendsForOnlineNotificationChallengeButton(true, iUserId);

    // Or the room panel would open beneath the popup that the banner came down over.
    ui.AllPanelFalse();
    APIManager::instance->PrivateRoomShowApi(true);
    inviteFriendsiUserIdStore = iUserId;
}

void UserManager::NotificationChallenge(const std::string& iUserId) {
    const GameMode mode = UiManager::instance->myGameMode;
    // The match may have ended while the question was open; the invitation is then dropped.
    if (mode == GameMode::menu) return;
    auto invite = [this, iUserId] {
        APIManager::instance->PrivateRoomShowApi(false);
        inviteFriendsiUserIdStore = iUserId;
    };
    // The rooms load without their panel, so an ad that ends the match late has nothing of theirs to close.
    if (mode == GameMode::online) return MultiPlayerManager::instance->RequestLeave(std::move(invite));
    LeaveMatchThen(std::move(invite));
}

void UserManager::InviteFriendsForOnlineNotificationChallengeButton(bool flag, const std::string& iUserId) {
    if (!flag) return CloseQuestion();
    AskToLeave([this, iUserId] { NotificationChallenge(iUserId); });
}

void UserManager::LeaveMatchThen(std::function<void()> next) {
    UiManager& ui = *UiManager::instance;
    auto inMenu = [&ui, next = std::move(next)] {
        // Panels close before `next` runs, because `next` may open one of its own, such as the
        // store, which would otherwise be closed with the rest.
        ui.AllPanelFalse();
        next();
    };
    // `inMenu` is handed over here and runs as part of leaving; in the other modes it is called
    // directly below.
    if (ui.myGameMode == GameMode::online)
        return MultiPlayerManager::instance->RequestLeave(std::move(inMenu), AfterLeave::homeAtOnce);
    ui.LeaveGamePlay();
    inMenu();
}

// The queues and the panel both need clearing: a challenge still waiting for its banner is only in
// the queue, while one already shown is in the stored list.
void UserManager::ResetUserOnlineAndChallengeData() {
    onlineOfflineDataList.Clear();
    gameChallengeObjectList.Clear();
    StoreChallengeNotificationPanelDestroyChallengeRequestPopUp();
}

}  // namespace tavolux

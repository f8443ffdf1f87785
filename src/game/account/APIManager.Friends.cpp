/*
 * Fetches friends and the leaderboard, removes a buddy and sends invitations. The Facebook list is
 * fetched first and the buddy list after it, and the screens are told once the buddies arrive.
 * Calls that may be aborted or asked about later keep their handle in a member.
 */
#include "game/account/APIManager.h"

#include "game/online/UserManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {

using namespace ConstanKeys;

void APIManager::GameBuddyFriendGetRequestApi(bool isClickButton) {
    const auto onBuddies = [this, isClickButton](const Reply& reply) {
        // Stored before UserManager is called, so that it can find the new list in place.
        gameBuddyFriensList = FromJson<GameBuddyFriensList>(reply.body);
        if (isClickButton) {
            UserManager::instance->FacebookFriends();
        } else {
            UserManager::instance->CheckFacebookFriendsListDataAvelabeOrNot();
        }
    };
    // The busy sign ends here for the whole chain that FbFriendGetRequestApi starts.
    buddyFriendRequest =
        SendDataRequestToServer({.path = GAMEBUDDY, .onSuccess = onBuddies, .finally = HideBusy});
}

void APIManager::FbFriendGetRequestApi(bool isClickButton) {
    // The buddies are requested in `finally`, not in `onSuccess`, so a failed Facebook request
    // doesn't stop them, unless it logged the user out.
    fbFriendRequest = SendDataRequestToServer({
        .path = FACEBOOKFRIENDS,
        .onSuccess =
            [this](const Reply& reply) { facebookFriensList = FromJson<FacebookFriensList>(reply.body); },
        .finally = [this, isClickButton] { GameBuddyFriendGetRequestApi(isClickButton); },
    });
}

void APIManager::AbourtReqeustFbFriends() const {
    // The second request starts only when the first has ended, so either may be the one under way;
    // both are aborted.
    fbFriendRequest.Abort();
    buddyFriendRequest.Abort();
}

void APIManager::GameBuddyFriendRemoveRequestApi(std::string_view iUserId) {
    ShowBusy();
    // The reply comes after this method returns, when the caller's text may be gone, so the
    // callback holds its own copy.
    const std::string id(iUserId);
    SendDataRequestToServer({
        .method = "POST",
        .path = GAMEBUDDY_REMOVE,
        .form = {{"iUserId", id}},
        .onSuccess = [id](const Reply&) { UserManager::instance->OneObjectDestroyInGameBuddy(id); },
    });
}

void APIManager::InviteFriends(std::string_view iUserId) {
    // With `Heed::nothing` a failed invitation shows no error. The stored ids are cleared by any
    // finished reply, even a refusal, but stay when the connection fails.
    SendDataRequestToServer({
        .method = "POST",
        .path = INVITE,
        .form = {{"iUserId", std::string(iUserId)},
                 {"sRoomCode", PreferenceStore::GetString(PREF_S_ROOMID)},
                 {"nFee", std::to_string(coinIndex)}},
        .heed = Heed::nothing,
        .onAnswer = [] { UserManager::instance->inviteFriendsiUserIdStore.clear(); },
    });
}

void APIManager::LeaderboardShowApi() {
    const auto onLeaderboard = [this](const Reply& reply) {
        // Filled before the screen is asked to show it.
        leaderboardData = FromJson<LeaderboardData>(reply.body);
        UiManager::instance->GloblePeopleLeaderboard();
    };
    reqLeaderboardSenderObj =
        SendDataRequestToServer({.path = LEADERBOARD, .onSuccess = onLeaderboard, .finally = HideBusy});
}

}  // namespace tavolux

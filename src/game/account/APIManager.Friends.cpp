#include "game/account/APIManager.h"

#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

using namespace ConstanKeys;

void APIManager::GameBuddyFriendGetRequestApi(bool /*isClickButton*/) {
    const auto onBuddies = [this](const Reply& reply) {
        gameBuddyFriensList = FromJson<GameBuddyFriensList>(reply.body);
    };
    buddyFriendRequest =
        SendDataRequestToServer({.path = GAMEBUDDY, .onSuccess = onBuddies, .finally = HideBusy});
}

void APIManager::FbFriendGetRequestApi(bool isClickButton) {
    fbFriendRequest = SendDataRequestToServer({
        .path = FACEBOOKFRIENDS,
        .onSuccess =
            [this](const Reply& reply) { facebookFriensList = FromJson<FacebookFriensList>(reply.body); },
        .finally = [this, isClickButton] { GameBuddyFriendGetRequestApi(isClickButton); },
    });
}

void APIManager::AbourtReqeustFbFriends() const {
    fbFriendRequest.Abort();
    buddyFriendRequest.Abort();
}

void APIManager::LeaderboardShowApi() {
    const auto onLeaderboard = [this](const Reply& reply) {
        leaderboardData = FromJson<LeaderboardData>(reply.body);
        UiManager::instance->GloblePeopleLeaderboard();
    };
    reqLeaderboardSenderObj =
        SendDataRequestToServer({.path = LEADERBOARD, .onSuccess = onLeaderboard, .finally = HideBusy});
}

}  // namespace tavolux

/*
 * Sends and answers buddy requests between players of a match, and shows those that arrive. A
 * request goes out through Emit and only a refusal comes back to the screen; the other side's
 * request and its later verdict arrive as separate server events. The handlers look the sender up
 * in the current match before they open a panel.
 */
#include "game/online/MultiPlayerManager.h"

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

void MultiPlayerManager::RequestAddFriends(std::string_view iUserId) {
    Emit("reqAddFriend", Json::Object({{"iUserId", iUserId}}), [](const Json& answer) {
        Log("reqAddFriend => ", answer.Dump());
        const std::string refusal = answer[0]["message"].Text();
        // An empty message means there is no refusal to show, so success passes without a panel.
        if (refusal.empty()) return;
        UiManager::instance->MessagePanelOnOff(Localized("TMP_Globle_AddBuddy_AlreadySent_Button"), refusal,
                                               true, "MultiPlayerManager request add friends");
    });
}

void MultiPlayerManager::RequestAddFriendsAcceptOrReject(std::string_view userId, std::string_view eStatus) {
    Emit("reqAddFriendRes", Json::Object({{"iUserId", userId}, {"eStatus", eStatus}}),
         [](const Json& answer) { Log("reqAddFriendRes => ", answer.Dump()); });
}

void MultiPlayerManager::OnAddFriend(const Json& data) {
    Log("resAddFriend => ", data.Dump());
    const int seat = PlayingSeatOf(data["iUserId"]);
    // A request shows only if it comes from another seat of this match; one that carries the
    // player's own id is dropped.
    if (seat == kNone || seat == LOCAL_PLAYER_POSITION) return;
    UiManager::instance->GameBuddyRequestPanelOpen(true, data["sName"].Text(), IdOf(data["iUserId"]));
}

void MultiPlayerManager::OnAddFriendStatus(const Json& data) {
    Log("resAddFriendStatus => ", data.Dump());
    if (data["eStatus"].Text() != ConstanKeys::approved) return;
    // An approval may arrive when the match is over, and still makes a buddy.
    if (const std::string userId = IdOf(data["iUserId"]); IsMatchShown() && CheckUserInPlayerData(userId))
        UiManager::instance->GameBuddyFriendsAcceptCongratulationPanelOpen(true, userId);
    // The buddy list is asked for after each approval, whether or not the panel opened.
    APIManager::instance->GameBuddyFriendGetRequestApi(false);
}

}  // namespace tavolux

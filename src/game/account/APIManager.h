#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Owner.h"
#include "game/account/ClassModel.h"
#include "game/account/ConstanKeys.h"
#include "platform/HttpClient.h"

namespace tavolux {

// The client of the game server's REST API, and the last record of each kind that it sent. A record is empty
// until then, and again after the local logout. One source file per topic.
class APIManager : public Manager<APIManager> {
public:
    APIManager() = default;
    ~APIManager();

    // --- Sign-in ---
    void GuestLoginApi();
    void SocialLoginApi(std::string_view socialAuthToken, std::string_view loginType,
                        std::string_view appleUserName);
    // Every sign-in ends in this; its reply opens the socket.
    void RefreshTokenApi();
    // For a socket whose credentials were refused. A server refuses them for a passing fault of its own too,
    // so a refresh tells whether it still takes the token: only a rejected one ends the login. Each refresh
    // turns the token over, and the server takes only the latest few, so it asks once for each run of
    // refusals: a token that it takes holds until the socket has connected again, and a refresh without a
    // verdict is asked again at a later refusal, less often each time.
    void CheckTokenOfRefusedSocket();
    // The socket has connected, which ends a run of refusals.
    void EndRunOfRefusals() { refusalRun = {.number = refusalRun.number + 1}; }
    // Loads what a signed-in user needs and brings him to the menu.
    void SetUserDataInUserDataList();

    UserData userDataObj;

    // --- Logout ---
    void LogoutApi();
    void DeleteAccount();
    // Ends the login on this device. Replies that are still on their way are dropped.
    void AuthenticationFaildAndUserLogout();
    // The local logout, then the login panel in place of all else.
    void LogOutToLoginPanel();

    // --- Profile and settings ---
    void GetProfileApi();
    // The profile's balances alone, for a match that must stay as it is: no overlay, and no panel opened or
    // closed.
    void GetBalancesApi();
    void UpdateProfile(std::string_view userName, std::string_view sProPic);
    void GetSettingsApi();
    void GetPreferencesApi();
    void UpdatePreferencesApi();
    void UpdatePushToken(std::string_view firebaseToken);

    SettingData settingData;
    Preferences preferencesObj;

    // --- Ad rewards ---
    // For a video watched from the watch-ads panel. Leaves the overlay up until the reward panel opens.
    void WatchAdsAndGetRewardApi();

    // --- Dice skins. `msg` names the action in the log. ---
    void InventoryDataGetApi();
    void InventoryProductWatchAdApi(std::string_view msg, std::string_view iInventoryId);
    // Buys or claims it.
    void InventoryProductEquipApi(std::string_view msg, std::string_view iInventoryId);
    void InventoryProductUseApi(std::string_view msg, std::string_view iInventoryId);

    // --- Daily bonus ---
    void DailyBonusApi();

    // --- Rooms ---
    void PublicRoomShowApi();
    void PrivateRoomShowApi(bool isOpenPanel);
    // These reserve a seat and leave the overlay up until the socket has joined the room.
    void JoinPublicRoom(int _roomCoinIndex);
    void CreatePrivateRoom(int _roomCoinIndex);
    void PrivateRoomJoinApi(std::string_view roomId);

    // The tiers on offer; of public rooms, only those with the chosen seat count.
    RoomList roomListObj;

    // --- Store ---
    void InAppStoreApi();
    // Posts the stored receipt. The amount and the type are only for the message.
    void InAppStorePurchaseProductApi(const std::string& _buyStoreId, const std::string& _sDisplayValue,
                                      const std::string& _sType);

    // Outlives a logout.
    InAppData InAppDataList;

    // --- Friends and leaderboard. `isClickButton`: the friends panel asked, and shows the reply. ---
    void GameBuddyFriendGetRequestApi(bool isClickButton);
    void FbFriendGetRequestApi(bool isClickButton);
    void AbourtReqeustFbFriends() const;
    // Leaves the overlay up until the buddies have been loaded again.
    void GameBuddyFriendRemoveRequestApi(std::string_view iUserId);
    // Into the stored room.
    void InviteFriends(std::string_view iUserId);
    void LeaderboardShowApi();
    void AbourtLeaderboardReqeust() const { reqLeaderboardSenderObj.Abort(); }

    GameBuddyFriensList gameBuddyFriensList;
    FacebookFriensList facebookFriensList;
    LeaderboardData leaderboardData;

private:
    // --- What all requests share ---
    struct Reply {
        const HttpResult& http;
        Json body;
    };
    // How much of its reply a request acts on.
    enum class Heed {
        everything,
        // Only `onAnswer` runs, and a failure is only logged.
        nothing,
        // A failure is only logged, and none of the steps below runs for it, unless the server has rejected
        // the token.
        successOrRejectedToken,
    };
    struct Request {
        std::string_view method = "GET";
        std::string_view path;
        HttpFields form;
        bool bWithToken = true;
        Heed heed = Heed::everything;
        // Runs first, whatever the server has answered, and for a request that heeds nothing too.
        std::function<void()> onAnswer;
        // What else a reply needs to count as a success.
        std::function<bool(const Reply&)> isComplete;
        std::function<void(const Reply&)> onSuccess;
        // Both run after the failure has been shown, unless it has logged the user out.
        std::function<void()> onFailure;
        std::function<void()> finally;
        // Runs after `onFailure` even when the failure has logged the user out, so it may touch screens but
        // nothing of his.
        std::function<void()> onAnyFailure;
    };

    HttpCall SendDataRequestToServer(Request request);
    void HandleResult(const Request& request, const HttpResult& result);
    static bool CheckResponse(const Reply& reply);
    static bool RejectsToken(const Reply& reply);
    static void RequestPerform(const HttpResult& result);
    void ResponsePerform(const Reply& reply);

    // --- Sign-in and logout ---
    static bool HasUser(const Reply& reply);
    static bool HasUserAndToken(const Reply& reply);
    static bool IsSignedInUser(const Reply& reply);
    static Id UserIdOf(const Reply& reply) { return IdOf(reply.body["data"]["_id"]); }
    enum class Refresh { ofSignedInUser, afterSignIn };
    void RefreshToken(Refresh kind);
    void UndoSignIn();
    void OnTokenRefreshed(const Reply& reply);
    // One at a time, however often the socket is refused meanwhile.
    bool isCheckingToken = false;
    // The refused socket's check, since the socket last connected.
    struct RefusalRun {
        // A refresh answered after its run has ended changes no later run.
        int number = 0;
        bool isTokenKnownGood = false;
        // On the game's clock.
        double askAgainAt = 0;
        double retryDelay = 0;
    };
    RefusalRun refusalRun;
    void PutOffTokenCheck();

    // --- Profile and settings ---
    void OnSettings(const Reply& reply);

    // --- Dice skins ---
    // A reply whose data lacks `record` is a failure.
    void PostSkinRequest(std::string_view msg, std::string_view path, std::string_view iInventoryId,
                         const char* record, std::function<void(const Reply&)> onSuccess);

    // --- Rooms ---
    void ReserveSeat(std::string_view path, HttpFields form, std::function<void(const Reply&)> onReserved);
    static void EnterRoom(const Reply& reply);

    // The fee of the last private room created, which an invitation names.
    int coinIndex = 0;

    // --- Friends and leaderboard ---
    HttpCall reqLeaderboardSenderObj;
    HttpCall buddyFriendRequest;
    HttpCall fbFriendRequest;
};

// The signed-in user; his id is empty while there is none.
inline UserData::Data& CurrentUser() {
    return APIManager::instance->userDataObj.data;
}

}  // namespace tavolux

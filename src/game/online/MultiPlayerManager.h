#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "engine/Owner.h"
#include "game/account/ClassModel.h"
#include "game/match/Board.h"
#include "platform/Reachability.h"
#include "platform/SocketIoClient.h"

namespace tavolux {

// How the player is taken home once the server has answered his leave.
enum class AfterLeave {
    // As from any match in play: past an ad.
    adGate,
    // For what enters another room next, which an ad that ended the match late would close again.
    homeAtOnce,
};

// Online play: the network's state and the one socket to the game server. One source file per topic.
class MultiPlayerManager : public Manager<MultiPlayerManager> {
public:
    MultiPlayerManager();

    // --- Connectivity ---
    static bool IsNetConnected();
    // The gate of every online action; `isShowMsg` tells the player why it is shut.
    bool CheckUseInternetConnectionAndSocketConnection(bool isShowMsg) const;
    // Decides what the account does next, at start-up and whenever the network returns.
    static void UserLoginOrNot();

    // --- Connection ---
    static constexpr int RECONNECT_ATTEMP = 10000;
    static constexpr std::chrono::milliseconds RECONNECT_DELAY{1000};

    // Does nothing while a connection exists, even one that is still reconnecting.
    void CreateSocketConnection(std::string_view socketUrl);
    void CloseSocketConnection();
    bool IsSocketConnected() const { return rootSocketObj && rootSocketObj->IsOpen(); }

    // --- The room ---
    // Null for someone who is not in the room, for an empty id, and outside a room.
    GameRoom::PlayerData* GetRoomPlayer(std::string_view userId);
    bool CheckUserInPlayerData(std::string_view iUserId) { return GetRoomPlayer(iUserId) != nullptr; }
    GameRoom::PlayerData* OwnRoomPlayer();
    GameRoom::PlayerData* RoomPlayerAt(int serverSeat);
    // Forgets the room, and stops whatever its match has left running.
    void ResetMultiplayerData();
    static void ForgetStoredRoom();

    // Has at most four players, the device's among them, whose ids could be read, whose seats are in range
    // and whose undos are possible.
    std::optional<GameRoom> gameRoomDataObject;
    WinnerData winnerData;

    // --- Requests ---
    // `onLost` runs when no acknowledgement will come.
    void Emit(std::string_view request, const Json& payload, SocketIoClient::Handler onAck,
              std::function<void()> onLost = {});
    void RequestJoinRoom(std::string_view iRoomId, bool reJoin);
    // Has the server's state replace the device's.
    void Rejoin();
    void RequestRollDice(bool withUndoOption, bool usedUndo);
    void RequestMakeMove(int tokenIndex, int toMove, bool passTurn);
    void RequestChangeMode();
    // `next` runs once the server has answered.
    void RequestLeave(std::function<void()> next = {}, AfterLeave after = AfterLeave::adGate);
    void RequestPrivateRoomGameStart();

    // --- Buddies ---
    void RequestAddFriends(std::string_view iUserId);
    void RequestAddFriendsAcceptOrReject(std::string_view userId, std::string_view eStatus);

    // --- Chat ---
    // A text, an emoji or a gift, for everybody in the room. An id that does not apply is `kNone`.
    void RequestPublicChat(std::string_view iUserId, std::string_view message, int emojiId, bool isGiftSend,
                           std::string_view rUserId, int giftId);

    // --- Dice hand-off ---
    // Restarts the seat's turn ring from full.
    static void TurnTimerReset(int playerLocalIndex);

private:
    // --- Connection ---
    struct GameEvent {
        std::string_view name;
        void (MultiPlayerManager::*handler)(const Json& data);
    };

    static std::span<const GameEvent> GameEvents();
    void OnConnectionEvent(ConnectionEvent event, std::string_view reason);
    void OnConnect();
    void GameEventSubscribe();
    void GameEventUnsubscribe();

    // --- The room ---
    // Answers false, and changes nothing, for a room that cannot be.
    bool AdoptRoom(GameRoom room);
    // The players sit as a match needs them to, the device's player among them.
    bool CanSeatRoom();
    void SelectRoomsModes() const;
    void StartMatch() const;
    // Back to the menu, from the waiting room or the match.
    void AbandonRoom();
    static bool IsMatchShown();
    static bool IsOfflineMatchShown();
    // The match or the waiting room of a room online.
    static bool IsOnlineScreenShown();
    bool IsWaitingInRoom() const;
    // The board seat of a player who is still in the running match, else `kNone`.
    static int PlayingSeatOf(const Json& userId);

    // --- Requests ---
    void OnJoinAnswer(const Json& answer);
    // The server's own fault, which leaves the room as it was: the stored room is kept for a later rejoin.
    void OnJoinRefused(const Json& answer);
    void RetryRejoin();
    // Forgets a room that does not go on, and touches nothing of the match on screen.
    void KeepOfflineMatch(std::string_view state);
    void OnRollAnswer(const Json& answer, bool withUndoOption, bool usedUndo);
    void OnChangeModeAnswer(const Json& answer);
    void OnLeft(const std::function<void()>& next, AfterLeave after);
    // From a match on screen through the ad gate, from the waiting room at once.
    void GoHomePastAnAd();
    // A leave that never reached the server, which plays the seat on until it hears of it.
    void SendOwedLeave();
    // For a prize that the server may have paid since the balances were read. A match that is not online
    // keeps all else on screen as it is.
    static void ReadBalancesAgain();

    // A roll or move sent behind a rejoin would be missing from the board that its answer rebuilds.
    int joinsUnanswered = 0;
    // Any join sent in the meantime takes its place. A leave, a reset of the room and a closed socket end it.
    Task rejoinRetry;

    // --- Events of the waiting room ---
    void OnUserJoined(const Json& data);
    void OnGameState(const Json& data);
    void OnAdmin(const Json& data);
    void OnKickOut(const Json& data);
    void OnEliminate(const Json& data);
    void OnInitializeGame(const Json& data);

    // --- Events of the match ---
    void OnPlayerTurn(const Json& data);
    void OnRollDice(const Json& data);
    void OnMoveToken(const Json& data);
    void OnMoveToNest(const Json& data);
    void OnAutoMode(const Json& data);
    void OnPunishment(const Json& data);
    void OnDeclareWinner(const Json& data);
    void OnDeclareResult(const Json& data);
    void OnPublicChat(const Json& data);
    void ExpectCapture(const Json& move);
    void HandSeatToServer();
    void FinishOwnMatch(std::string_view coinsWon);
    void ShowResult();

    // --- Buddies ---
    void OnAddFriend(const Json& data);
    void OnAddFriendStatus(const Json& data);

    // --- Rejoin and leavers ---
    // Whether the room that has been adopted can be shown.
    bool CanResumeRoom();
    // Answers false, and changes nothing, for a room that cannot be shown.
    bool ResumeRoom();
    void SetPlayerDataInReConnectOnGamePlay();
    void RestoreTurn(const Json& iUserTurn);
    void SetDataOnMatchMakingPanel() const;
    static void LeavePlayer(int playerLocalId);
    static void ChangeWinnerPlayerDataInLocal(int playerLocalId);

    // --- Dice hand-off ---
    static std::optional<Roll> ReadRoll(const Json& aDices);
    static bool ArePlayable(const std::vector<int>& values);
    static void StartRing(int seat, float secondsLeft);
    static Routine DiceAnimationAndSendDiceForCheckLocalGamePlay(int localIndex, Roll roll,
                                                                 bool isUndoTrueAndWait);
    Routine WaitForLocalCheckDiceValue(Roll roll, double wait);
    // Lets the rules offer the seat's moves for the dice it has counted, unless the server has punished it.
    void PlayerDiceSendToTheGamePlayManager(int localIndex) const;
    // Ends the device's part in the turn: its pending roll, its undo window and its choice of token.
    void DropOwnTurn();

    // Everything that must not outlive the turn it was started in.
    Owner thisTurn;
    bool isPunish = false;

    Reachability::Subscription networkReports;
    // From the first token refresh until the logout.
    std::unique_ptr<SocketIoClient> rootSocketObj;
};

}  // namespace tavolux

/*
 * Holds the online room in `gameRoomDataObject`, from the waiting room to the start of its match,
 * and answers who sits in it. Rooms and players that server events bring pass through `AdoptRoom`,
 * which replaces the held room only when its checks pass. `OnInitializeGame` goes on to
 * `StartMatch` if `CanSeatRoom` agrees, else to `Rejoin`. `AbandonRoom` is the way back out, and
 * what is on screen decides how much it clears. Where a handler asks `IsWaitingInRoom`, the room
 * stays as it is once the game screen is up.
 */
#include "game/online/MultiPlayerManager.h"

#include <algorithm>

#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/TimerController.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

bool HasSeat(const GameRoom::PlayerData& player) {
    return player.nSeat >= 0 && player.nSeat < kSeatCount;
}

// Every id that could not be read is empty, and would stand for every other.
bool HasId(const GameRoom::PlayerData& player) {
    return !player.iUserId.empty();
}

// Nobody has used fewer undos than none or more than the room allows, and none costs less than nothing.
bool HasPossibleUndos(const GameRoom::Data& room) {
    // With a limit of 3, one player with 4 undos spoils the whole room. An empty player list
    // passes here, and it is `AdoptRoom` that turns it down for not seating the player.
    return room.nUndoFee >= 0 && std::ranges::all_of(room.aPlayers, [&room](const auto& player) {
               return player.nUndo >= 0 && player.nUndo <= room.nUndo;
           });
}

// The first match wins. The pointer leads into the room's own vector, so it must not be kept
// across anything that replaces the room or adds or erases a player.
GameRoom::PlayerData* FindPlayer(std::optional<GameRoom>& room, auto field, const auto& value) {
    if (!room) return nullptr;
    const auto player = std::ranges::find(room->oData.aPlayers, value, field);
    return player != room->oData.aPlayers.end() ? &*player : nullptr;
}

}  // namespace

GameRoom::PlayerData* MultiPlayerManager::GetRoomPlayer(std::string_view userId) {
    if (userId.empty()) return nullptr;
    return FindPlayer(gameRoomDataObject, &GameRoom::PlayerData::iUserId, userId);
}

// Takes the server's seat number, not the board's. Null if nobody holds that seat.
GameRoom::PlayerData* MultiPlayerManager::RoomPlayerAt(int serverSeat) {
    return FindPlayer(gameRoomDataObject, &GameRoom::PlayerData::nSeat, serverSeat);
}

GameRoom::PlayerData* MultiPlayerManager::OwnRoomPlayer() {
    return GetRoomPlayer(CurrentUser()._id);
}

// The retry and the turn's pending work end first, so that neither acts later on a room that is
// gone. What is stored for a rejoin stays, as that is for `ForgetStoredRoom` to delete.
void MultiPlayerManager::ResetMultiplayerData() {
    rejoinRetry.Stop();
    DropOwnTurn();
    TimerController::instance->TimerResetAllPlayer();
    gameRoomDataObject.reset();
    winnerData = {};
    BoardSetUP::instance->tempMappingArray.reset();
}

// The room comes by value, so a refused one leaves the caller's and the held room untouched. Two
// players on one seat still pass, because only `CanSeatRoom` looks for that.
bool MultiPlayerManager::AdoptRoom(GameRoom room) {
    const auto& players = room.oData.aPlayers;
    const bool seatsThePlayer =
        std::ranges::find(players, CurrentUser()._id, &GameRoom::PlayerData::iUserId) != players.end();
    if (players.size() > kSeatCount || !std::ranges::all_of(players, HasSeat) ||
        !std::ranges::all_of(players, HasId) || !HasPossibleUndos(room.oData) || !seatsThePlayer)
        return false;
    // `players` refers into `room` and must not be read after this move.
    gameRoomDataObject = std::move(room);
    return true;
}

// Needs a room to be held. Each seat that a match of this size uses must have exactly one player:
// if two players share one seat, the other seat counts 0 and the answer is false.
bool MultiPlayerManager::CanSeatRoom() {
    const auto& players = gameRoomDataObject->oData.aPlayers;
    const auto count = static_cast<int>(players.size());
    for (int index = 0; index < count; ++index) {
        if (std::ranges::count(players, BoardSetUP::ServerSeatOf(index, count),
                               &GameRoom::PlayerData::nSeat) != 1)
            return false;
    }
    // A lone player may pass the loop, and an empty room skips it, so the size is asked here too.
    return count >= 2 && OwnRoomPlayer() != nullptr;
}

// An unknown variation counts as classic, and a type other than `privateRoomCreate` as public.
// Needs a room to be held, with the player's own seat in it for the mapping.
void MultiPlayerManager::SelectRoomsModes() const {
    const GameRoom::Data& room = gameRoomDataObject->oData;
    UiManager& ui = *UiManager::instance;
    ui.myGameMode = GameMode::online;
    ui.myOflineType = OflineType::menu;
    ui.myGameVariation = room.eVariation == "spanish" ? GameVariation::spanish : GameVariation::classic;
    ui.myOnlineType =
        room.eType == ConstanKeys::privateRoomCreate ? OnlineType::eprivate : OnlineType::epublic;
    BoardSetUP::instance->FindMyUserIdAndSetMappingWithUseMynSeatNumber();
}

// The stored ids go first and in every case, since `Rejoin` does nothing without them. A match on
// screen is then left to `LeaveGamePlay`, and the rest is for the waiting room or for no room at
// all.
void MultiPlayerManager::AbandonRoom() {
    ForgetStoredRoom();
    UiManager& ui = *UiManager::instance;
    MatchMakingManager::instance->isPlayerMatchMaking = false;
    if (IsMatchShown()) return ui.LeaveGamePlay();

    // Comes before the check for an offline match, so the room is dropped even when the screen
    // stays as it is.
    ResetMultiplayerData();
    // An offline match is none of the room's business.
    if (ui.gamePlayScreen.IsShown()) return;
    BoardSetUP::instance->SetPlayerSizeInBoardSetUp(0);
    ui.OpenMatchMakingPanel(false, true);
    ui.ResetModes();
}

void MultiPlayerManager::ForgetStoredRoom() {
    PreferenceStore::DeleteKey(ConstanKeys::PREF_S_ROOMID);
    PreferenceStore::DeleteKey(ConstanKeys::PREF_I_ROOMID);
}

bool MultiPlayerManager::IsMatchShown() {
    return GamePlayManager::IsOnline() && UiManager::instance->gamePlayScreen.IsShown();
}

bool MultiPlayerManager::IsOfflineMatchShown() {
    return UiManager::instance->myGameMode == GameMode::ofline &&
           UiManager::instance->gamePlayScreen.IsShown();
}

bool MultiPlayerManager::IsOnlineScreenShown() {
    return IsMatchShown() || UiManager::instance->matchMakingPanel.IsShown();
}

// A held room alone is not enough, because it stays held while its match is played.
bool MultiPlayerManager::IsWaitingInRoom() const {
    return gameRoomDataObject && !UiManager::instance->gamePlayScreen.IsShown();
}

// Goes from the user's id to the board's id and then to the seat. A seat whose player has left
// counts as none, so a leaver is not handled twice.
int MultiPlayerManager::PlayingSeatOf(const Json& userId) {
    if (!IsMatchShown()) return kNone;
    const PlayerController* seat = GamePlayManager::instance->GetPlayerPlayPlayerOnBoardList(
        BoardSetUP::instance->FindPlayerIdFromUserId(IdOf(userId)));
    return seat != nullptr && !seat->isLeft ? seat->playerId : kNone;
}

// After a first join the busy overlay is still up, as `OnJoinAnswer` returns without hiding it, so
// it is hidden before anything can return.
void MultiPlayerManager::OnUserJoined(const Json& data) {
    HideBusy();
    if (!IsWaitingInRoom()) return;
    if (auto player = FromJson<GameRoom::PlayerData>(data);
        !player.iUserId.empty() && !CheckUserInPlayerData(player.iUserId)) {
        // The newcomer is tried on a copy, so that the rules are checked for the room as a whole.
        // If he would be the fifth player, or has a seat out of range, the held room stays as it
        // was.
        GameRoom grown = *gameRoomDataObject;
        grown.oData.aPlayers.push_back(std::move(player));
        AdoptRoom(std::move(grown));
    }
    // An open panel only needs its profiles drawn again. Otherwise the modes and the seat mapping
    // are set before it opens.
    if (UiManager::instance->matchMakingPanel.IsShown())
        return MatchMakingManager::instance->PublicRoomMatchMakingProfileSet();
    SelectRoomsModes();
    UiManager::instance->OpenMatchMakingPanel(true, false);
}

void MultiPlayerManager::OnGameState(const Json& data) {
    if (!IsWaitingInRoom()) return;
    auto room = FromJson<GameRoom>(data);
    // Only ever sets the flag. A state that names another admin does not clear it.
    if (room.oData.iAdminId == CurrentUser()._id) MatchMakingManager::instance->isAdmin = true;
    // The state is compared before the room is moved away, so the order of the two conditions
    // matters. The mapping is found again because the seats may have changed.
    if (room.oData.eState == ConstanKeys::waiting && AdoptRoom(std::move(room))) {
        BoardSetUP::instance->FindMyUserIdAndSetMappingWithUseMynSeatNumber();
    }
}

void MultiPlayerManager::OnAdmin(const Json& /*data*/) {
    if (!IsWaitingInRoom()) return;
    MatchMakingManager::instance->isAdmin = true;
    MatchMakingManager::instance->StartGameButtonTrueFalse(true);
}

void MultiPlayerManager::OnKickOut(const Json& data) {
    const Id userId = IdOf(data["iUserId"]);
    // The second check also covers having no room, so the room can be used below without asking
    // again.
    if (userId == CurrentUser()._id || !CheckUserInPlayerData(userId)) return;

    if (MatchMakingManager& waitingRoom = *MatchMakingManager::instance; waitingRoom.isPlayerMatchMaking) {
        waitingRoom.SinglePlayerProfileReset(userId);
        // Erasing in place skips `AdoptRoom`, which is fine here: taking out somebody else cannot
        // break a rule that the room already met.
        std::erase_if(gameRoomDataObject->oData.aPlayers,
                      [&](const auto& player) { return player.iUserId == userId; });
        waitingRoom.PublicRoomMatchMakingProfileSet();
    } else if (const int seat = PlayingSeatOf(userId); seat != kNone) {
        // Goes into the match's queue instead of running at once. The seat is captured by value,
        // as this call is over by then.
        GamePlayManager::instance->Enqueue([seat] { LeavePlayer(seat); });
    }
}

void MultiPlayerManager::OnEliminate(const Json& data) {
    if (!gameRoomDataObject) return;
    HideBusy();
    UiManager::instance->AllPanelFalse();
    AbandonRoom();
    // Comes after the panels are closed and the room is left, so that neither step follows the
    // message.
    ShowError(data["oData"]["message"].Text(), "MultiPlayerManager resEliminate");
}

// The fee comes off the device's own count at once: 500 tokens and a fee of 100 show 400. The
// first check keeps a repeated event from charging again once the match is on screen.
void MultiPlayerManager::OnInitializeGame(const Json& data) {
    if (!IsWaitingInRoom()) return;
    HideBusy();
    GameRoom::Data& room = gameRoomDataObject->oData;
    room.aWinningAmount = FromJson<std::vector<std::int64_t>>(data["aWinningAmount"]);
    CurrentUser().nToken -= room.nFee;
    UiManager::instance->UpdateHeaderCoinAndDiamoind();
    // Seats that do not fit a match are not repaired here. The server is asked for its state
    // instead.
    CanSeatRoom() ? StartMatch() : Rejoin();
}

// The modes and the mapping come before the board and the match that use them. `nTurnTime` is in
// milliseconds, which `SetTimerSecond` converts.
void MultiPlayerManager::StartMatch() const {
    const GameRoom::Data& room = gameRoomDataObject->oData;
    SelectRoomsModes();
    TimerController::instance->SetTimerSecond(room.nTurnTime);
    BoardSetUP::instance->SetPlayerSizeInBoardSetUp(static_cast<int>(room.aPlayers.size()));
    MatchMakingManager::instance->StartGamePlay();
    // From here on `OnKickOut` treats a leaver as a player of the match, not of the waiting room.
    MatchMakingManager::instance->isPlayerMatchMaking = false;
}

}  // namespace tavolux

#include "game/online/MultiPlayerManager.h"

#include <algorithm>

#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/UiManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

// The answer does not say how much of the turn is left, so the ring starts nearly empty.
constexpr float kSecondsOnRingAfterRejoin = 1;

GamePlayManager& Match() {
    return *GamePlayManager::instance;
}

// Walls form among the tokens that are on the board, so all must be off it before the first is put back.
void ClearBoard() {
    Match().StopTokenMoveCoroutain();
    Match().tokenMovesStoreQueue.clear();
    Match().diceStoreInList.clear();
    Match().DiceFalseAllPlayer();
    for (PlayerController* seat : Match().playPlayerOnBoard) {
        seat->Dice().DiceSpriteSetForGameReset();
        for (const TokenController& token : seat->myTokenList)
            Match().SetTokenOnPosition(seat->playerId, token.tokenId, START_POSITION);
    }
}

// A token stopped mid-walk, or marked for the player's choice, would go on looking so.
void ResetTokens(PlayerController& seat) {
    for (TokenController& token : seat.myTokenList) token.ResetToken();
}

void PlaceTokens(const PlayerController& seat, const GameRoom::PlayerData& player) {
    const auto count = static_cast<int>(std::min(seat.myTokenList.size(), player.aTokens.size()));
    for (int tokenId = 0; tokenId < count; ++tokenId) {
        if (const int position = player.aTokens[tokenId].l; IsLocalPosition(position))
            Match().SetTokenOnPosition(seat.playerId, tokenId, position);
    }
}

// Answers false unless the values are those of one roll.
bool ShowRoll(DiceController& dice, const std::vector<int>& toPlay, const std::vector<int>& played) {
    std::vector<int> faces = toPlay;
    faces.insert(faces.end(), played.begin(), played.end());
    std::erase_if(faces, IsReward);
    if (faces.size() != Roll().size() || !std::ranges::all_of(faces, IsDieValue)) return false;

    dice.RollDiceValueWithoutAnimAsDefault(faces[0], faces[1]);
    dice.SetDiceValueInDiceControllerForDiceAlphaLow(faces[0], faces[1]);
    for (const int value : played) dice.DecreaseAlphaOfUsedDice(value);
    return true;
}

}  // namespace

bool MultiPlayerManager::CanResumeRoom() {
    return gameRoomDataObject->oData.eState == ConstanKeys::waiting ? !IsMatchShown() : CanSeatRoom();
}

bool MultiPlayerManager::ResumeRoom() {
    UiManager& ui = *UiManager::instance;
    const bool isWaiting = gameRoomDataObject->oData.eState == ConstanKeys::waiting;
    if (!CanResumeRoom()) return false;

    if (!IsMatchShown()) {
        const int colorId = PreferenceStore::GetInt(BoardSetUP::PREF_COLOR_ID);
        if (ui.gamePlayScreen.IsShown()) ui.LeaveGamePlay();
        BoardSetUP::instance->SetPlayerColorInBoardSetUp(colorId);
        isWaiting ? SetDataOnMatchMakingPanel() : StartMatch();
    }
    if (!isWaiting) SetPlayerDataInReConnectOnGamePlay();
    return true;
}

void MultiPlayerManager::SetDataOnMatchMakingPanel() const {
    const GameRoom::Data& room = gameRoomDataObject->oData;
    SelectRoomsModes();
    // The room's size, not its players so far: a public room would count as full at once.
    BoardSetUP::instance->SetPlayerSizeInBoardSetUp(std::clamp(room.nMaxPlayer, 2, kSeatCount));
    if (UiManager::instance->myOnlineType == OnlineType::eprivate)
        APIManager::instance->PrivateRoomShowApi(false);
    MatchMakingManager::instance->ResetAllProfiles();
    MatchMakingManager::instance->isAdmin = room.iAdminId == CurrentUser()._id;
    UiManager::instance->OpenMatchMakingPanel(true, false);
}

void MultiPlayerManager::SetPlayerDataInReConnectOnGamePlay() {
    isPunish = false;
    DropOwnTurn();
    ClearBoard();
    TimerController::instance->TimerResetAllPlayer();
    UndoDiceManager::instance->UndoFeeSet();

    for (const GameRoom::PlayerData& player : gameRoomDataObject->oData.aPlayers) {
        const int seat = PlayingSeatOf(player.iUserId);
        if (seat == kNone) continue;
        if (player.eState == ConstanKeys::left && seat != LOCAL_PLAYER_POSITION) {
            LeavePlayer(seat);
            continue;
        }
        if (player.eState == ConstanKeys::playing) ResetTokens(Match().Seat(seat));
        PlaceTokens(Match().Seat(seat), player);
        if (player.eState == ConstanKeys::winner) ChangeWinnerPlayerDataInLocal(seat);
    }

    const GameRoom::PlayerData& own = *OwnRoomPlayer();
    Match().Seat(LOCAL_PLAYER_POSITION).AutoButtonTrueFalseOrPlayerStatusChange(!own.bAutoMode);
    if (own.eState == ConstanKeys::winner) FinishOwnMatch(std::to_string(own.nTokenWon));
}

// A turn that makes no sense is left alone: the next turn event sets it right.
void MultiPlayerManager::RestoreTurn(const Json& iUserTurn) {
    const int seat = PlayingSeatOf(iUserTurn);
    if (seat == kNone) return;
    const GameRoom::Data& room = gameRoomDataObject->oData;
    const bool isOwn = seat == LOCAL_PLAYER_POSITION;

    // The server's count already includes a double that is still to be played.
    Match().SetTurnCounter(isOwn ? std::clamp(OwnRoomPlayer()->nRepeated, 0, kPunishedDouble) : 0);
    StartRing(seat, kSecondsOnRingAfterRejoin);
    if (room.aDices.empty() && room.aUsedDices.empty()) return Match().TurnManager(seat, isOwn);

    Match().DiceTrueAndAlphIncrease(seat);
    Match().Seat(seat).isTurn = true;
    if (!ArePlayable(room.aDices) || !ShowRoll(Match().Seat(seat).Dice(), room.aDices, room.aUsedDices) ||
        !isOwn)
        return;
    Match().diceStoreInList = room.aDices;
    if (!room.aDices.empty() && Match().Seat(seat).playingStatus == PlayingStatus::isPlaying)
        Match().CheckDicForPerformTurn(seat);
}

void MultiPlayerManager::LeavePlayer(int playerLocalId) {
    PlayerController& seat = Match().Seat(playerLocalId);
    // There is one ring, and resetting it stops it for whoever has the turn.
    if (seat.isTurn) TimerController::instance->TimerResetSinglePlayer(playerLocalId);
    Match().TakeTokensOffBoard(seat);
    seat.ResetPlayerData();
    seat.ProfileSetWithLeft();
    seat.isLeft = true;
}

void MultiPlayerManager::ChangeWinnerPlayerDataInLocal(int playerLocalId) {
    PlayerController& seat = Match().Seat(playerLocalId);
    seat.isWin = true;
    seat.DiceTrueFalse(false);
    seat.ProfileSetWithWin();
}

}  // namespace tavolux

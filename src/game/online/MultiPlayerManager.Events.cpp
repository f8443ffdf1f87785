/*
 * Applies the server's game events to the local board. Events that name a player are dropped when
 * the id has no seat in the match. Dice and ring change at once, while token moves, capture
 * checks, penalties and other players' wins are queued in the match to keep their order. The
 * device plays its own turns itself, so rolls and moves of its own seat count only when bIsAuto
 * says the server made them. Data that makes no sense leads to Rejoin.
 */
#include "game/online/MultiPlayerManager.h"

#include "engine/Log.h"
#include "game/match/GamePlayManager.h"
#include "game/online/TimerController.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {
namespace {

GamePlayManager& Match() {
    return *GamePlayManager::instance;
}

PlayerController& OwnSeat() {
    return Match().Seat(LOCAL_PLAYER_POSITION);
}

bool IsTokenId(const Json& id) {
    return id.IsNumber() && id.Int() >= 0 && id.Int() < kTokensPerSeat;
}

}  // namespace

void MultiPlayerManager::OnPlayerTurn(const Json& data) {
    const int seat = PlayingSeatOf(data["iUserId"]);
    if (seat == kNone) return;

    isPunish = false;
    // The player's unfinished turn goes first, so that no routine or undo window of it runs on
    // into the new turn.
    DropOwnTurn();
    Match().DiceFalseAllPlayer();
    Match().TurnManager(seat, true);
    // All dice were hidden just above, and a seat in auto mode needs its own shown again.
    if (Match().Seat(seat).playingStatus == PlayingStatus::isAuto) Match().DiceTrueForAutoPlayer(seat);
    StartRing(seat, TimerController::GetSecondFromMiliSecond(static_cast<float>(data["ttl"].Int())));
}

void MultiPlayerManager::OnRollDice(const Json& data) {
    const int seat = PlayingSeatOf(data["iUserId"]);
    if (seat == kNone || (seat == LOCAL_PLAYER_POSITION && !data["bIsAuto"].Bool())) return;
    const auto roll = ReadRoll(data["aDices"]);
    if (!roll) return Rejoin();

    if (seat == LOCAL_PLAYER_POSITION) {
        // An automatic roll proves that the server plays this seat, even if resAutoMode has not
        // come. The seat is handed over before the new roll starts, because the handover drops the
        // turn and would stop that roll too.
        HandSeatToServer();
        TurnTimerReset(seat);
        Match().DiceTrueForAutoPlayer(seat);
        Match().CheckSameDiceOrTurnRepeat(roll->front(), roll->back());
        SoundsManager::DiceThrows();
    }
    thisTurn.Start(DiceAnimationAndSendDiceForCheckLocalGamePlay(seat, *roll, false));
}

void MultiPlayerManager::OnMoveToken(const Json& data) {
    const int seat = PlayingSeatOf(data["iUserId"]);
    if (seat == kNone) return;
    // The device has walked its own moves already.
    if (seat == LOCAL_PLAYER_POSITION && !data["bIsAuto"].Bool()) return ExpectCapture(data);

    const int toMove = data["toMove"].Int();
    const int used = data["removeElem"].Int();
    const bool usesBothDice = data["passTurn"].Bool();
    // With passTurn set both dice are spent and removeElem is not used, so it is checked only
    // without passTurn.
    if (!IsTokenId(data["tokenIndex"]) || !ArePlayable({toMove}) || !(usesBothDice || ArePlayable({used})))
        return Rejoin();

    if (seat == LOCAL_PLAYER_POSITION) {
        HandSeatToServer();
        usesBothDice ? Match().diceStoreInList.clear() : RemoveOne(Match().diceStoreInList, used);
    }
    usesBothDice ? Match().Seat(seat).Dice().DiceHilighterTrue() : Match().DiceAlphLow(seat, used);
    TurnTimerReset(seat);
    Match().Enqueue(TokenMoveDataStore{seat, data["tokenIndex"].Int(), toMove});
    // Queued after the move itself, so that the check runs when the walk is over.
    ExpectCapture(data);
}

// After a rejoin the device cannot know which token of a Spanish wall came last, and may capture the other.
void MultiPlayerManager::ExpectCapture(const Json& move) {
    const Json capture = move["moveToNest"];
    const int seat = PlayingSeatOf(capture["iUserId"]);
    if (!move["bMoveToNest"].Bool() || seat == kNone || !IsTokenId(capture["diceIndex"])) return;

    Log("Move to nest => ", seat, ' ', capture["diceIndex"].Int());
    // The server names the captured token and the board is only compared with it. If it says token
    // 2 of a seat went home and that token is still out of its nest here, the boards differ and
    // the room is loaded again. A seat that has left by then is not checked.
    Match().Enqueue([this, seat, tokenId = capture["diceIndex"].Int()] {
        if (!Match().Seat(seat).isLeft && Match().GetTokenOnPlayer(seat, tokenId).IsOutOfNest()) Rejoin();
    });
}

void MultiPlayerManager::OnMoveToNest(const Json& /*data*/) {
    // Changes nothing on the board: captures are checked through the move that caused them, in
    // ExpectCapture.
    Log("resMoveToNest");
}

void MultiPlayerManager::OnAutoMode(const Json& /*data*/) {
    if (!IsMatchShown()) return;
    HandSeatToServer();
    UndoDiceManager::instance->UndoPanelOnOff(false);
    // Dice still waiting to be played are on show already and are left as they are.
    if (Match().diceStoreInList.empty()) Match().DiceTrueForAutoPlayer(LOCAL_PLAYER_POSITION);
    OwnSeat().isTurn = true;
}

void MultiPlayerManager::HandSeatToServer() {
    // Several events can report the same handover. Only the first may act, since a later one would
    // drop a turn that the server is already playing.
    if (OwnSeat().playingStatus == PlayingStatus::isAuto) return;
    if (GameRoom::PlayerData* player = OwnRoomPlayer()) player->bAutoMode = true;
    DropOwnTurn();
    OwnSeat().AutoButtonTrueFalseOrPlayerStatusChange(false);
}

void MultiPlayerManager::OnPunishment(const Json& data) {
    const int seat = PlayingSeatOf(data["iUserId"]);
    if (seat == kNone) return;
    // Set at once, ahead of the queued penalty, so that a roll still waiting is not played. It
    // holds until the next turn event or a rejoin.
    isPunish = true;
    Match().DiceAndColliderFalse(seat);
    Match().Enqueue([seat] {
        // The seat may be given up while earlier moves are still walking, so it is asked about
        // when the penalty's time comes.
        if (!Match().Seat(seat).isLeft) Match().SkipTurnAndHigherTokenPutHome(seat);
    });
}

void MultiPlayerManager::OnDeclareWinner(const Json& data) {
    const int seat = PlayingSeatOf(data["iWinnerId"]);
    if (seat == kNone) return;
    TimerController::instance->TimerResetSinglePlayer(seat);
    UiManager::instance->AllPanelFalse();
    // The player's own win ends the match here without waiting for the queue, while another seat
    // is marked only after the moves before it.
    if (seat == LOCAL_PLAYER_POSITION) return FinishOwnMatch(data["nTokenWon"].Text());
    Match().Enqueue([seat] { ChangeWinnerPlayerDataInLocal(seat); });
}

// Also called after a rejoin that finds the player has already won, so it must not count on a
// winner event.
void MultiPlayerManager::FinishOwnMatch(std::string_view coinsWon) {
    OwnSeat().AutoButtonTrueFalseOrPlayerStatusChange(true);
    UndoDiceManager::instance->undoButon.Hide();
    // The player's room record is needed here, so the finish is shown before the room is forgotten
    // and left.
    UiManager::instance->ShowOwnFinish(*OwnRoomPlayer(), coinsWon);
    ForgetStoredRoom();
    RequestLeave();
}

void MultiPlayerManager::OnDeclareResult(const Json& data) {
    if (!IsMatchShown() || !gameRoomDataObject) return;
    winnerData = FromJson<WinnerData>(data);
    UiManager::instance->AllPanelFalse();
    ShowResult();
}

void MultiPlayerManager::ShowResult() {
    ForgetStoredRoom();
    DropOwnTurn();
    // Comes after the player's turn is dropped and before the panel opens, so the result appears
    // over a board that has caught up with its queue.
    Match().CatchUp();
    Match().DiceFalseAllPlayer();
    OwnSeat().AutoButtonTrueFalseOrPlayerStatusChange(true);
    TimerController::instance->TimerResetAllPlayer();
    UiManager::instance->WinnerPanelOnOff(true);
}

}  // namespace tavolux

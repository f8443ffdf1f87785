/*
 * Drives the turns. TurnManager picks the seat, switches on its dice and arrow, and starts
 * CheckGameOver, which ranks new winners and then ends the match, moves on from a finished seat or
 * lets the computer roll. Offline, passing over finished seats is a loop between these two
 * methods, one seat per round. Online, TurnManager keeps the seat it is given.
 */
#include "game/match/GamePlayManager.h"

#include "game/screens/ProgressbarManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

constexpr double kComputerThinkTime = 1;
constexpr double kPauseBeforeWinnerPanel = 0.5;

}  // namespace

// A repeated turn on this device keeps the seat, the count of doubles and the broken wall; any
// other turn resets them. Offline with seats 0 and 2 playing, a turn ended by 0 goes to 2, and one
// ended by 2 goes back to 0.
void GamePlayManager::TurnManager(int playerId, bool isSoundPlay) {
    const bool isOnThisDevice = !IsOnline() || playerId == LOCAL_PLAYER_POSITION;
    IsRemovePlayerProfilePictureListener();
    diceStoreInList.clear();
    if (!isTurnRepeat || !isOnThisDevice) {
        SetTurnCounter(0);
        last_wall_broken_token_pos = kNone;
        if (isSoundPlay) SoundsManager::TurnSound();
        if (!IsOnline()) playerId = NextSeat(playerId);
    }
    DiceTrueAndAlphIncrease(playerId);
    // A seat that has left may still be picked by NextSeat; it gets no turn, and CheckGameOver
    // decides how play goes on.
    Seat(playerId).isTurn = !Seat(playerId).isLeft;
    if (isOnThisDevice) {
        TurnArrowTrue(playerId);
        DiceColliderTrue(playerId);
        if (!Seat(playerId).IsFinished() && SettingManager::IsOn(SettingManager::PREF_VAIBRATION))
            Device::instance->Vibrate();
    }
    // Started after the indicators are on, because it switches them off again for a finished seat
    // or a computer.
    Start(CheckGameOver(playerId));
}

void GamePlayManager::SetTurnCounter(int count) {
    turnCounter = count;
    // The two fields change together: a count of 0 ends the repetition, a count of 1 or 2 asks for
    // another turn.
    isTurnRepeat = count > 0;
}

int GamePlayManager::NextSeat(int playerId) const {
    // Takes the first higher id, so playPlayerOnBoard must be in ascending order. The fallback to
    // 0 relies on seat 0 taking part.
    const auto later =
        std::ranges::find_if(playPlayerOnBoard, [&](const auto* seat) { return seat->playerId > playerId; });
    return later != playPlayerOnBoard.end() ? (*later)->playerId : 0;
}

int GamePlayManager::CountUnfinishedSeats() const {
    return static_cast<int>(std::ssize(playPlayerOnBoard) -
                            std::ranges::count_if(playPlayerOnBoard, &PlayerController::IsFinished));
}

void GamePlayManager::RankWinners() {
    for (const PlayerController* seat : playPlayerOnBoard) {
        // A seat already ranked keeps its place. Winners found in the same call are ranked in
        // seating order.
        if (!seat->isWin || Contains(winnerPlayerIndex, seat->playerId)) continue;
        DiceAndColliderFalse(seat->playerId);
        seat->WinImageTrueFalse(true);
        seat->TurnArrowTrueFalse(false);
        // A winner may have earned another turn. Left set, this would make TurnManager return to
        // the finished seat instead of moving to the next.
        isTurnRepeat = false;
        winnerPlayerIndex.push_back(seat->playerId);
    }
}

void GamePlayManager::PassTurn(int playerId) {
    // The old indicators go off before TurnManager switches on the new ones; the other way round,
    // a seat that repeats its turn would lose its dice.
    TurnArrowFalse();
    DiceAndColliderFalse(playerId);
    TurnManager(playerId, true);
}

Routine GamePlayManager::CheckGameOver(int playerId) {
    // Must come before the branches: it resets isTurnRepeat, on which the call to TurnManager
    // below depends.
    RankWinners();
    if (CountUnfinishedSeats() <= 1) {
        DiceAndColliderFalse(playerId);
        TurnArrowFalse();
        // The winners are already in the ranking, so this completes it with the seats that did not
        // win.
        for (const PlayerController* seat : playPlayerOnBoard)
            SetMember(winnerPlayerIndex, seat->playerId, true);
        if (IsOnline()) co_return;
        co_await Seconds(kPauseBeforeWinnerPanel);
        UiManager::instance->WinnerPanelOnOff(true);
    } else if (Seat(playerId).IsFinished()) {
        DiceAndColliderFalse(playerId);
        TurnArrowFalse();
        // Without sound, since the turn that led here has had its chance to play one. Online the
        // next turn is not chosen here.
        if (!IsOnline()) TurnManager(playerId, false);
    } else if (IsComputer(playerId)) {
        DiceColliderFalse(playerId);
        TurnArrowFalse();
        Start(BotTurn(playerId));
    }
}

Routine GamePlayManager::BotTurn(int playerId) {
    co_await Seconds(kComputerThinkTime);
    Seat(playerId).Dice().DiceRollAnimation();
}

void GamePlayManager::IsRemovePlayerProfilePictureListener() const {
    // With three unfinished seats the profile buttons keep their handlers; at two they lose them,
    // so no further removal can be started there.
    if (IsOnline() || CountUnfinishedSeats() > 2) return;
    for (const PlayerController* seat : playPlayerOnBoard) seat->profileButton.OnTap({});
}

void GamePlayManager::TurnArrowTrue(int playerId) {
    PlayerController& seat = Seat(playerId);
    if (seat.isLeft) return;
    seat.isTurn = true;
    if (seat.playingStatus == PlayingStatus::isPlaying) seat.TurnArrowTrueFalse(true);
}

void GamePlayManager::TurnArrowFalse() const {
    for (const PlayerController* seat : playPlayerOnBoard) seat->TurnArrowTrueFalse(false);
}

void GamePlayManager::DiceColliderTrue(int playerId) const {
    const PlayerController& seat = Seat(playerId);
    if (!seat.isLeft && seat.playingStatus == PlayingStatus::isPlaying) seat.DiceColliderTrueFalse(true);
}

void GamePlayManager::DiceTrueAndAlphIncrease(int playerId) {
    if (Seat(playerId).isLeft) return;
    Seat(playerId).DiceTrueFalse(true);
    DiceAlphHigh(playerId);
}

void GamePlayManager::DiceFalseAllPlayer() {
    TurnArrowFalse();
    for (PlayerController* seat : playPlayerOnBoard) {
        // A roll still running is stopped before its dice are reset and hidden.
        seat->Dice().StopDiceCoroutine();
        DiceAndColliderFalse(seat->playerId);
    }
}

void GamePlayManager::DiceTrueForAutoPlayer(int playerId) {
    DiceTrueAndAlphIncrease(playerId);
    DiceColliderFalse(playerId);
    Seat(playerId).TurnArrowTrueFalse(false);
    Seat(playerId).isTurn = true;
}

void GamePlayManager::LodingAutoButtonAnimation(bool show) {
    const Node autoModeButton = Seat(LOCAL_PLAYER_POSITION).autoButton;
    const Node spinner = autoModeButton.Child("IMG_Loading");
    autoModeButton.SetInteractable(!show);
    spinner.SetActive(show);
    // Cancelled in both cases: hiding ends the spin, and showing twice does not run two spins on
    // one node.
    CancelTweens(spinner);
    if (show) Spin(spinner, kSpinnerTurnTime);
}

void GamePlayManager::DiceAndColliderFalse(int playerId) {
    PlayerController& seat = Seat(playerId);
    // Both dice go back to kNone along with the display, so no value of the old roll is left on
    // the seat.
    seat.Dice().FIRST_DICE = seat.Dice().SECOND_DICE = kNone;
    seat.DiceColliderTrueFalse(false);
    seat.DiceTrueFalse(false);
    seat.isTurn = false;
}

}  // namespace tavolux

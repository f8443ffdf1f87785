/*
 * Holds the match together between turns: it builds the seats, finds seats and tokens, clears
 * everything for a new match and takes a single player out of a running one. Both clearing paths
 * stop running walks first and lift tokens through LeaveSquare, so that walls and shared squares
 * follow. A removal then hands over to TurnManager or CheckGameOver, depending on whose turn it
 * was and how many seats are unfinished.
 */
#include "game/match/GamePlayManager.h"

#include "game/match/BoardSetUP.h"
#include "game/online/GiftManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"

namespace tavolux {

// Members are initialised in declaration order, so objBoardParent is ready when the four seats are
// built on it.
GamePlayManager::GamePlayManager()
    : objBoardParent(UiManager::instance->gamePlayScreen.Child("Board_Parent")),
      allPlayer{{{objBoardParent, 0}, {objBoardParent, 1}, {objBoardParent, 2}, {objBoardParent, 3}}} {
    Seat(LOCAL_PLAYER_POSITION).autoButton.OnTap([] { MultiPlayerManager::instance->RequestChangeMode(); });
}

PlayerController* GamePlayManager::GetPlayerPlayPlayerOnBoardList(int playerId) const {
    const auto seat = std::ranges::find(playPlayerOnBoard, playerId, &PlayerController::playerId);
    return seat != playPlayerOnBoard.end() ? *seat : nullptr;
}

std::vector<TokenController*> GamePlayManager::TokensOn(int square) const {
    std::vector<TokenController*> tokens;
    for (PlayerController* seat : playPlayerOnBoard) {
        for (TokenController& token : seat->myTokenList) {
            // Tokens in the nest are skipped, and a walking token already counts on its target
            // square, because its position is recorded before it walks.
            if (token.IsOutOfNest() && token.tokenGlobalPosition == square) tokens.push_back(&token);
        }
    }
    return tokens;
}

void GamePlayManager::GameReset() {
    StopAll();
    StopTokenMoveCoroutain();
    tokenMovesStoreQueue.clear();
    DisableChoiceDicePanel();
    if (IsOnline()) {
        LodingAutoButtonAnimation(false);
        MultiPlayerManager::instance->ResetMultiplayerData();
        UndoDiceManager::instance->UndoPanelOnOff(false);
    }
    objBoardParent.Child("Effects").DestroyChildren();
    GiftManager::instance->RemoveAll();
    // Needs playPlayerOnBoard, so the list is cleared after this loop.
    for (PlayerController* seat : playPlayerOnBoard) {
        TakeTokensOffBoard(*seat);
        seat->ResetPlayerData();
        seat->PlayerProfileReset();
        seat->playerName.clear();
        seat->root.Hide();
    }
    playPlayerOnBoard.clear();
    winnerPlayerIndex.clear();
    diceStoreInList.clear();
    turnCounter = 0;
    isTurnRepeat = false;
    last_wall_broken_token_pos = kNone;
    UiManager::instance->CleanTextBoard();
    BoardSetUP::instance->ResetBoard();
}

void GamePlayManager::RemovePlayer(int playerId) {
    UiManager::instance->OpenRemovePlayerPanel(false, kNone);
    PlayerController& seat = Seat(playerId);
    // The match plays on beneath the question, and may have overtaken it.
    if (seat.IsFinished() || CountUnfinishedSeats() < 2) return;

    // Read now, because DiceAndColliderFalse sets isTurn to false further down.
    const bool hadTurn = seat.isTurn;
    if (hadTurn) {
        StopTokenMoveCoroutain();
        DisableChoiceDicePanel();
        // Otherwise TurnManager would take the turn for a repeat and give it back to the seat that
        // is leaving.
        isTurnRepeat = false;
    }
    DiceAndColliderFalse(playerId);
    seat.Dice().StopDiceCoroutine();
    seat.Dice().DiceSpriteSetForGameReset();
    seat.TurnArrowTrueFalse(false);
    seat.BonusSpriteSet(false, 0);
    seat.profileButton.OnTap({});
    seat.LeftImageTrueFalse(true);
    seat.isLeft = true;
    TakeTokensOffBoard(seat);

    if (hadTurn) {
        // The CheckGameOver started by TurnManager also ends the match if one seat remains, so
        // this branch needs no count of its own.
        TurnManager(playerId, true);
    } else if (CountUnfinishedSeats() == 1) {
        EndWithTheLastPlayer();
    } else {
        IsRemovePlayerProfilePictureListener();
    }
}

void GamePlayManager::EndWithTheLastPlayer() {
    // Someone won beneath the question; his turn may still be passing on, and must lead nowhere now.
    StopTokenMoveCoroutain();
    DiceFalseAllPlayer();
    IsRemovePlayerProfilePictureListener();
    // Dereferenced without a test: the caller has just counted exactly one unfinished seat.
    const auto last = std::ranges::find_if_not(playPlayerOnBoard, &PlayerController::IsFinished);
    Start(CheckGameOver((*last)->playerId));
}

bool GamePlayManager::IsOnline() {
    return UiManager::instance->myGameMode == GameMode::online;
}

bool GamePlayManager::IsSpanish() {
    return UiManager::instance->myGameVariation == GameVariation::spanish;
}

bool GamePlayManager::IsComputer(int playerId) {
    return UiManager::instance->myOflineType == OflineType::cpu && playerId != 0;
}

void GamePlayManager::Announce(int playerId, std::string_view key) const {
    UiManager::instance->SetTextToBoards(Seat(playerId).myColorName + Localized(key));
}

void GamePlayManager::TakeTokensOffBoard(PlayerController& seat) {
    // The tokens must still be in the list here, since LeaveSquare looks each one up again by seat
    // and token id. Clearing comes last.
    for (TokenController& token : seat.myTokenList) LeaveSquare(token, START_POSITION);
    seat.myTokenList.clear();
}

}  // namespace tavolux

/*
 * Condenses the live match into a plain `MatchState`, read afresh from the game's managers on each
 * call. `ReadMatchState` fills in what holds for the whole board, then finds the seat whose turn
 * it is and lets `ReadChoices` work out what that player can press. The managers' global instances
 * must exist by then.
 */
#include "driver/MatchState.h"

#include <algorithm>

#include "game/match/BoardSetUP.h"
#include "game/match/GamePlayManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UndoDiceManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/StackManager.h"

namespace tavolux {
namespace {

std::vector<Choice> DiceChoices(const PlayerController& seat) {
    if (!seat.myDice.IsShown() || !seat.myDice.IsTappable()) return {};
    return {{.node = seat.myDice}};
}

std::vector<Choice> TokenChoices(const PlayerController& seat) {
    std::vector<Choice> choices;
    for (const TokenController& token : seat.myTokenList) {
        if (token.isEligibleToRoted) {
            choices.push_back({.node = token.token_Sp, .token = token.tokenId, .values = token.diceList});
        }
    }
    return choices;
}

std::vector<Choice> DieChoices(const DiceOption& popup) {
    // While it pops in, its buttons are too small to hit.
    if (popup.panel.Scale() < 1) return {};
    // Each button stands for one die and so carries exactly one value, which the protocol relies
    // on.
    return {{.node = popup.diceOneButton, .values = {popup.diceOneInt}},
            {.node = popup.diceTwoButton, .values = {popup.diceTwoInt}}};
}

bool IsBoardCovered() {
    // The undo panel and the progress bar are asked separately, besides the stack of open panels.
    return !StackManager::instance->stack.empty() || UndoDiceManager::instance->undoPanel.IsShown() ||
           ProgressbarManager::instance->progressbarPanel.IsShown();
}

// Online it is the server's, and known only at the end.
std::vector<int> Ranking() {
    if (!GamePlayManager::IsOnline()) return GamePlayManager::instance->winnerPlayerIndex;
    std::vector<int> seats;
    for (const WinnerData::Winner& winner : MultiPlayerManager::instance->winnerData.aWinner) {
        // Winners arrive as user ids; the result keeps their order but holds board seats.
        seats.push_back(BoardSetUP::instance->FindPlayerIdFromUserId(winner.iUserId));
    }
    return seats;
}

void ReadChoices(const PlayerController& seat, MatchState& state) {
    const auto offer = [&](Waiting waiting, std::vector<Choice> choices) {
        // An empty list leaves `waiting` as it was, so trying tokens and then the dice ends in
        // `nothing` if neither can be pressed.
        if (!choices.empty()) state.waiting = waiting;
        state.choices = std::move(choices);
    };
    const DiceOption& popup = GamePlayManager::instance->choiceDiceInMove;
    // The popup takes precedence: while it is shown, neither tokens nor dice are offered, even if
    // it can't be pressed yet.
    if (popup.root.IsShown()) {
        offer(Waiting::die, DieChoices(popup));
    } else {
        offer(Waiting::token, TokenChoices(seat));
        if (state.choices.empty()) offer(Waiting::roll, DiceChoices(seat));
    }
    // Only the choices go. `waiting` stays, so a caller can still tell what the match needs once
    // the panel is closed.
    if (IsBoardCovered()) state.choices.clear();
}

}  // namespace

MatchState ReadMatchState() {
    const GamePlayManager& match = *GamePlayManager::instance;
    MatchState state{.walls = match.blockagePositionList,
                     .ranking = Ranking(),
                     .idle = match.isMoveComplate(),
                     .canUndo = UndoDiceManager::instance->undoButon.Child("Fill_Image").Fill() > 0};
    std::ranges::sort(state.walls);
    // Outside a match both sizes are 0 and would agree, hence the test for an empty ranking.
    state.over = !state.ranking.empty() && state.ranking.size() == match.playPlayerOnBoard.size();
    for (const PlayerController* seat : match.playPlayerOnBoard) {
        for (const TokenController& token : seat->myTokenList) {
            state.tokens[seat->playerId].at(token.tokenId) = token.tokenLocalPosition;
        }
        if (seat->isTurn && !seat->IsFinished() && !state.over) {
            state.turn = seat->playerId;
            ReadChoices(*seat, state);
        }
    }
    return state;
}

}  // namespace tavolux

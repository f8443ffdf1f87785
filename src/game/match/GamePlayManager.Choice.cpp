/*
 * Carries a throw from the dice to a move. The values go into diceStoreInList, the doubles are
 * counted, and the turn is punished, held until the online replay has caught up, or played at
 * once. PerfomeDiceOnToken then moves without asking where there is nothing to decide; otherwise
 * HighLight lets the computer choose or marks the tokens for a person. The choices made here end
 * in PlayValue, which starts the move and uses up the value.
 */
#include "game/match/GamePlayManager.h"

#include <cmath>

#include "engine/Scene.h"
#include "game/online/MultiPlayerManager.h"

namespace tavolux {
namespace {

// In canvas units.
constexpr float kFingerReach = 20;

}  // namespace

void GamePlayManager::AddAllTwoDiceInDiceList(int first, int second) {
    AddSingleDiceInDiceList(first);
    AddSingleDiceInDiceList(second);
}

// Values still in the list are left alone. A double raises the counter, up to kPunishedDouble, and
// other throws reset it: 4 and 4 after one double make it 2, 4 and 3 make it 0.
void GamePlayManager::CheckSameDiceOrTurnRepeat(int diceOne, int diceTwo) {
    if (diceStoreInList.empty()) AddAllTwoDiceInDiceList(diceOne, diceTwo);
    SetTurnCounter(diceOne == diceTwo ? std::min(turnCounter + 1, kPunishedDouble) : 0);
}

void GamePlayManager::CheckDicForPerformTurn(int playerId) {
    // A wall broken in an earlier throw must not hold back a token in this one; OrdinaryMoves
    // reads this mark.
    last_wall_broken_token_pos = kNone;
    if (turnCounter >= kPunishedDouble) {
        if (!IsOnline()) SkipTurnAndHigherTokenPutHome(playerId);
    } else if (IsOnline()) {
        // The rules must see the board as the server has it, so they wait for the moves still being shown.
        areDiceWaiting = true;
        ReplayQueue(true);
    } else {
        PerfomeDiceOnToken(playerId);
    }
}

void GamePlayManager::PerfomeDiceOnToken(int playerId) {
    // No value means that rewards nobody could use have just been dropped, so the question is put
    // again with what remains in the list.
    auto tokens = GetMovebleTokenList(playerId);
    while (!tokens) tokens = GetMovebleTokenList(playerId);
    // An empty list needs no move from here: a token has entered, or no token could move and the
    // dice are gone.
    if (tokens->empty()) return;
    if (IsOnline()) MultiPlayerManager::TurnTimerReset(playerId);

    const MovebleToken& first = tokens->front();
    const auto standsWithFirst = [&](const MovebleToken& other) {
        return GetTokenOnPlayer(playerId, other.id).tokenLocalPosition ==
               GetTokenOnPlayer(playerId, first.id).tokenLocalPosition;
    };
    // A lone token is played at once if it has one value. Several tokens are played at once if
    // they share a position: with two at 12, the first of them moves.
    const bool nothingToChoose = tokens->size() == 1 ? first.MovebleDiceList.size() == 1
                                                     : std::ranges::all_of(*tokens, standsWithFirst);
    if (nothingToChoose) {
        PlayValue(playerId, first.id, first.MovebleDiceList.front());
    } else if (Seat(playerId).playingStatus == PlayingStatus::isPlaying) {
        HighLight(playerId, *tokens);
    }
}

void GamePlayManager::HighLight(int playerId, const MovebleTokens& tokens) {
    if (IsComputer(playerId)) {
        const MovebleToken& choice = ComputersChoice(playerId, tokens);
        return PlayValue(playerId, choice.id, choice.MovebleDiceList.front());
    }

    std::vector<TokenController*> EligibleTokenToStoreTrueRing;
    for (const MovebleToken& entry : tokens) {
        TokenController& token = GetTokenOnPlayer(playerId, entry.id);
        token.SetDiceValueText(entry.MovebleDiceList);
        TokenEligibleToRotedColliderTrue(playerId, entry.id);
        EligibleTokenToStoreTrueRing.push_back(&token);
    }
    // PerfomeDiceOnToken sends a lone token here only when it has more than one value, so the
    // question is about the die and the popup can open directly.
    if (EligibleTokenToStoreTrueRing.size() == 1) {
        const TokenController& only = *EligibleTokenToStoreTrueRing.front();
        PerformMyTurnWithOptionPanel(only.tokenId, playerId, only.diceList);
    } else {
        TokenRingSetForUseTwoDArray(EligibleTokenToStoreTrueRing, playerId);
    }
}

void GamePlayManager::TokenEligibleToRotedColliderTrue(int playerId, int tokenId) {
    TokenController& token = GetTokenOnPlayer(playerId, tokenId);
    token.AnimationChipAndIsEligibleToRotedTrueFalse(true);
    token.RingTrueFalseForIsEligibleToken(true);
}

void GamePlayManager::PerformMyTurnWithOptionPanel(int tokenId, int myPlayerId, std::vector<int> diceList) {
    // A list with one value has the same front and back, so it is played without a popup, as equal
    // values are.
    if (diceList.front() == diceList.back()) return PlayValue(myPlayerId, tokenId, diceList.front());
    choiceDiceInMove.SetValueToDiceOptionUI(diceList.front(), diceList.back());
    choiceDiceInMove.Open(GetTokenOnPlayer(myPlayerId, tokenId), Seat(myPlayerId).playerColorNumber);
}

void GamePlayManager::PlayValue(int playerId, int tokenId, int value) {
    FindTokenReachPosition(playerId, tokenId, value, true);
    UseValue(playerId, value);
}

// Takes one entry out, so after the first move of a double 4 the other 4 is still there to play.
void GamePlayManager::UseValue(int playerId, int value) {
    RemoveOne(diceStoreInList, value);
    DiceAlphLow(playerId, value);
}

void GamePlayManager::TokenAnimChipRotationDisable(int playerId) {
    for (TokenController& token : Seat(playerId).myTokenList) {
        token.AnimationChipAndIsEligibleToRotedTrueFalse(false);
        token.RingTrueFalseForIsEligibleToken(false);
    }
}

void GamePlayManager::CleanTextOnToken(int playerId) const {
    for (const TokenController& token : Seat(playerId).myTokenList) token.ClearTextOnToken();
}

TokenController* GamePlayManager::MarkedTokenUnderPointer() const {
    TokenController* nearest = nullptr;
    // Shrinks to the distance of the best token so far. Of two marked tokens 8 and 5 units away
    // the one at 5 wins; one exactly 20 away is out of reach.
    float reach = kFingerReach;
    for (PlayerController* seat : playPlayerOnBoard) {
        for (TokenController& token : seat->myTokenList) {
            if (!token.isEligibleToRoted) continue;
            const Vec2 offset = token.token_Sp.WorldPosition() - Scene::instance->LastPress();
            if (const float distance = std::hypot(offset.x, offset.y); distance < reach) {
                reach = distance;
                nearest = &token;
            }
        }
    }
    return nearest;
}

}  // namespace tavolux

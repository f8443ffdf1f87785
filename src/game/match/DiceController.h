#pragma once

#include <string_view>

#include "engine/Owner.h"
#include "game/match/Board.h"
#include "game/match/DiceThrow.h"

namespace tavolux {

// A seat's two dice: takes the tap, draws and animates the roll, and shows which die has been played.
class DiceController : private Owner {
public:
    DiceController(Node dice, int playerId);
    ~DiceController();

    // --- Rolling ---
    void DiceRollAnimation();
    // Ends the waiting spin on the server's values.
    void ReceivedDiceFromOnline(int Dice1Number, int Dice2Number);
    void RollDiceValueWithoutAnimAsDefault(int Dice1Number, int Dice2Number);
    void SetDiceValueInDiceControllerForDiceAlphaLow(int diceValueOne, int diceValueTwo);
    // Abandons the roll: its values never reach the rules.
    void StopDiceCoroutine();

    // --- Looks ---
    void IncreaseAlphaOfUsedDice() const;
    // Marks the first unplayed die of that value as played.
    void DecreaseAlphaOfUsedDice(int diceValue);
    // Dims both dice.
    void DiceHilighterTrue() const;
    void DiceSpriteSetForGameReset();
    void DiceScaleReset() const;
    // An empty or broken `art` gives the plain dice; an unknown `modelType` changes nothing.
    void SetSkin(std::string_view url, std::string_view modelType);

    // `kNone` once that die has been played.
    int FIRST_DICE = 0;
    int SECOND_DICE = 0;

private:
    void OnMouseDown();
    Roll DrawValues() const;
    Routine WaitForServer();
    Routine RollTo(Roll values);
    // The dice are down: they jump back a while later, and another seat's turn ring starts afresh.
    void RollDiceAnimEndingMethod();
    void SlideTo(float x, double delay = 0);
    void CheckGameLogic() const;

    Node root;
    int myPlayerId;
    Node sprDiceHighLight1;
    Node sprDiceHighLight2;
    Node Dice1Obj;
    Node Dice2Obj;
    DiceThrow motion;
};

}  // namespace tavolux

/*
 * Holds the popup's nodes together with the pending choice: whose token is to move, and the two
 * values on offer.
 */
#pragma once

#include "engine/Owner.h"
#include "game/match/TokenController.h"

namespace tavolux {

// The popup beside a token that can use either die, asking which one to play first.
class DiceOption : private Owner {
public:
    explicit DiceOption(const Node& popup);

    void Open(const TokenController& token, int colorId);
    void Close();
    void SetValueToDiceOptionUI(int first, int second);
    void SetPlayerIdAndTokenId(int player, int token);

    void DiceOneButtonClick() const;
    void DiceTwoButtonClick() const;

    // Kept as numbers beside the texts, because the button handlers play these and never read the
    // labels.
    int diceOneInt = 0;
    int diceTwoInt = 0;
    int playerId = 0;
    int tokenId = 0;

    // Must stay the first node: members are initialised in the order of declaration, and the
    // others are looked up from it, directly or through panel.
    const Node root;
    const Node panel = root.Child("Panel");
    const Node diceOneButton = panel.Child("Dice_One");
    const Node diceTwoButton = panel.Child("Dice_Two");
    const Node diceOneText = diceOneButton.Child("Text");
    const Node diceTwoText = diceTwoButton.Child("Text");

private:
    void PointAt(const TokenController& token) const;

    const Node offButton = root.Child("Btn_OffPanel");
};

}  // namespace tavolux

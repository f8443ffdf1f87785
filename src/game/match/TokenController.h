#pragma once

#include <vector>

#include "engine/Owner.h"
#include "game/match/Board.h"
#include "game/match/TokenRingControl.h"

namespace tavolux {

// One token: where it stands, and how it shows that it may be played. It decides no rule.
class TokenController : private Owner {
public:
    static constexpr float kFullScale = 0.46F;
    static constexpr float kHomeScale = 0.25F;

    TokenController(const Node& parent, int playerId, int id, int colorId);
    ~TokenController();

    bool IsAtNest() const { return tokenLocalPosition == START_POSITION; }
    bool IsOutOfNest() const { return !IsAtNest(); }
    bool isTokenWin() const { return tokenLocalPosition == LAST_TOKEN_LOCAL_HOME_POSITION; }
    // Records the position at once; the picture follows when it is moved.
    void SetLocalPosition(int position);
    // Where the root belongs now: on the token's square or its nest slot.
    Vec2 BoardPoint() const;

    // Shifts and scales the picture within its square.
    void SetPose(Vec2 offset, float scale) const;
    void AnimationChipAndIsEligibleToRotedTrueFalse(bool flag);
    void RingTrueFalseForIsEligibleToken(bool flag) const;
    void SetDiceValueText(const std::vector<int>& dice);
    void ClearTextOnToken() const;
    void NormalLayerSetOnToken() const;
    void MovienLayerSetOnToken() const;
    // Before a rejoin puts the token where the server has it: nothing that it showed before may remain.
    void ResetToken();

    // A tap on the token or its ring.
    void CLick();

    const int myPlayerId;
    const int tokenId;
    int tokenLocalPosition = START_POSITION;
    int tokenGlobalPosition = START_POSITION;
    bool isEligibleToRoted = false;
    // The values it may be played with.
    std::vector<int> diceList;

    // The root stands on the square; the picture, its child, gives way to other tokens there.
    const Node root;
    const Node token_Sp = root.Child("Token_Sprites");
    const Node ringSprite = token_Sp.Child("Ring");

private:
    void SetLayer(int order) const;
    // A playable token rises above those at rest, below a walking one.
    void SetPeticularTokenLayerSortingForMoveing() const;
    void StartRotetion();
    void StopRotetion();

    const Node animChip = token_Sp.Child("Chip");
    const Node iconPlus = token_Sp.Child("Icon_Plus");
    const Node DiceText = token_Sp.Child("DiceText");
    const TokenRingControl ringControl{ringSprite, *this};
};

}  // namespace tavolux

/*
 * Keeps a token's local and global positions together and shows whether it can be played.
 * SetLocalPosition changes only the numbers; BoardPoint turns them into a place for the root, and
 * SetPose shifts the picture within it. A tap on the token or its ring ends in CLick, which passes
 * the token's id, seat and dice values to GamePlayManager.
 */
#include "game/match/TokenController.h"

#include "game/Lists.h"
#include "game/match/GamePlayManager.h"
#include "game/match/GlobalPositions.h"
#include "game/screens/StackManager.h"

namespace tavolux {
namespace {

constexpr double kChipTurnTime = 0.8;
constexpr int kRestingLayer = 1;
constexpr int kPlayableLayer = 2;
constexpr int kMovingLayer = 3;

}  // namespace

// The token is still under construction here, so only its address is taken. Both tap handlers keep
// that address, so a token must not move in memory while it lives.
TokenRingControl::TokenRingControl(const Node& ring, TokenController& parentSp) {
    ring.OnTap([&parentSp] { parentSp.CLick(); });
}

TokenController::TokenController(const Node& parent, int playerId, int id, int colorId)
    : myPlayerId(playerId), tokenId(id), root(parent.Spawn("Token", "Token_" + std::to_string(id))) {
    token_Sp.Set("colorId", colorId);
    token_Sp.OnTap([this] { CLick(); });
    NormalLayerSetOnToken();
}

TokenController::~TokenController() {
    root.Destroy();
}

// The local position is stored first because IsAtNest reads it. A nest token has no square and
// gets START_POSITION for both; otherwise the seat's path gives the square, and a position beyond
// the path throws.
void TokenController::SetLocalPosition(int position) {
    tokenLocalPosition = position;
    tokenGlobalPosition =
        IsAtNest() ? START_POSITION : GlobalPositions::playersPosition[myPlayerId].at(position);
}

// Nest slots go by token id, so tokens of one seat never share a slot.
Vec2 TokenController::BoardPoint() const {
    return IsAtNest() ? GlobalPositions::playerNestPosition[myPlayerId][tokenId]
                      : GlobalPositions::globalPositionsList[tokenGlobalPosition];
}

void TokenController::SetPose(Vec2 offset, float scale) const {
    token_Sp.SetPosition(offset);
    token_Sp.SetScale(scale);
}

// Turning this off leaves the draw order raised; NormalLayerSetOnToken lowers it again.
void TokenController::AnimationChipAndIsEligibleToRotedTrueFalse(bool flag) {
    isEligibleToRoted = flag;
    token_Sp.SetTappable(flag);
    animChip.SetActive(flag);
    if (flag) {
        SetPeticularTokenLayerSortingForMoveing();
        StartRotetion();
    } else {
        StopRotetion();
    }
}

void TokenController::StartRotetion() {
    Spin(animChip, kChipTurnTime);
}

void TokenController::StopRotetion() {
    // Ends everything this token's Owner is running, not just the spin.
    StopAll();
    animChip.SetRotation(0);
}

void TokenController::RingTrueFalseForIsEligibleToken(bool flag) const {
    ringSprite.SetActive(flag);
    // Centres the ring again whether it is shown or hidden, so no earlier offset carries over.
    ringSprite.SetPosition({});
}

// The list must not be empty. {6} reads "6" and {6, 1} reads "6,1", but three or more values show
// only the first.
void TokenController::SetDiceValueText(const std::vector<int>& dice) {
    diceList = dice;
    iconPlus.Hide();
    DiceText.SetText(std::to_string(dice.front()) + (dice.size() == 2 ? ',' + std::to_string(dice[1]) : ""));
}

void TokenController::ClearTextOnToken() const {
    DiceText.SetText("");
    iconPlus.Show();
}

void TokenController::NormalLayerSetOnToken() const {
    SetLayer(kRestingLayer);
}

void TokenController::MovienLayerSetOnToken() const {
    SetLayer(kMovingLayer);
}

// Must run before SetLocalPosition, since the old square is what has to be taken out of the two
// lists.
void TokenController::ResetToken() {
    GamePlayManager& match = *GamePlayManager::instance;
    RemoveOne(match.blockagePositionList, tokenGlobalPosition);
    RemoveOne(match.NotBolckagePositionList, tokenGlobalPosition);
    isEligibleToRoted = false;
    NormalLayerSetOnToken();
    ClearTextOnToken();
    SetPose({}, kFullScale);
}

void TokenController::SetPeticularTokenLayerSortingForMoveing() const {
    SetLayer(kPlayableLayer);
}

void TokenController::CLick() {
    GamePlayManager& match = *GamePlayManager::instance;
    // Comes before the checks, so even a tap that plays nothing closes the choice panel.
    match.DisableChoiceDicePanel();
    if (!StackManager::instance->stack.empty() || !isEligibleToRoted) return;

    // On a crowded stretch a neighbour's ring can cover the token that the finger is on.
    const TokenController* pointedAt = match.MarkedTokenUnderPointer();
    const TokenController& token = pointedAt != nullptr ? *pointedAt : *this;
    match.PerformMyTurnWithOptionPanel(token.tokenId, token.myPlayerId, token.diceList);
}

// The seat keeps the order set last, so resting one token also lowers the seat of a sibling that
// is still raised.
void TokenController::SetLayer(int order) const {
    root.SetDrawOrder(order);
    // Tokens of different seats are not siblings, so the whole seat rises with its token.
    root.Parent().Parent().SetDrawOrder(order);
}

}  // namespace tavolux

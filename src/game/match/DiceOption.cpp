/*
 * Moves a panel beside a token, grows it from nothing, and turns a tap on either dice button into
 * a move. Open stores the player and token and SetValueToDiceOptionUI stores the numbers, so the
 * numbers must be set before the popup shows. The buttons hand these stored values to
 * GamePlayManager::PlayValue. Close is also the resting state that the constructor sets up.
 */
#include "game/match/DiceOption.h"

#include <cmath>

#include "game/match/GamePlayManager.h"
#include "game/screens/SoundsManager.h"

namespace tavolux {
namespace {

constexpr double kPopInTime = 0.1;
// Beyond this distance from the board's middle the popup leans inwards, to stay on the screen.
constexpr float kEdgeOfBoard = 2.1F;
constexpr float kLean = 36;
constexpr float kAboveToken = 18;
constexpr float kArrowY = -34;

// The button that closes the popup lies over the board, but must not cost a tap on another token.
void TapOutsidePopup() {
    GamePlayManager& match = *GamePlayManager::instance;
    match.DisableChoiceDicePanel();
    // Null when no marked token is within reach; the tap then just closes the popup.
    if (TokenController* token = match.MarkedTokenUnderPointer()) token->CLick();
}

}  // namespace

DiceOption::DiceOption(const Node& popup) : root(popup) {
    diceOneButton.OnTap([this] { DiceOneButtonClick(); });
    diceTwoButton.OnTap([this] { DiceTwoButtonClick(); });
    offButton.OnTap(TapOutsidePopup);
    Close();
}

void DiceOption::Open(const TokenController& token, int colorId) {
    SetPlayerIdAndTokenId(token.myPlayerId, token.tokenId);
    root.Set("colorId", colorId);
    PointAt(token);
    SoundsManager::ChatPopUpSound();
    root.Show();
    // The covering button waits for the end of the pop-in, so the tap that opened the popup cannot
    // also dismiss it.
    TweenScale(panel, 1, kPopInTime).OnComplete([this] { offButton.Show(); });
}

void DiceOption::SetPlayerIdAndTokenId(int player, int token) {
    playerId = player;
    tokenId = token;
}

void DiceOption::Close() {
    StopAll();
    panel.SetScale(0);
    offButton.Hide();
    root.Hide();
}

void DiceOption::SetValueToDiceOptionUI(int first, int second) {
    diceOneInt = first;
    diceTwoInt = second;
    diceOneText.SetText(std::to_string(first));
    diceTwoText.SetText(std::to_string(second));
}

void DiceOption::DiceOneButtonClick() const {
    GamePlayManager::instance->PlayValue(playerId, tokenId, diceOneInt);
}

void DiceOption::DiceTwoButtonClick() const {
    GamePlayManager::instance->PlayValue(playerId, tokenId, diceTwoInt);
}

void DiceOption::PointAt(const TokenController& token) const {
    const float x = token.BoardPoint().x;
    // At x = 2.5 the lean is -36: the panel shifts 36 to the left and its arrow 36 to the right,
    // so the arrow still points at the token.
    const float lean = std::abs(x) > kEdgeOfBoard ? std::copysign(kLean, -x) : 0;
    panel.SetWorldPosition(token.root.WorldPosition());
    panel.Translate({lean, kAboveToken + panel.Size().y / 2});
    panel.Child("Arrow").SetPosition({-lean, kArrowY});
}

}  // namespace tavolux

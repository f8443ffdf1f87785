/*
 * Keeps one seat's match state in step with its widgets: tokens, dice, name, profile, tags and the
 * chat cloud. ResetPlayerData returns the play state to that of a vacant seat, and
 * PlayerProfileReset does the same for the gift button, picture and left tag; the constructor runs
 * both. The cloud's pop, frames and closing timer share messagePopUpCoroutine, so opening or
 * hiding it first stops whatever was under way.
 */
#include "game/match/PlayerController.h"

#include <algorithm>

#include "game/screens/SoundsManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

// Holds pointers because an array cannot hold references. The order is that of the seats, 0 to 3.
constexpr std::array kRingOffsetsBySeat = {
    &GlobalPositions::tokenRingPositionOne, &GlobalPositions::tokenRingPositionPlayerTwo,
    &GlobalPositions::tokenRingPositionPlayerThree, &GlobalPositions::tokenRingPositionPlayerFour};
constexpr std::array kBadgeRewards = {kHomeReward, kCaptureReward};
constexpr std::string_view giftDefaultSprite = "gifts/box.svg";

constexpr double kCloudPopTime = 0.2;
constexpr double kMessageTime = 2;
constexpr double kEmojiFrameTime = 0.04;

}  // namespace

// The default initialisers in the class index the board tables by playerId, so it must stay
// declared before them.
PlayerController::PlayerController(const Node& board, int id)
    : playerId(id),
      myRingPositionArray(*kRingOffsetsBySeat.at(id)),
      root(board.Child("Player_" + std::to_string(id))) {
    ResetPlayerData();
    PlayerProfileReset();
}

// An empty token list also gives true, so a caller must rule out a seat without tokens first.
bool PlayerController::CheckIsAllTokenAtHome() const {
    return std::ranges::all_of(myTokenList, &TokenController::isTokenWin);
}

void PlayerController::ResetPlayerData() {
    isWin = isLeft = isTurn = false;
    isBlock = isSendGameBuddyRequest = isReceivedGameBuddyRequest = false;
    AutoButtonTrueFalseOrPlayerStatusChange(true);
    // Must follow the call above, which sets isPlaying.
    playingStatus = PlayingStatus::isNun;
    myBlockedPosition.clear();
    // Each token destroys its own node as it goes, so this also clears the seat's pieces from the
    // board.
    myTokenList.clear();

    dice.StopDiceCoroutine();
    dice.DiceSpriteSetForGameReset();
    DiceColliderTrueFalse(false);
    myDice.Hide();
    for (const Node& name : {offlineName, onlineName}) {
        name.SetText("");
        name.Hide();
    }
    profileButton.OnTap({});
    winImage.Hide();
    imgBonus.Hide();
    HideCloud();
    TurnArrowTrueFalse(false);
}

// The placeholder stands in for an empty name, and playerName stores whichever of the two is
// shown.
void PlayerController::SetName(std::string_view playerRealName, std::string_view plaseholderName) {
    playerName = playerRealName.empty() ? plaseholderName : playerRealName;
    offlineName.SetText(playerName);
    offlineName.Show();
}

void PlayerController::SetOnlineName(std::string_view playerRealName) {
    playerName = playerRealName;
    onlineName.SetText(playerName);
    onlineName.Show();
}

void PlayerController::SetMaterialTextureForDice(std::string_view url, std::string_view modelType) {
    dice.SetSkin(url, modelType);
}

void PlayerController::TurnArrowTrueFalse(bool flag) const {
    turnArrow.SetActive(flag);
}

void PlayerController::DiceTrueFalse(bool flag) {
    dice.DiceScaleReset();
    myDice.SetActive(flag);
}

// The win and left tags share one parent, so this also hides the left tag, and a false flag hides
// both.
void PlayerController::WinImageTrueFalse(bool flag) const {
    winImage.SetActive(flag);
    ShowTag(flag, false);
}

void PlayerController::LeftImageTrueFalse(bool flag) const {
    leftImage.SetActive(flag);
    ShowTag(false, flag);
}

// The number is read only when the badge is shown; anything but 0 or 1 then throws.
void PlayerController::BonusSpriteSet(bool flag, int number) const {
    if (flag) imgBonus.Set("steps", kBadgeRewards.at(number));
    imgBonus.SetActive(flag);
}

void PlayerController::ProfileSetWithWin() const {
    myGiftButton.SetInteractable(false);
    profileButton.OnTap({});
    WinImageTrueFalse(true);
}

void PlayerController::ProfileSetWithLeft() const {
    myGiftButton.SetInteractable(false);
    profileButton.OnTap({});
    LeftImageTrueFalse(true);
}

// Handing the seat to the server also takes away the turn arrow and the dice tap. Handing it back
// does not restore them; that is left to the caller.
void PlayerController::AutoButtonTrueFalseOrPlayerStatusChange(bool flag) {
    playingStatus = flag ? PlayingStatus::isPlaying : PlayingStatus::isAuto;
    autoButton.SetActive(!flag);
    autoArrow.SetActive(!flag);
    if (flag) return;
    TurnArrowTrueFalse(false);
    DiceColliderTrueFalse(false);
}

void PlayerController::PlayerProfileReset() const {
    myGiftButton.DestroyChildren();
    myGiftButton.SetImage(giftDefaultSprite);
    myGiftButton.SetInteractable(true);
    ImageDownloader::Load(profilePicture, "");
    // Takes down a win tag as well, since neither tag remains when this flag is false.
    LeftImageTrueFalse(false);
}

// The two seconds count from the start of the pop. The timer is set after OpenCloud, whose StopAll
// would otherwise cancel it.
void PlayerController::StartMessageCoroutine(std::string_view message) {
    cloudText.SetText(message);
    OpenCloud(cloudText);
    messagePopUpCoroutine.After(kMessageTime, [this] { HideCloud(); });
}

void PlayerController::StartEmojiMessageCoroutine(int emojiIds) {
    // Resets the scale to zero, so an emoji pops up anew even over an open cloud. A text message
    // skips this and carries on from the cloud's present size.
    HideCloud();
    SoundsManager::EmojiSoundEffect(emojiIds);
    cloudEmoji.Set("emojiId", emojiIds);
    cloudEmoji.Set("frame", 0);
    OpenCloud(cloudEmoji);

    // The running time follows the picture's own length: 50 frames at 0.04 seconds play for 2
    // seconds.
    const float frames = cloudEmoji.GetNumber("frameCount");
    // The tween counts in fractions and the cast cuts them off, so 3.9 still shows frame 3.
    const auto showFrame = [this](float frame) { cloudEmoji.Set("frame", static_cast<int>(frame)); };
    messagePopUpCoroutine.TweenValue(0, frames, frames * kEmojiFrameTime, showFrame).OnComplete([this] {
        HideCloud();
    });
}

// Stopping first cancels the previous message's closing timer, which would otherwise shut the new
// cloud too early.
void PlayerController::OpenCloud(const Node& content) {
    messagePopUpCoroutine.StopAll();
    for (const Node& part : {cloudText, cloudEmoji}) part.SetActive(part == content);
    myMessagePopUp.Show();
    messagePopUpCoroutine.TweenScale(myMessagePopUp, 1, kCloudPopTime);
    SoundsManager::ChatPopUpSound();
}

void PlayerController::HideCloud() {
    messagePopUpCoroutine.StopAll();
    myMessagePopUp.Hide();
    // OpenCloud tweens from the current scale, so zero here is what makes the next cloud grow from
    // nothing.
    myMessagePopUp.SetScale(0);
}

void PlayerController::ShowTag(bool win, bool left) const {
    imgProfileWinLeftTag.SetActive(win || left);
    imgProfileWinLeftTag.Child("TMP_Heading_GamePlay_Player_ImageTagWin").SetActive(win);
    imgProfileWinLeftTag.Child("TMP_Heading_GamePlay_Player_ImageTagLeft").SetActive(left);
}

}  // namespace tavolux

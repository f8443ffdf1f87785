#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/Owner.h"
#include "game/match/DiceController.h"
#include "game/match/GlobalPositions.h"
#include "game/match/TokenController.h"

namespace tavolux {

// `isAuto`: the server plays the seat, after its player let the turn time run out.
enum class PlayingStatus { isNun, isPlaying, isAuto };

// One of the board's four seats: what the rules know about its player, and its widgets.
class PlayerController {
public:
    PlayerController(const Node& board, int id);

    // --- The seat's share of the board ---
    const int playerId;
    const GlobalPositions::Path& myGlobalPath = GlobalPositions::playersPosition[playerId];
    const int myGlobalStartPos = myGlobalPath.front();
    const GlobalPositions::Slots& playerTokenNestPosition = GlobalPositions::playerNestPosition[playerId];
    const GlobalPositions::Slots& playerTokenLastPosition =
        GlobalPositions::TogetherAdjustmentInLastHomePosition[playerId];
    const GlobalPositions::RingOffsets& myRingPositionArray;

    // --- Its player ---
    bool IsFinished() const { return isWin || isLeft; }
    bool CheckIsAllTokenAtHome() const;
    TokenController& Token(int tokenId) { return myTokenList.at(tokenId); }
    const TokenController& Token(int tokenId) const { return myTokenList.at(tokenId); }
    DiceController& Dice() { return dice; }
    void ResetPlayerData();

    std::string playerName;
    std::string myColorName;
    int playerColorNumber = 0;
    PlayingStatus playingStatus = PlayingStatus::isNun;
    bool isWin = false;
    bool isLeft = false;
    bool isTurn = false;
    // The user wants to see no more of him in this match.
    bool isBlock = false;
    // A buddy request that the user has made to him, or has yet to answer.
    bool isSendGameBuddyRequest = false;
    bool isReceivedGameBuddyRequest = false;
    // By token id; empty while nobody sits here and after the player has left.
    std::deque<TokenController> myTokenList;
    // The squares on which one of its tokens stands in a wall.
    std::vector<int> myBlockedPosition;

    // --- Its widgets ---
    void SetName(std::string_view playerRealName, std::string_view plaseholderName);
    void SetOnlineName(std::string_view playerRealName);
    void SetMaterialTextureForDice(std::string_view url, std::string_view modelType);
    void TurnArrowTrueFalse(bool flag) const;
    void DiceTrueFalse(bool flag);
    void DiceColliderTrueFalse(bool flag) const { myDice.SetTappable(flag); }
    void WinImageTrueFalse(bool flag) const;
    void LeftImageTrueFalse(bool flag) const;
    // Picture 0 is the badge of the reward for a token home, 1 that for a capture.
    void BonusSpriteSet(bool flag, int number) const;
    void ProfileSetWithWin() const;
    void ProfileSetWithLeft() const;
    // True hands the seat to its player, false to the server.
    void AutoButtonTrueFalseOrPlayerStatusChange(bool flag);
    void PlayerProfileReset() const;
    // The seat has one cloud: each of these cuts short the one before.
    void StartMessageCoroutine(std::string_view message);
    void StartEmojiMessageCoroutine(int emojiIds);

    const Node root;
    const Node myTokenTransform = root.Child("Tokens");
    const Node myDice = root.Child("Dice");
    const Node myProfile = root.Child("Profile");
    const Node profileButton = myProfile.Child("Profile_Parent/ProfileBack_Button");
    const Node profilePicture = profileButton.Child("ProfileRawImage");
    const Node autoButton = myProfile.Child("Auto_Button");
    const Node myGiftButton = myProfile.Child("Gift_Button");

private:
    void ShowTag(bool win, bool left) const;
    void OpenCloud(const Node& content);
    void HideCloud();

    const Node winImage = root.Child("Win_Overlay");
    const Node leftImage = root.Child("Left_Overlay");
    const Node imgBonus = root.Child("Bonus_Image");
    const Node turnArrow = myProfile.Child("Arrow_Turn_Indicator");
    const Node imgProfileWinLeftTag = myProfile.Child("WinLeftTag");
    const Node offlineName = myProfile.Child("TMP_GamePlay_Player_PlayerNameOffline_Text");
    const Node onlineName = myProfile.Child("TMP_GamePlay_Player_PlayerName_Text");
    const Node autoArrow = myProfile.Child("Arrow_Turn_IndicatorForAutoButton");
    const Node myMessagePopUp = root.Child("Cloud");
    const Node cloudText = myMessagePopUp.Child("TMP_GamePlay_Player_Cloud_Msg");
    const Node cloudEmoji = myMessagePopUp.Child("Emoji_Image");
    Owner messagePopUpCoroutine;
    DiceController dice{myDice, playerId};
};

}  // namespace tavolux

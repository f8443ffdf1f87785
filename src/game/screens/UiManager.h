#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Owner.h"
#include "engine/Scene.h"
#include "game/account/ClassModel.h"
#include "game/screens/PlaySelection.h"
#include "game/screens/ProfileController.h"
#include "game/screens/RowList.h"
#include "platform/BuildSettings.h"

namespace tavolux {

struct SettingData;

// The shell: every screen and popup, and what the player has chosen to play. One source file per topic.
class UiManager : public Manager<UiManager> {
public:
    UiManager();

    // --- Shell ---
    static constexpr std::string_view gameName = "Tavolux";

    // Pops the panel's "BG" in, or hides it at once. Neither touches the panel stack.
    void OpenPanel(const Node& panel);
    static void ClosePanel(const Node& panel);
    // The slower, bouncing pop-in of the set-up panels.
    void SpringPanelIn(const Node& panel);
    // What almost every popup does: the above, and its entry on the panel stack.
    void SetPopupOpen(const Node& panel, bool open);
    void OpenMenuMenu(bool flag) const;
    void OpenLoginChange(bool flag) const;
    // Returns the four modes below to `menu`.
    void ResetModes();

    GameMode myGameMode = GameMode::menu;
    OflineType myOflineType = OflineType::menu;
    OnlineType myOnlineType = OnlineType::menu;
    GameVariation myGameVariation = GameVariation::menu;
    BoosterType boosterType = BoosterType::nun;
    // Into the server's room list; -1 for none.
    int roomCoinIndex = -1;

    const Node mainMenuScreen = Scene::Find("SafeArea/MainMenu_Screen");
    const Node menuBg = Scene::Find("Menu_Bg");
    const Node gamePlayScreen = Scene::Find("SafeArea/GamePlay_Screen");
    const Node gamePlayBg = Scene::Find("GamePlay_Bg");
    const Node loginChangePanel = Scene::Find("LoginChange_Panel");

    // --- Feedback ---
    // An empty message closes the panel. `WitchPlaceToOpenPanel` names the caller in the log.
    void MessagePanelOnOff(std::string_view titalMessage, std::string_view message, bool isButtonTrue,
                           std::string_view WitchPlaceToOpenPanel);
    // Replaces the toast that is showing.
    void ShowCoustomToastMsg(std::string_view _strMessage, float _wait);
    void OffCoustomToastMsg() const;
    // A line in the board's centre, for two seconds.
    void SetTextToBoards(std::string_view message);
    void CleanTextBoard() const;
    // Empties the panel stack and hides what it held, except the message panel and a forced update.
    void AllPanelFalse() const;

    const Node messagePanel = Scene::Find("Message_Panel");
    const Node pnlCoustomToast = Scene::Find("PNL_CoustomToast");

    // --- Links ---
    static constexpr std::string_view android_URL = BuildSettings::kAndroidUrl;
    static constexpr std::string_view ios_URL = BuildSettings::kIosUrl;
    static constexpr std::string_view policy_URL = BuildSettings::kPolicyUrl;
    static constexpr std::string_view support_Email = BuildSettings::kSupportEmail;

    void GameUpdatePanel(std::string_view title, std::string_view _upDateNote, bool isUnderMaintenance);
    // The player cannot close this one.
    void ForceGameUpDateNote(std::string_view title, std::string_view _upDateNote);
    void UpDateButton();
    void CancleUpdateButton();
    void RateUs();
    void ShareApp();
    void SupportMail();
    void PolicyOpen();

    const Node updatePanel = Scene::Find("Update_Panel");

    // --- Chat ---
    void ChatPanelOnOff(bool flag);

    const Node chatPanel = Scene::Find("Chat_Panel");

    // --- Results ---
    // Never on the panel stack: only its Home button closes it.
    void WinnerPanelOnOff(bool flag);
    // The same panel for the device's player alone, who has finished an online match that the others play on.
    void WinnerSinglePanelOnOff(bool flag);
    void ShowOwnFinish(const GameRoom::PlayerData& player, std::string_view coinsWon);
    void ReSetWinnerPopUp() const;
    void SetOnlineWinnerPopUp() const;
    void SetOfflineWinnerPopUp() const;
    void RoomInfoPanelOnOff(bool flag);

    const Node winnerPanel = Scene::Find("Winner_Panel");
    // Its child "Roket" plays for as long as it is shown.
    const Node firePartical = Scene::Find("Fireworks_Panel");
    const Node startAnim = Scene::Find("Confetti_Panel");
    const Node roomInfoPanel = Scene::Find("RoomInfo_Panel");

    // --- Rules ---
    void RulesPanelOnOff(bool flag);

    const Node pnlRules = Scene::Find("Rules_Panel");

    // --- Leaderboard ---
    // Opens the panel with its spinner and asks the server for the list.
    void GetLeaderBoardDataFormApi();
    void LeaderboardPanelOnOff(bool flag);
    // Both tabs list the same reply: Global with first names and pictures, Friends with full names.
    void GloblePeopleLeaderboard();
    void FacebookFriendsLeaderboard();
    void DrowGloblePopForLeaderboardPanel();
    void DrowFriendsPopForLeaderboardPanel();
    void DestroyGloblePeoplePopForLeaderboardPanel() { globalRows.Clear(); }
    void DestroyFriendPopForLeaderboardPanel() { friendRows.Clear(); }
    void LeaderboardInfoPanelOnOff(bool flag);

    const Node leaderboardPanel = Scene::Find("Leaderboard_Panel");
    const Node pnlLeaderboardInfo = Scene::Find("PNL_LeaderboardInfo");

    // --- League. No control opens it, and the server has no standings for it. ---
    void LeaderboardWithLeuguePanelOnOff(bool flag);
    void OpenGlobleLeaderboardPanel();
    void OpenFacebookLeaderboardPanel() const;
    // Writes the time left once, as "02d:05h:07m:09s".
    void DailyLeagueLeaderboardTimerSet() const;
    void LastWeekResultPanelOnOff(bool flag);
    void LeagueInfoPanelOnOff(bool flag);
    // Overview, Info or Result, from 0.
    void ChangeLeagueInfoPanelTab(int inTabNumber) const;
    void SetOverViewLeagueInfoPopUp() const;

    // On the device's local clock.
    static constexpr std::chrono::local_time<std::chrono::milliseconds> endLeaderboardEventTime{
        std::chrono::milliseconds(1648060199000)};

    const Node pnlLeaderboardWithLeague = Scene::Find("PNL_LeaderboardWithLeague");
    const Node pnlLastWeekResult = Scene::Find("PNL_LastWeekResult");
    const Node pnlLeagueInfo = Scene::Find("PNL_LeagueInfo");

    // --- Headers ---
    // "999", "1.23k", "12.3M": how every amount is written where space is short.
    static std::string FormatPriceValue(std::int64_t number);
    // "1,234,567", in the device's number format.
    static std::string PutCommaIntoString(std::int64_t number);
    void SetHeaderData();
    void UpdateHeaderCoinAndDiamoind() const;
    void ResetUserHeaderData() const;
    // For the store, the inventory and the lucky dice: no pop-in, and a header that follows the balances.
    void OpenShopScreen(const Node& panel, bool open);

    const Node headerPanel = mainMenuScreen.Child("Header_Panel");
    const Node gamePlayHeaderPanel = gamePlayScreen.Child("Game_Play_Canvas/UpperPanel");

    // --- Reward panel ---
    // `sDisplayValue` is the amount in digits; `sRewardType` is `ConstanKeys::coin` or
    // `ConstanKeys::diamond`.
    void RewardPanelOnOff(bool bFlag, std::string_view sTitle, std::string_view sMsg,
                          std::string_view sDisplayValue, std::string_view sRewardType);
    // Flies the reward to the header that shows, then closes the panel. The balance has it already.
    void RewardCollection(std::string_view sRewardType);
    void RewardPanelOff();

    const Node pnlRewardCollection = Scene::Find("PNL_RewardCollection");

    // --- Watch ads ---
    void WatchAdsAndGetRewardPanelOnOff(bool flag);
    // Shows the watch button or, with no video left, the countdown to the next period.
    void CheckRewardCounterAndButtonOrResetBar();
    void SetSpriteInReward(const SettingData::oSettings& oSettings) const;
    void ResetWatchAdsPanel() const;
    // Brings the bar up to the videos watched so far.
    void WatchAdFillAnimationStart(bool isRewardPanelOn, bool isWithAnimation, std::string rewardValue,
                                   std::string type);
    void RewardIndicatorArrowSet() const;
    // Shows the flag on the menu's watch-ads button as a badge.
    void SetWatchAdNotifiacation(bool flag);

    bool isSetWatchAdNotifiacation = false;
    const Node pnlWatchAdsAndGetReward = Scene::Find("PNL_WatchAdsAndGetReward");

    // --- Refer and earn ---
    void ReferAndEarnPanelOpen(bool flag);
    static void ReferCodeShare(std::string_view code);
    void ReferCodeEnterPanelOpen(bool flag);
    void ReferSubmitCode(std::string_view refCode);

    const Node referAndEarnPanel = Scene::Find("ReferAndEarn_Panel");
    const Node referCodeEnterPanel = Scene::Find("ReferCodeEnter_Panel");

    // --- Profile ---
    void OpenPlayerProfile();
    void OpenProfile(bool flag, int _playerId);
    // Past the cache; the default avatar stays if no picture arrives.
    static void LoadProfilePicture(const Node& profilePicture, std::string_view url);

    const Node profilePanel = Scene::Find("Profile_Panel");

    // --- Buddies ---
    // A block stays on this device and ends with the match. Blocking again lifts it.
    void BlockUser(std::string_view iUserId) const;
    void AddBuddy(std::string_view iUserId) const;
    void GameBuddyRequestPanelOpen(bool flag, std::string_view userName, const std::string& iUserId);
    void GameBuddyAcceptAndReject(std::string_view iUserId, std::string_view eStatus);
    void GameBuddyFriendsAcceptCongratulationPanelOpen(bool flag, std::string_view iUserId);

    const Node gameBuddyRequestPanel = Scene::Find("GameBuddyRequest_Panel");
    const Node gameBuddyCongratulationPanel = Scene::Find("GameBuddyCongratulation_Panel");

    // --- Edit profile ---
    // The shortest name.
    static constexpr int LIMITAION_TEXT_DEGIT = 4;

    // Replaces the grid's tiles, so that their pictures are ready before the panel opens.
    void EditProfilePanelDrowProfilePictures(const SettingData& settingData);
    void DestroyProfilePic();
    void EditProfileOnOff(bool flag);
    void ResetSetEditProfie() const;
    // A change of avatar or of name decides by itself whether there is something to save.
    void SetProfile(std::string_view _profileLink);
    void ChangeUserName() const;
    void SaveEditData();

    const Node EditProfilePanel = Scene::Find("EditProfile_Panel");
    // The avatar to save; empty keeps the user's picture.
    std::string profileLink;

    // --- Offline play ---
    void Computer();
    void Local();
    // Quick play: a player count, then a colour, which starts a pass-and-play match.
    void SelectPlayerSizePanelOnOff(bool flag);
    void SetPlayerSize(int _size);
    void SelectColorOfflinePanelOnOff(bool flag);
    void SelectColorClose();
    // 1 is Spanish, anything else classic.
    void SetGameVariation(int _modeNumber);
    void SetColor(int _colorId);
    void PlayOfflineLocalGame();
    void PlayOfflineLocalGameForAdClose();
    // Swaps the menu for the game screen and seats the players as chosen.
    void StartOfflineMatch();
    // Only with more than two players, since the last two cannot be removed.
    void ShowRemovalHint(std::string_view key);

    const Node selectPlayerSizePanel = Scene::Find("SelectPlayerSize_Panel");
    const Node selectColorPanel = Scene::Find("SelectColor_Panel");

    // --- Online rooms ---
    // Public rooms: a seat count, a colour, then an entry fee.
    void OneOnOnePublicRoomOpen(bool flag);
    void OneToManyPublicRoomOpen(bool flag);
    void SelectColorOnlinePanelOnOff(bool flag);
    void SetOnlineColor(int colorId);
    void PlayWithGlobal(bool flag);
    void SelectAmountPanelClose();
    void PublicRoomCreate() const;
    // Private rooms: created for an entry fee, or joined by their code.
    static void PrivateRoomShow();
    void PlayWithFirend(bool flag);
    void PlayWithFirendPanelClose();
    void PrivateRoomCreate() const;
    void JoinRoomPanelOnOff(bool flag);
    static void JoinPrivateRoomRequest(const Node& input);
    // Binds a fee panel's stepper to the server's room list and shows its first tier.
    void SetLestenerInIncrimentOrDicrementButtonPanel(const Node& panel);
    void IncrementRoomValue(const Node& panel) { StepToTier(panel, roomCoinIndex + 1); }
    void DecrimentRoomValue(const Node& panel) { StepToTier(panel, roomCoinIndex - 1); }

    const Node selectOnlineColorPanel = Scene::Find("SelectOnlineColor_Panel");
    const Node playWithPublicRoomSelectionPanel = Scene::Find("PublicRoom_Panel");
    const Node playWithFriendsRoomSelectionPanel = Scene::Find("PrivateRoom_Panel");
    const Node joinRoomPanel = Scene::Find("JoinRoom_Panel");

    // --- Store ---
    // `openName`: `ConstanKeys::diamond` scrolls to the diamonds; anything else stays at the top.
    void InAppPerchesPanelOnOff(bool flag, std::string_view openName);
    void OpenInAppByMenuButton() { InAppPerchesPanelOnOff(true, ""); }
    // For a player who is short of `ConstanKeys::coin` or `ConstanKeys::diamond`.
    void OfferStore(std::string_view currency);
    // Both add a tile. `productCount` is the pack's place, from 0, among the `total` of its kind.
    void DrowCoinPanelPerchesPanel(int productCount, const InAppData::Store& storeData, int total) const;
    void DrowDaimondPanelPerchesPanel(int productCount, const InAppData::Store& storeData, int total) const;
    // The menu's button and the balances lead to the store only once it has its packs.
    void EnableStoreEntries() const;

    const Node pnlInApp = Scene::Find("PNL_InApp");

    // --- Waiting room ---
    void OpenMatchMakingPanel(bool flag, bool menuScreenOpen);
    void ExitMapping();

    const Node matchMakingPanel = Scene::Find("SafeArea/MatchMaking_Panel");

    // --- Match menus ---
    void GamePlayMenuPopUpPanelOnOff(bool flag);
    void DicePercheshPanelOnOff(bool flag);
    void BoostDicePanelOnOff(bool flag);
    void LowBoosterBtn() { ToggleBooster(BoosterType::low); }
    void HighBoosterBtn() { ToggleBooster(BoosterType::high); }
    void BoostSpriteSet() const;
    void OpenRemovePlayerPanel(bool flag, int _playerId);

    const Node gamePlaySettingPanel = Scene::Find("GamePlaySetting_Panel");
    const Node boostDicePanel = Scene::Find("BoostDice_Panel");
    const Node removePlayerForLocalGamePlayConformationPanel = Scene::Find("RemovePlayer_Panel");

    // --- Leaving ---
    // Asks whether to leave the match or, in the menus, the app.
    void BackToLobbyPanel();
    void OpenQuitPanel();
    void CancelLobby();
    void CancelQuit() { CancelLobby(); }
    void Quit();
    // Back to the menu, from a running and from a finished match.
    void LeaveGamePlay();
    void HomeButton();

    const Node askForConfirmation = Scene::Find("AskForConfirmation_Panel");

private:
    Tween PopIn(const Node& panel, double seconds);
    void OpenUpdatePanel(std::string_view title, std::string_view note, bool forced);
    void ClickAndLeave(std::function<void()> leave);
    void OpenWinnerPanel();
    Routine FillBarWatchAdsPanel(bool isRewardPanelOn, bool isWithAnimation, std::string rewardValue,
                                 std::string type);
    void StepRewardArrow();
    // Ticks for as long as the countdown shows.
    Routine WatchAdsRewardPanelTimer();
    void StartNewWatchAdsPeriod();
    // The card of a player in the room, or with null the user's own.
    void SetDataOnProfilePanel(const GameRoom::PlayerData* roomPlayer);
    // The card's block and buddy buttons, which it has only for someone at another seat.
    void SetRequestButtons(const std::string& iUserId);
    void SetBlockUserId(std::string_view iUserId) const;
    // Moves the request popup to the asker's seat, and marks the seat.
    void ProfilePanelGameBuddyRequestPanelShow(std::string_view iUserId) const;
    // Forgets the requests to and from this player.
    void RestGameBuddyLocalVariable(std::string_view iUserId) const;
    // Marks the user's own avatar, which is then the one to save.
    void MarkCurrentAvatar();
    void BindOfflineEntries();
    void SelectOffline(OflineType type);
    void BindOnlineEntries();
    void BindStoreEntries();
    void PublicRoomOpen(bool flag, int seats);
    void StepToTier(const Node& panel, int index);
    void ForgetRoomChoice();
    void BindMatchMenus();
    void ToggleBooster(BoosterType type);
    void AskForConfirmation(std::string_view titleKey, std::string_view textKey, Node::Handler yes,
                            Node::Handler no);
    void CloseMatch();

    Task storeCoustionTostCoroutine;
    Task centerTextCleaning;
    Task rewardClaim;
    Task watchAdsCountdown;
    // Of the shop screens that have been built so far.
    std::vector<Node> shopHeaders;
    bool isUpdateForced = false;
    const Node storeButton = mainMenuScreen.Child("Store_Button");
    Owner storeScroll;
    RowList globalRows;
    RowList friendRows;
    std::deque<ProfileController> avatarTiles;
};

// The message panel, titled as an error. `callerTag` goes to the log.
void ShowError(std::string_view message, std::string_view callerTag);

// What fits beside a picture: the name up to its first blank.
std::string_view FirstName(std::string_view name);

}  // namespace tavolux

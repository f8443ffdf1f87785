/*
 * Opens and closes the panel where players wait for an online match, and handles leaving it.
 * Opening clears the other panels, sets the online mode, prepares the room through
 * MatchMakingManager and places its parts by the kind of room. The panel is put on the stack while
 * open and taken off when closed. ExitMapping runs when the player confirms leaving, resets the
 * local state and asks the server.
 */
#include "game/screens/UiManager.h"

#include "game/account/ConstanKeys.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MatchMakingManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr double kVsTagPopInTime = 0.3;

// Heading and positions for one kind of room. firstRowY applies to Player_0 and Player_1 alike, so
// the top pair stays level.
struct RoomLayout {
    std::string_view headingKey;
    float firstRowY;
    Vec2 tiles;
    Vec2 pot;
    Vec2 vsTag;
};

constexpr RoomLayout kPrivateRoom = {"STR_Private_Room_Title", 100, {0, -60}, {0, -225}, {0, -225}};
constexpr RoomLayout kPublicRoomOfFour = {"STR_Public_Room4_Title", 100, {0, -250}, {0, -400}, {0, -400}};
constexpr RoomLayout kPublicRoomOfTwo = {"STR_Public_Room1_Title", 10, {0, -250}, {0, -400}, {0, -390}};

// The private type is tested first, so its layout does not depend on the seats. For public rooms,
// any count above kFewestPlayers uses the layout for four.
const RoomLayout& LayoutOf(OnlineType type) {
    if (type == OnlineType::eprivate) return kPrivateRoom;
    const bool twoSeats = BoardSetUP::instance->totalOfPlayerCountInBoardToPlayGame <= kFewestPlayers;
    return twoSeats ? kPublicRoomOfTwo : kPublicRoomOfFour;
}

void LayOut(const Node& panel, OnlineType type) {
    const RoomLayout& layout = LayoutOf(type);
    panel.Child("BG/Title/BG/OBJ_HeaderParent/TMP_Heading_MatchMaking_Dynamic")
        .SetText(Localized(layout.headingKey));
    panel.Child("BG/Profile_Parent/BG/Player_0").SetY(layout.firstRowY);
    panel.Child("BG/Profile_Parent/BG/Player_1").SetY(layout.firstRowY);
    panel.Child("BG/Profile_Parent").SetPosition(layout.tiles);
    panel.Child("BG/Total_Bg_Image").SetPosition(layout.pot);
    MatchMakingManager::instance->centerVsTag.SetPosition(layout.vsTag);
    MatchMakingManager::instance->codeSharePanel.SetActive(type == OnlineType::eprivate);
}

}  // namespace

void UiManager::OpenMatchMakingPanel(bool flag, bool menuScreenOpen) {
    MatchMakingManager& room = *MatchMakingManager::instance;
    if (!flag) {
        // The profiles are reset even if the panel is not shown. The question below is closed only
        // when it is, because the same dialog also serves a running match and quitting.
        room.ResetAllProfiles();
        // The question whether to leave must not outlast the room it asks about.
        if (matchMakingPanel.IsShown()) SetPopupOpen(askForConfirmation, false);
        matchMakingPanel.Hide();
        StackManager::instance->Pop(matchMakingPanel);
        if (menuScreenOpen) OpenMenuMenu(true);
        return;
    }

    SoundsManager::UIButtonClickSound();
    // Has to come before the Push below. It empties the stack and hides what it finds there, so in
    // the other order it would take down the panel just opened.
    AllPanelFalse();
    OpenMenuMenu(false);
    myGameMode = GameMode::online;
    matchMakingPanel.Show();
    StackManager::instance->Push(matchMakingPanel);

    room.BindPanel(matchMakingPanel);
    room.ProfileTrueForAnimationInMatchMakingTime();
    room.PublicRoomMatchMakingProfileSet();
    room.isPlayerMatchMaking = true;
    room.ShareCodeSetInPanel(PreferenceStore::GetString(ConstanKeys::PREF_S_ROOMID));
    // outBack overshoots the target scale of 1 a little before settling, which gives the tag its
    // pop.
    TweenScale(room.centerVsTag, 1, kVsTagPopInTime).SetEase(Ease::outBack);
    // Without a chosen type no layout fits, and the parts stay where they are.
    if (myOnlineType != OnlineType::menu) LayOut(matchMakingPanel, myOnlineType);
}

// Does not hide the room panel. OpenMatchMakingPanel with false does that, and closes the question
// as well if the panel is still shown by then.
void UiManager::ExitMapping() {
    SoundsManager::UIButtonClickSound();
    MatchMakingManager::instance->ResetAllProfiles();
    BonusAndRewardManager::instance->BonusAnimReStart();
    gamePlayBg.Hide();
    menuBg.Show();
    ResetModes();
    roomCoinIndex = -1;
    MultiPlayerManager::instance->RequestLeave();
    // The question stays shown until the server has answered.
    StackManager::instance->Pop(askForConfirmation);
}

}  // namespace tavolux

/*
 * Fills the waiting room with players and leads it into the match. BindPanel collects the nodes
 * once, and PublicRoomMatchMakingProfileSet then gives tiles to new players from the room data. A
 * public room rolls its free tiles and starts the coin animation by itself when it is full, while
 * a private one offers invite buttons and a start button. A tile's iUserId tells whether it is
 * taken, and playerCount has to follow every change to it. ResetAllProfiles brings everything back
 * to the empty state for the next room.
 */
#include "game/online/MatchMakingManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Text.h"
#include "game/account/APIManager.h"
#include "game/account/PluginWrapper.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MatchMakingCoinAnimationManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UndoDiceManager.h"
#include "game/online/UserManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kNameText = "TMP_MatchMaking_Dynamic_Player_Name";
constexpr std::string_view kCoinText = "TMP_MatchMaking_Dynamic_Player_Coins";

constexpr float kClosedSpread = 240;
constexpr float kOpenSpread = 115;
// Barely below kOpenSpread, so that springing from 115 to 113 shakes the tiles without really
// moving them.
constexpr float kShakenSpread = 113;
constexpr double kSpreadTime = 0.2;
constexpr float kVsTagScaleBeforePopIn = 1.2F;
constexpr double kPotFadeTime = 0.5;
constexpr double kCountTime = 0.5;

bool IsRoom(OnlineType type) {
    return UiManager::instance->myOnlineType == type;
}

int RoomSize() {
    return BoardSetUP::instance->totalOfPlayerCountInBoardToPlayGame;
}

// Read from the store at each share. ShareCodeSetInPanel changes only the text on the panel, so
// the code has to be stored as well.
std::string RoomCode() {
    return PreferenceStore::GetString(ConstanKeys::PREF_S_ROOMID);
}

void Fill(MatchMakingProfileRollAnim& tile, const GameRoom::PlayerData& player, std::int64_t fee) {
    // Marks the tile as taken: TileOf and FreeTileFor go by this id alone.
    tile.iUserId = player.iUserId;
    tile.root.Show();
    tile.root.Child(kNameText).SetText(FirstName(player.sName));
    tile.root.Child(kCoinText).SetText(UiManager::FormatPriceValue(fee));
    tile.root.Child(kCoinText).Show();
    ImageDownloader::Load(tile.PlayerProfileObj, player.sProPic, {.cached = false});
}

void Empty(MatchMakingProfileRollAnim& tile) {
    tile.iUserId.clear();
    // Hiding matters beyond the looks, because ProfileTrueForAnimationInMatchMakingTime rolls only
    // tiles that are hidden.
    tile.root.Hide();
    tile.root.Child(kNameText).SetText("");
    tile.root.Child(kCoinText).SetText("");
    tile.root.Child(kCoinText).Hide();
    ImageDownloader::Load(tile.PlayerProfileObj, "");
    tile.ResetProfileDP();
    tile.StopAnim();
}

void PlaceTiles(const std::deque<MatchMakingProfileRollAnim>& tiles, float spread) {
    float x = -spread;
    for (const MatchMakingProfileRollAnim& tile : tiles) {
        tile.root.SetPosition({x, tile.root.Y()});
        // The sign flips from tile to tile, so a spread of 115 gives -115, 115, -115, 115. The
        // height of each tile is kept.
        x = -x;
    }
}

void StartRolling(MatchMakingProfileRollAnim& tile) {
    // Shown but without a user id: that is how a seat looks while it waits for a player.
    tile.root.Show();
    tile.StartAnim();
}

}  // namespace

void MatchMakingManager::BindPanel(const Node& panel) {
    // The list is filled only below, so a second call finds it filled and binds nothing twice.
    if (!profileList.empty()) return;
    codeSharePanel = panel.Child("BG/CodeShare_Panel");
    centerVsTag = panel.Child("BG/CenterVsTag");
    totalCoinParent = panel.Child("BG/Total_Bg_Image");
    totalCoinTextBox = totalCoinParent.Child("TMP_MatchMaking_Dynamic_Total_Coins");
    StartGameButton = panel.Child("BG/StartGame_Button");
    backButton = panel.Child("BG/Title/BG/OBJ_HeaderParent/Back_Button");
    invitePlayerButton = panel.Child("BG/Profile_Parent/Invite_Parent").Children();

    MatchMakingCoinAnimationManager& coins = *MatchMakingCoinAnimationManager::instance;
    coins.TargetB = totalCoinParent.Child("Pot_Image");
    for (const Node& tile : panel.Child("BG/Profile_Parent/BG").Children()) {
        profileList.emplace_back(tile);
        // Added in the same order as profileList, so one index means the same seat in both. The
        // invite buttons are matched to the tiles by index too.
        coins.AllPlayerObj.push_back(tile.Child("Coin_Start"));
    }
    SetSpread(kClosedSpread);
    centerVsTag.SetScale(kVsTagScaleBeforePopIn);

    backButton.OnTap([] { UiManager::instance->BackToLobbyPanel(); });
    StartGameButton.OnTap(WithClick([] { MultiPlayerManager::instance->RequestPrivateRoomGameStart(); }));
    for (const Node& invite : invitePlayerButton) invite.OnTap(ShareRoomCodeUseShareText);
    codeSharePanel.Child("WhatsApp_Button").OnTap(WhatsAppShareRoomCode);
    codeSharePanel.Child("Share_Button").OnTap(ShareRoomCodeUseShareText);
    codeSharePanel.Child("ShareCode_Image/FbShare_Button").OnTap(FbShare);
    codeSharePanel.Child("ShareCode_Image/Friends_Button").OnTap([] {
        UserManager::instance->GetFriendsDataForApi();
    });
}

// --- Tiles ---

void MatchMakingManager::ProfileTrueForAnimationInMatchMakingTime() {
    if (!IsRoom(OnlineType::epublic)) return;
    bool started = false;
    for (int index = 0; index < std::min(RoomSize(), kSeatCount); ++index) {
        // A shown tile is either rolling already or taken, so calling this again disturbs neither.
        if (profileList[index].root.IsShown()) continue;
        StartRolling(profileList[index]);
        started = true;
    }
    // With nothing new to roll, the spread and the waiting sound are not started over.
    if (!started) return;
    TweenSpread(kOpenSpread, Ease::linear);
    SoundsManager::instance->matchMakingSource.PlayLoop("sounds/waiting.wav");
}

void MatchMakingManager::PublicRoomMatchMakingProfileSet() {
    const auto& room = MultiPlayerManager::instance->gameRoomDataObject;
    const bool isPrivate = IsRoom(OnlineType::eprivate);
    if (!room || profileList.empty() || !(isPrivate || IsRoom(OnlineType::epublic))) return;

    const auto& players = room->oData.aPlayers;
    for (const GameRoom::PlayerData& player : players) {
        // Players who already have a tile get null here, so the whole list can be passed again
        // after each change to the room.
        if (Tile* tile = FreeTileFor(player.iUserId)) Welcome(*tile, player, room->oData.nFee);
    }
    ShowInviteButtons(isPrivate);
    StartGameButton.SetActive(isPrivate);
    // Applies when the device's player is first in the room's list. StartGameButtonTrueFalse still
    // checks isAdmin, so the button can stay disabled.
    if (isPrivate && playerCount > 1 && players.front().iUserId == CurrentUser()._id) {
        StartGameButtonTrueFalse(true);
    }
}

MatchMakingManager::Tile* MatchMakingManager::TileOf(std::string_view iUserId) {
    const auto tile = std::ranges::find(profileList, iUserId, &Tile::iUserId);
    // An empty id marks a free tile, so searching for one would find a tile that belongs to
    // nobody.
    return iUserId.empty() || tile == profileList.end() ? nullptr : &*tile;
}

MatchMakingManager::Tile* MatchMakingManager::FreeTileFor(std::string_view iUserId) {
    if (iUserId.empty() || TileOf(iUserId) != nullptr) return nullptr;
    // The first tile is kept for the device's player whatever the order of arrival. If two others
    // are listed before him, they get tiles 1 and 2, and he still gets 0.
    if (iUserId == CurrentUser()._id) return &profileList.front();
    const auto tile = std::ranges::find(profileList.begin() + 1, profileList.end(), "", &Tile::iUserId);
    return tile == profileList.end() ? nullptr : &*tile;
}

void MatchMakingManager::Welcome(Tile& tile, const GameRoom::PlayerData& player, std::int64_t fee) {
    Fill(tile, player, fee);
    ++playerCount;
    totalCoinTextBox.SetText("");
    // A private room ends here: it waits for the start button instead of starting when full.
    if (IsRoom(OnlineType::eprivate)) return SetSpread(kOpenSpread);

    tile.StopRollingProfileAnim();
    SoundsManager::MatchMakingUserJoinSound();
    // The count grows by one per player, so the comparison holds only for the one who completes
    // the room, and the start runs once.
    if (playerCount >= kFewestPlayers && playerCount == RoomSize()) RoomFullAndCoinAnimStart(fee);
}

void MatchMakingManager::ShowInviteButtons(bool onEmptySeats) const {
    for (std::size_t index = 0; index < profileList.size(); ++index) {
        invitePlayerButton[index].SetActive(onEmptySeats && profileList[index].iUserId.empty());
    }
}

void MatchMakingManager::SinglePlayerProfileReset(std::string_view iUserId) {
    if (IsRoom(OnlineType::eprivate)) {
        // Empties the own tile as well, so PublicRoomMatchMakingProfileSet has to run afterwards
        // to bring back those who stayed. If the player on tile 1 of three leaves, the third moves
        // from tile 2 to 1.
        std::ranges::for_each(profileList, Empty);
        ShowInviteButtons(true);
        playerCount = 0;
    } else if (Tile* tile = TileOf(iUserId)) {
        Empty(*tile);
        // The seat of a public room goes back to rolling, open for the next player. An id that no
        // tile has changes nothing, the count included.
        StartRolling(*tile);
        --playerCount;
    }
}

void MatchMakingManager::ResetAllProfiles() {
    StopAll();
    MatchMakingCoinAnimationManager::instance->Clear();
    playerCount = 0;
    isAdmin = false;
    // Lifts the lock set by RoomFullAndCoinAnimStart, or the back button would stay dead in the
    // next room.
    LockExit(false);

    totalCoinTextBox.SetText("");
    totalCoinParent.Hide();
    // The next fade of the pot has to start from transparent.
    totalCoinParent.SetAlpha(0);
    CancelTweens(centerVsTag);
    centerVsTag.Show();
    centerVsTag.SetScale(kVsTagScaleBeforePopIn);

    std::ranges::for_each(profileList, Empty);
    SetSpread(kClosedSpread);
    ShowInviteButtons(false);
    StartGameButtonTrueFalse(false);
    StartGameButton.Hide();
}

void MatchMakingManager::SetSpread(float spread) const {
    // A running tween would move the tiles away again at its next step.
    spreading.Stop();
    PlaceTiles(profileList, spread);
}

void MatchMakingManager::TweenSpread(float to, Ease ease) {
    spreading.Stop();
    // The start is read from the first tile, which stands on the left: at x = -240 the tween
    // begins at 240. One that replaces an unfinished tween thus goes on from where the tiles are.
    spreading = TweenValue(-profileList.front().root.Position().x, to, kSpreadTime, [this](float spread) {
                    PlaceTiles(profileList, spread);
                }).SetEase(ease);
}

// --- Starting ---

void MatchMakingManager::RoomFullAndCoinAnimStart(std::int64_t fee) {
    centerVsTag.Hide();
    totalCoinParent.Show();
    TweenAlpha(totalCoinParent, 1, kPotFadeTime);
    // Sets the starting point for the spring below, wherever an unfinished opening had left the
    // tiles.
    SetSpread(kOpenSpread);
    TweenSpread(kShakenSpread, Ease::spring);

    LockExit(true);
    // A confirmation opened before the lock would otherwise stay on the screen.
    UiManager::instance->SetPopupOpen(UiManager::instance->askForConfirmation, false);

    SoundsManager::MatchMakingCoinSound();
    SoundsManager::instance->matchMakingSource.Stop();
    MatchMakingCoinAnimationManager::instance->GenerateCoinWithAnim(playerCount);
    for (int index = 0; index < playerCount; ++index) {
        IncressOrDecreaseValueUsingTween(fee, 0, kCountTime, profileList[index].root.Child(kCoinText));
    }
    const std::int64_t gratuallyIncreseCoin = playerCount * fee;
    // The pot starts at half its sum. With four players and a fee of 500, each tile counts from
    // 500 to 0 while the pot counts from 1000 to 2000, both in half a second.
    IncressOrDecreaseValueUsingTween(gratuallyIncreseCoin / 2, gratuallyIncreseCoin, kCountTime,
                                     totalCoinTextBox);
}

void MatchMakingManager::IncressOrDecreaseValueUsingTween(std::int64_t staringValue, std::int64_t endingValue,
                                                          double timing, const Node& TextObject) {
    TweenValue(
        static_cast<float>(staringValue), static_cast<float>(endingValue), timing,
        [TextObject](float value) { TextObject.SetText(UiManager::FormatPriceValue(std::llrint(value))); });
}

void MatchMakingManager::LockExit(bool locked) {
    isLockExitForMatchMaking = locked;
    backButton.SetInteractable(!locked);
}

void MatchMakingManager::StartGameButtonTrueFalse(bool flag) const {
    // False disables the button whatever the rest says; true is only a wish. An admin who is still
    // alone keeps a disabled button.
    StartGameButton.SetInteractable(flag && playerCount > 1 && isAdmin);
}

void MatchMakingManager::StartGamePlay() {
    UiManager& ui = *UiManager::instance;
    // Hides all panels first, so the calls after it decide what the match shows.
    ui.AllPanelFalse();
    ui.gamePlayHeaderPanel.Show();
    ui.OpenMenuMenu(false);
    ui.gamePlayScreen.Show();
    ui.OpenMatchMakingPanel(false, false);

    BoardSetUP& board = *BoardSetUP::instance;
    const GameRoom::PlayerData* own = MultiPlayerManager::instance->OwnRoomPlayer();
    // Set before the players are placed on the board below. It is skipped in a public room, and
    // when the room data has no entry for the device's player.
    if (own != nullptr && IsRoom(OnlineType::eprivate)) board.SetPlayerColorInBoardSetUp(own->nSeat);
    board.InitializePlayerOnBoard(RoomSize());

    UndoDiceManager& undo = *UndoDiceManager::instance;
    undo.undoButon.Show();
    undo.SetTotalCount();
    undo.SetUndoPanelData();
    undo.UndoFeeSet();
}

// --- The room code ---

void MatchMakingManager::ShareCodeSetInPanel(std::string_view code) const {
    codeSharePanel.Child("ShareCode_Image/TMP_Heading_MatchMaking_Dynamic_Code").SetText(code);
}

void MatchMakingManager::WhatsAppShareRoomCode() {
    PluginWrapper::instance->ShareWhatsapp(RoomCode());
}

void MatchMakingManager::ShareRoomCodeUseShareText() {
    SoundsManager::UIButtonClickSound();
    PluginWrapper::instance->ShareText(
        "", Concat(UiManager::gameName,
                   "\n\nPlay with me, go to play with friends and enter room code.\n\nRoom code is : ",
                   RoomCode(), "\n\n", UiManager::android_URL, "\n\n", UiManager::ios_URL));
}

}  // namespace tavolux

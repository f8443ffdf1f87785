/*
 * Fills and opens the one profile panel, which serves both for the user's own card and for that of
 * a player in the current room. OpenProfile picks the record, SetDataOnProfilePanel passes it to
 * FillCard, and a null room player stands for the user throughout. Since the same nodes are used
 * for both kinds, each filling has to set everything that differs between them.
 */
#include "game/screens/UiManager.h"

#include "game/account/APIManager.h"
#include "game/match/BoardSetUP.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/Device.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

constexpr std::string_view kEditButton = "BG/Panel/BG/ProfileParent/Edit_Button";
constexpr std::string_view kPicture = "BG/Panel/BG/ProfileParent/ProfileBackImage/ProfileRawImage";
constexpr std::string_view kName = "BG/Panel/BG/UserNameParent/TMP_Profile_Username_Text";
constexpr std::string_view kFigures = "BG/PlayerAllDataPerent";
constexpr std::string_view kCoins = "TotalCoinParent/TMP_Profile_PlayerAllData_TotalCoins_Text";
constexpr std::string_view kDiamonds = "TotalDiamondParent/TMP_Profile_PlayerAllData_TotalDiamond_Text";
constexpr std::string_view kTwoPlayerWins = "TwoPlayerWinsParent/TMP_Profile_PlayerAllData_TwoPlayerWin_Text";
constexpr std::string_view kFourPlayerWins =
    "FourPlayerWinsParent/TMP_Profile_PlayerAllData_FourPlayerWin_Text";
constexpr std::string_view kVersion = "AppVersionParent/TMP_Profile_PlayerAllData_AppVersion_Text";

// Goes from the board's player id to the server's id and from there to the room's record.
// OpenProfile takes null to mean that there is no such player.
const GameRoom::PlayerData* RoomPlayerAt(int playerId) {
    return MultiPlayerManager::instance->RoomPlayerAt(BoardSetUP::instance->GetServerId(playerId));
}

// The user's record and a room player's have these fields in common.
template <class Player>
void FillCard(const Node& panel, const Player& player, bool isOwnCard) {
    ImageDownloader::Load(panel.Child(kPicture), player.sProPic, {.cached = isOwnCard});
    panel.Child(kName).SetText(player.sName);

    // Only the user's own game counts go through PutCommaIntoString. For another player, 12 games
    // won of 30 played reads 12/30.
    const auto count = [isOwnCard](int games) {
        return isOwnCard ? UiManager::PutCommaIntoString(games) : std::to_string(games);
    };
    const Node figures = panel.Child(kFigures);
    figures.Child(kCoins).SetText(UiManager::PutCommaIntoString(player.nToken));
    figures.Child(kDiamonds).SetText(UiManager::PutCommaIntoString(player.nDiamond));
    figures.Child(kTwoPlayerWins).SetText(count(player.n2pGamesWon) + '/' + count(player.n2pPlayedGames));
    figures.Child(kFourPlayerWins).SetText(count(player.n4pGamesWon) + '/' + count(player.n4pPlayedGames));
    figures.Child(kVersion).SetText(Device::AppVersion());

    // Parent() reaches the whole row around a text, so that its other contents disappear too. The
    // flag is set both ways, because a room player's card may have hidden these parts before the
    // user's own is opened.
    for (const Node& part :
         {panel.Child(kEditButton), figures.Child(kDiamonds).Parent(), figures.Child(kVersion).Parent()})
        part.SetActive(isOwnCard);
}

}  // namespace

// The 0 matters only while the game screen is shown; from the menu, OpenProfile looks up no player
// and uses the user's own record.
void UiManager::OpenPlayerProfile() {
    if (MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true))
        OpenProfile(true, 0);
}

void UiManager::OpenProfile(bool flag, int _playerId) {
    // False whenever the panel is closing, so a player who has left the room meanwhile cannot keep
    // it from closing.
    const bool isRoomCard = flag && gamePlayScreen.IsShown();
    const GameRoom::PlayerData* roomPlayer = isRoomCard ? RoomPlayerAt(_playerId) : nullptr;
    // Without this return, the null would reach SetDataOnProfilePanel and put the user's own data
    // on another player's card.
    if (isRoomCard && !roomPlayer) return;

    SoundsManager::UIButtonClickSound();
    SetPopupOpen(profilePanel, flag);
    // The next card must not show this player's picture while its own loads.
    if (!flag) return ImageDownloader::Load(profilePanel.Child(kPicture), "");

    OnTap(profilePanel, {"EmptyBack_Button", "BG/Close_Button"},
          [this, _playerId] { OpenProfile(false, _playerId); });
    profilePanel.Child(kEditButton).OnTap([this] { EditProfileOnOff(true); });
    SetDataOnProfilePanel(roomPlayer);
}

void UiManager::LoadProfilePicture(const Node& profilePicture, std::string_view url) {
    ImageDownloader::Load(profilePicture, url, {.cached = false});
}

// The two records are different types, so each branch calls its own instance of FillCard. The
// request buttons get the id of whoever the card shows.
void UiManager::SetDataOnProfilePanel(const GameRoom::PlayerData* roomPlayer) {
    roomPlayer ? FillCard(profilePanel, *roomPlayer, false) : FillCard(profilePanel, CurrentUser(), true);
    SetRequestButtons(roomPlayer ? roomPlayer->iUserId : CurrentUser()._id);
}

}  // namespace tavolux

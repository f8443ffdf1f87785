#include "game/screens/UiManager.h"

#include "game/account/APIManager.h"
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

std::string WinsOutOf(int won, int played) {
    return UiManager::PutCommaIntoString(won) + '/' + UiManager::PutCommaIntoString(played);
}

}  // namespace

void UiManager::OpenPlayerProfile() {
    if (MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true))
        OpenProfile(true, 0);
}

void UiManager::OpenProfile(bool flag, int _playerId) {
    SoundsManager::UIButtonClickSound();
    SetPopupOpen(profilePanel, flag);
    // The next card must not show this player's picture while its own loads.
    if (!flag) return ImageDownloader::Load(profilePanel.Child(kPicture), "");

    OnTap(profilePanel, {"EmptyBack_Button", "BG/Close_Button"},
          [this, _playerId] { OpenProfile(false, _playerId); });
    profilePanel.Child(kEditButton).OnTap([this] { EditProfileOnOff(true); });
    SetDataOnProfilePanel();
}

void UiManager::SetDataOnProfilePanel() const {
    const UserData::Data& user = CurrentUser();
    ImageDownloader::Load(profilePanel.Child(kPicture), user.sProPic);
    profilePanel.Child(kName).SetText(user.sName);

    const Node figures = profilePanel.Child(kFigures);
    figures.Child(kCoins).SetText(PutCommaIntoString(user.nToken));
    figures.Child(kDiamonds).SetText(PutCommaIntoString(user.nDiamond));
    figures.Child(kTwoPlayerWins).SetText(WinsOutOf(user.n2pGamesWon, user.n2pPlayedGames));
    figures.Child(kFourPlayerWins).SetText(WinsOutOf(user.n4pGamesWon, user.n4pPlayedGames));
    figures.Child(kVersion).SetText(Device::AppVersion());
}

}  // namespace tavolux

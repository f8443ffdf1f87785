/*
 * Runs the panel in which the player changes his name and avatar. `profileLink` carries the picked
 * avatar: it is cleared on opening, then set to the current picture if a tile shows it, replaced
 * through SetProfile(), and sent with the name by SaveEditData(). The tiles are rebuilt whenever
 * settings are handed in, whether the panel is open or not. Save starts disabled and is switched
 * by changes to the name or picture.
 */
#include "game/screens/UiManager.h"

#include <algorithm>

#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SoundsManager.h"
#include "platform/PreferenceStore.h"

namespace tavolux {
namespace {

constexpr std::string_view kSaveButton = "BG/Save_Button";
constexpr std::string_view kNameInput = "BG/TMP_EditProfile_UserName_InputField";
constexpr std::string_view kWarning = "BG/TMP_EditProfile_UserName_Warning";
constexpr std::string_view kAvatarList = "BG/Profile_Parent/ScrollView";
constexpr std::string_view kAvatarGrid = "BG/Profile_Parent/ScrollView/Viewport/Content";
constexpr std::string_view kNameTooShort = "STR_MSG_Name_Must_Be_Longer_Then_Four_Character";
constexpr std::string_view kNameLocked = "STR_MSG_FB_User_Can_Not_Change_The_Name";
// Far more than a server offers. The grid is built whenever the settings come, and a blown-up list would
// stall the game for as long as its tiles take.
constexpr std::size_t kMostAvatars = 64;

// These accounts bring their own name.
bool IsNameLocked() {
    using namespace ConstanKeys::LoginTypeKey;
    const std::string login = PreferenceStore::GetString(LoginManager::PREF_LOGIN);
    return login == FB_LOGIN || login == GOOGLE_LOGIN;
}

// One warning line serves two messages. A locked name shows its reason at once; otherwise only the
// text is prepared here, and ChangeUserName() shows or hides it by the name's length.
void ShowCurrentName(const Node& panel) {
    const bool locked = IsNameLocked();
    panel.Child(kNameInput).SetText(CurrentUser().sName);
    panel.Child(kNameInput).SetInteractable(!locked);
    panel.Child(kWarning).SetText(Localized(locked ? kNameLocked : kNameTooShort));
    if (locked) panel.Child(kWarning).Show();
}

// Marks the tiles that show `link`, and unmarks the rest. Answers whether one showed it.
bool MarkTiles(const std::deque<ProfileController>& tiles, std::string_view link) {
    bool found = false;
    for (const ProfileController& tile : tiles) {
        // An empty link matches nothing, not even a tile whose own link is empty, so passing {}
        // clears all marks.
        const bool chosen = !link.empty() && tile.profileLink == link;
        tile.SetSelected(chosen);
        found = found || chosen;
    }
    return found;
}

}  // namespace

void UiManager::EditProfilePanelDrowProfilePictures(const SettingData& settingData) {
    // Data without settings leaves the present tiles as they are.
    if (!settingData.oSetting) return;
    DestroyProfilePic();
    const Node grid = EditProfilePanel.Child(kAvatarGrid);
    const std::vector<std::string>& links = settingData.oSetting->aAvatar;
    // A list of 100 links gives 64 tiles, with ids 0 to 63.
    for (std::size_t id = 0; id < std::min(links.size(), kMostAvatars); ++id) {
        avatarTiles.emplace_back(grid, static_cast<int>(id), links[id]);
    }
    // A hidden panel needs no marks yet, since EditProfileOnOff() sets them on opening.
    if (!EditProfilePanel.IsShown()) return;
    // Every token refresh brings new settings, which must not undo the player's pick.
    if (profileLink.empty()) {
        MarkCurrentAvatar();
    } else {
        MarkTiles(avatarTiles, profileLink);
    }
}

void UiManager::DestroyProfilePic() {
    avatarTiles.clear();
}

void UiManager::EditProfileOnOff(bool flag) {
    if (!flag) {
        SetPopupOpen(EditProfilePanel, false);
        return EditProfilePanel.Child(kAvatarList).ScrollToTop();
    }
    // Closing is dealt with above this check, so the panel can be left without a connection.
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;

    OpenProfile(false, 0);
    SetPopupOpen(EditProfilePanel, true);
    OnTap(EditProfilePanel, {"EmptyBack_Button", "BG/Close_Button"},
          WithClick([this] { EditProfileOnOff(false); }));
    EditProfilePanel.Child(kNameInput).On("changed", [this] { ChangeUserName(); });
    EditProfilePanel.Child(kSaveButton).OnTap([this] { SaveEditData(); });
    EditProfilePanel.Child(kSaveButton).SetInteractable(false);
    ShowCurrentName(EditProfilePanel);
    // Or a choice that was never saved would go along with the next change of name.
    profileLink.clear();
    MarkCurrentAvatar();
}

// Takes the current picture as the pick only if a tile shows it. Otherwise `profileLink` keeps its
// value, which is empty after opening, and a save then passes on an empty link.
void UiManager::MarkCurrentAvatar() {
    if (MarkTiles(avatarTiles, CurrentUser().sProPic)) profileLink = CurrentUser().sProPic;
}

// Clears the marks only; `profileLink` keeps the pick.
void UiManager::ResetSetEditProfie() const {
    MarkTiles(avatarTiles, {});
}

void UiManager::SetProfile(std::string_view _profileLink) {
    SoundsManager::UIButtonClickSound();
    EditProfilePanel.Child(kSaveButton).SetInteractable(_profileLink != CurrentUser().sProPic);
    // Kept so that a rebuild of the tiles can mark the same picture again.
    profileLink = _profileLink;
}

// Save needs a name that is long enough and differs from the current one; the warning follows the
// length alone.
void UiManager::ChangeUserName() const {
    const Node input = EditProfilePanel.Child(kNameInput);
    const bool tooShort = input.TextLength() < LIMITAION_TEXT_DEGIT;
    EditProfilePanel.Child(kWarning).SetActive(tooShort);
    EditProfilePanel.Child(kSaveButton).SetInteractable(!tooShort && input.Text() != CurrentUser().sName);
}

void UiManager::SaveEditData() {
    // Without a connection the panel stays open, with what was typed and picked still in it.
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;
    SoundsManager::UIButtonClickSound();
    // Disabled before the request goes out, so that a second tap does not send it again.
    EditProfilePanel.Child(kSaveButton).SetInteractable(false);
    APIManager::instance->UpdateProfile(EditProfilePanel.Child(kNameInput).Text(), profileLink);
    EditProfileOnOff(false);
}

}  // namespace tavolux

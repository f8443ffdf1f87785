#include "game/screens/UiManager.h"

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
constexpr std::string_view kNameTooShort = "STR_MSG_Name_Must_Be_Longer_Then_Four_Character";
constexpr std::string_view kNameLocked = "STR_MSG_FB_User_Can_Not_Change_The_Name";

// These accounts bring their own name.
bool IsNameLocked() {
    using namespace ConstanKeys::LoginTypeKey;
    const std::string login = PreferenceStore::GetString(LoginManager::PREF_LOGIN);
    return login == FB_LOGIN || login == GOOGLE_LOGIN;
}

void ShowCurrentName(const Node& panel) {
    const bool locked = IsNameLocked();
    panel.Child(kNameInput).SetText(CurrentUser().sName);
    panel.Child(kNameInput).SetInteractable(!locked);
    panel.Child(kWarning).SetText(Localized(locked ? kNameLocked : kNameTooShort));
    if (locked) panel.Child(kWarning).Show();
}

}  // namespace

void UiManager::EditProfilePanelDrowProfilePictures(const SettingData& settingData) {
    if (settingData.oSetting) avatarLinks = settingData.oSetting->aAvatar;
    if (EditProfilePanel.IsShown()) ShowAvatars();
}

void UiManager::DestroyProfilePic() {
    avatarLinks.clear();
    avatarTiles.clear();
}

void UiManager::EditProfileOnOff(bool flag) {
    if (!flag) {
        SetPopupOpen(EditProfilePanel, false);
        return EditProfilePanel.Child(kAvatarList).ScrollToTop();
    }
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;

    OpenProfile(false, 0);
    SetPopupOpen(EditProfilePanel, true);
    OnTap(EditProfilePanel, {"EmptyBack_Button", "BG/Close_Button"},
          WithClick([this] { EditProfileOnOff(false); }));
    EditProfilePanel.Child(kNameInput).On("changed", [this] { ChangeUserName(); });
    EditProfilePanel.Child(kSaveButton).OnTap([this] { SaveEditData(); });
    EditProfilePanel.Child(kSaveButton).SetInteractable(false);
    ShowCurrentName(EditProfilePanel);
    ShowAvatars();
}

void UiManager::ShowAvatars() {
    const Node editProfilePicParent = EditProfilePanel.Child(kAvatarList).Child("Viewport/Content");
    for (auto id = avatarTiles.size(); id < avatarLinks.size(); ++id) {
        avatarTiles.emplace_back(editProfilePicParent, static_cast<int>(id), avatarLinks[id]);
    }

    // Or a choice that was never saved would go along with the next change of name.
    profileLink.clear();
    for (const ProfileController& tile : avatarTiles) {
        const bool current = !tile.profileLink.empty() && tile.profileLink == CurrentUser().sProPic;
        tile.SetSelected(current);
        if (current) profileLink = tile.profileLink;
    }
}

void UiManager::ResetSetEditProfie() const {
    for (const ProfileController& tile : avatarTiles) tile.SetSelected(false);
}

void UiManager::SetProfile(std::string_view _profileLink) {
    SoundsManager::UIButtonClickSound();
    EditProfilePanel.Child(kSaveButton).SetInteractable(_profileLink != CurrentUser().sProPic);
    profileLink = _profileLink;
}

void UiManager::ChangeUserName() const {
    const Node input = EditProfilePanel.Child(kNameInput);
    const bool tooShort = input.TextLength() < LIMITAION_TEXT_DEGIT;
    EditProfilePanel.Child(kWarning).SetActive(tooShort);
    EditProfilePanel.Child(kSaveButton).SetInteractable(!tooShort && input.Text() != CurrentUser().sName);
}

void UiManager::SaveEditData() {
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;
    SoundsManager::UIButtonClickSound();
    EditProfilePanel.Child(kSaveButton).SetInteractable(false);
    APIManager::instance->UpdateProfile(EditProfilePanel.Child(kNameInput).Text(), profileLink);
    EditProfileOnOff(false);
}

}  // namespace tavolux

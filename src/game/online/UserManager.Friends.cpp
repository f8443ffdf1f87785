/*
 * Fills the friends panel and handles inviting and removing the people in it.
 * `GetFriendsDataForApi` empties the panel, opens it on the Facebook page with a spinner and sends
 * the first request; the lists are drawn later from what `APIManager` holds, by
 * `CheckFacebookFriendsListDataAvelabeOrNot` or a change of tab. Both kinds of row come from
 * `DrawRow` and differ only in the node names of their `Page`. Removing a buddy takes a question,
 * a request to the server, and then `OneObjectDestroyInGameBuddy` for the row.
 */
#include "game/online/UserManager.h"

#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/ListLoading.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/SettingManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "platform/ImageDownloader.h"
#include "platform/PreferenceStore.h"

namespace tavolux {

using namespace ConstanKeys;

namespace {

// One of the two lists, by the names of its nodes.
struct Page {
    // `tab`, `list` and `notice` are paths below the friends panel.
    std::string_view tab;
    std::string_view list;
    std::string_view notice;
    std::string_view rowType;
    // The two label paths start at a spawned row, not at the panel.
    std::string_view nameLabel;
    std::string_view coinLabel;
};

constexpr Page kBuddies = {.tab = "BG/GameBuddy_Button",
                           .list = "BG/GameBuddyFriends_Panel",
                           .notice = "BG/GameBuddyFriends_Panel/Notice_Parent",
                           .rowType = "BuddyRow",
                           .nameLabel = "TMP_GameBuddy_FriendsPopup_UserName_Text",
                           .coinLabel = "CoinParent/TMP_GameBuddy_FriendsPopup_CoinText"};
constexpr Page kFacebook = {.tab = "BG/Facebook_Button",
                            .list = "BG/FacebookFriends_Panel",
                            .notice = "BG/FacebookFriends_Panel/Notice_Parent",
                            .rowType = "FacebookFriendRow",
                            .nameLabel = "TMP_FacebookFriends_Popup_UserName_Text",
                            .coinLabel = "CoinParent/TMP_FacebookFriends_Popup_CoinParent_CoinText"};
constexpr std::string_view kLoginButton = "FacebookLogin_Button";

constexpr Question kRemoveBuddy = {.titleKey = "STR_Remove_Title",
                                   .messageKey = "STR_MSG_Are_You_Sure_You_Want_To_Remove_Gamebuddy",
                                   .yesKey = "",
                                   .noKey = "",
                                   .art = "items/friends.svg",
                                   .destructive = true,
                                   .clicks = false};

// Refers to the list inside `APIManager`, so whoever needs it beyond the current call has to copy
// it.
const std::vector<PlayerSummary>& Buddies() {
    return APIManager::instance->gameBuddyFriensList.response.friends;
}

bool IsLoginType(std::string_view type) {
    return PreferenceStore::GetString(LoginManager::PREF_LOGIN) == type;
}

// The text and the login button change together: a player who can still log in gets the offer, one
// who is logged in just reads that there are no friends.
void ShowFacebookNotice(const Node& panel, bool offerLogin) {
    const Node notice = panel.Child(kFacebook.notice);
    notice.Child("TMP_Friends_New_Facebook_Notice_Text")
        .SetText(Localized(offerLogin ? "STR_MSG_Pls_Login_With_Fb_To_Play_With_Friends"
                                      : "STR_MSG_You_Have_No_FB_Friends"));
    notice.Child(kLoginButton).SetActive(offerLogin);
    notice.Show();
}

// `name` becomes the node's name. For buddies it is the user's id, by which
// `OneObjectDestroyInGameBuddy` finds the row again. `index` counts from 0 and the rank from 1.
Node DrawRow(const Node& content, const Page& page, std::string_view name, int index,
             const PlayerSummary& player) {
    const Node row = content.Spawn(page.rowType, name);
    row.Set("rank", index + 1);
    row.Child(page.nameLabel).SetText(player.sName);
    row.Child(page.coinLabel).SetText(UiManager::FormatPriceValue(player.nToken));
    ImageDownloader::Load(row.Child("ProfileParent/ProfileBackImage/ProfileRawImage"), player.sProPic);
    const Node invite = row.Child("Invite_Button");
    // The id is copied into the handler, which therefore doesn't depend on `player` after the row
    // is drawn.
    invite.OnTap([invite, id = player._id] { UserManager::instance->RequestForInviteButton(invite, id); });
    return row;
}

}  // namespace

void UserManager::GetFriendsDataForApi() {
    // Without a connection the panel stays as it is, and no request is sent.
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;

    DestroyFriendRows();
    // Neither tab can be pressed while the lists load. `ChooseFriendsTab` frees the one that is
    // not chosen.
    for (const Page& page : {kFacebook, kBuddies}) friendsPanel.Child(page.tab).SetInteractable(false);
    FriendsPanelOnOff(true);
    ShowListLoading(*this, friendsPanel);
    if (IsLoginType(LoginTypeKey::FB_LOGIN)) {
        APIManager::instance->FbFriendGetRequestApi(true);
    } else {
        APIManager::instance->GameBuddyFriendGetRequestApi(true);
    }
}

// Plays the click itself, both on opening and on closing, so buttons that lead here are bound
// without `WithClick`. Opening starts on the Facebook page whatever was chosen last time; closing
// hides both pages and drops the Facebook request.
void UserManager::FriendsPanelOnOff(bool flag) {
    SoundsManager::UIButtonClickSound();
    for (const Page& page : {kFacebook, kBuddies}) friendsPanel.Child(page.notice).Hide();
    friendsPanel.Child(kFacebook.list).SetActive(flag);
    friendsPanel.Child(kBuddies.list).Hide();
    if (flag) {
        BindFriendsPanel();
        friendsPanel.Child(kFacebook.tab).SetOn(true);
        friendsPanel.Child(kBuddies.tab).SetOn(false);
    } else {
        APIManager::instance->AbourtReqeustFbFriends();
    }
    UiManager::instance->SetPopupOpen(friendsPanel, flag);
}

void UserManager::BindFriendsPanel() {
    friendsPanel.Child(kFacebook.tab).OnTap(WithClick([this] { FacebookFriends(); }));
    friendsPanel.Child(kBuddies.tab).OnTap(WithClick([this] { GameBuddyFriends(); }));
    OnTap(friendsPanel, {"BG/Close_Button", "EmptyBack_Button"}, [this] { FriendsPanelOnOff(false); });
    // Accounts are linked in the settings.
    friendsPanel.Child(kFacebook.notice).Child(kLoginButton).OnTap([this] {
        FriendsPanelOnOff(false);
        SettingManager::instance->SettingPanelOnOff(true);
    });
}

void UserManager::FacebookFriends() {
    if (friendsPanel.IsShown()) ChooseFriendsTab(kFacebook.tab);
}

void UserManager::GameBuddyFriends() {
    if (IsLoginType(LoginTypeKey::GUEST_LOGIN)) ShowFacebookNotice(friendsPanel, true);
    ChooseFriendsTab(kBuddies.tab);
}

// The chosen tab can't be pressed again, which spares a redraw of the same rows. Whichever tab it
// is, the buddies' page is the one shown, filled from the list already loaded.
void UserManager::ChooseFriendsTab(std::string_view chosen) {
    for (const Page& page : {kFacebook, kBuddies}) {
        const Node tab = friendsPanel.Child(page.tab);
        tab.SetOn(page.tab == chosen);
        tab.SetInteractable(page.tab != chosen);
    }
    DestroyFriendRows();
    friendsPanel.Child(kFacebook.list).Hide();
    friendsPanel.Child(kBuddies.list).Show();
    DrowGameBuddyFriendPopForFriendsPanel();
}

void UserManager::CheckFacebookFriendsListDataAvelabeOrNot() {
    // An answer can arrive after the player has closed the panel.
    if (!friendsPanel.IsShown()) return;

    const bool facebook = IsLoginType(LoginTypeKey::FB_LOGIN);
    // Being logged in with Facebook is not enough, since the list may be empty. In that case the
    // notice appears without the login button; for any other kind of login it appears with it.
    if (facebook && !APIManager::instance->facebookFriensList.friends.empty()) {
        friendsPanel.Child(kFacebook.notice).Hide();
        DrowFriendPopForFriendsPanel();
    } else {
        ShowFacebookNotice(friendsPanel, !facebook);
    }
    DrowGameBuddyFriendPopForFriendsPanel();
}

void UserManager::DrowGameBuddyFriendPopForFriendsPanel() {
    // The capture copies the list, so an index stays valid even if a new answer replaces the
    // original before a row is drawn.
    const auto drawBuddy = [this, buddies = Buddies()](const Node& content, int index) {
        const std::string& id = buddies[index]._id;
        DrawRow(content, kBuddies, id, index, buddies[index])
            .Child("Remove_Button")
            .OnTap(WithClick([this, id] { ConformationForRemoveBuddyPanelOnOff(true, id); }));
    };
    buddyRows.Fill(friendsPanel.Child(kBuddies.list), static_cast<int>(Buddies().size()), drawBuddy);
    // Hides the notice again once there are buddies, so a list that was empty before needs no
    // separate cleanup.
    friendsPanel.Child(kBuddies.notice).SetActive(Buddies().empty());
    HideListLoading(friendsPanel);
}

void UserManager::DrowFriendPopForFriendsPanel() {
    const auto& friends = APIManager::instance->facebookFriensList.friends;
    // `friends` is a reference outside the lambda and a copy of the whole list inside it. The
    // first row is named `Friend 0_Clone` and has rank 1.
    const auto drawFriend = [friends](const Node& content, int index) {
        DrawRow(content, kFacebook, "Friend " + std::to_string(index) + "_Clone", index, friends[index]);
    };
    facebookRows.Fill(friendsPanel.Child(kFacebook.list), static_cast<int>(friends.size()), drawFriend);
}

void UserManager::DestroyFriendRows() {
    DestroyFriendPopForFriendsPanel();
    DestroyGameBuddyPopForFriendsPanel();
}

void UserManager::ConformationForRemoveBuddyPanelOnOff(bool flag, std::string_view iUserId) const {
    if (flag) {
        // The id is turned into a string of its own because the answer comes later, when the text
        // behind the view may be gone. No needs no handler: the dialog closes anyway.
        Ask(kRemoveBuddy, [id = std::string(iUserId)] { RemoveGameBuddy(id); });
    } else {
        CloseQuestion();
    }
}

// Only sends the request; the row stays until `OneObjectDestroyInGameBuddy` takes it away.
void UserManager::RemoveGameBuddy(std::string_view iUserId) {
    APIManager::instance->GameBuddyFriendRemoveRequestApi(iUserId);
}

// Rows that remain keep their old ranks: without the second of three, 1 and 3 are left. The list
// is then requested anew.
void UserManager::OneObjectDestroyInGameBuddy(std::string_view iUserId) const {
    for (const Node& row : friendsPanel.Child(kBuddies.list).Child("Viewport/Content").Children()) {
        if (row.Name() == iUserId) row.Destroy();
    }
    APIManager::instance->GameBuddyFriendGetRequestApi(false);
}

void UserManager::RequestForInviteButton(const Node& button, std::string_view iUserId) {
    // Keeps a second tap from sending the same invitation again.
    button.SetInteractable(false);
    inviteFriendsiUserIdStore = iUserId;
    // Closes the popup directly and not through `FriendsPanelOnOff`, which would click and drop
    // the Facebook request.
    UiManager::instance->SetPopupOpen(friendsPanel, false);
    if (UiManager::instance->matchMakingPanel.IsShown()) {
        APIManager::instance->InviteFriends(iUserId);
    } else {
        APIManager::instance->PrivateRoomShowApi(true);
    }
}

}  // namespace tavolux

/*
 * Opens the leaderboard popup, requests its data and draws it on a global and a friends page. Both
 * pages read the same APIManager response and share DrawRows; a Tab value says how they differ.
 * Opening shows a loading mark, which goes away when the global rows are drawn or the popup is
 * closed. Switching tabs draws the chosen page again from the response already held.
 */
#include "game/screens/UiManager.h"

#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/ListLoading.h"
#include "game/screens/SoundsManager.h"
#include "platform/ImageDownloader.h"

namespace tavolux {
namespace {

// Paths and row style of one tab. Both flags default to false, so kFriendsTab shows full names and
// loads no pictures.
struct Tab {
    std::string_view button;
    std::string_view page;
    std::string_view rowName;
    bool firstNames = false;
    bool pictures = false;
};

constexpr Tab kGlobalTab = {.button = "BG/Globle_Button",
                            .page = "BG/GlobleLeaderboardPanel",
                            .rowName = "Globle ",
                            .firstNames = true,
                            .pictures = true};
constexpr Tab kFriendsTab = {
    .button = "BG/Friends_Button", .page = "BG/FriendsLeaderboardPanel", .rowName = "Frined "};

void SetTabChosen(const Node& panel, const Tab& tab, bool chosen) {
    // The chosen tab's button is disabled, so a second tap on it does not draw the list again.
    panel.Child(tab.button).SetInteractable(!chosen);
    panel.Child(tab.page).SetActive(chosen);
}

void DrawRow(const Node& content, const Tab& tab, int index, const PlayerSummary& player) {
    const Node row = content.Spawn("LeaderboardRow", std::string(tab.rowName) + std::to_string(index));
    // The index counts from zero and the rank from one: the first global row is named "Globle 0"
    // and has rank 1.
    row.Set("rank", index + 1);
    row.Child("TMP_LeaderBoard_PopUp_UserName_Text")
        .SetText(tab.firstNames ? player.sName.substr(0, player.sName.find(' ')) : player.sName);
    row.Child("CoinParent/TMP_LeaderBoard_PopUp_CoinParent_CoinText")
        .SetText(UiManager::FormatPriceValue(player.nToken));
    if (tab.pictures) {
        ImageDownloader::Load(row.Child("ProfileParent/ProfileBackImage/ProfileRawImage"), player.sProPic);
    }
}

void DrawRows(const Node& panel, const Tab& tab, RowList& rows) {
    const auto& players = APIManager::instance->leaderboardData.response;
    const Node page = panel.Child(tab.page);
    page.Set("empty", players.empty());
    // Although players is a reference here, the capture copies the list, and the tab with it. The
    // callback therefore keeps matching rows and count even if a later response replaces
    // leaderboardData.
    rows.Fill(page, static_cast<int>(players.size()), [tab, players](const Node& content, int index) {
        DrawRow(content, tab, index, players[index]);
    });
}

}  // namespace

void UiManager::GetLeaderBoardDataFormApi() {
    SoundsManager::UIButtonClickSound();
    // Returns before anything is touched, so without a connection the popup is not opened and no
    // request starts.
    if (!MultiPlayerManager::instance->CheckUseInternetConnectionAndSocketConnection(true)) return;

    DestroyGloblePeoplePopForLeaderboardPanel();
    LeaderboardPanelOnOff(true);
    // Set before the request, because drawing the answer hides the mark again; the other order
    // could leave it showing over finished rows.
    ShowListLoading(*this, leaderboardPanel);
    APIManager::instance->LeaderboardShowApi();
}

// Opening binds the buttons. Closing also ends the loading mark, scrolls both pages to the top for
// the next opening, and tells APIManager to drop the request so that a late answer has no closed
// popup to fill.
void UiManager::LeaderboardPanelOnOff(bool flag) {
    if (flag) {
        leaderboardPanel.Child(kGlobalTab.button).OnTap([this] { GloblePeopleLeaderboard(); });
        leaderboardPanel.Child(kFriendsTab.button).OnTap([this] { FacebookFriendsLeaderboard(); });
        leaderboardPanel.Child("BG/Info_Button").OnTap([this] { LeaderboardInfoPanelOnOff(true); });
        OnTap(leaderboardPanel, {"BG/Close_Button", "EmptyBack_Button"},
              [this] { LeaderboardPanelOnOff(false); });
    } else {
        SoundsManager::UIButtonClickSound();
        HideListLoading(leaderboardPanel);
        for (const Tab& tab : {kGlobalTab, kFriendsTab}) leaderboardPanel.Child(tab.page).ScrollToTop();
        APIManager::instance->AbourtLeaderboardReqeust();
    }
    SetPopupOpen(leaderboardPanel, flag);
}

void UiManager::GloblePeopleLeaderboard() {
    SetTabChosen(leaderboardPanel, kGlobalTab, true);
    SetTabChosen(leaderboardPanel, kFriendsTab, false);
    DrowGloblePopForLeaderboardPanel();
}

// Kept apart from GloblePeopleLeaderboard so that the rows can be drawn without changing the tab.
// The loading mark goes last, once the rows have been handed to the list.
void UiManager::DrowGloblePopForLeaderboardPanel() {
    DrawRows(leaderboardPanel, kGlobalTab, globalRows);
    HideListLoading(leaderboardPanel);
}

void UiManager::FacebookFriendsLeaderboard() {
    SoundsManager::UIButtonClickSound();
    // The global rows can be given up here because GloblePeopleLeaderboard draws them again on the
    // way back.
    DestroyGloblePeoplePopForLeaderboardPanel();
    SetTabChosen(leaderboardPanel, kGlobalTab, false);
    SetTabChosen(leaderboardPanel, kFriendsTab, true);
    DrowFriendsPopForLeaderboardPanel();
}

void UiManager::DrowFriendsPopForLeaderboardPanel() {
    DestroyFriendPopForLeaderboardPanel();
    DrawRows(leaderboardPanel, kFriendsTab, friendRows);
}

void UiManager::LeaderboardInfoPanelOnOff(bool flag) {
    // Plays for opening and closing alike, so callers need no click sound of their own.
    SoundsManager::UIButtonClickSound();
    OnTap(pnlLeaderboardInfo, {"BG/Close_Button", "EmptyBack_Button"},
          [this] { LeaderboardInfoPanelOnOff(false); });
    SetPopupOpen(pnlLeaderboardInfo, flag);
}

}  // namespace tavolux

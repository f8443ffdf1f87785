/*
 * Runs the league leaderboard popup with its two tabs, the league info popup with its three, and
 * the popup for last week's result. Each has an OnOff method that binds the close buttons to
 * itself with false and then sets the popup's state. Tabs are switched through SelectTab, which
 * takes parallel arrays of button and page paths and one index into both. The countdown is written
 * separately by DailyLeagueLeaderboardTimerSet.
 */
#include "game/screens/UiManager.h"

#include <array>
#include <chrono>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/screens/Choices.h"
#include "game/screens/TimeLeft.h"
#include "platform/Device.h"

namespace tavolux {
namespace {

// These indices must follow the order of kTabs and kPages: 1 picks both BTN_Friends and
// PNL_LeagueLeaderboardFriend. Reordering one array alone would pair a button with the wrong page.
constexpr int kLeagueTab = 0;
constexpr int kFriendsTab = 1;
constexpr std::array<std::string_view, 2> kTabs = {"BG/BTN_League", "BG/BTN_Friends"};
constexpr std::array<std::string_view, 2> kPages = {"BG/PNL_LeagueLeaderboardGloble",
                                                    "BG/PNL_LeagueLeaderboardFriend"};
// Lies inside the league page, so the countdown and the two banner buttons belong to that tab.
constexpr std::string_view kBanner = "BG/PNL_LeagueLeaderboardGloble/IMG_LeaguePriceShow";

constexpr int kOverviewTab = 0;
constexpr std::array<std::string_view, 3> kInfoTabs = {"BG/BTN_Overview", "BG/BTN_Info", "BG/BTN_Result"};
constexpr std::array<std::string_view, 3> kInfoPages = {"BG/Overview_Parent", "BG/Info_Parent",
                                                        "BG/Result_Parent"};

void OnClose(const Node& popup, const Node::Handler& close) {
    OnTap(popup, {"BTN_Back", "BG/BTN_Close"}, close);
}

}  // namespace

void UiManager::LeaderboardWithLeuguePanelOnOff(bool flag) {
    pnlLeaderboardWithLeague.Child(kTabs[kLeagueTab]).OnTap([this] { OpenGlobleLeaderboardPanel(); });
    pnlLeaderboardWithLeague.Child(kTabs[kFriendsTab]).OnTap([this] { OpenFacebookLeaderboardPanel(); });
    OnClose(pnlLeaderboardWithLeague, [this] { LeaderboardWithLeuguePanelOnOff(false); });
    SetPopupOpen(pnlLeaderboardWithLeague, flag);
    // Each opening starts on the league tab, whichever one was chosen before. This call also binds
    // the banner's buttons.
    if (flag) OpenGlobleLeaderboardPanel();
}

void UiManager::OpenGlobleLeaderboardPanel() {
    const Node banner = pnlLeaderboardWithLeague.Child(kBanner);
    banner.Child("BTN_Info").OnTap([this] { LeagueInfoPanelOnOff(true); });
    banner.Child("BTN_LastWeekResult").OnTap([this] { LastWeekResultPanelOnOff(true); });
    SelectTab(pnlLeaderboardWithLeague, kTabs, kPages, kLeagueTab);
}

void UiManager::OpenFacebookLeaderboardPanel() const {
    SelectTab(pnlLeaderboardWithLeague, kTabs, kPages, kFriendsTab);
}

void UiManager::DailyLeagueLeaderboardTimerSet() const {
    const auto now = Device::LocalTime(Clock::instance->CurrentDate());
    // The current time is converted to local time first, so endLeaderboardEventTime has to be
    // local as well. The cast drops fractions: with 0.9 seconds left the result is 0, and the
    // timer already counts as over.
    const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(endLeaderboardEventTime - now);
    // Written even when the time is up, so DaysLeftText also receives zero and negative durations.
    pnlLeaderboardWithLeague.Child(kBanner)
        .Child("TMP_Leaderboard_New_LeagueLeaderboard_Timer")
        .SetText(DaysLeftText(remaining));
    if (remaining.count() <= 0) Log("League Ends In Timer Is Over");
}

void UiManager::LastWeekResultPanelOnOff(bool flag) {
    OnClose(pnlLastWeekResult, [this] { LastWeekResultPanelOnOff(false); });
    SetPopupOpen(pnlLastWeekResult, flag);
}

void UiManager::LeagueInfoPanelOnOff(bool flag) {
    OnClose(pnlLeagueInfo, [this] { LeagueInfoPanelOnOff(false); });
    OnChoice(pnlLeagueInfo, kInfoTabs, [this](int tab) { ChangeLeagueInfoPanelTab(tab); });
    SetPopupOpen(pnlLeagueInfo, flag);
    if (!flag) return;
    ChangeLeagueInfoPanelTab(kOverviewTab);
    SetOverViewLeagueInfoPopUp();
}

// The number indexes kInfoTabs and kInfoPages and must lie between 0 and 2. OnChoice passes it on
// from the tapped button.
void UiManager::ChangeLeagueInfoPanelTab(int inTabNumber) const {
    SelectTab(pnlLeagueInfo, kInfoTabs, kInfoPages, inTabNumber);
}

void UiManager::SetOverViewLeagueInfoPopUp() const {
    // Treats every child of the overview page as a prize, so their number is not fixed here, but
    // each is expected to hold the price text.
    for (const Node& prize : pnlLeagueInfo.Child(kInfoPages[kOverviewTab]).Children()) {
        prize.Child("TMP_Head_Leaderboard_New_Info_Overview_PriceText").SetText("");
    }
}

}  // namespace tavolux

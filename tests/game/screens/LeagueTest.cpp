/*
 * Checks the league screen: the tab it opens on, the popups above it and the countdown to the end
 * of the league. The fixture starts the game and opens the screen, and the tests then tap through
 * it and compare which pages, tab images and colours show. The countdown test changes the time
 * zone and the log sink, which belong to the whole process, and puts both back when it ends.
 */
#include <QScopeGuard>
#include <ctime>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "game/screens/UiManager.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class League : public GameTest {
protected:
    League() {
        Launch();
        SkipSplash();
        Open();
    }

    // Goes straight to the manager, so a test can open the screen again after closing it.
    void Open() const {
        UiManager::instance->LeaderboardWithLeuguePanelOnOff(true);
        game->Advance(1);
    }

    void ExpectTab(const std::string& tab, std::string_view page, bool chosen) const {
        SCOPED_TRACE(tab);
        EXPECT_EQ(Shown(page), chosen);
        EXPECT_EQ(Shown(tab + "/Tab_1"), chosen);
        EXPECT_EQ(Shown(tab + "/Tab_2"), !chosen);
        // The label is taken to be the tab's last child, so a node added after it would break this
        // check.
        EXPECT_EQ(game->Find(tab).Children().back().GetText("color"), chosen ? "#3b4a70" : "#551b0c");
    }

    void ExpectLeagueTab(bool chosen) const {
        ExpectTab("BTN_League", "PNL_LeagueLeaderboardGloble", chosen);
        ExpectTab("BTN_Friends", "PNL_LeagueLeaderboardFriend", !chosen);
    }

    // Checks the two other tabs too, so that exactly one is chosen.
    void ExpectInfoTab(std::string_view chosen) const {
        for (const std::string tab : {"Overview", "Info", "Result"}) {
            ExpectTab("PNL_LeagueInfo/BG/BTN_" + tab, tab + "_Parent", tab == chosen);
        }
    }
};

TEST_F(League, AlwaysOpensOnItsLeagueTab) {
    ExpectLeagueTab(true);
    Tap("BTN_Friends");
    ExpectLeagueTab(false);
    Tap("BTN_League");
    ExpectLeagueTab(true);

    Tap("BTN_Friends");
    Tap("BTN_Close");
    EXPECT_THAT(Stack(), IsEmpty());
    Open();
    ExpectLeagueTab(true);
    EXPECT_THAT(Sounds(), IsEmpty());
}

TEST_F(League, TheInformationOpensOnAnOverviewWithoutPrizes) {
    Tap("BTN_Info");
    const Node prize = game->Find("LeaguePriceInfo_4/TMP_Head_Leaderboard_New_Info_Overview_PriceText");
    // Written in by hand, so that the empty text at the end shows that opening the panel clears
    // it.
    prize.SetText("500");
    for (const std::string tab : {"Info", "Overview", "Result"}) {
        Tap("PNL_LeagueInfo/BG/BTN_" + tab);
        ExpectInfoTab(tab);
    }
    UiManager::instance->ChangeLeagueInfoPanelTab(3);
    ExpectInfoTab("Result");

    Tap("PNL_LeagueInfo/BG/BTN_Close");
    Tap("BTN_Info");
    ExpectInfoTab("Overview");
    EXPECT_EQ(prize.Text(), "");
}

TEST_F(League, ItsPopupsCloseOneAtATime) {
    // The first pair spells out its types, which lets the second be a bare list. Each popup is
    // closed once by its button and once by Back, and both ways must leave the league screen open.
    for (const auto& [button, popup] :
         {std::pair<const char*, std::string>{"BTN_LastWeekResult", "PNL_LastWeekResult"},
          {"BTN_Info", "PNL_LeagueInfo"}}) {
        Tap(button);
        EXPECT_THAT(Stack(), ElementsAre("PNL_LeaderboardWithLeague", popup));
        Tap(popup + "/BG/BTN_Close");
        EXPECT_FALSE(Shown(popup));
        Tap(button);
        Back();
        EXPECT_FALSE(Shown(popup));
        EXPECT_THAT(Stack(), ElementsAre("PNL_LeaderboardWithLeague"));
    }
    Back();
    EXPECT_FALSE(Shown("PNL_LeaderboardWithLeague"));
}

void SetTimeZone(const QByteArray& zone) {
    // A null value means that the variable was not set, so it is removed again and not set to
    // empty. The C library takes the change over at tzset.
    zone.isNull() ? qunsetenv("TZ") : qputenv("TZ", zone);
    tzset();
}

TEST_F(League, CountsDownOnTheLocalClockAndPastTheEnd) {
    int endings = 0;
    // Made before the zone is changed, because it reads the old value as it is created. It also
    // drops the sink, which refers to the local counter, while that counter still exists.
    const auto restore = qScopeGuard([zone = qgetenv("TZ")] {
        SetTimeZone(zone);
        SetLogSink({});
    });
    // The sign in such a zone is reversed: -3 lies three hours ahead of UTC. The end, 18:29:59
    // local time, is therefore 15:29:59 UTC, hence the 3h taken off below.
    SetTimeZone("EAT-3");
    SetLogEnabled(true);
    SetLogSink([&](std::string_view line) { endings += line == "League Ends In Timer Is Over" ? 1 : 0; });
    const auto end = std::chrono::sys_days(std::chrono::March / 23 / 2022) + 18h + 29min + 59s - 3h;

    struct Case {
        std::chrono::milliseconds left;
        std::string_view text;
        int endings;
    };
    // 53 hours make 2 days and 5 hours, and days run on past two digits. The league counts as over
    // once less than a full second is left: 1 s is not yet the end, 999 ms is. Past it each part
    // carries its own minus sign, except for the hours, which are zero.
    for (const Case& moment : {Case{53h + 7min + 9s, "02d:05h:07m:09s", 0},
                               {2400h + 59s + 999ms, "100d:00h:00m:59s", 0},
                               {1s, "00d:00h:00m:01s", 0},
                               {999ms, "00d:00h:00m:00s", 1},
                               {-(24h + 12min + 3s), "-01d:00h:-12m:-03s", 1}}) {
        // Counts afresh for each case, so a moment past the end must log its line exactly once.
        endings = 0;
        Clock::instance->PinDate(end - moment.left);
        UiManager::instance->DailyLeagueLeaderboardTimerSet();
        EXPECT_EQ(Text("TMP_Leaderboard_New_LeagueLeaderboard_Timer"), moment.text);
        EXPECT_EQ(endings, moment.endings) << moment.text;
    }
}

}  // namespace
}  // namespace tavolux

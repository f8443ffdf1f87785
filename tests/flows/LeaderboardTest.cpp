/*
 * Checks the leaderboard from the tap that opens it to the rows it draws, using the server's own
 * players or a reply scripted through Serve. One reply feeds both the global and the friends tab,
 * and only the tab on show keeps its rows. The spinner marks the time between request and reply,
 * so tests wait for it to go before they count rows. Long lists are built a page at a time as they
 * are scrolled, which takes game time that a test has to grant with Advance.
 */
#include <QQuickItem>

#include "game/account/APIManager.h"
#include "game/screens/RowList.h"
#include "game/screens/UiManager.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using nlohmann::json;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::string_view kPath = "/api/menu/leaderboard";
constexpr std::string_view kGlobal = "GlobleLeaderboardPanel";
constexpr std::string_view kFriends = "FriendsLeaderboardPanel";
constexpr std::string_view kSpinner = "IMG_Progress_LoadingCircle";
constexpr std::string_view kPicture = "ProfileParent/ProfileBackImage/ProfileRawImage";

class Leaderboard : public ServerTest {
protected:
    void SetUp() override { SignIn(); }

    void Serve(const json& players, const ScriptOptions& how = {}) const {
        // The status is given twice, as the HTTP status and inside the body, in the form the game
        // reads from the server.
        server.Script("GET", kPath, 200, json{{"status", 200}, {"response", players}}.dump(), how);
    }

    void Open() const {
        Tap("Leaderboard_Button");
        AwaitRows();
    }

    void AwaitRows() const {
        // This relies on the spinner being up when Tap returns; otherwise the wait would end at
        // once, before the reply.
        Until([this] { return !Shown(kSpinner); });
        game->Advance(1);
    }

    static Node Page(std::string_view page) { return Scene::Find("Leaderboard_Panel/BG").Child(page); }
    static std::vector<Node> Rows(std::string_view page) {
        return Page(page).Child("Viewport/Content").Children();
    }

    // Each row as "node|rank|name|coins".
    static std::vector<std::string> Lines(std::string_view page) {
        // The node's own name leads each line, so a row built in the wrong place shows up as well
        // as a wrong text: "Globle 0|1|Ada|999" is node 0 with rank 1.
        std::vector<std::string> lines;
        for (const Node& row : Rows(page)) {
            lines.push_back(row.Name());
            for (const auto* label :
                 {"TMP_LeaderBoard_PopUp_Rank_Text", "TMP_LeaderBoard_PopUp_UserName_Text",
                  "CoinParent/TMP_LeaderBoard_PopUp_CoinParent_CoinText"}) {
                lines.back() += '|' + row.Child(label).Text();
            }
        }
        return lines;
    }

    // Compares the angle before and after a short advance, so each call also moves the game on by
    // 0.1.
    bool SpinnerTurns() const {
        const Node spinner = Page("IMG_Progress_Parent").Child(kSpinner);
        const float before = spinner.Rotation();
        game->Advance(0.1);
        return spinner.Rotation() != before;
    }
};

TEST_F(Leaderboard, ShowsTheServersPlayersWithTheirPictures) {
    Open();
    ASSERT_EQ(server.Requests("GET", kPath).size(), 1);
    const auto& players = APIManager::instance->leaderboardData.response;
    const auto rows = Rows(kGlobal);
    ASSERT_EQ(rows.size(), players.size());
    // With two rows or more, a list that stops after its first entry cannot pass.
    ASSERT_GT(rows.size(), 1);
    EXPECT_FALSE(Shown("TMP_Leaderboard_Empty"));

    // Pictures may arrive after the rows, so they are waited for. The friends page below is given
    // time to settle too, and its picture must still be blank.
    Until([&] { return !rows.front().Child(kPicture).GetText("art").empty(); });

    Tap("BG/Friends_Button");
    Settle();
    EXPECT_EQ(Rows(kFriends).front().Child(kPicture).GetText("art"), "");
}

TEST_F(Leaderboard, TheUsersOwnRowIsDrawnLikeEveryOther) {
    // The user stands in the middle, so the row can be compared with a neighbour on each side.
    Serve({{{"_id", "first"}, {"sName", "Ada"}, {"nToken", 900}},
           {{"_id", CurrentUser()._id}, {"sName", CurrentUser().sName}, {"nToken", 800}},
           {{"_id", "third"}, {"sName", "Cy"}, {"nToken", 700}}});
    Open();
    const auto rows = Rows(kGlobal);
    ASSERT_EQ(rows.size(), 3);
    // The plank's colour beside its right end, where a leaderboard row has no buttons.
    const QImage screen = game->Grab();
    // Samples one point 24 units in from the right edge at half height. mapToScene turns it into
    // scene coordinates, which are used directly as pixel positions in the grabbed image. The
    // colour's name makes a failure readable.
    const auto plank = [&](const Node& row) {
        const QQuickItem& item = *row.Item();
        return screen.pixelColor(item.mapToScene({item.width() - 24, item.height() / 2}).toPoint())
            .name()
            .toStdString();
    };
    EXPECT_EQ(plank(rows[1]), plank(rows[0]));
    EXPECT_EQ(plank(rows[1]), plank(rows[2]));
}

TEST_F(Leaderboard, BothTabsKeepTheReplysOrderWithOneRowForEachEntry) {
    // The global tab shows a name up to its first space: "Ada Mae Stone" becomes "Ada", and " Bo",
    // which begins with a space, becomes empty. The friends tab shows names whole. 1230 coins read
    // "1.23k". The last entry has the wrong type in both fields and still gets its row, with no
    // name and 0 coins.
    Serve({{{"sName", "Ada Mae Stone"}, {"nToken", 999}},
           {{"sName", " Bo"}, {"nToken", 5'000'000'000}},
           {{"sName", "<b>Cy</b>"}, {"nToken", 1230}, {"sProPic", "file:///etc/passwd"}},
           {{"sName", json::array()}, {"nToken", "many"}}});
    Open();
    // The second round shows that a page emptied on leaving is filled again in the same way on
    // return.
    for (int round = 0; round < 2; ++round) {
        EXPECT_THAT(Lines(kGlobal), ElementsAre("Globle 0|1|Ada|999", "Globle 1|2||5000M",
                                                "Globle 2|3|<b>Cy</b>|1.23k", "Globle 3|4||0"));
        EXPECT_FALSE(game->Find("Globle_Button").IsInteractable());
        EXPECT_FALSE(Shown(kFriends));

        Tap("BG/Friends_Button");
        EXPECT_THAT(Lines(kFriends), ElementsAre("Frined 0|1|Ada Mae Stone|999", "Frined 1|2| Bo|5000M",
                                                 "Frined 2|3|<b>Cy</b>|1.23k", "Frined 3|4||0"));
        EXPECT_THAT(Lines(kGlobal), IsEmpty());
        EXPECT_FALSE(Shown(kGlobal));
        Tap("Globle_Button");
    }
    // Changing tabs redraws from the stored reply, so five page fills still cost one request.
    EXPECT_EQ(server.Requests("GET", kPath).size(), 1);
}

TEST_F(Leaderboard, ReopeningWaitsWithoutTheOldRowsAndAnEmptyReplySaysSo) {
    Open();
    Tap("Leaderboard_Panel/BG/Close_Button");
    // The reply is held so that the rows of the first opening would be seen if they were still
    // there.
    Serve(json::array(), {.hold = true});
    Tap("Leaderboard_Button");
    Until([this] { return server.Requests("GET", kPath).size() == 2; });
    EXPECT_THAT(Lines(kGlobal), IsEmpty());
    EXPECT_TRUE(SpinnerTurns());
    // A tab tapped while the reply is outstanding does not stick: the global page is the one
    // showing afterwards.
    Tap("BG/Friends_Button");

    server.Release();
    AwaitRows();
    EXPECT_TRUE(Shown(kGlobal));
    EXPECT_TRUE(Shown("TMP_Leaderboard_Empty"));
    EXPECT_FALSE(SpinnerTurns());
}

TEST_F(Leaderboard, ClosingDuringTheRequestDrawsAndReportsNothing) {
    server.Hold("GET", kPath);
    Tap("Leaderboard_Button");
    Until([this] { return !server.Requests("GET", kPath).empty(); });
    Back();
    server.Release();
    Settle();
    // The late reply is not even stored, so nothing can draw it later.
    EXPECT_THAT(APIManager::instance->leaderboardData.response, IsEmpty());
    EXPECT_THAT(Lines(kGlobal), IsEmpty());
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(SpinnerTurns());
}

TEST_F(Leaderboard, TheBackKeyClosesTheInformationAndThenThePanel) {
    Open();
    Tap("Leaderboard_Panel/BG/Info_Button");
    EXPECT_THAT(Stack(), ElementsAre("Leaderboard_Panel", "PNL_LeaderboardInfo"));
    Back();
    EXPECT_THAT(Stack(), ElementsAre("Leaderboard_Panel"));
    EXPECT_FALSE(Shown("PNL_LeaderboardInfo"));
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(Shown("Leaderboard_Panel"));
}

TEST_F(Leaderboard, AFailureIsExplainedOverThePanelAndARejectedTokenClosesIt) {
    // An ordinary failure leaves the panel open and puts the server's own message on top of it.
    server.Script("GET", kPath, 500, R"({"status": 500, "message": "Try later"})");
    Tap("Leaderboard_Button");
    Until([this] { return Shown("Message_Panel"); });
    EXPECT_EQ(Text("TMP_Message_Text"), "Try later");
    EXPECT_THAT(Stack(), ElementsAre("Leaderboard_Panel", "Message_Panel"));
    game->Advance(1);
    Tap("Message_Panel/BG/Close_Button");
    Back();

    // A 401 carries a message as well, but it ends in the login panel and takes the leaderboard
    // down with it.
    server.Script("GET", kPath, 401, R"({"status": 401, "message": "Sign in again"})");
    Tap("Leaderboard_Button");
    Until([this] { return Shown("Login_Panel"); });
    game->Advance(1);
    EXPECT_FALSE(Shown("Leaderboard_Panel"));
    EXPECT_FALSE(SpinnerTurns());
}

TEST_F(Leaderboard, StaysShutWithoutAConnection) {
    game->SetNetwork(false);
    game->Advance(1);
    // Calls the load directly, so the check for a connection is shown to hold without the button.
    // No request may leave the game.
    UiManager::instance->GetLeaderBoardDataFormApi();
    EXPECT_FALSE(Shown("Leaderboard_Panel"));
    EXPECT_TRUE(Shown("Message_Panel"));
    EXPECT_THAT(server.Requests("GET", kPath), IsEmpty());
}

TEST_F(Leaderboard, AVeryLongListIsBuiltBitByBitAsItIsScrolled) {
    constexpr int kPage = RowList::kPageSize;
    Serve(std::vector<json>(20'000, {{"sName", "Ada"}, {"nToken", 7}}));
    Open();
    EXPECT_EQ(Rows(kGlobal).size(), kPage);

    Page(kGlobal).ScrollToBottom();
    // Right after the scroll less than a tenth of the next page may exist: with 100 rows to a
    // page, fewer than 110. Building all the rows at once would fail here.
    EXPECT_LT(Rows(kGlobal).size(), kPage + kPage / 10);
    game->Advance(2);
    ASSERT_EQ(Rows(kGlobal).size(), 2 * kPage);
    // Two pages end at node 199 with rank 200, which also ties this line to a page size of 100.
    EXPECT_EQ(Lines(kGlobal).back(), "Globle 199|200|Ada|7");

    // Leaving the tab halfway through a page ends that page.
    Page(kGlobal).ScrollToBottom();
    Tap("BG/Friends_Button");
    // Gives the interrupted page time to go on, so rows still being added to the global tab would
    // be noticed.
    game->Advance(1);
    EXPECT_THAT(Rows(kGlobal), IsEmpty());
    EXPECT_EQ(Rows(kFriends).size(), kPage);
}

}  // namespace
}  // namespace tavolux

/*
 * Drives the friends panel by tapping its buttons and compares the rows it draws, read back as
 * text, with the buddies a test has put on the server. The requests the server recorded tell what
 * the game asked for and, just as important, what it kept to itself. A reply is held or scripted
 * before the tap that causes the request, or it would come too late to matter. An invitation made
 * without a room waits as an id in UserManager, and the last two tests follow that id until it is
 * sent or dropped.
 */
#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/online/UserManager.h"
#include "platform/PreferenceStore.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr std::string_view kBuddiesPath = "/api/menu/gamebuddy";
constexpr std::string_view kFacebookPath = "/api/menu/fb-friends";
constexpr std::string_view kRemovePath = "/api/menu/remove/buddy";
constexpr std::string_view kInvitePath = "/api/menu/invite/";
constexpr std::string_view kBuddyPage = "GameBuddyFriends_Panel";
constexpr std::string_view kFacebookPage = "FacebookFriends_Panel";
constexpr std::string_view kNoBuddies = "GameBuddyFriends_Panel/Notice_Parent";
constexpr std::string_view kSpinner = "IMG_Progress_LoadingCircle";

class Friends : public ServerTest {
protected:
    void SetUp() override {
        SignIn();
        // The id exists only once SignIn is through; AddBuddy sends it to say whose buddy is being
        // added.
        userId = CurrentUser()._id;
    }

    // Returns his id.
    std::string AddBuddy(std::string_view name, std::int64_t coins = 100) const {
        // The post goes to the server past the game, so a panel that is already open shows the
        // buddy only after another load. The id that comes back also names the buddy's row: tests
        // tap paths such as id + "/Remove_Button".
        return server.Post("/test/add-buddy", {{"id", userId}, {"sName", name}, {"nToken", coins}})["_id"];
    }

    // Use plain Tap instead when a test has to look at the game while a request is still held.
    void TapAndWait(std::string_view path) const {
        Tap(path);
        Settle();
        game->Advance(1);
    }
    void Open() const { TapAndWait("Friends_Button"); }

    static Node Part(std::string_view path) { return Scene::Find("Friends_Panel/BG").Child(path); }
    static std::vector<Node> Rows(std::string_view page) {
        return Part(page).Child("Viewport/Content").Children();
    }

    // Each buddy as "rank|name|coins".
    static std::vector<std::string> Lines() {
        // Coins appear as the label abbreviates them, so 100 stays "100" but 5'000'000'000 reads
        // "5000M".
        std::vector<std::string> lines;
        for (const Node& row : Rows(kBuddyPage)) {
            lines.push_back(row.Child("TMP_GameBuddy_FriendsPopup_Rank_Text").Text() + '|' +
                            row.Child("TMP_GameBuddy_FriendsPopup_UserName_Text").Text() + '|' +
                            row.Child("CoinParent/TMP_GameBuddy_FriendsPopup_CoinText").Text());
        }
        return lines;
    }

    // ASSERT_TRUE needs a void function and returns from this one only; the calling test carries
    // on after a failure.
    void CreateRoom() const {
        TapAndWait("PrivateRoom_Panel/BG/Create_Button");
        ASSERT_TRUE(Shown("MatchMaking_Panel"));
    }

    // Empty when no invitation waits. The reference is to the live member, so call this again
    // after each step instead of keeping a copy.
    static const std::string& Waiting() { return UserManager::instance->inviteFriendsiUserIdStore; }

    std::string userId;
};

TEST_F(Friends, ListsTheBuddiesUnderBothTabsOnceTheyArrive) {
    Open();
    EXPECT_TRUE(Shown(kNoBuddies));
    EXPECT_FALSE(Shown(kSpinner));
    Back();

    // Five billion does not fit in 32 bits, and the tags in the name have to reach the label as
    // plain characters.
    AddBuddy("Ana <b>Ruiz</b>", 5'000'000'000);
    AddBuddy("Omar");
    server.Hold("GET", kBuddiesPath);
    // The panel was already opened once above, so the wait is for one request more than this
    // count, not for the first.
    const auto asked = server.Requests("GET", kBuddiesPath).size();
    Tap("Friends_Button");
    Until([&] { return server.Requests("GET", kBuddiesPath).size() > asked; });
    EXPECT_TRUE(Shown(kSpinner) && Shown(kFacebookPage));
    EXPECT_FALSE(Part("Facebook_Button").IsInteractable() || Part("GameBuddy_Button").IsInteractable());
    server.Release();
    Settle();

    // Both tabs lead to the same list of buddies here. The selected tab is on but cannot be tapped
    // again.
    for (const auto* tab : {"GameBuddy_Button", "Facebook_Button"}) {
        TapAndWait(tab);
        EXPECT_TRUE(Part(tab).IsOn() && !Part(tab).IsInteractable()) << tab;
        EXPECT_THAT(Lines(), ElementsAre("1|Ana <b>Ruiz</b>|5000M", "2|Omar|100")) << tab;
        EXPECT_FALSE(Shown(kSpinner) || Shown(kNoBuddies) || Shown(kFacebookPage)) << tab;
    }

    APIManager::instance->AuthenticationFaildAndUserLogout();
    EXPECT_THAT(Rows(kBuddyPage), IsEmpty());
}

TEST_F(Friends, StaysClosedOfflineAndIgnoresAReplyThatComesAfterTheClose) {
    AddBuddy("Ana");
    PreferenceStore::SetString(LoginManager::PREF_LOGIN, "FB");
    server.Hold("GET", kFacebookPath);
    Tap("Friends_Button");
    // Once the server has recorded the request, the close is sure to fall between the request and
    // its reply.
    Until([this] { return !server.Requests("GET", kFacebookPath).empty(); });
    TapAndWait("Friends_Panel/BG/Close_Button");
    EXPECT_THAT(Rows(kBuddyPage), IsEmpty());
    EXPECT_THAT(Stack(), IsEmpty());

    game->SetNetwork(false);
    Tap("Friends_Button");
    EXPECT_FALSE(Shown("Friends_Panel"));
}

TEST_F(Friends, ABackgroundLoadFillsTheFacebookPageOfTheOpenPanel) {
    PreferenceStore::SetString(LoginManager::PREF_LOGIN, "FB");
    server.Script("GET", kFacebookPath, 200, R"({"status": 200, "friends": [{"_id": "f", "sName": "Fay"}]})");
    Open();
    // Ana is added after the panel has loaded, so she can appear only through the load started on
    // the next line.
    AddBuddy("Ana");
    APIManager::instance->GameBuddyFriendGetRequestApi(false);
    Settle();

    EXPECT_THAT(Lines(), ElementsAre("1|Ana|100"));
    const auto rows = Rows(kFacebookPage);
    ASSERT_EQ(rows.size(), 1);
    // Node names count from 0, while the rank labels count from 1.
    EXPECT_EQ(rows[0].Name(), "Friend 0_Clone");
    EXPECT_EQ(rows[0].Child("TMP_FacebookFriends_Popup_UserName_Text").Text(), "Fay");
}

TEST_F(Friends, RemovesABuddyOnlyAfterYesAndTheServersConsent) {
    const std::string ana = AddBuddy("Ana");
    const std::string omar = AddBuddy("Omar");
    const auto remove = [this](const std::string& id, const std::string& answer) {
        Tap(id + "/Remove_Button");
        TapAndWait("Confirmation_Panel/BG/" + answer);
    };
    Open();
    remove(ana, "No_Button");
    // The back key has to count as a No: the dialog closes, the friends panel stays and nothing is
    // posted.
    Tap(ana + "/Remove_Button");
    EXPECT_EQ(Text("TMP_Globle_Yes_Button"), "Yes");
    Back();
    EXPECT_THAT(Stack(), ElementsAre("Friends_Panel"));
    EXPECT_THAT(server.Requests("POST", kRemovePath), IsEmpty());

    // This refusal answers a single request. Both rows must survive it, and the next Yes gets the
    // server's regular reply.
    server.Script("POST", kRemovePath, 500, R"({"status": 500, "message": "Not now"})");
    remove(ana, "Yes_Button");
    EXPECT_EQ(Lines().size(), 2);
    Tap("Message_Panel/BG/Close_Button");

    remove(ana, "Yes_Button");
    // Omar moves up from rank 2 to rank 1, so the ranks are renewed after a removal.
    EXPECT_THAT(Lines(), ElementsAre("1|Omar|100"));
    remove(omar, "Yes_Button");
    EXPECT_TRUE(Shown(kNoBuddies));
    // Looks at each account on the server, so a buddy entry left on either side of the friendship
    // would fail here.
    for (const auto& account : server.Post("/test/accounts")) EXPECT_THAT(account["buddies"], IsEmpty());
}

TEST_F(Friends, InvitesOnceTheRoomExistsAndThenStraightFromTheWaitingRoom) {
    const std::string ana = AddBuddy("Ana");
    const std::string omar = AddBuddy("Omar");
    Open();
    TapAndWait(ana + "/Invite_Button");
    EXPECT_THAT(Stack(), ElementsAre("PrivateRoom_Panel"));
    EXPECT_THAT(server.Requests("POST", kInvitePath), IsEmpty());
    // Moves from the first fee to the second, which is why the expected fee below is taken from
    // index 1.
    Tap("Increment_Button");
    CreateRoom();
    EXPECT_EQ(Waiting(), "");

    // Not even a rejected token is made known.
    server.Script("POST", kInvitePath, 401, R"({"status": 401})");
    Open();
    TapAndWait(omar + "/Invite_Button");
    // A 401 sends the leaderboard's user to the login panel; after an invitation the waiting room
    // must stay as it is.
    EXPECT_THAT(Stack(), ElementsAre("MatchMaking_Panel"));
    EXPECT_EQ(Waiting(), "");

    const auto code = Pair("sRoomCode", PreferenceStore::GetString("s_roomid"));
    const auto fee = Pair("nFee", std::to_string(APIManager::instance->roomListObj.response.at(1).nFee));
    const auto invitations = server.Requests("POST", kInvitePath);
    ASSERT_EQ(invitations.size(), 2);
    EXPECT_THAT(invitations[0].form, ElementsAre(Pair("iUserId", ana), code, fee));
    EXPECT_THAT(invitations[1].form, ElementsAre(Pair("iUserId", omar), code, fee));
}

TEST_F(Friends, AWaitingInvitationOutlastsTheCloseButtonButNotTheBackKeyOrALogout) {
    const std::string ana = AddBuddy("Ana");
    const auto invite = [&] {
        Open();
        TapAndWait(ana + "/Invite_Button");
    };
    invite();
    // The back key drops the waiting id, so the invitation has to be made again before the close
    // button can be tried.
    Back();
    EXPECT_EQ(Waiting(), "");

    invite();
    Tap("PrivateRoom_Panel/BG/Close_Button");
    EXPECT_EQ(Waiting(), ana);
    APIManager::instance->AuthenticationFaildAndUserLogout();
    EXPECT_EQ(Waiting(), "");
}

}  // namespace
}  // namespace tavolux

/*
 * Checks the banners that push messages raise, a friend's online notice and a challenge to a room,
 * and the panel where challenges are kept. Most tests raise the message event directly through
 * Receive; two send messages through the test server instead. Online, Challenge and Store bring
 * the game to a notice just raised, a challenge banner ready to press, or a challenge kept in the
 * panel. Accepting leads to a join request, which JoinedCodes reads from the server, and during a
 * match or in a waiting room a question may come first. The table at the end runs one press per
 * row and counts its clicks.
 */
#include "game/account/APIManager.h"
#include "game/online/BannerQueue.h"
#include "game/online/MultiPlayerManager.h"
#include "game/online/UserManager.h"
#include "game/rewards/AdManager.h"
#include "game/rewards/AdmobManager.h"
#include "game/screens/UiManager.h"
#include "support/ScriptedMatchTest.h"

namespace tavolux {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

// Time for a banner to slide in, after which the tests press its buttons.
constexpr double kSlide = 0.35;
// One banner's whole turn, slide included: after this long the next in line is on show.
constexpr double kBannerLife = 2.7;
constexpr std::string_view kNoticeText = "TMP_OnlineOfflineNotification_UserName_Text";
constexpr std::string_view kChallengeText = "TMP_GameChallangeNotification_UserName_Text";
// The menu and the match each have a button of this name, so the path says which screen is meant.
constexpr std::string_view kMenuButton = "MainMenu_Screen/Challenge_Button";
constexpr std::string_view kMatchButton = "Game_Play_Canvas/Challenge_Button";
constexpr std::string_view kAccept = "Challenge_Banner/BG/Accept_Button";
constexpr std::string_view kReject = "Challenge_Banner/BG/Reject_Button";
constexpr std::string_view kYes = "Confirmation_Panel/BG/Yes_Button";
constexpr std::string_view kNo = "Confirmation_Panel/BG/No_Button";
constexpr std::string_view kChallenge = "Online_Banner/BG/Challange_Button";

class Notice : public ScriptedMatchTest {
protected:
    // Raises the event on the spot, without the server. A message is an optional body and a list
    // of data entries, each a JSON text of its own.
    static void Receive(const PushMessage& message) {
        PushMessaging::instance->messageReceived.Raise(message);
    }
    static void Online(const std::string& id) { Receive({id + " is here", {json{{"iUserId", id}}.dump()}}); }
    // Fields in changes replace the defaults, so a test can spoil a single one. The fee is text,
    // and 500 is the amount that the token balances below are set against.
    static std::string ChallengeData(const std::string& id, const json& changes = json::object()) {
        json data = {{"iUserId", id}, {"sName", id}, {"sRoomCode", "code-" + id}, {"nFee", "500"}};
        data.update(changes);
        return data.dump();
    }

    void Challenge(const std::string& id, const json& changes = json::object()) const {
        Receive({"", {ChallengeData(id, changes)}});
        game->Advance(kSlide);
    }
    // Lets each banner run out unanswered, which leaves its challenge in the panel.
    void Store(std::initializer_list<const char*> ids) const {
        for (const char* id : ids) {
            Challenge(id);
            game->Advance(kBannerLife);
        }
    }
    // A hidden button gives an empty text, not "0", so an empty result means that no challenge is
    // kept.
    std::string Count() const { return Shown("Challenge_Button") ? Text("Challenge_Button/Badge/Text") : ""; }
    // Gives the room codes in the order of the requests, counting from the start of the test. It
    // settles first, so that a join still on its way is included.
    std::vector<std::string> JoinedCodes() const {
        Settle();
        std::vector<std::string> codes;
        for (const auto& join : server.Requests("POST", "/api/game/joinRoom"))
            codes.push_back(join.Field("sRoomId"));
        return codes;
    }
    void EnterMatch() const {
        Enter(Room({{0, {N, N, N, N}}, {2, {N, N, N, N}}}));
        game->Advance(1);
    }
    void StartOfflineMatch() const {
        Tap("Local_Button");
        Tap("Local_Panel/BG/Start_Button");
    }
    void AwaitPushSocket() const {
        Until([this] { return server.Post("/test/push") == 1; });
    }
};

TEST_F(Notice, TheStandInKeepsItsTokenAndItsMessagesComingAcrossAServerRestart) {
    Until([] { return PreferenceStore::HasKey("fcm_token"); });
    const std::string token = PreferenceStore::GetString("fcm_token");
    // Spoils the stored token, so that the wait below can end only when the restarted server's
    // token has been stored anew.
    PreferenceStore::SetString("fcm_token", "stale");
    server.Kill();
    server.Start();
    Until([&] { return PreferenceStore::GetString("fcm_token") == token; });

    const json data = {{"any", "{}"}};
    // The first three lack a usable notification or data and the last is whole. Its banner shows
    // that the broken ones before it did not stop the messages.
    for (const json& message :
         {json(7), json{{"data", data}}, json{{"notification", json::object()}, {"data", 1}},
          json{{"notification", {{"body", "Mira is here"}}}, {"data", data}}}) {
        server.Post("/test/push", {{"message", message}});
    }
    Until([this] { return Shown(kNoticeText); });
    EXPECT_EQ(Text(kNoticeText), "Mira is here");
}

TEST_F(Notice, ABuddyHearsOfTheArrivalAndTheInvitationAndJoins) {
    const json buddy = server.Post("/test/add-buddy", {{"sName", "Mira"}});
    const std::string me = CurrentUser()._id;
    AwaitPushSocket();
    Until([] { return PreferenceStore::HasKey("fcm_token"); });
    APIManager::instance->UpdatePushToken(PreferenceStore::GetString("fcm_token"));
    Settle();

    // With this token the test acts as Mira against the server, while the game stays signed in as
    // its own player.
    const std::string token = server.Post("/test/token", {{"id", buddy["_id"]}});
    const auto post = [&](const std::string& path, const HttpFields& form) {
        std::optional<json> reply;
        // The callback writes into a local variable, so the function has to wait for the reply
        // before it returns.
        HttpClient::instance->Send({"POST", server.Url() + "/api/" + path, {{"Authorization", token}}, form},
                                   [&](const HttpResult& result) { reply = json::parse(result.body); });
        Until([&] { return reply.has_value(); });
        return *reply;
    };
    // Mira's connection is the arrival that the server announces to her buddy.
    const SocketIoClient mira(server.Url(), {.auth = [&] { return Json::Object({{"token", token}}); }});
    Until([this] { return Shown(kNoticeText); });
    // The two escapes are Unicode's first strong isolate and its closing mark. They keep a name in
    // a right-to-left script from reordering the words around it.
    EXPECT_EQ(Text(kNoticeText), "\u2068Mira\u2069 is online!");

    const std::string code = post("game/createRoom", {{"nMaxPlayer", "4"},
                                                      {"nFee", "100"},
                                                      {"eVariation", "classic"},
                                                      {"eType", "private"}})["response"]["sRoomId"];
    const auto invite = [&](const std::string& id, const std::string& room) {
        return post("menu/invite/", {{"iUserId", id}, {"sRoomCode", room}, {"nFee", "1"}})["status"];
    };
    // An unknown player and a room that does not exist are both refused.
    EXPECT_EQ(invite("stranger", code), 404);
    EXPECT_EQ(invite(me, "000000"), 404);
    EXPECT_EQ(invite(me, code), 200);
    Until([this] { return Shown(kChallengeText); });
    // The invitation claimed a fee of 1, but the banner shows 100, the fee with which the room was
    // created.
    EXPECT_EQ(Text("TMP_GameChallangeNotification_RoomAmount_Text"), "100");
    game->Advance(kSlide);
    Tap(kAccept);
    Until([this] { return Shown("MatchMaking_Panel"); });
    EXPECT_EQ(PreferenceStore::GetString("s_roomid"), code);

    // Already in a waiting room, the player is asked before he changes rooms. Going back drops
    // ann's challenge, and saying yes to bob's sends the join.
    Challenge("ann");
    Tap(kAccept);
    Back();
    EXPECT_THAT(Stack(), ElementsAre("MatchMaking_Panel"));
    Challenge("bob");
    Tap(kAccept);
    Tap(kYes);
    // ann's code is absent, because her question was never answered with yes.
    EXPECT_THAT(JoinedCodes(), ElementsAre(code, "code-bob"));
    EXPECT_FALSE(Shown("MatchMaking_Panel"));
}

TEST_F(Notice, MalformedMessagesShowNothing) {
    const std::string good = ChallengeData("ann");
    Sounds();
    // In turn: no body, no data, an array where an object belongs, a broken entry ahead of a good
    // one, and a name that is not valid UTF-8.
    for (const PushMessage& message : std::vector<PushMessage>{{std::nullopt, {good}},
                                                               {"", {}},
                                                               {"", {"[]"}},
                                                               {"", {"{", good}},
                                                               {"", {"{\"sName\":\"\xff\"}"}}}) {
        Receive(message);
    }
    EXPECT_THAT(Sounds(), IsEmpty());
    // Empty, trailing letters, a fraction, and one more than a signed 32-bit number can hold.
    for (const char* fee : {"", "5x", "1.5", "2147483648"}) Challenge("ann", {{"nFee", fee}});
    // A challenge with an unreadable fee still plays the notification sound, but no banner comes
    // up.
    EXPECT_THAT(Sounds(), Contains("sounds/notification.wav"));
    EXPECT_FALSE(Shown("Online_Banner") || Shown("Challenge_Banner"));

    // Of several good entries in one message, the last is the one shown.
    Receive({"", {good, ChallengeData("bob")}});
    EXPECT_THAT(Text(kChallengeText), EndsWith("bob challenges you to a match!"));
}

TEST_F(Notice, NamesAreShownLiterallyAndCutToSize) {
    // The name holds markup, a line break and about a million letters. The break must turn into a
    // space, the tags must appear as typed, and the rest must be cut.
    Challenge("a/b", {{"sName", "<img src='x'>\n<b>" + std::string(1 << 20, 'W')}});
    EXPECT_THAT(Text(kChallengeText), HasSubstr("<img src='x'> <b>WWWWWWWWWWWWW… challenges"));
    // The shown text contains the tag, so the markup behind it must hold it in escaped form.
    EXPECT_THAT(game->Find(kChallengeText).GetText("markup"), Not(HasSubstr("<img")));
    Tap("Challenge_Banner/BG/Reject_Button");
    // Rejecting on the banner also removes the entry that was stored when the banner came up.
    EXPECT_EQ(Count(), "");
}

TEST_F(Notice, EachKindOfBannerTakesTurnsByItselfAndAFloodEnds) {
    for (int index = 0; index < 5000; ++index) Online(std::to_string(index));
    Receive({"", {ChallengeData("ann")}});
    Challenge("bob");
    EXPECT_EQ(Count(), "1") << "stored when shown";
    // The two banners stand further apart than the notice is high, so they can be on show together
    // without overlapping.
    EXPECT_GT(game->Find("Online_Banner/BG").WorldPosition().y -
                  game->Find("Challenge_Banner/BG").WorldPosition().y,
              game->Find("Online_Banner/BG").Size().y);
    // The clock now reads 0.35 + 2.15 = 2.5 seconds, still within the first turn. Another 0.2
    // makes 2.7, one kBannerLife, and both kinds have moved on to their second banner.
    game->Advance(2.15);
    EXPECT_EQ(Text(kNoticeText), "0 is here");
    game->Advance(0.2);
    EXPECT_EQ(Text(kNoticeText), "1 is here");
    EXPECT_EQ(Count(), "2");
    // Room for kCapacity more turns is enough, though 5000 notices came in: those past the limit
    // never get a banner.
    game->Advance(kBannerLife * BannerQueue::kCapacity);
    EXPECT_FALSE(Shown("Online_Banner") || Shown("Challenge_Banner"));
}

TEST_F(Notice, AChallengeThatGetsNoBannerIsStoredAllTheSame) {
    // Five more than the queue takes, and the one on show counts towards its limit.
    constexpr std::size_t kChallenges = BannerQueue::kCapacity + 5;
    for (std::size_t index = 0; index < kChallenges; ++index)
        Receive({"", {ChallengeData(std::to_string(index))}});
    game->Advance(kSlide);
    EXPECT_EQ(Count(), "6") << "the one on show and the five past the limit";
    game->Advance(kBannerLife * kChallenges);
    EXPECT_FALSE(Shown("Challenge_Banner"));
    // Those that waited in the queue are stored as their turns come, so in the end none is
    // missing.
    EXPECT_EQ(Count(), std::to_string(kChallenges));
    Tap(kMenuButton);
    for (std::size_t index = 0; index < kChallenges; ++index)
        EXPECT_THAT(game->FindAll("Content/" + std::to_string(index)), SizeIs(1)) << index;
}

TEST_F(Notice, ABannerIsAnsweredOnceHoweverOftenItIsPressed) {
    // Exactly the fee, so that accepting goes on to the join.
    CurrentUser().nToken = 500;
    Store({"ann"});
    Challenge("ann");
    Challenge("bob");
    const Node accept = game->Find(kAccept);
    // Both presses come without the clock moving, so the second meets a banner that has already
    // been answered.
    accept.Call("clicked");
    accept.Call("clicked");
    game->Advance(kSlide);
    EXPECT_THAT(Text(kChallengeText), HasSubstr("bob"));
    // ann was stored twice and one of hers went with the accept; the other remains beside bob's,
    // whose banner is now up.
    EXPECT_EQ(Count(), "2");
    EXPECT_THAT(JoinedCodes(), ElementsAre("code-ann"));
}

TEST_F(Notice, ThePanelKeepsChallengesUntilTheyAreAnsweredOrCleared) {
    Store({"ann", "bob", "ann", "cy"});
    Tap(kMenuButton);
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    Tap(kMenuButton);
    Tap("cy/Reject_Button");
    // One short of the fee of 500.
    CurrentUser().nToken = 499;
    EXPECT_THAT(game->FindAll("Content/ann"), SizeIs(2));
    Tap("bob/Accept_Button");
    EXPECT_TRUE(Shown("PNL_CoustomToast"));
    // Four were stored and cy's was rejected. bob's is gone as well, although the missing tokens
    // kept it from becoming a join, so ann's two are left.
    EXPECT_EQ(Count(), "2");
    EXPECT_THAT(JoinedCodes(), IsEmpty());

    UiManager::instance->AllPanelFalse();
    Tap(kMenuButton);
    Tap("Clear_Button");
    // Clearing removes what is left and closes the panel along with it.
    EXPECT_EQ(Count(), "");
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Notice, AcceptingDuringAnOnlineMatchJoinsOnlyOnceTheLeaveIsAcknowledged) {
    EnterMatch();
    Challenge("ann");
    Tap(kAccept);
    // The challenge leaves the panel on the accept, before the question is answered.
    EXPECT_EQ(Count(), "");
    server.Freeze();
    Tap(kYes);
    EXPECT_TRUE(Shown("GamePlay_Screen"));
    // The server cannot acknowledge the leave while it is frozen, and until it does the match
    // stays on screen and no join request may be under way.
    EXPECT_EQ(HttpClient::instance->PendingCount(), 0);
    server.Thaw();
    EXPECT_THAT(JoinedCodes(), ElementsAre("code-ann"));
    EXPECT_TRUE(Shown("MainMenu_Screen"));
}

TEST_F(Notice, AcceptingFromThePanelLeavesAMatchUnaskedAndClosesThePanel) {
    StartOfflineMatch();
    Store({"ann"});
    Tap(kMatchButton);
    // There is no question to answer here: the accept itself ends the offline match and sends the
    // join.
    Tap("ann/Accept_Button");
    EXPECT_THAT(JoinedCodes(), ElementsAre("code-ann"));
    EXPECT_TRUE(Shown("MainMenu_Screen"));
    EXPECT_FALSE(Shown("Challenges_Panel"));
    // Accepted out of a match, the challenge is still counted afterwards.
    EXPECT_EQ(Count(), "1");
}

TEST_F(Notice, ChallengingAFriendMarksHimForTheNextPrivateRoom) {
    const auto challenge = [this](const std::string& id) {
        Online(id);
        game->Advance(kSlide);
        Tap("Challange_Button");
    };
    // A panel that is already open must give way, leaving the private room's panel alone on the
    // stack.
    Tap("Settings_Button");
    challenge("ann");
    Settle();
    EXPECT_THAT(Stack(), ElementsAre("PrivateRoom_Panel"));
    EXPECT_EQ(UserManager::instance->inviteFriendsiUserIdStore, "ann");

    EnterMatch();
    challenge("bob");
    Tap(kYes);
    Settle();
    EXPECT_TRUE(Shown("MainMenu_Screen"));
    // Coming out of a match the private room's panel does not open, but the friend is remembered
    // all the same.
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(UserManager::instance->inviteFriendsiUserIdStore, "bob");
}

TEST_F(Notice, LeavingAnOnlineMatchToChallengeAFriendSitsThroughTheAdButAcceptingAChallengeDoesNot) {
    server.Post("/test/ads", {{"interstitial", true}});
    AdManager::instance->InitilizeAdsSdk();
    // Waits until an ad is ready, as otherwise the leave would have none to show.
    Until([] { return AdmobManager::instance->CanShowInterstitial(); });
    const auto roomLists = [this] { return server.Requests("GET", "/api/game/showRooms/private").size(); };
    // The list may have been asked for before, so the check below counts from here.
    const auto listed = roomLists();

    EnterMatch();
    Online("bob");
    game->Advance(kSlide);
    Tap(kChallenge);
    Tap(kYes);
    // Once the progress panel is gone the match is still on screen, now with the ad break
    // announced over it.
    Until([this] { return !Shown("Progressbar_Panel"); });
    EXPECT_TRUE(Shown("PNL_AdBreak"));
    EXPECT_TRUE(Shown("GamePlay_Screen"));
    game->Advance(1.5);
    Settle();
    EXPECT_EQ(roomLists(), listed + 1) << "the rooms load behind the ad";
    Tap("TestAd_Screen/Close_Button");
    // The menu appears once the ad has been closed, although its rooms were already loaded.
    EXPECT_TRUE(Shown("MainMenu_Screen"));
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(UserManager::instance->inviteFriendsiUserIdStore, "bob");

    // With a second ad ready, the missing ad break below is due to the way the match is left and
    // not to a lack of ads.
    Until([] { return AdmobManager::instance->CanShowInterstitial(); });
    EnterMatch();
    Challenge("ann");
    Tap(kAccept);
    Tap(kYes);
    EXPECT_THAT(JoinedCodes(), ElementsAre("code-ann"));
    EXPECT_FALSE(Shown("PNL_AdBreak"));
    EXPECT_TRUE(Shown("MainMenu_Screen"));
}

TEST_F(Notice, TheLogoutTakesAwayBannersQueuesAndEntries) {
    Store({"ann"});
    // When the logout comes there is one challenge stored, one banner of each kind on show and one
    // more of each waiting.
    Challenge("bob");
    Challenge("cy");
    Online("dee");
    Online("eve");
    APIManager::instance->AuthenticationFaildAndUserLogout();
    EXPECT_FALSE(Shown("Online_Banner") || Shown("Challenge_Banner"));
    // Long enough for a waiting banner to have had its turn, had the queues survived.
    game->Advance(kBannerLife);
    EXPECT_EQ(Count(), "");

    Store({"fay"});
    Tap(kMenuButton);
    // A single row, fay's: the old entries must not return when the panel is filled again.
    EXPECT_THAT(game->FindAll("Reject_Button"), SizeIs(1));
}

// Where the player is when the button is pressed, which also settles whether he can pay the fee.
enum class Where { menu, friendsPanel, offlineMatch, onlineMatch };
// What comes first: a friend's online notice, a challenge's banner, or a challenge stored in the panel.
enum class Arrival { none, friendOnline, challenge, storedChallenge };

// One row of the table below: the place, what arrives there, an optional tap to bring the button
// up, the press itself and the number of clicks it must play.
struct ButtonSound {
    const char* name;
    Where where;
    Arrival arrival;
    // Tapped to bring the button up; empty for nothing.
    std::string_view before;
    // `kBackKey` for the device's back key.
    std::string_view press;
    int clicks;
};

// GoogleTest finds this by the argument's type and uses it to name the test cases, so each name
// must be unique and made of letters, digits or underscores.
void PrintTo(const ButtonSound& button, std::ostream* out) {
    *out << button.name;
}

constexpr std::string_view kBackKey = "back key";
constexpr std::string_view kRemove = "Remove_Button";
constexpr std::string_view kStoredAccept = "ann/Accept_Button";
constexpr std::string_view kStoredReject = "ann/Reject_Button";

// A button plays the click only where one of its steps does. In the menu the player is short of the fee, so
// that an accept opens the store, which clicks; in a match he has it.
constexpr ButtonSound kButtonSounds[] = {
    {"BuddyRowRemove", Where::friendsPanel, Arrival::none, "", kRemove, 1},
    {"RemoveBuddyYes", Where::friendsPanel, Arrival::none, kRemove, kYes, 0},
    {"RemoveBuddyNo", Where::friendsPanel, Arrival::none, kRemove, kNo, 0},
    {"RemoveBuddyBackKey", Where::friendsPanel, Arrival::none, kRemove, kBackKey, 0},
    {"FriendChallengeInMenu", Where::menu, Arrival::friendOnline, "", kChallenge, 0},
    {"FriendChallengeInMatch", Where::onlineMatch, Arrival::friendOnline, "", kChallenge, 0},
    // The offline leave's click. Online the leave clicks once the server has answered.
    {"FriendChallengeYesOffline", Where::offlineMatch, Arrival::friendOnline, kChallenge, kYes, 1},
    {"FriendChallengeYesOnline", Where::onlineMatch, Arrival::friendOnline, kChallenge, kYes, 0},
    {"FriendChallengeNo", Where::onlineMatch, Arrival::friendOnline, kChallenge, kNo, 1},
    {"ChallengeAcceptInMenu", Where::menu, Arrival::challenge, "", kAccept, 1},
    {"ChallengeAcceptInMatch", Where::onlineMatch, Arrival::challenge, "", kAccept, 1},
    {"ChallengeYesOnline", Where::onlineMatch, Arrival::challenge, kAccept, kYes, 1},
    {"ChallengeBackKey", Where::onlineMatch, Arrival::challenge, kAccept, kBackKey, 1},
    {"ChallengeReject", Where::menu, Arrival::challenge, "", kReject, 0},
    {"StoredAcceptInMenu", Where::menu, Arrival::storedChallenge, kMenuButton, kStoredAccept, 1},
    // The leave's click, and that of closing the question, which is not open.
    {"StoredAcceptInMatch", Where::offlineMatch, Arrival::storedChallenge, kMatchButton, kStoredAccept, 2},
    {"StoredReject", Where::menu, Arrival::storedChallenge, kMenuButton, kStoredReject, 0},
};

// Notice already brings the fixture base, so just the parameter interface is added to it.
class ButtonSoundTest : public Notice, public testing::WithParamInterface<ButtonSound> {
protected:
    void Go(Where where) const {
        switch (where) {
            case Where::menu:
                CurrentUser().nToken = 0;
                break;
            case Where::friendsPanel:
                // The panel needs a friend in it, as his row holds the remove button.
                server.Post("/test/add-buddy", {{"sName", "Ana"}});
                Tap("Friends_Button");
                Settle();
                game->Advance(1);
                break;
            case Where::offlineMatch:
                CurrentUser().nToken = 500;
                StartOfflineMatch();
                break;
            case Where::onlineMatch:
                CurrentUser().nToken = 500;
                EnterMatch();
                break;
        }
    }

    void Await(Arrival arrival) const {
        switch (arrival) {
            case Arrival::none:
                break;
            case Arrival::friendOnline:
                Online("ann");
                game->Advance(kSlide);
                break;
            case Arrival::challenge:
                Challenge("ann");
                break;
            case Arrival::storedChallenge:
                // Waits for the banner to run out, so the button pressed later is the panel's and
                // not the banner's.
                Store({"ann"});
                break;
        }
    }
};

// Only what the press itself plays: the server is held still, so that none of its answers comes in.
TEST_P(ButtonSoundTest, ClicksOnlyWhereItsStepsDo) {
    const ButtonSound& button = GetParam();
    Go(button.where);
    Await(button.arrival);
    if (!button.before.empty()) Tap(button.before);
    server.Freeze();
    // Drops what the preparation and the tap in before have played, leaving the press alone to be
    // counted.
    Sounds();
    button.press == kBackKey ? Back() : Tap(button.press);
    // The list holds the click as many times as the row says. With 0 it is empty, and then no
    // sound at all may play.
    EXPECT_THAT(Sounds(), ElementsAreArray(std::vector<std::string>(button.clicks, "sounds/click.wav")));
    server.Thaw();
}

// The cases are named after their rows, for example
// FriendsAndChallenges/ButtonSoundTest.ClicksOnlyWhereItsStepsDo/ChallengeReject.
INSTANTIATE_TEST_SUITE_P(FriendsAndChallenges, ButtonSoundTest, testing::ValuesIn(kButtonSounds),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tavolux

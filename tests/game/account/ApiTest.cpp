/*
 * Tests the account requests against a local server that can script a reply, hold it back, cut it
 * short, revoke tokens or refuse sockets. A test prepares the server first, then sends a request
 * through the client or the buttons, lets the game settle and compares what is left. That state is
 * shared by all requests: the stored token, the current user, the open panels and the socket. The
 * central rule is that a failed or unusable reply leaves a standing login alone, while a rejected
 * token clears it.
 */
#include <chrono>
#include <thread>
#include <vector>

#include "engine/Clock.h"
#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/HttpClient.h"
#include "support/ServerTest.h"
#include "support/WebServer.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Key;

class Api : public ServerTest {
protected:
    static constexpr auto kRefresh = "/api/auth/token/refresh";
    static constexpr auto kProfile = "/api/profile/";

    static APIManager& Client() { return *APIManager::instance; }
    static std::string Token() { return PreferenceStore::GetString("auth_token"); }
    static bool Beckons(std::string_view button) {
        return UiManager::instance->mainMenuScreen.Child(button).GetFlag("beckoning");
    }

    // The message that shows, which is then closed; empty when there is none.
    std::string TakeMessage() const {
        // Closing the message matters in loops, where the next case would otherwise read the text
        // of the one before.
        if (!Shown("Message_Panel")) return {};
        game->Advance(0.2);
        std::string text = Text("TMP_Message_Text");
        Tap("Message_Panel/BG/Close_Button");
        return text;
    }
    // A rejected refresh leaves the menu beneath the login panel; other rejections leave nothing there.
    void ExpectSignedOut(bool menuBeneath = false) const {
        EXPECT_TRUE(Shown("Login_Panel"));
        EXPECT_EQ(Shown("MainMenu_Screen"), menuBeneath);
        EXPECT_THAT(Stack(), IsEmpty());
        // The three values are joined so that one comparison covers them; the result is empty only
        // if each of them is.
        EXPECT_EQ(Token() + CurrentUser()._id + PreferenceStore::GetString("i_roomid"), "");
        EXPECT_EQ(PreferenceStore::GetString("pref_login_logout"), "LOGOUT");
        EXPECT_FALSE(MultiPlayerManager::instance->IsSocketConnected());
        EXPECT_FALSE(Beckons("DailyBonus_Button") || Beckons("WatchAds_Button"));
    }
    // The server receives the request but its reply is held beyond the 400 ms timeout, so the game
    // can't learn the outcome from it. The login panel has to appear while the reply is still
    // held. Only then is the reply released, to show that it changes nothing when it comes late.
    void ExpectSignedOutAfterLostReply(std::string_view method, std::string_view path,
                                       const std::function<void()>& request) {
        using namespace std::chrono_literals;
        SignIn();
        HttpClient::instance->requestTimeout = 400ms;
        server.Hold(method, path);
        request();
        Until([this] { return Shown("Login_Panel"); });
        server.Release();
        Settle();
        ExpectSignedOut(true);
        // Signing out has to close the socket on the server's side as well.
        EXPECT_TRUE(server.Post("/test/sockets").empty());
    }
    // How many connections the server has refused so far; from now on it refuses them with `message`, or
    // takes them again when it is empty.
    int RefuseSockets(std::string_view message) const {
        return server.Post("/test/refuse-sockets", {{"message", message}}).get<int>();
    }
    // Runs the game with its clock at most `kClockSpeed` times as fast as real time, in which the socket
    // retries, until `span` of the clock has passed since the first refresh from now on. Answers when each
    // refresh arrived, on the game's clock, from the first.
    std::vector<double> RefreshesOver(double span) const {
        using namespace std::chrono;
        constexpr double kClockSpeed = 4;
        constexpr int kStepsPerLook = 10;
        constexpr seconds kPatience(180);
        const Clock& clock = *Clock::instance;
        const auto realStart = steady_clock::now();
        const double gameStart = clock.Now();
        // Refreshes from before the call, such as the one at sign-in, are subtracted from each
        // later count.
        const std::size_t before = server.Requests("GET", kRefresh).size();
        std::vector<double> arrivals;
        // The span begins with the first refresh, so the loop runs on for as long as none has
        // arrived. Only the limit on real time ends a wait for one that never comes.
        for (int step = 0; arrivals.empty() || clock.Now() - arrivals.front() < span; ++step) {
            const duration<double> real = steady_clock::now() - realStart;
            if (real > kPatience) throw std::runtime_error("The refreshes never spanned their time");
            // After 2 real seconds the game's clock may have gained up to 8. Once it is that far
            // ahead, the other branch sleeps and advances by 0, which lets the game handle network
            // replies without moving its clock.
            if (clock.Now() - gameStart < kClockSpeed * real.count()) {
                game->Advance(kFrameTime);
            } else {
                std::this_thread::sleep_for(1ms);
                game->Advance(0);
            }
            // The server is asked on one step in ten. Resizing keeps the times already noted and
            // gives each new entry the present time, so an arrival can be noted a few frames late,
            // and two found in the same look share one time.
            if (step % kStepsPerLook == 0)
                arrivals.resize(server.Requests("GET", kRefresh).size() - before, clock.Now());
        }
        // A copy is needed, because the loop sets the first entry to 0 and the later ones must
        // still subtract its old value.
        const double first = arrivals.front();
        for (double& arrival : arrivals) arrival -= first;
        return arrivals;
    }
};

TEST_F(Api, AGuestSignsInAndIsStillSignedInAfterARestart) {
    // Set before the sign-in, so that the very first request already has to carry the language.
    Preset("Language", "Spanish");
    SignIn();
    const ArrivedRequest login = server.Requests("POST", "/api/auth/guest-login").at(0);
    // Exactly these two fields and no others may be sent.
    EXPECT_THAT(login.form, ElementsAre(Key("sDeviceToken"), Key("sPushToken")));
    EXPECT_EQ(login.Header("authorization"), "");
    // The joined text stands for language "Spanish", version "v2" and platform "A".
    EXPECT_EQ(login.Header("language") + login.Header("version") + login.Header("platform"), "Spanishv2A");
    EXPECT_EQ(server.Requests("GET", kRefresh).at(0).Field("nAppVersion"), "1.0");
    EXPECT_EQ(server.Requests("PUT", "/api/preferences/").at(0).Field("sLanguage"), "Spanish");
    EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), "5k");

    const std::string user = CurrentUser()._id;
    const std::string token = Token();
    Restart();
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    // Index 1 is the refresh after the restart. It carries the token stored before, and its reply
    // replaces that token, hence the inequality below.
    EXPECT_EQ(server.Requests("GET", kRefresh).at(1).Header("authorization"), token);
    EXPECT_EQ(CurrentUser()._id, user);
    EXPECT_NE(Token(), token);
    EXPECT_FALSE(Shown("Login_Panel"));
}

TEST_F(Api, AFailedOrUnusableReplyChangesNothingAndEndsTheOverlay) {
    SignIn();
    const std::string unreadable = Localized("STR_MSG_Bad_Reply");
    const std::string user = R"({"status": 200, "data": {"_id": "somebody else"}})";
    // Both headers that a good refresh carries. Rows that use them can fail only by their status
    // or body.
    const ScriptOptions headers{.headers = {{"Authorization", "other"}, {"SocketUrl", server.Url()}}};
    // An empty `message` means that no panel may show. The second row proves that a status of 409
    // in the body counts even under HTTP 200. The rows with `user` name somebody else, and a
    // refresh must not change whose login it is, even with both headers present. A reply cut short
    // is dropped silently.
    const struct {
        int status;
        std::string body;
        ScriptOptions options;
        std::string message;
    } cases[] = {
        {500, R"({"status": 500, "message": "Broken"})", {}, "Broken"},
        {200, R"({"status": 409, "message": "Refused", "data": {"_id": "x"}})", headers, "Refused"},
        {401, R"({"status": 200})", {}, ""},
        {502, "<html>Bad gateway</html>", {}, unreadable},
        {200, R"({"status": 200, "data": {"_id")", headers, unreadable},
        {200, R"({"status": 200, "message": "Welcome", "data": []})", headers, unreadable},
        {200, user, {}, unreadable},
        {200, user, {.headers = {{"Authorization", "other"}}}, unreadable},
        {200, user, headers, unreadable},
        {200, user, {.delivery = Delivery::cut}, ""},
    };
    // Taken once for all rows, so a change that slipped in at one row would fail the following
    // ones too.
    const std::string before = CurrentUser()._id + Token();
    for (const auto& reply : cases) {
        SCOPED_TRACE(reply.body);
        server.Script("GET", kRefresh, reply.status, reply.body, reply.options);
        Client().RefreshTokenApi();
        Settle();
        EXPECT_EQ(TakeMessage(), reply.message);
        EXPECT_EQ(CurrentUser()._id + Token(), before);
        EXPECT_TRUE(Shown("MainMenu_Screen"));
    }

    // A profile reply is held to the same rule: it may not put another user in place of the
    // current one.
    server.Script("GET", kProfile, 200, user);
    Client().GetProfileApi();
    Settle();
    EXPECT_EQ(TakeMessage(), unreadable);
    EXPECT_EQ(CurrentUser()._id + Token(), before);
}

TEST_F(Api, ASlowReplyAndAConnectionNeverMadeAreEachReported) {
    using namespace std::chrono_literals;
    SignIn();
    HttpClient& http = *HttpClient::instance;
    http.connectTimeout = 100ms;
    http.requestTimeout = 400ms;
    const std::string slowReply = Localized("STR_MSG_Reply_Time_Out");
    // If both texts were equal, the checks below could not tell a slow reply from a failed
    // connection.
    ASSERT_NE(slowReply, Localized("STR_MSG_Connetion_Time_Out"));

    server.Hold("GET", kProfile);
    Client().GetProfileApi();
    Until([this] { return Shown("Message_Panel"); });
    EXPECT_EQ(TakeMessage(), slowReply);
    // Released only after the timeout was reported, so the late reply meets a request that has
    // already ended.
    server.Release();

    // Repeated with a POST, so that the time limit is shown to cover more than plain fetches.
    server.Hold("POST", "/api/inventory/equip");
    Client().InventoryProductEquipApi("Inventory Coin Use", "lagoon");
    Until([this] { return Shown("Message_Panel"); });
    EXPECT_EQ(TakeMessage(), slowReply);
    server.Release();
    Settle();

    // This plain server never answers the TLS handshake.
    const WebServer silent;
    const std::string address = ConstanKeys::API_BASE_URL;
    // Inserting at index 4 turns "http" into "https". The connection itself is accepted but the
    // handshake never completes, and the expected text shows that this counts as not connected.
    ConstanKeys::API_BASE_URL = silent.Url("/api/").insert(4, "s");
    Client().GetProfileApi();
    Until([this] { return Shown("Message_Panel"); });
    EXPECT_EQ(TakeMessage(), Localized("STR_MSG_Connetion_Time_Out"));
    // The address is shared by all requests, so it is put back for those that follow.
    ConstanKeys::API_BASE_URL = address;
}

TEST_F(Api, ARejectedTokenSignsOutAndLateRepliesAreDropped) {
    SignIn();
    // Opens something above the menu, which the sign-out then has to clear away along with the
    // menu.
    Tap("Computer_Button");
    // A stored room has to vanish with the login; `ExpectSignedOut` checks for it.
    PreferenceStore::SetString("i_roomid", "room");
    server.Hold("GET", kProfile);
    Client().GetProfileApi();
    // The profile request must have reached the server before the tokens are revoked. Otherwise it
    // could be rejected itself, and no late reply would be left to drop.
    Until([&] { return !server.Requests("GET", kProfile).empty(); });

    server.RevokeTokens();
    Client().GetSettingsApi();
    Until([&] { return Shown("Login_Panel"); });
    server.Release();
    Settle();
    ExpectSignedOut();

    // Signing in again shows that the dropped reply and the sign-out left nothing behind that
    // blocks a new login.
    Tap("Login_Panel/Guest_Button");
    Tap("ConformGuestLogin_Panel/BG/Guest_Button");
    Settle();
    EXPECT_TRUE(Shown("MainMenu_Screen"));
}

TEST_F(Api, ALogoutEndsTheLoginOnBothSides) {
    SignIn();
    EXPECT_TRUE(Beckons("DailyBonus_Button") && Beckons("WatchAds_Button"));
    const std::string token = Token();
    LoginManager::instance->Logout();
    Settle();
    EXPECT_EQ(server.Requests("PUT", "/api/auth/logout").at(0).Header("authorization"), token);
    ExpectSignedOut();

    // Brings the old token back as if it had been kept. The server must reject it, which proves
    // that the logout took effect there and not just in the game.
    PreferenceStore::SetString("auth_token", token);
    Client().RefreshTokenApi();
    Settle();
    ExpectSignedOut(true);
}

// The server may carry out a logout or deletion whose reply never comes back; the socket, refused from then
// on, has the game ask, and the rejected refresh ends the login.
TEST_F(Api, ALogoutDoneOnTheServerWithItsReplyLostStillSignsOut) {
    ExpectSignedOutAfterLostReply("PUT", "/api/auth/logout", [] { Client().LogoutApi(); });
}

TEST_F(Api, AnAccountDeletionDoneOnTheServerWithItsReplyLostStillSignsOut) {
    ExpectSignedOutAfterLostReply("DELETE", "/api/auth/", [] { Client().DeleteAccount(); });
}

// A server refuses the socket for a passing fault of its own as well, so the refresh decides, once for each
// run of refusals: each refresh turns the token over, and the server keeps only the latest few.
TEST_F(Api, ARefusedSocketEndsTheLoginOnlyWhenTheRefreshIsRejectedAndElseTriesAgain) {
    using namespace std::chrono;
    // Allows for the refreshes being seen a few frames after they arrive.
    constexpr double kSpacingSlack = 0.5;
    // It doubles after each refresh without a verdict.
    constexpr double kFirstRecheckDelay = 5;
    // Enough refusals to show that the socket keeps trying while the refreshes stay few.
    constexpr int kFewestRefusals = 6;
    SignIn();
    const std::string user = CurrentUser()._id;
    // A status of 0 scripts nothing, so the server itself answers and the refresh succeeds. One
    // success settles the whole run of refusals, hence exactly one refresh in 80 s. The other rows
    // give no verdict: an error of the server's and a reply cut short.
    const struct {
        int status;
        std::string body;
        Delivery delivery;
        // Of the game's clock, from the first refresh.
        double span;
        std::size_t fewestRefreshes;
        std::size_t mostRefreshes;
    } answers[] = {
        {0, "", Delivery::whole, 80, 1, 1},
        // Asked at 0, 5, 15 and 35 s at the soonest, and again at a refusal after each.
        {500, R"({"status": 500, "message": "Broken"})", Delivery::whole, 50, 3, 4},
        {200, R"({"status": 200, "data": {}})", Delivery::cut, 50, 3, 4},
    };
    for (const auto& answer : answers) {
        SCOPED_TRACE(std::to_string(answer.status) + ' ' + answer.body);
        const std::string token = Token();
        // Two more replies than the most refreshes allowed, here 6 for 4. A game that asks too
        // often then still gets the same answer, and the count shows the excess.
        for (std::size_t each = 0; answer.status != 0 && each < answer.mostRefreshes + 2; ++each) {
            server.Script("GET", kRefresh, answer.status, answer.body, {.delivery = answer.delivery});
        }
        const int refusedBefore = RefuseSockets("server busy");
        server.Post("/test/drop-sockets");
        // Real time, because the socket's delay between attempts doesn't follow the game's clock.
        const auto start = steady_clock::now();
        const std::vector<double> refreshes = RefreshesOver(answer.span);
        // The message is unchanged, so this call serves only to read the count.
        const int refused = RefuseSockets("server busy") - refusedBefore;
        EXPECT_GE(refused, kFewestRefusals);
        // One attempt may come at once and one more after each full delay: ten delays allow
        // eleven.
        EXPECT_LE(refused, (steady_clock::now() - start) / MultiPlayerManager::RECONNECT_DELAY + 1)
            << "the socket keeps its delay between attempts";
        EXPECT_GE(refreshes.size(), answer.fewestRefreshes);
        EXPECT_LE(refreshes.size(), answer.mostRefreshes) << testing::PrintToString(refreshes);
        // The least gaps are 5, 10 and 20 s, less the slack: 4.5, 9.5 and 19.5. They apply between
        // neighbouring refreshes, so a single refresh has nothing to compare.
        double delay = kFirstRecheckDelay;
        for (std::size_t each = 1; each < refreshes.size(); ++each, delay *= 2) {
            const double gap = refreshes[each] - refreshes[each - 1];
            if (gap >= delay - kSpacingSlack) continue;
            ADD_FAILURE() << "refresh " << each << " came " << gap << " s after the one before, not "
                          << delay;
            break;
        }
        EXPECT_EQ(Token() != token, answer.status == 0) << "only a refresh that succeeds renews the token";
        EXPECT_FALSE(Shown("Login_Panel") || Shown("Message_Panel"));
        EXPECT_EQ(CurrentUser()._id, user);

        RefuseSockets("");
        // Scripted replies that were not used up would otherwise answer refreshes of the next row.
        server.Post("/test/forget-scripts");
        // The run of refusals ends with a connection. The next row therefore expects its delays to
        // begin at 5 s again.
        Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
        Settle();
        EXPECT_FALSE(Shown("Login_Panel"));
        EXPECT_EQ(PreferenceStore::GetString("pref_login_logout"), "GUEST");
        EXPECT_EQ(CurrentUser()._id, user);
    }

    // Counted anew, since a rejection must come from a single refresh with no further attempt
    // after it.
    const std::size_t refreshes = server.Requests("GET", kRefresh).size();
    server.Script("GET", kRefresh, 401, R"({"status": 401, "message": "Sign in again"})");
    RefuseSockets("server busy");
    server.Post("/test/drop-sockets");
    Until([this] { return Shown("Login_Panel"); });
    Settle();
    EXPECT_EQ(server.Requests("GET", kRefresh).size(), refreshes + 1);
    ExpectSignedOut(true);
}

TEST_F(Api, ARefreshRejectedAtLaunchShowsTheLoginPanelOverTheMenu) {
    SignIn();
    // Revoked before the restart, so the token that the game has stored is already worthless when
    // it launches.
    server.RevokeTokens();
    Restart();
    SkipSplash();
    Until([&] { return !server.Requests("GET", kRefresh).empty() && Shown("Login_Panel"); });
    Settle();
    ExpectSignedOut(true);
}

// Whatever the sign-in's reply says, the player ends signed in with his socket open, or signed out with
// nothing of the sign-in kept.
TEST_F(Api, ASignInEndsSignedInAndOnlineOrSignedOutWithNothingKept) {
    SignIn();
    const std::string user = CurrentUser()._id;
    const std::string unreadable = Localized("STR_MSG_Bad_Reply");
    const auto signInAsGuest = [this] {
        if (!LoginManager::instance->loginPanel.Child("Privacy_Toggle").IsOn()) game->Advance(1);
        Tap("Login_Panel/Guest_Button");
        Tap("ConformGuestLogin_Panel/BG/Guest_Button");
    };
    // `id` is pasted into the reply as raw JSON, so the quotes belong to the value. Numbers and an
    // overlong text are unusable as an id. For a guest that means staying signed out, but a social
    // sign-in starts from a standing login, which survives. A readable but foreign id such as "x"
    // is accepted, because the refresh that follows brings the real user. If that refresh fails,
    // the sign-in is undone.
    const struct {
        bool social;
        std::string id;
        bool refreshFails;
        bool signedIn;
        std::string message;
    } cases[] = {
        {false, "-3.25", false, false, unreadable},
        {false, "18446744073709551616", false, false, unreadable},
        {false, '"' + std::string(5000, 'W') + '"', false, false, unreadable},
        {false, "2147483647", false, false, unreadable},
        {false, R"("x")", false, true, ""},
        {false, R"("null")", false, true, ""},
        {false, '"' + user + '"', true, false, "Broken"},
        {true, "-3.25", false, true, unreadable},
        {true, R"("x")", false, true, ""},
        {true, '"' + user + '"', true, false, "Broken"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.id.substr(0, 30) + (each.social ? " social" : " guest"));
        // The server knows the token the reply carries, whoever the reply names.
        const ScriptOptions token{.headers = {{"Authorization", Token()}}};
        const std::string reply = R"({"status": 200, "data": {"_id": )" + each.id + "}}";
        // Scripted before the sign-in, because the refresh follows on its reply without another
        // call from here.
        if (each.refreshFails) server.Script("GET", kRefresh, 500, R"({"status": 500, "message": "Broken"})");
        if (each.social) {
            server.Script("POST", "/api/auth/social-login", 200, reply, token);
            Client().SocialLoginApi("google token", "GO", "Mira");
        } else {
            // Guest rows have to start from the login panel, so the standing login is ended first.
            // The token for the scripted reply was read before that.
            Client().AuthenticationFaildAndUserLogout();
            UiManager::instance->OpenMenuMenu(false);
            LoginManager::instance->LoginPanelOnAndOff(true);
            server.Script("POST", "/api/auth/guest-login", 200, reply, token);
            signInAsGuest();
        }
        Settle();
        EXPECT_EQ(TakeMessage(), each.message);
        if (!each.signedIn) {
            // The menu lies beneath only where the sign-in was accepted and its refresh then
            // failed.
            ExpectSignedOut(each.refreshFails);
            // Each row starts from a working login and compares with the user read at the top, so
            // the same guest is signed in again before going on.
            signInAsGuest();
            Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
            Settle();
            continue;
        }
        Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
        EXPECT_EQ(CurrentUser()._id, user);
        EXPECT_FALSE(Shown("Login_Panel"));
        // The id from the scripted reply must not linger: if "x" were still expected, this refresh
        // would be refused as somebody else's.
        Client().RefreshTokenApi();
        Settle();
        EXPECT_EQ(TakeMessage(), "") << "a later refresh is the same user's";
        EXPECT_EQ(CurrentUser()._id, user);
    }
}

TEST_F(Api, AFacebookAccountIsAskedToMoveAndGetsItsBuddiesEvenIfItsFriendsFail) {
    SignIn();
    const auto buddyRequests = [&] { return server.Requests("GET", "/api/menu/gamebuddy").size(); };
    const auto before = buddyRequests();
    const nlohmann::json facebookUser = {
        {"data", {{"_id", CurrentUser()._id}, {"oSocial", {{"sType", "F"}}}}}};
    // The present token and the server's address go along, since a refresh reply without these
    // headers is unusable.
    server.Script("GET", kRefresh, 200, facebookUser.dump(),
                  {.headers = {{"Authorization", Token()}, {"SocketUrl", server.Url()}}});
    // The failing friends request must not keep the buddies from being fetched; two more requests
    // for them are expected.
    server.Script("GET", "/api/menu/fb-friends", 500, "{}");
    Client().RefreshTokenApi();
    Settle();
    EXPECT_EQ(PreferenceStore::GetString("pref_login_logout"), "FB");
    EXPECT_TRUE(Shown("LoginChange_Panel"));
    EXPECT_EQ(buddyRequests(), before + 2);
}

TEST_F(Api, TheMenuBadgesTheWatchAdsButtonOnceNoVideoRemains) {
    SignIn();
    const auto badge = [this] { return Shown("WatchAds_Button/WatchAdNotification"); };
    EXPECT_FALSE(badge());
    // The badge has to appear at 0, go away at 3 and come back at 0, so it can't be set just once.
    for (const int remaining : {0, 3, 0}) {
        SCOPED_TRACE(remaining);
        const nlohmann::json refreshed = {
            {"data", {{"_id", CurrentUser()._id}, {"oAdsReward", {{"nRemainCount", remaining}}}}}};
        server.Script("GET", kRefresh, 200, refreshed.dump(),
                      {.headers = {{"Authorization", Token()}, {"SocketUrl", server.Url()}}});
        Client().RefreshTokenApi();
        Settle();
        EXPECT_EQ(UiManager::instance->isSetWatchAdNotifiacation, remaining == 0);
        EXPECT_EQ(badge(), remaining == 0);
    }
    // The last reply left the flag set, so the logout has something to clear.
    LoginManager::instance->Logout();
    Settle();
    EXPECT_FALSE(UiManager::instance->isSetWatchAdNotifiacation);
}

}  // namespace
}  // namespace tavolux

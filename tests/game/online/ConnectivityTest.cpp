/*
 * Checks how the client copes with losing and regaining the network or the server: which login
 * step it takes, when it covers the screen, and that offline play goes on regardless. The test
 * server records requests and can be stopped, told to hold a reply or scripted to fail, while
 * SetNetwork changes what the running game knows of its connection. Until waits for a given
 * outcome, and Settle lets pending work finish before something is shown to be absent.
 */
#include "game/account/ConstanKeys.h"
#include "game/account/LoginManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/ProgressbarManager.h"
#include "game/screens/UiManager.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using namespace ConstanKeys;

// The time a message is given to pop in before its button is tapped.
constexpr double kPopInTime = 0.2;
constexpr const char* kOverlay = "Progressbar_Panel";
constexpr const char* kMessage = "Message_Panel/BG/TMP_Message_Text";
constexpr const char* kRefresh = "/api/auth/token/refresh";

class ConnectivityTest : public ServerTest {
protected:
    static MultiPlayerManager& Online() { return *MultiPlayerManager::instance; }
    static std::string Token() { return PreferenceStore::GetString(PREF_AUTH_TOKEN); }

    void UntilSocket(bool open) const {
        Until([open] { return Online().IsSocketConnected() == open; });
    }
    void CloseMessage() const {
        game->Advance(kPopInTime);
        Tap("Message_Panel/BG/Close_Button");
    }
    void StartOfflineMatch() const {
        Tap("Computer_Button");
        Tap("Computer_Panel/BG/Start_Button");
        Until([this] { return Shown("GamePlay_Screen"); });
    }
};

TEST_F(ConnectivityTest, DecidesTheLoginByPreferenceScreenAndMode) {
    // The session is refreshed unless the game screen is up in a mode other than menu. Then the
    // saved login decides: a guest online asks for the profile, a guest offline for nothing, and a
    // signed-out player in an offline match is signed in as a guest.
    const struct {
        std::string_view login;
        bool onGameScreen;
        GameMode mode;
        const char* firstRequest;
    } cases[] = {
        {"LOGOUT", false, GameMode::online, kRefresh},
        {"GOOGLE", true, GameMode::menu, kRefresh},
        {"", false, GameMode::menu, kRefresh},
        {"GUEST", true, GameMode::online, "/api/profile/"},
        {"GUEST", true, GameMode::ofline, ""},
        {"LOGOUT", true, GameMode::ofline, "/api/auth/guest-login"},
    };
    SignIn();
    for (const auto& [login, onGameScreen, mode, firstRequest] : cases) {
        SCOPED_TRACE(testing::Message() << login << " in mode " << static_cast<int>(mode));
        PreferenceStore::SetString(LoginManager::PREF_LOGIN, login);
        UiManager::instance->gamePlayScreen.SetActive(onGameScreen);
        UiManager::instance->myGameMode = mode;
        // The log keeps growing, so the first new request is the one at this index, if there is
        // one.
        const std::size_t earlier = server.Requests().size();

        ShowBusy();
        MultiPlayerManager::UserLoginOrNot();
        Settle();
        const auto requests = server.Requests();
        EXPECT_EQ(requests.size() > earlier ? requests[earlier].path : "", firstRequest);
    }
}

TEST_F(ConnectivityTest, TheFirstReportOfEitherSourceStartsTheChainOnce) {
    for (const Platform platform : {Platform::android, Platform::desktop}) {
        const std::size_t earlier = server.Requests().size();
        // With this reply held back, the overlay stays up and the login panel has to wait.
        server.Hold("GET", "/vendor/config");
        Launch([&](Options& each) { each.platform = platform; });
        Until([&] { return server.Requests().size() > earlier; });
        SkipSplash();
        EXPECT_TRUE(Shown(kOverlay));
        EXPECT_FALSE(Shown("Login_Panel"));

        server.Release();
        Until([this] { return Shown("Login_Panel"); });
        // Still one request: a second report must not start the chain again.
        EXPECT_EQ(server.Requests().size(), earlier + 1);

        game->SetNetwork(false);
        EXPECT_FALSE(Shown("Login_Panel"));
        EXPECT_TRUE(Shown("MainMenu_Screen"));
        game->SetNetwork(true);
        Until([this] { return Shown("Login_Panel"); });
    }
}

TEST_F(ConnectivityTest, OfflinePlayNeedsNoServer) {
    server.Stop();
    // First an address at which no server answers, then none at all; only the first raises a
    // message at the start.
    for (const std::string& address : {server.Url(), std::string()}) {
        SCOPED_TRACE(address);
        Launch([&](Options& each) { each.server = address; });
        SkipSplash();
        Settle();
        if (!address.empty()) CloseMessage();

        // The flag decides whether a refusal is also shown to the player.
        EXPECT_FALSE(Online().CheckUseInternetConnectionAndSocketConnection(false));
        EXPECT_FALSE(Shown(kMessage));
        EXPECT_FALSE(Online().CheckUseInternetConnectionAndSocketConnection(true));
        EXPECT_EQ(Text(kMessage), Localized("STR_MSG_CheckSocket"));
        CloseMessage();

        StartOfflineMatch();
        game->Advance(10);
        EXPECT_FALSE(Shown(kOverlay));
        EXPECT_FALSE(Shown(kMessage));
    }
}

TEST_F(ConnectivityTest, AnOfflineMatchIgnoresTheNetworkButIsAskedToAcceptThePolicy) {
    Launch();
    game->SetNetwork(false);
    SkipSplash();
    StartOfflineMatch();

    // The policy has not been accepted yet, so the returning network brings the request to read
    // it, even during a match.
    game->SetNetwork(true);
    Settle();
    EXPECT_EQ(Text(kMessage), Localized("STR_MSG_Pls_Read_Privacy_Policy"));
    CloseMessage();

    game->SetNetwork(false);
    EXPECT_TRUE(Shown("GamePlay_Screen"));
    EXPECT_FALSE(Shown("MainMenu_Screen"));
    EXPECT_FALSE(Shown(kOverlay));
}

// The sign-in is undone beneath the match, which goes on; the menus behind it are a signed-out player's.
TEST_F(ConnectivityTest, AFailedRefreshAfterTheQuietGuestSignInLeavesTheMatchOnScreen) {
    Launch();
    SkipSplash();
    Until([this] { return Shown("Login_Panel"); });
    // With the policy accepted, the network's return signs the player in as a guest without
    // asking.
    Tap("Login_Panel/Privacy_Toggle");
    game->SetNetwork(false);
    StartOfflineMatch();
    Until([] { return Driver::Match().waiting == Waiting::roll; });
    const MatchState before = Driver::Match();

    // The guest sign-in succeeds and the refresh after it fails, which is what undoes the sign-in.
    server.Script("GET", kRefresh, 500, R"({"status": 500, "message": "busy"})");
    game->SetNetwork(true);
    Until([this] { return !server.Requests("GET", kRefresh).empty(); });
    Settle();
    EXPECT_EQ(server.Requests("POST", "/api/auth/guest-login").size(), 1);
    EXPECT_FALSE(Shown("Login_Panel"));
    EXPECT_TRUE(Shown("GamePlay_Screen"));
    EXPECT_FALSE(Shown("MainMenu_Screen"));
    EXPECT_EQ(Text(kMessage), "busy");
    EXPECT_EQ(PreferenceStore::GetString(LoginManager::PREF_LOGIN), "LOGOUT");
    EXPECT_FALSE(PreferenceStore::HasKey(PREF_AUTH_TOKEN));
    CloseMessage();
    EXPECT_EQ(Driver::Match().turn, before.turn);
    EXPECT_EQ(Driver::Match().tokens, before.tokens);
    // A five brings a token out of the nest, which shows that the match still takes input.
    Driver::FixDice(5, 2);
    game->Tap("Player_0/Dice");
    Until([] { return Driver::Match().tokens.at(0).front() != START_POSITION; });

    Back();
    Tap("AskForConfirmation_Panel/BG/Yes_Button");
    Until([this] { return Shown("MainMenu_Screen"); });
    EXPECT_FALSE(Shown("GamePlay_Screen"));
    // Leaving the match does not bring up the login; the network's next return does.
    EXPECT_FALSE(Shown("Login_Panel"));
    EXPECT_FALSE(Online().CheckUseInternetConnectionAndSocketConnection(false));
    game->SetNetwork(false);
    game->SetNetwork(true);
    Until([this] { return Shown("Login_Panel"); });
}

TEST_F(ConnectivityTest, TheNetworksReturnRefreshesInTheMenusAndUncoversOnlinePlay) {
    SignIn();
    game->SetNetwork(false);
    EXPECT_FALSE(Online().CheckUseInternetConnectionAndSocketConnection(false));
    EXPECT_FALSE(Shown(kOverlay));
    game->SetNetwork(true);
    UntilSocket(true);
    Settle();
    EXPECT_TRUE(Online().CheckUseInternetConnectionAndSocketConnection(true));
    // The network's return leads to a refresh but does not ask for the configuration again.
    EXPECT_EQ(server.Requests("GET", kRefresh).size(), 2);
    EXPECT_EQ(server.Requests("GET", "/vendor/config").size(), 1);

    UiManager::instance->myGameMode = GameMode::online;
    game->SetNetwork(false);
    EXPECT_TRUE(Shown(kOverlay));
    // Holding the profile's reply shows that the overlay goes once the socket is open, without
    // waiting for the profile.
    server.Hold("GET", "/api/profile/");
    game->SetNetwork(true);
    UntilSocket(true);
    EXPECT_FALSE(Shown(kOverlay));
}

TEST_F(ConnectivityTest, OneSocketComesBackAfterARestartWithTheRefreshedToken) {
    SignIn();
    const std::string first = Token();
    MultiPlayerManager::UserLoginOrNot();
    Settle();
    // If both tokens were equal, the check after the restart could not tell which one the socket
    // used.
    ASSERT_NE(Token(), first);

    server.Kill();
    UntilSocket(false);
    // A connection already exists, though it is down, so this call must neither open a second one
    // nor change where the first one dials.
    Online().CreateSocketConnection("http://127.0.0.1:1");
    server.Start();
    UntilSocket(true);
    const auto sockets = server.Post("/test/sockets");
    // The server's own list proves that one socket came back, and its token that it did not reuse
    // the one it first opened with.
    ASSERT_EQ(sockets.size(), 1);
    EXPECT_EQ(sockets[0]["auth"]["token"], Token());

    Online().CloseSocketConnection();
    EXPECT_FALSE(Online().IsSocketConnected());
    // Closing must reach the server too, and must not keep a later login from connecting.
    Until([this] { return server.Post("/test/sockets").empty(); });
    MultiPlayerManager::UserLoginOrNot();
    UntilSocket(true);
}

}  // namespace
}  // namespace tavolux

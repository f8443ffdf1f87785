/*
 * Drives the sign-in flow of a launched game against a scripted test server: the guest, Google and
 * Apple buttons, the checks that come before them, logout, and what ends up in the log. The
 * fixture gathers log lines into one string for as long as it lives, and its helpers hold the
 * recurring steps of reaching the login panel, reading and closing a message, and filling in the
 * Google sheet. The tests act through taps on node paths or direct calls to the managers. They
 * judge the result by the stored login type, the panels on show and the requests the server has
 * recorded.
 */
#include <set>

#include "engine/Log.h"
#include "game/account/APIManager.h"
#include "game/account/LoginManager.h"
#include "game/account/SighinWithAppleScript.h"
#include "game/online/MultiPlayerManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr std::string_view kSocialLogin = "/api/auth/social-login";
constexpr std::string_view kTokenPath = "/vendor/google/token";

class Login : public ServerTest {
protected:
    // The sink captures this object and appends to its log member, so it may not stay installed
    // longer than the fixture lives.
    Login() {
        SetLogSink([this](std::string_view line) { log.append(line) += '\n'; });
    }
    // Runs before the log member and the base fixture are destroyed, so lines written during the
    // rest of the teardown no longer reach a string that is gone.
    ~Login() override { SetLogSink({}); }

    void OpenLoginPanel() {
        Launch();
        SkipSplash();
        Until([this] { return Shown("Login_Panel"); });
    }

    // Gives the message 0.4 seconds to appear, then also requires that the progress overlay has
    // gone. It closes the message at the end, so a test can call this several times in a row and
    // each call sees a new message.
    void ExpectAndCloseMessage(std::string_view key) const {
        game->Advance(0.4);
        EXPECT_EQ(Text("TMP_Message_Text"), Localized(key));
        EXPECT_FALSE(Shown("Progressbar_Panel"));
        Tap("Message_Panel/BG/Close_Button");
    }

    void ContinueWithGoogleAs(std::string_view name) const {
        game->Type(name);
        Tap("GoogleSignIn_Sheet/BG/Continue_Button");
        Settle();
    }

    static std::string LoginType() { return PreferenceStore::GetString(LoginManager::PREF_LOGIN); }

    std::string log;
};

TEST_F(Login, TheFirstLaunchAsksForALanguageOverTheLoginPanel) {
    ForgetLanguage();
    OpenLoginPanel();
    // The preference already reads LOGOUT before any button has been pressed.
    EXPECT_EQ(LoginType(), "LOGOUT");
    Tap("Button_Language_Spanish");
    Tap("Language_Panel/BG/Save_Button");
    EXPECT_EQ(Text("TMP_Login_Guest_Button"), "Jugar como invitado");

    Tap("Login_Panel/Policy_Button");
    EXPECT_THAT(game->OpenedUrls(), ElementsAre(UiManager::policy_URL));
    // Going back from the login panel asks before quitting, so the game ends only after the tap on
    // Yes below.
    Back();
    Tap("AskForConfirmation_Panel/BG/Yes_Button");
    EXPECT_TRUE(game->HasQuit());
}

TEST_F(Login, ASignInNeedsTheAcceptedPolicyAndTheNetwork) {
    OpenLoginPanel();
    for (const auto* button : {"Login_Panel/Guest_Button", "Login_Panel/GoogleLogin_Button"}) {
        Tap(button);
        ExpectAndCloseMessage("STR_MSG_Pls_Read_Privacy_Policy");
    }
    // Calls the login method without its button, which shows that the policy check is not tied to
    // the tap. The same is done below for the network check.
    LoginManager::instance->GuestLogin();
    ExpectAndCloseMessage("STR_MSG_Pls_Read_Privacy_Policy");

    Tap("Privacy_Toggle");
    game->Tap("Login_Panel/GoogleLogin_Button");
    // The network goes down after the tap, and still the sign-in has to end in the internet
    // message and not in an open sheet.
    game->SetNetwork(false);
    ExpectAndCloseMessage("STR_MSG_CheckInternet");
    EXPECT_FALSE(Shown("GoogleSignIn_Sheet"));
    LoginManager::instance->GuestLogin();
    ExpectAndCloseMessage("STR_MSG_CheckInternet");
    // Counts over the whole test, so none of the refused sign-ins above may have sent anything.
    EXPECT_EQ(server.Requests().size(), 1) << "only the configuration";
}

TEST_F(Login, GoogleCanBeCancelledOrFailAndThenSucceed) {
    OpenLoginPanel();
    Tap("Privacy_Toggle");
    Tap("Login_Panel/Guest_Button");
    // The guest button opens a confirmation that offers Google as well, so the sheet is reached
    // here by its second route.
    Tap("ConformGuestLogin_Panel/BG/GoogleLogin_Button");
    ASSERT_TRUE(Shown("Progressbar_Panel"));
    // Blank input with a line break must not submit the sheet: it is still there to be cancelled,
    // and no token request has gone out.
    game->Type(" \n");
    Tap("GoogleSignIn_Sheet/BG/Cancel_Button");
    EXPECT_FALSE(Shown("Progressbar_Panel"));
    EXPECT_THAT(server.Requests("POST", kTokenPath), IsEmpty());

    // The exchange succeeds by status but its reply carries no token. The sign-in must then stop
    // before the social login and leave no panel on the stack. The script serves one request, so
    // the next attempt gets the server's usual answer.
    server.Script("POST", kTokenPath, 200, "{}");
    Tap("Login_Panel/GoogleLogin_Button");
    ContinueWithGoogleAs("Mira");
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_THAT(server.Requests("POST", kSocialLogin), IsEmpty());

    Tap("Login_Panel/GoogleLogin_Button");
    ContinueWithGoogleAs("Mira");
    const auto requests = server.Requests("POST", kSocialLogin);
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].Field("sSocialType"), "GO");
    EXPECT_EQ(requests[0].Field("sUserName"), "Mira");
    EXPECT_EQ(LoginType(), "GOOGLE");
    EXPECT_FALSE(Shown("Login_Panel"));
}

TEST_F(Login, GooglePressedBeforeTheConfigurationSetsTheServicesUpAgain) {
    // Holding the configuration keeps the game short of the login panel while the services start
    // up.
    server.Hold("GET", "/vendor/config");
    Launch();
    SkipSplash();
    Until([this] { return !server.Requests("GET", "/vendor/config").empty(); });
    Until([] { return PreferenceStore::HasKey(ConstanKeys::PREF_FIREBASE_TOKEN); });
    // The key is removed once it has been set, so its return further down can only come from a
    // second setup.
    PreferenceStore::DeleteKey(ConstanKeys::PREF_FIREBASE_TOKEN);

    // The login panel is not on show yet, so the toggle is set on the node and the method is
    // called directly. The toggle stays on, which is why the later tap on the Google button needs
    // no further consent.
    LoginManager::instance->loginPanel.Child("Privacy_Toggle").Set("isOn", true);
    LoginManager::instance->GoogleLogin();
    Until([this] { return !Shown("Progressbar_Panel"); });
    EXPECT_FALSE(Shown("GoogleSignIn_Sheet"));
    Until([] { return PreferenceStore::HasKey(ConstanKeys::PREF_FIREBASE_TOKEN); });

    server.Release();
    Until([this] { return Shown("Login_Panel"); });
    Tap("Login_Panel/GoogleLogin_Button");
    game->Advance(0.2);
    EXPECT_TRUE(Shown("GoogleSignIn_Sheet"));
}

TEST_F(Login, ASignedInPlayerCanSwitchToGoogleAfterARestart) {
    SignIn();
    for (const std::string_view loginType : {"GUEST", "FB"}) {
        SCOPED_TRACE(loginType);
        Restart();
        SkipSplash();
        Settle();
        EXPECT_FALSE(Shown("Login_Panel"));
        // The first round leaves GOOGLE behind, so each round writes the login type it wants to
        // start from. This has to follow the restart, which runs with the type of the round
        // before.
        PreferenceStore::SetString(LoginManager::PREF_LOGIN, loginType);
        if (loginType == "FB") {
            APIManager::instance->SetUserDataInUserDataList();
        } else {
            Tap("Settings_Button");
        }
        Tap("GoogleLogin_Button");
        ContinueWithGoogleAs("Mira");
        EXPECT_EQ(LoginType(), "GOOGLE");
        // Once the account is a Google one, the offer to switch must be gone.
        EXPECT_FALSE(Shown("GoogleLogin_Button"));
    }
}

TEST_F(Login, AnIphoneOffersAppleWhichStopsAfterItsChecks) {
    options.platform = Platform::iphone;
    OpenLoginPanel();
    Tap("Login_Panel/AppleLogin_Button");
    ExpectAndCloseMessage("STR_MSG_Pls_Read_Privacy_Policy");
    Tap("Privacy_Toggle");
    Tap("Login_Panel/Guest_Button");
    // On an iPhone the confirmation has its own heading and leaves out the Google button.
    EXPECT_FALSE(Shown("GoogleLogin_Button"));
    EXPECT_FALSE(Shown("TMP_Heading_Login_Confirmation"));
    EXPECT_TRUE(Shown("TMP_Heading_Login_ConfirmationApple"));
    // The policy is accepted by now, yet the tap leads no further: the confirmation stays the one
    // panel on the stack, and no social login is sent.
    Tap("BG/AppleLogin_Button");
    EXPECT_THAT(Stack(), ElementsAre("ConformGuestLogin_Panel"));

    Tap("BG/Guest_Button");
    Settle();
    EXPECT_THAT(server.Requests("POST", kSocialLogin), IsEmpty());
    EXPECT_EQ(server.Requests("POST", "/api/auth/guest-login").at(0).Header("platform"), "I");

    SetLogEnabled(true);
    dynamic_cast<AppleSignInStandIn&>(*AppleSignIn::instance).credential = AppleCredentialState::revoked;
    SighinWithAppleScript::QuickLoginWithAppleMethod();
    SighinWithAppleScript::CheckCredentialForLogin("someone");
    game->Advance(kFrameTime);
    // The sink ends each line with a line break, so this text also demands that the two messages
    // directly follow each other.
    EXPECT_THAT(log, HasSubstr("Quick login failed\nUser ID was revoked"));
}

TEST_F(Login, LogoutNeedsTheSocket) {
    SignIn();
    MultiPlayerManager::instance->CloseSocketConnection();
    LoginManager::Logout();
    ExpectAndCloseMessage("STR_MSG_CheckSocket");
    // The refused logout must leave the stored login type as it was.
    EXPECT_EQ(LoginType(), "GUEST");
}

TEST_F(Login, TheLogOfWholeSignInsHoldsNoSecret) {
    Launch();
    SetLogEnabled(true);
    SignIn();
    Tap("Settings_Button");
    Tap("GoogleLogin_Button");
    ContinueWithGoogleAs("Mira");
    Restart();
    Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
    Settle();

    std::set<std::string> secrets;
    // Collects the values from the requests themselves, so the search below looks for exactly what
    // was sent in this run.
    for (const ArrivedRequest& request : server.Requests()) {
        secrets.insert({request.Header("authorization"), request.Field("sSocialToken"),
                        request.Field("sDeviceToken"), request.Field("sPushToken")});
    }
    secrets.erase("");
    // Guards against an empty search: if a field or header were renamed, its secret would be
    // missing here instead of passing unnoticed below.
    EXPECT_THAT(secrets, testing::IsSupersetOf({PreferenceStore::GetString(ConstanKeys::PREF_FIREBASE_TOKEN),
                                                Device::UniqueIdentifier(),
                                                PreferenceStore::GetString(ConstanKeys::PREF_AUTH_TOKEN)}));
    EXPECT_EQ(server.Requests("PUT", "/api/auth/push-token").size(), 1) << "at the signed-in launch";
    // Proves that requests were logged at all, without which the search for secrets would mean
    // nothing.
    EXPECT_THAT(log, HasSubstr("auth/social-login"));
    if (Device::IsDebugBuild()) {
        // Debug builds log field names too, so there the values must be hidden while the names
        // stay.
        EXPECT_THAT(log, HasSubstr("sDeviceId"));
    }
    for (const std::string& secret : secrets) EXPECT_THAT(log, Not(HasSubstr(secret)));
}

}  // namespace
}  // namespace tavolux

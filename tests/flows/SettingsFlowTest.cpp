/*
 * Checks which settings go to the server, which stay on the device, and how an account is left or
 * deleted. A signed-in player's switch sends the full set of preferences with his token, while a
 * signed-out player's switch changes the device alone. The tests tap through the settings panel,
 * let the game settle, and then compare the requests that the server has logged with what the
 * screen and the preference store hold.
 */
#include "game/account/APIManager.h"
#include "game/screens/SettingManager.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

constexpr std::string_view kPreferences = "/api/preferences/";
constexpr std::string_view kAccount = "/api/auth/";

class SettingsFlow : public ServerTest {
protected:
    void SignInToSettings() {
        SignIn();
        Tap("Settings_Button");
    }
    void TapAndSettle(std::string_view path) const {
        Tap(path);
        Settle();
    }
    std::vector<ArrivedRequest> Uploads() const { return server.Requests("PUT", kPreferences); }
    // Read from the device's store on each call. It is empty once the account is gone, so a test
    // that needs the old token must copy it first.
    static std::string Token() { return PreferenceStore::GetString(ConstanKeys::PREF_AUTH_TOKEN); }
};

TEST_F(SettingsFlow, EveryChangeSendsAllThePreferences) {
    SignInToSettings();
    // Looks at the newest upload and wants exactly these four fields. The switches are turned off
    // one after another, so each call also shows that the earlier changes are sent again.
    const auto expectUpload = [this](const char* chat, const char* sound, const char* vibration,
                                     const char* language) {
        const ArrivedRequest upload = Uploads().back();
        EXPECT_EQ(upload.Header("authorization"), Token());
        EXPECT_THAT(upload.form, ElementsAre(Pair("bChat", chat), Pair("bSound", sound),
                                             Pair("bVibration", vibration), Pair("sLanguage", language)));
    };
    TapAndSettle("Sound_Button");
    expectUpload("true", "false", "true", "English");
    TapAndSettle("Chat_Button");
    expectUpload("false", "false", "true", "English");
    TapAndSettle("Vibration_Button");
    expectUpload("false", "false", "false", "English");
    Tap("Language_Button");
    Tap("Button_Language_Arabic");
    TapAndSettle("Language_Panel/BG/Save_Button");
    expectUpload("false", "false", "false", "Arabic");

    // Neither an unchanged language nor a change without a network is sent.
    const auto sent = Uploads().size();
    Tap("Language_Button");
    TapAndSettle("Language_Panel/BG/Save_Button");
    game->SetNetwork(false);
    TapAndSettle("Sound_Button");
    // The count was taken after the Arabic upload, so saving the same language again and tapping
    // without a network must both leave it as it was.
    EXPECT_THAT(Uploads(), SizeIs(sent));
    EXPECT_TRUE(SettingManager::IsOn(SettingManager::PREF_SOUND));
}

TEST_F(SettingsFlow, TheServersPreferencesAreShownButNotStored) {
    SignInToSettings();
    // Sound and chat come as off while the device has sound on, which lets the checks below tell
    // the shown value from the stored one.
    server.Script("GET", kPreferences, 200,
                  R"({"status":200,"data":{"bSound":false,"bVibration":true,"bChat":false}})");
    APIManager::instance->GetPreferencesApi();
    Settle();
    EXPECT_TRUE(Shown("Sound_Button/Off") && Shown("Vibration_Button/On") && Shown("Chat_Button/Off"));
    EXPECT_TRUE(SettingManager::IsOn(SettingManager::PREF_SOUND));

    // The tap turns over what is shown. Sound shows as off, so true is sent; turning over the
    // device's own value would have sent false.
    TapAndSettle("Sound_Button");
    EXPECT_EQ(Uploads().back().Field("bSound"), "true");
}

TEST_F(SettingsFlow, ASignedOutPlayersSwitchesStayOnTheDevice) {
    Launch();
    SkipSplash();
    Until([this] { return Shown("Login_Panel"); });
    Settle();
    // Losing the network is how a signed-out player reaches the menu.
    game->SetNetwork(false);
    Tap("Computer_Button");
    Tap("Start_Button");
    Until([this] { return Shown("GamePlay_Screen"); });
    game->SetNetwork(true);
    // The server's address is known, but without the privacy policy accepted nobody signs in.
    Until([this] { return Shown("Message_Panel"); });
    game->Advance(0.5);
    Tap("Message_Panel/BG/Close_Button");

    Tap("SettingButton");
    TapAndSettle("Sound_Button");
    EXPECT_FALSE(SettingManager::IsOn(SettingManager::PREF_SOUND));
    EXPECT_THAT(Uploads(), IsEmpty());
    // The match and the settings stay in front: a signed-out player's tap must not throw him out
    // to the login panel.
    EXPECT_TRUE(Shown("GamePlay_Screen") && Shown("Setting_Panel") && !Shown("Login_Panel"));
}

TEST_F(SettingsFlow, DeletingTheAccountTakesTwoAnswers) {
    SignInToSettings();
    const std::string token = Token();
    Tap("DeleteAccount_Button");
    // The first yes leads to a second question in the same panel. The stack does not grow, and
    // just the button's label changes from Yes to Delete.
    Tap("Yes_Button");
    EXPECT_EQ(Text("TMP_Globle_Yes_Button"), "Delete");
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel", "Confirmation_Panel"));
    Back();
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel"));

    // After Back the questions start over with the first one, so a half-given answer is not
    // remembered.
    Tap("DeleteAccount_Button");
    EXPECT_EQ(Text("TMP_Globle_Yes_Button"), "Yes");
    Tap("Yes_Button");
    // A no to the second question sends nothing, even after a yes to the first.
    TapAndSettle("No_Button");
    EXPECT_THAT(server.Requests("DELETE", kAccount), IsEmpty());

    Tap("DeleteAccount_Button");
    Tap("Yes_Button");
    TapAndSettle("Yes_Button");
    const auto deletions = server.Requests("DELETE", kAccount);
    ASSERT_THAT(deletions, SizeIs(1));
    EXPECT_EQ(deletions[0].Header("authorization"), token);
    EXPECT_EQ(Token(), "");
    EXPECT_TRUE(Shown("Login_Panel"));
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(SettingsFlow, TheAccountOutlivesADeletionWithoutANetwork) {
    SignInToSettings();
    game->SetNetwork(false);
    Tap("DeleteAccount_Button");
    Tap("Yes_Button");
    TapAndSettle("Yes_Button");
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel", "Message_Panel"));
    // The token must survive, since the server has not deleted the account and the player still
    // needs it to get in.
    EXPECT_NE(Token(), "");
}

TEST_F(SettingsFlow, TheLogoutButtonIsHiddenButWorks) {
    SignInToSettings();
    EXPECT_FALSE(Shown("Logout_Button"));
    // A hidden button cannot be reached by a tap on the screen, so the test shows it through its
    // node first.
    SettingManager::instance->settingPanel.Child("BG/Panel/Logout_Button").Show();
    game->Advance(0.1);
    TapAndSettle("Logout_Button");
    EXPECT_THAT(server.Requests("PUT", "/api/auth/logout"), SizeIs(1));
    EXPECT_TRUE(Shown("Login_Panel"));
}

}  // namespace
}  // namespace tavolux

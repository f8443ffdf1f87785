/*
 * Checks the settings panel: the first choice of language, the remembered switches, the account
 * buttons and the way the back key leaves the panels. Tests write preferences, launch into the
 * panel, tap, and then read both the screen and PreferenceStore. Several restart the game halfway,
 * because what matters is that a choice outlives the run. Language changes take a moment of game
 * time to finish, so the tests advance the clock themselves to look before and after.
 */
#include "game/screens/SettingManager.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/UiManager.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Settings : public GameTest {
protected:
    // Uses Restart so that a test can call it repeatedly, with changed preferences or options
    // taking effect at the new start.
    void LaunchToSettings() {
        Restart();
        SkipSplash();
        Tap("Settings_Button");
    }
    // Fails unless exactly one language is checked.
    std::string CheckedLanguage() const { return game->Find("Right_Arrow_Image").Parent().Name(); }
    // The names come back in this fixed order, which the expected lists have to follow.
    std::vector<std::string> AccountButtons() const {
        std::vector<std::string> shown;
        for (const std::string name : {"GoogleLogin", "AppleLogin", "DeleteAccount"}) {
            if (Shown("Setting_Panel/BG/Panel/" + name + "_Button")) shown.push_back(name);
        }
        return shown;
    }
};

TEST_F(Settings, OnlyTheFirstLaunchAsksForALanguage) {
    ForgetLanguage();
    Launch();
    // English is stored by the launch itself, before the player has been asked.
    EXPECT_EQ(PreferenceStore::GetString("Language"), "English");
    SkipSplash();
    EXPECT_THAT(Stack(), ElementsAre("Language_Panel"));
    Tap("Button_Language_Spanish");
    Tap("Save_Button");
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_EQ(Text("TMP_Globle_Friends"), "Amigos");

    Restart();
    SkipSplash();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(Settings, EachSwitchStartsOnAndIsRemembered) {
    const std::pair<std::string, std::string> switches[] = {
        {"Sound", "Sound_Button"}, {"Vibrate", "Vibration_Button"}, {"Chat", "Chat_Button"}};
    LaunchToSettings();
    for (const auto& [key, button] : switches) {
        // The default of -1 tells a missing entry from a stored 0, so this also proves that the
        // launch has written the 1.
        EXPECT_EQ(PreferenceStore::GetInt(key, -1), 1) << key;
        Tap(button);
    }
    // The second launch must find the zeros left by the taps above.
    LaunchToSettings();
    for (const auto& [key, button] : switches) {
        EXPECT_EQ(PreferenceStore::GetInt(key, -1), 0) << key;
        EXPECT_TRUE(Shown(button + "/Off") && !Shown(button + "/On")) << key;
        Tap(button);
        EXPECT_EQ(PreferenceStore::GetInt(key, -1), 1) << key;
        EXPECT_TRUE(Shown(button + "/On") && !Shown(button + "/Off")) << key;
    }
}

TEST_F(Settings, TheSoundSwitchActsAtOnce) {
    LaunchToSettings();
    // The sound starts switched on, so the first tap silences it and the second brings it back.
    for (const bool audible : {false, true}) {
        Tap("Sound_Button");
        // Drops whatever the tap itself played, leaving the win sound as the one thing measured.
        Sounds();
        SoundsManager::WinSound();
        EXPECT_EQ(Sounds().empty(), !audible);
    }
}

TEST_F(Settings, AccountButtonsFollowTheLoginThePlatformAndTheScreen) {
    // The platform decides between the Google and the Apple button. An APPLE login on Android
    // still leaves Google on offer, whereas GOOGLE on an iPhone leaves no sign-in button at all.
    const struct {
        const char* login;
        Platform platform;
        std::vector<std::string> buttons;
    } cases[] = {
        {"", Platform::desktop, {"GoogleLogin", "DeleteAccount"}},
        {"APPLE", Platform::android, {"GoogleLogin", "DeleteAccount"}},
        {"FB", Platform::iphone, {"AppleLogin", "DeleteAccount"}},
        {"GOOGLE", Platform::iphone, {"DeleteAccount"}},
    };
    for (const auto& [login, platform, buttons] : cases) {
        Preset("pref_login_logout", login);
        options.platform = platform;
        LaunchToSettings();
        EXPECT_EQ(AccountButtons(), buttons) << login;
    }

    // Replaces the GOOGLE login of the last case in the running game, without a restart.
    PreferenceStore::SetString("pref_login_logout", "GUEST");
    Back();
    UiManager::instance->OpenMenuMenu(false);
    UiManager::instance->gamePlayScreen.Show();
    Tap("Game_Play_Canvas/SettingButton");
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel"));
    // During a match even the deletion button is gone, which all the cases above had.
    EXPECT_THAT(AccountButtons(), IsEmpty());
}

TEST_F(Settings, ALanguageCountsOnlyOnceItIsSaved) {
    Preset("Language", "Spanish");
    LaunchToSettings();
    Tap("Language/Language_Button");
    Tap("Button_Language_Arabic");
    EXPECT_EQ(CheckedLanguage(), "Button_Language_Arabic");
    // Closing without saving must drop the Arabic pick; reopening shows Spanish checked again.
    Tap("Language_Panel/BG/Close_Button");

    Tap("Language/Edit_Button");
    EXPECT_EQ(CheckedLanguage(), "Button_Language_Spanish");
    // Tapped through game, with the time advanced by hand, so the progress panel can be looked at
    // first. Saving the language already in use shows none, while the change to Arabic below does.
    game->Tap("Save_Button");
    EXPECT_FALSE(Shown("Progressbar_Panel"));
    game->Advance(0.2);
    EXPECT_EQ(Text("TMP_Select_Language_Button"), "Española");

    Tap("Language/Edit_Button");
    Tap("Button_Language_Arabic");
    game->Tap("Save_Button");
    EXPECT_TRUE(Shown("Progressbar_Panel"));
    game->Advance(0.2);
    EXPECT_FALSE(Shown("Progressbar_Panel"));
    EXPECT_EQ(PreferenceStore::GetString("Language"), "Arabic");
    EXPECT_EQ(Text("TMP_Select_Language_Button"), "عربى");
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel"));
}

TEST_F(Settings, ClosingTheSettingsBeneathTheChooserKeepsThePickedLanguage) {
    LaunchToSettings();
    Tap("Language/Edit_Button");
    Tap("Button_Language_Arabic");
    game->Tap("Save_Button");
    // Closes the settings after Save but before the time it needs has passed. The pending change
    // must still be stored and the progress panel taken down.
    SettingManager::instance->SettingPanelOnOff(false);
    game->Advance(0.2);
    EXPECT_EQ(PreferenceStore::GetString("Language"), "Arabic");
    EXPECT_FALSE(Shown("Progressbar_Panel"));
}

TEST_F(Settings, TheBackKeyClosesTheLanguagesAndThenTheSettings) {
    LaunchToSettings();
    Tap("Language/Edit_Button");
    Back();
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel"));
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(Shown("Setting_Panel"));
}

TEST_F(Settings, TheBackKeyTakesTheDeletionQuestionDownSilentlyAndLeavesTheSettings) {
    LaunchToSettings();
    Tap("BG/Panel/DeleteAccount_Button");
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel", "Confirmation_Panel"));
    // Empties the record, so the next reading covers the back key alone. It is silent for the
    // question but clicks for the settings.
    Sounds();
    Back();
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_FALSE(Shown("Confirmation_Panel"));
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel"));
    Back();
    EXPECT_THAT(Sounds(), ElementsAre("sounds/click.wav"));
    EXPECT_THAT(Stack(), IsEmpty());
}

}  // namespace
}  // namespace tavolux

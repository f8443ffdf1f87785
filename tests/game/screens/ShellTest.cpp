/*
 * Checks what surrounds the single screens: splash, panel stack, messages, back key, toasts, sound
 * and the layout under a notch. The stack lists the open panels from bottom to top, and the tests
 * compare it with what is visible, since the two may differ on purpose. Timing tests step the game
 * clock to just before and then onto the expected moment.
 */
#include "game/screens/ProgressbarManager.h"
#include "game/screens/ScreenAdaption.h"
#include "game/screens/SoundsManager.h"
#include "game/screens/StackManager.h"
#include "game/screens/UiManager.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Shell : public GameTest {
protected:
    void LaunchToMenu() {
        Launch();
        SkipSplash();
    }
    static UiManager& Ui() { return *UiManager::instance; }
    // An empty text closes the message panel, which the tests below use for taking a message down.
    static void ShowMessage(std::string_view text) { Ui().MessagePanelOnOff("Title", text, true, "test"); }
    // Any popup without a back-key rule of its own would do.
    static Node PlainPopup() { return Ui().loginChangePanel; }
};

TEST_F(Shell, TheSplashStaysThreeSecondsAndRemovesOnlyItsOwnEntry) {
    Launch();
    // The back key must not cut the splash short: its entry is still there 2.9 seconds later.
    game->Back();
    ShowMessage("Hello");
    game->Advance(2.9);
    EXPECT_THAT(Stack(), ElementsAre("Splash_Panel", "Message_Panel"));
    game->Advance(0.1);
    EXPECT_FALSE(Shown("Splash_Panel"));
    // The splash lies beneath the message, so its entry has to be taken from under the top one.
    EXPECT_THAT(Stack(), ElementsAre("Message_Panel"));
}

TEST_F(Shell, ThePanelStackCannotDrift) {
    LaunchToMenu();
    ShowMessage("First");
    // A second message while the first shows must reuse the one entry; a single close then empties
    // the stack.
    ShowMessage("Second");
    game->Advance(0.2);
    EXPECT_EQ(Text("TMP_Message_Text"), "Second");
    Tap("Message_Panel/BG/Close_Button");
    EXPECT_THAT(Stack(), IsEmpty());

    Ui().SetPopupOpen(PlainPopup(), true);
    ShowMessage("");
    EXPECT_THAT(Stack(), ElementsAre(PlainPopup().Name())) << "closing a closed panel took another's entry";
    ShowMessage("On top");
    Ui().SetPopupOpen(PlainPopup(), false);
    EXPECT_THAT(Stack(), ElementsAre("Message_Panel"));
}

TEST_F(Shell, EmptyingTheStackLeavesOnlyTheMessageShowing) {
    LaunchToMenu();
    Ui().SetPopupOpen(PlainPopup(), true);
    ShowMessage("Still here");
    Ui().AllPanelFalse();
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_FALSE(PlainPopup().IsShown());
    // The message loses its stack entry yet stays visible, unlike the popup.
    EXPECT_TRUE(Shown("Message_Panel"));
}

TEST_F(Shell, TheBackKeyClosesAPlainPopupUnlessTheGameIsBusyOrAMessageShows) {
    LaunchToMenu();
    Ui().SetPopupOpen(PlainPopup(), true);
    ShowBusy();
    // Marked busy twice but released once: the back key works again further down, so the calls are
    // not counted.
    ShowBusy();
    Back();
    HideBusy();
    ShowMessage("Read me");
    Back();
    EXPECT_THAT(Stack(), ElementsAre(PlainPopup().Name(), "Message_Panel"));

    ShowMessage("");
    game->Back();
    EXPECT_THAT(Stack(), IsEmpty());
    // One click in all, so the two refused back keys made no sound.
    EXPECT_THAT(Sounds(), ElementsAre("sounds/click.wav"));

    // Reopened with no time passed since the closing, so the closing animation has not had its run
    // yet.
    Ui().SetPopupOpen(PlainPopup(), true);
    game->Advance(1);
    EXPECT_EQ(PlainPopup().Child("BG").Scale(), 1) << "the close's shrinking outlived the reopening";
}

TEST_F(Shell, ANewToastReplacesTheOldOneAndStaysItsOwnTime) {
    LaunchToMenu();
    Ui().ShowCoustomToastMsg("First", 1);
    game->Advance(0.5);
    Ui().ShowCoustomToastMsg("Second", 3);
    // The first toast would have ended at 1 second, the second ends at 0.5 + 3 = 3.5. At 3.4 it
    // must still show, whatever the first one's timer did.
    game->Advance(2.9);
    EXPECT_EQ(Text("TMP_Coustom_Toast_Msg"), "Second");
    game->Advance(0.1);
    EXPECT_FALSE(Shown("PNL_CoustomToast"));
}

TEST_F(Shell, TheLoginChangeNoticeOffersThePlatformsOwnSignIn) {
    for (const Platform platform : {Platform::android, Platform::iphone}) {
        options.platform = platform;
        Restart();
        Ui().OpenLoginChange(true);
        EXPECT_EQ(Shown("LoginChange_Panel/BG/Button_AppleLogin"), platform == Platform::iphone);
        EXPECT_EQ(Shown("LoginChange_Panel/BG/GoogleLogin_Button"), platform != Platform::iphone);
    }
}

TEST_F(Shell, TheSoundSwitchGovernsEffectsAndTheWaitingRoom) {
    Launch();
    EXPECT_FLOAT_EQ(SoundsManager::instance->matchMakingSource.Volume(), 0.2F);

    Preset("Sound", 0);
    Restart();
    SoundsManager::WinSound();
    EXPECT_THAT(Sounds(), IsEmpty());
    SoundsManager::instance->SoundOn();
    SoundsManager::WinSound();
    EXPECT_THAT(Sounds(), ElementsAre("sounds/win.wav"));
    // SoundOn sets full volume, not the 0.2 that a launch with sound starts from.
    EXPECT_EQ(SoundsManager::instance->matchMakingSource.Volume(), 1);
}

TEST_F(Shell, ANotchPushesTheMenuDownAndStretchesItsHeaderBehindIt) {
    options.screenSize = {1080, 2400};
    Launch();
    // Measured without a notch first, as the base for the comparison after the restart.
    const Vec2 plainSize = Ui().headerPanel.Child("BG").Size();
    const Vec2 plainSettings = game->Find("Settings_Button").WorldPosition();

    options.notch = 106;
    Restart();
    EXPECT_FLOAT_EQ(Ui().headerPanel.Child("BG").Size().y, plainSize.y + 62);
    // The notch is given in pixels and positions in scene units, here 2.25 pixels each, so 106
    // pixels move the button down by about 47.
    EXPECT_NEAR(game->Find("Settings_Button").WorldPosition().y, plainSettings.y - 106 / 2.25, 1);
}

TEST(ScreenAdaption, ShrinksTheBoardOnNarrowScreensOnly) {
    EXPECT_EQ(ScreenAdaption::BoardScale({1080, 1920}, 1), 1);
    EXPECT_NEAR(ScreenAdaption::BoardScale({1080, 2400}, 1), 0.8006, 1e-4);
    // The second argument scales the result: 0.9 times 0.8006 is about 0.7205, within the
    // tolerance.
    EXPECT_NEAR(ScreenAdaption::BoardScale({1080, 2400}, 0.9F), 0.7206, 1e-4);
}

}  // namespace
}  // namespace tavolux

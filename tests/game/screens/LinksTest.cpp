/*
 * Checks where the game sends the player: store pages, the policy page, the share text, the
 * support mail, and the update and maintenance panels. The tests set a platform, restart the game,
 * tap buttons by node name and then compare the recorded addresses, the clipboard or the panel
 * stack. The update panels are raised by direct calls on UiManager::instance, so a game has to be
 * running before Offer or Force is used.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QUrlQuery>

#include "engine/QtText.h"
#include "engine/Text.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class Links : public GameTest {
protected:
    // The platform goes into options before Restart, so the new run starts with it. Because of the
    // restart a test may call this several times.
    void LaunchOn(Platform platform) {
        options.platform = platform;
        Restart();
        SkipSplash();
    }
    void Offer(std::string_view title, bool maintenance) const {
        UiManager::instance->GameUpdatePanel(title, "<b>Note</b>", maintenance);
        game->Advance(0.3);
    }
    void Force() const {
        UiManager::instance->ForceGameUpDateNote("Force Update", "Note");
        game->Advance(0.3);
    }
    static std::string Clipboard() { return QGuiApplication::clipboard()->text().toStdString(); }
};

TEST_F(Links, EachPlatformOpensItsOwnPages) {
    constexpr auto kAndroid = UiManager::android_URL;
    constexpr auto kIos = UiManager::ios_URL;
    constexpr auto kPolicy = UiManager::policy_URL;
    // The addresses stand in the order of the taps: rate, policy, update. The desktop row has two,
    // since Yes on the update panel is expected to open nothing there.
    const std::pair<Platform, std::vector<std::string_view>> ratePolicyAndUpdate[] = {
        {Platform::android, {kAndroid, kPolicy, kAndroid}},
        {Platform::iphone, {kIos, kPolicy, kIos}},
        {Platform::desktop, {kAndroid, kPolicy}},
    };
    // The list is compared as a whole, so each restart has to begin with no opened pages;
    // leftovers from Android would fail the iPhone round.
    for (const auto& [platform, pages] : ratePolicyAndUpdate) {
        LaunchOn(platform);
        Tap("Settings_Button");
        Tap("Rate_Button");
        Tap("Setting_Panel/BG/Panel/Policy_Button");
        Offer("Update", false);
        Tap("Yes_Button");
        EXPECT_THAT(game->OpenedUrls(), testing::ElementsAreArray(pages));
    }
}

TEST_F(Links, OnlyAndroidSharesAndTheStandInSaysWhatItDid) {
    // The clipboard belongs to the system rather than to the game, so text from before the test
    // would spoil the check for an empty one.
    QGuiApplication::clipboard()->clear();
    LaunchOn(Platform::iphone);
    Tap("Settings_Button");
    Tap("Share_Button");
    EXPECT_EQ(Clipboard(), "");

    LaunchOn(Platform::android);
    Tap("Settings_Button");
    Tap("Share_Button");
    EXPECT_EQ(Clipboard(),
              Concat("Tavolux\n\nEnjoy the Tavolux board game.\n \nDownload And Play. \nFor Android : \n",
                     UiManager::android_URL, " \n\nFor iOS : \n", UiManager::ios_URL));
    EXPECT_THAT(Text("TMP_Coustom_Toast_Msg"), HasSubstr("Test sharing service"));
}

TEST_F(Links, SupportMailWorksSignedOut) {
    LaunchOn(Platform::desktop);
    Tap("Settings_Button");
    Tap("Support_Button");
    // An assertion rather than an expectation, because the next line reads element 0.
    ASSERT_EQ(game->OpenedUrls().size(), 1);
    const QUrl mail(ToQt(game->OpenedUrls()[0]));
    const QUrlQuery fields(mail);
    EXPECT_EQ(mail.path().toStdString(), UiManager::support_Email);
    EXPECT_EQ(fields.queryItemValue("subject", QUrl::FullyDecoded), "Tavolux : ");
    EXPECT_EQ(fields.queryItemValue("body", QUrl::FullyDecoded).toStdString(),
              Concat(Device::Model(), " - ", Device::OperatingSystem(), " - ", Device::AppVersion(),
                     "\r\n\r\n Write From Here : \r\n\r\n"));
}

TEST_F(Links, NothingGetsPastAForcedUpdate) {
    LaunchOn(Platform::android);
    Offer("Update", false);
    Force();
    EXPECT_FALSE(Shown("No_Button"));
    // With No gone, Yes stands in the middle at x = 0; the optional panel has it at x = -100.
    EXPECT_EQ(game->Find("Yes_Button").Position(), (Vec2{0, -80}));

    Back();
    Tap("Yes_Button");
    EXPECT_THAT(Stack(), IsEmpty());
    // The forced panel has no stack entry, so the back key asks about quitting instead of closing
    // it.
    Back();
    EXPECT_THAT(Stack(), ElementsAre("AskForConfirmation_Panel"));
    EXPECT_EQ(Text("TMP_Heading_AskMeConfirmation"), Localized("STR_Quit_Title"));
    Tap("AskForConfirmation_Panel/BG/No_Button");
    EXPECT_FALSE(Shown("AskForConfirmation_Panel"));
    // These taps aim at the menu behind the panel and must open nothing.
    Tap("Computer_Button");
    Tap("Settings_Button");
    EXPECT_THAT(Stack(), IsEmpty());
    EXPECT_TRUE(Shown("Update_Panel"));

    Force();
    UiManager::instance->AllPanelFalse();
    EXPECT_TRUE(Shown("Update_Panel"));
}

TEST_F(Links, AnOptionalUpdateCanBePutOffEvenAfterVisitingTheStore) {
    LaunchOn(Platform::android);
    Tap("Settings_Button");
    // The forced layout comes first on purpose: the offer that follows has to bring No back and
    // move Yes aside again.
    Force();
    Offer("Update", false);
    EXPECT_EQ(Text("TMP_Update_Text"), "<b>Note</b>");
    EXPECT_EQ(game->Find("Yes_Button").Position(), (Vec2{-100, -80}));
    Tap("Yes_Button");
    Tap("No_Button");
    EXPECT_FALSE(Shown("Update_Panel"));
    EXPECT_THAT(Stack(), ElementsAre("Setting_Panel"));
}

TEST_F(Links, MaintenanceQuitsOnYesOnly) {
    LaunchOn(Platform::android);
    Offer("Under Maintenance", true);
    Tap("No_Button");
    // False only if both parts are false: the game still runs and the panel is gone.
    EXPECT_FALSE(game->HasQuit() || Shown("Update_Panel"));
    Offer("Under Maintenance", true);
    Tap("Yes_Button");
    EXPECT_TRUE(game->HasQuit());
    EXPECT_THAT(game->OpenedUrls(), IsEmpty());
}

}  // namespace
}  // namespace tavolux

/*
 * Plays the game's ads against a test server: interstitials that stand before the quit question
 * and at either end of a match, and reward videos that pay through the API. A test posts an ad
 * inventory, enters the game, lets the chain of loads run out and then taps its way to a gate or a
 * watch button. An inventory takes effect at the next load, so it is posted before the step that
 * starts one. Outcomes are read from the nodes on screen and from the requests that reached the
 * server.
 */
#include "game/account/APIManager.h"
#include "game/online/MultiPlayerManager.h"
#include "game/rewards/AdManager.h"
#include "game/rewards/AdmobManager.h"
#include "game/screens/LocalizationManager.h"
#include "game/screens/UiManager.h"
#include "platform/Device.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

constexpr std::string_view kConsent = "AdConsent_Sheet";
constexpr std::string_view kBreak = "PNL_AdBreak";
constexpr std::string_view kAd = "TestAd_Screen";
constexpr std::string_view kCloseAd = "TestAd_Screen/Close_Button";
constexpr std::string_view kQuestion = "AskForConfirmation_Panel";
constexpr std::string_view kWatchButton = "BG/BTN_WatchAD";
// Seconds a test video runs. Tests advance by more than this when they want one to end by itself.
constexpr double kVideoTime = 5;

class AdsTest : public ServerTest {
protected:
    // Runs before the game starts, so the first load already finds both kinds. Tests that later
    // post a single key, such as consentRequired, count on these two staying in force.
    AdsTest() { Offer({{"interstitial", true}, {"rewarded", true}}); }

    void Offer(const nlohmann::json& inventory) const { server.Post("/test/ads", inventory); }

    // Each step of the start-up chain sets the next one off a frame later.
    void AwaitLoads() const {
        for (int step = 0; step < 3; ++step) {
            Settle();
            game->Advance(0.1);
        }
        // Takes in whatever the third advance set off.
        Settle();
    }

    void Enter() {
        SignIn();
        AwaitLoads();
    }

    // Nobody signs in here; the wait for the socket takes that place, so the player must have come
    // in through Enter before.
    void Relaunch() {
        Restart();
        SkipSplash();
        Until([] { return MultiPlayerManager::instance->IsSocketConnected(); });
        AwaitLoads();
    }

    // The break has just opened, and `arrived` turns true only when the ad is closed.
    void SitThroughTheAd(const std::function<bool()>& arrived) const {
        EXPECT_TRUE(Shown("PNL_AdBreak/BG/IMG_Progress"));
        EXPECT_FALSE(Shown(kAd));
        // Whatever question led here has been answered, and is down before the break.
        EXPECT_FALSE(Shown(kQuestion));
        // The first Back meets the break. Within the next 1.5 s the ad opens over it, so the
        // second Back meets the ad. Neither may change the stack, and the break stays open
        // underneath until the ad is closed.
        const auto stack = Stack();
        game->Back();
        game->Advance(1.5);
        game->Back();
        EXPECT_EQ(Stack(), stack);
        EXPECT_TRUE(Shown(kBreak));
        EXPECT_FALSE(arrived());

        Tap(kCloseAd);
        EXPECT_TRUE(arrived());
        EXPECT_FALSE(Shown(kBreak));
        // Gives the next ad time to load, so that a following gate has one to show.
        AwaitLoads();
    }

    // The tap that finds no video also asks for one. The wait at the end lets that load finish, so
    // after this call the next tap can find a video if the inventory offers it.
    void ExpectNoVideo() const {
        Tap(kWatchButton);
        EXPECT_FALSE(Shown(kAd));
        EXPECT_THAT(game->Screen().nodes,
                    testing::Contains(
                        testing::Field(&ShownNode::text, Localized("STR_MSG_S_Video_Ad_Is_Not_Loaded"))));
        EXPECT_TRUE(CanWatch());
        // The message has to go, because a later check takes a visible message panel to mean that
        // a video was missing.
        UiManager::instance->SetPopupOpen(UiManager::instance->messagePanel, false);
        AwaitLoads();
    }

    bool CanWatch() const { return game->Find(kWatchButton).IsInteractable(); }
    std::vector<ArrivedRequest> RewardRequests() const {
        return server.Requests("GET", "/api/profile/adsrewards");
    }
    std::vector<ArrivedRequest> SkinRequests() const {
        return server.Requests("POST", "/api/inventory/adswatch");
    }
};

// The parameter is the player's answer: true for Continue, false for Cancel.
class AdConsentTest : public AdsTest, public testing::WithParamInterface<bool> {};

TEST_P(AdConsentTest, NothingLoadsBeforeTheAnswerWhichIsAskedOnce) {
    const bool allowed = GetParam();
    Offer({{"consentRequired", true}});
    Launch();
    SkipSplash();
    Until([this] { return Shown(kConsent); });
    // Time enough for a whole load. That still no interstitial is ready shows that the unanswered
    // sheet holds the chain back. Back must neither raise the quit question nor close the sheet,
    // whose buttons are tapped next.
    AwaitLoads();
    Back();
    EXPECT_FALSE(Shown(kQuestion));
    EXPECT_FALSE(AdmobManager::instance->CanShowInterstitial());

    Tap(allowed ? "AdConsent_Sheet/BG/Continue_Button" : "AdConsent_Sheet/BG/Cancel_Button");
    Enter();
    EXPECT_EQ(AdmobManager::instance->CanShowInterstitial(), allowed);

    // The answer outlives the restart: no second sheet appears, and loading still follows the
    // first choice.
    Relaunch();
    EXPECT_FALSE(Shown(kConsent));
    EXPECT_EQ(AdmobManager::instance->CanShowInterstitial(), allowed);
}

INSTANTIATE_TEST_SUITE_P(AllowedOrRefused, AdConsentTest, testing::Bool());

// The gates are the quit question, the start of a match, leaving it by the Yes button and leaving
// it from the winner panel by Home. Each has its own test of arrival, which must turn true at the
// closing of the ad and no sooner.
TEST_F(AdsTest, EachOfTheFourGatesWaitsForItsAdAndIgnoresTheBackKey) {
    const auto inMatch = [this] { return Shown("GamePlay_Screen"); };
    const auto startMatch = [&] {
        Tap("Offline_Button");
        Tap("2Player/Button");
        Tap("Red/Button");
        SitThroughTheAd(inMatch);
    };
    Enter();

    Back();
    SitThroughTheAd([this] { return Shown(kQuestion); });
    Tap("AskForConfirmation_Panel/BG/No_Button");

    startMatch();
    Back();
    Tap("AskForConfirmation_Panel/BG/Yes_Button");
    SitThroughTheAd(std::not_fn(inMatch));

    startMatch();
    UiManager::instance->WinnerPanelOnOff(true);
    game->Advance(1);
    Tap("Home_Button");
    SitThroughTheAd(std::not_fn(inMatch));
    EXPECT_THAT(Stack(), testing::IsEmpty());
}

TEST_F(AdsTest, RequestsDuringABreakOrAnAdShareItsOneContinuation) {
    Enter();
    // The requests fall at 0, 1 and 2 s and the ad is up within 1.5 s, so the first opens the
    // break and the last one meets the ad itself.
    for (int request = 0; request < 3; ++request) {
        AdManager::instance->ShowInterstitial("OpenQuitPanel");
        game->Advance(1);
        EXPECT_FALSE(Shown(kQuestion));
    }
    // A configuration that arrives meanwhile replaces the handle of the ad on screen.
    AdManager::instance->InitilizeAdsSdk();
    AwaitLoads();

    Tap(kCloseAd);
    // Answers the one question the three requests lead to. The 2 s that follow would bring out a
    // second question or a further ad if a request had been queued.
    Tap("AskForConfirmation_Panel/BG/No_Button");
    AwaitLoads();
    game->Advance(2);
    EXPECT_FALSE(Shown(kQuestion));
    EXPECT_FALSE(Shown(kAd));
}

TEST_F(AdsTest, TheGateOpensWithoutAnAdThatFailsToLoadOrToOpen) {
    server.Script("GET", "/vendor/ads", 500, "{}");
    Enter();
    game->Back();
    EXPECT_TRUE(Shown(kQuestion)) << "no consent information";

    Offer({{"interstitial", false}});
    Relaunch();
    game->Back();
    EXPECT_TRUE(Shown(kQuestion)) << "nothing to load";

    // This ad loads, so the break does open. Only when the ad then fails to open does the gate go
    // on to the question, without leaving the break behind.
    Offer({{"interstitial", true}, {"failToOpen", true}});
    Relaunch();
    Back();
    EXPECT_TRUE(Shown(kBreak));
    game->Advance(1.5);
    EXPECT_TRUE(Shown(kQuestion));
    EXPECT_FALSE(Shown(kBreak));
    EXPECT_FALSE(Shown(kAd));
}

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndIsRewardedAndOnlyOnce) {
    Enter();
    Tap("WatchAds_Button");
    Tap(kWatchButton);
    EXPECT_FALSE(CanWatch());
    Back();
    Tap("Skip_Button");
    EXPECT_TRUE(CanWatch());
    // Twice the video's length, so that the moment at which the skipped video would have ended
    // passes as well without a reward.
    game->Advance(2 * kVideoTime);
    AwaitLoads();
    EXPECT_THAT(RewardRequests(), testing::IsEmpty());

    // The sum is compared because the reward may be coins or diamonds.
    const auto before = CurrentUser().nToken + CurrentUser().nDiamond;
    game->Tap(kWatchButton);
    // The video ends at 5 s and its request is due 1.2 s later, at 6.2 s. At 6 s no progress panel
    // may show yet; the further 0.4 s lead to 6.4 s, past the request.
    game->Advance(kVideoTime + 1);
    EXPECT_FALSE(Shown(kAd));
    EXPECT_FALSE(Shown("Progressbar_Panel")) << "the request waits 1.2 s";
    game->Advance(0.4);
    AwaitLoads();
    EXPECT_EQ(RewardRequests().size(), 1);

    const auto stored = server.Post("/test/accounts").back()["profile"];
    EXPECT_GT(CurrentUser().nToken + CurrentUser().nDiamond, before);
    EXPECT_EQ(stored["nToken"], std::int64_t{CurrentUser().nToken});
    EXPECT_EQ(stored["nDiamond"], std::int64_t{CurrentUser().nDiamond});
}

TEST_F(AdsTest, AVideoPaysOnlyTheRequestThatShowedIt) {
    Enter();
    Tap("WatchAds_Button");
    Tap(kWatchButton);
    // A skipped reward video comes first, so that anything it left behind would show up as a
    // reward request once the next video is watched to its end.
    Tap("Skip_Button");
    AwaitLoads();

    const Node button = game->Find(kWatchButton);
    AdmobManager::instance->ShowRewardVideoForInventory("watched", button);
    game->Advance(kVideoTime + 2);
    AwaitLoads();
    AdmobManager::instance->ShowRewardVideoForInventory("skipped", button);
    game->Advance(2);
    Tap("Skip_Button");
    // Longer than the 1.2 s a request waits, so one sent for the skipped video would have arrived
    // by the check.
    game->Advance(2);
    AwaitLoads();

    EXPECT_THAT(RewardRequests(), testing::IsEmpty());
    ASSERT_EQ(SkinRequests().size(), 1);
    EXPECT_EQ(SkinRequests().front().Field("iInventoryId"), "watched");
}

class AdPauseTest : public AdsTest, public testing::WithParamInterface<Platform> {};

TEST_P(AdPauseTest, AnIphoneIsAwayWhileAnAdFillsTheScreenAndUntilItsWindowIsBackToo) {
    // Set before Enter, which brings the game up on that platform.
    options.platform = GetParam();
    const bool pauses = GetParam() == Platform::iphone;
    Enter();
    std::vector<bool> reports;
    const auto listening =
        Device::instance->backgroundChanged.Listen([&](bool away) { reports.push_back(away); });
    const auto expectReports = [&](std::vector<bool> expected) { EXPECT_EQ(reports, expected); };

    Tap("WatchAds_Button");
    Tap(kWatchButton);
    expectReports(pauses ? std::vector{true} : std::vector<bool>{});
    // An iPhone has already reported being away for the ad, so the window's going adds nothing; on
    // Android this is the first report. Closing the ad changes nothing while the window is still
    // in the background.
    Device::instance->SetInBackground(true);
    expectReports({true});
    Tap("Skip_Button");
    expectReports({true});
    Device::instance->SetInBackground(false);
    expectReports({true, false});

    Tap("PNL_WatchAdsAndGetReward/BG/BTN_Close");
    AwaitLoads();
    Back();
    EXPECT_TRUE(Shown(kBreak));
    game->Advance(1.5);
    EXPECT_TRUE(Shown(kAd));
    Tap(kCloseAd);
    // The interstitial adds one more pair of reports on an iPhone and none on Android.
    expectReports(pauses ? std::vector{true, false, true, false} : std::vector{true, false});
}

INSTANTIATE_TEST_SUITE_P(Platforms, AdPauseTest, testing::Values(Platform::iphone, Platform::android));

TEST_F(AdsTest, AMissingVideoIsLoadedOnRequestAndTheTwentiethFailureToOpenPausesTheReloads) {
    Offer({{"rewarded", false}});
    Enter();
    Tap("WatchAds_Button");
    Offer({{"rewarded", true}, {"failToOpen", true}});
    ExpectNoVideo();

    // Each pass needs a loaded video that then fails to open; a message would mean that none was
    // loaded. So failures 1 to 19 must each be followed by a reload. After the twentieth there is
    // none, which is why the next tap finds no video and has to ask for one.
    for (int failure = 1; failure <= 20; ++failure) {
        Tap(kWatchButton);
        Settle();
        ASSERT_TRUE(CanWatch() && !Shown("Message_Panel")) << failure;
    }
    Offer({{"failToOpen", false}});
    ExpectNoVideo();
    EXPECT_THAT(RewardRequests(), testing::IsEmpty());

    Tap(kWatchButton);
    EXPECT_TRUE(Shown(kAd));
}

}  // namespace
}  // namespace tavolux

/*
 * Checks the ladder of video rewards with its bar and countdown, the panel that pays a reward out
 * in flying coins, and the sharing of referral codes. No ad is played: the reward request is made
 * directly, its reply moves the bar and opens the panel, and a claim then brings the header up to
 * the server's balances. Ladders of other lengths come from a scripted settings reply, and the
 * countdown runs from a pinned clock. The shared text is read from the clipboard.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <chrono>

#include "engine/Clock.h"
#include "game/account/APIManager.h"
#include "game/rewards/RewardCoinAnimationManager.h"
#include "game/screens/UiManager.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::StartsWith;

constexpr std::string_view kRewardPath = "/api/profile/adsrewards";
constexpr std::string_view kArrow = "IMG_ArrowIndicatorForNextReward";
// Seconds after which the flying coins of a claim are gone and the header can be compared.
constexpr double kClaimTime = 2.2;

class RewardsTest : public ServerTest {
protected:
    static UiManager& Ui() { return *UiManager::instance; }
    float Fill() const { return game->Find("IMG_FilledBar").Fill(); }

    // Makes the request that follows a watched video, without going through the ad or the watch
    // button.
    void FinishVideo() const {
        APIManager::instance->WatchAdsAndGetRewardApi();
        Settle();
        game->Advance(0.2);
    }

    void Claim() const {
        Tap("Claim_Button");
        game->Advance(kClaimTime);
    }

    void ExpectServersBalances() const {
        const auto stored = server.Post("/test/accounts").back()["profile"];
        EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), UiManager::FormatPriceValue(stored["nToken"]));
        EXPECT_EQ(Text("TMP_MainMenu_Diamond_Count"), UiManager::FormatPriceValue(stored["nDiamond"]));
    }

    void LoadLadder(int length, int videosLeft) const {
        const nlohmann::json reward = {{"type", "COIN"}, {"rewardValue", 1200}};
        const nlohmann::json settings = {{"status", 200},
                                         {"oSetting", {{"rewardVideoAds", std::vector(length, reward)}}}};
        // The round brackets in the vector above give that many copies of one reward. The number
        // of videos left is set in the client alone, before the settings arrive.
        server.Script("GET", "/api/" + std::string(ConstanKeys::SETTING_URL), 200, settings.dump());
        CurrentUser().oAdsReward.nRemainCount = videosLeft;
        APIManager::instance->GetSettingsApi();
        Settle();
    }
};

TEST_F(RewardsTest, EightVideosClimbTheBarToTheCountdown) {
    SignIn();
    // More than 32 bits can hold, so balances have to stay 64 bits wide from the server to the
    // header.
    server.Post("/test/profile", {{"nToken", 5'000'000'000}});
    Tap("WatchAds_Button");

    for (int step = 0; step < 8; ++step) {
        SCOPED_TRACE(step);
        const Node arrow = game->Find(kArrow);
        // The arrow changes sides at each step and climbs by 44: from -155 at step 0 to 153 at
        // step 7, level with the slot it points to.
        EXPECT_NEAR(arrow.Position().x, step % 2 != 0 ? -18 : 18, 0.01);
        EXPECT_NEAR(arrow.Y(), -155 + 44 * step, 0.01);
        const Node slot = game->Find("IMG_Reward_" + std::to_string(step));
        EXPECT_NEAR(slot.Y(), arrow.Y(), 0.01);
        std::string promised = slot.Child("TXT_Reward").Text();
        // std::stoi stops at a comma, so "1,200" would be read as 1.
        std::erase(promised, ',');

        FinishVideo();
        EXPECT_EQ(Text("TMP_Purchase_Message_Amount"), UiManager::FormatPriceValue(std::stoi(promised)));
        EXPECT_FLOAT_EQ(Fill(), static_cast<float>(step + 1) / 8);
        Claim();
        ExpectServersBalances();
    }

    EXPECT_FALSE(Shown(kArrow));
    EXPECT_FALSE(Shown("BTN_WatchAD"));
    EXPECT_TRUE(Shown("TXT_Timer"));
    Back();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(RewardsTest, TheCountdownRunsOnlyWhileShownAndStartsANewPeriod) {
    SignIn();
    LoadLadder(8, 0);
    const Clock::Date end{std::chrono::milliseconds(std::int64_t(CurrentUser().oAdsReward.dEndTime))};

    // More than a day is left, and the watch button stays hidden all the same.
    Clock::instance->PinDate(end - 24h - 700ms);
    Tap("WatchAds_Button");
    EXPECT_FALSE(Shown("BTN_WatchAD"));
    Back();

    // Parts of a second are cut off: 5.9 s show as 05, and 2 s later 3.9 s show as 03.
    Clock::instance->PinDate(end - 5900ms);
    Tap("WatchAds_Button");
    EXPECT_EQ(Text("TXT_Timer"), "00h:00m:05s");
    game->Advance(2);
    EXPECT_EQ(Text("TXT_Timer"), "00h:00m:03s");
    Back();
    // The period ends 1.1 s before this wait does, but with the panel closed nothing renews the
    // count. Opening it again does.
    game->Advance(5);
    EXPECT_EQ(CurrentUser().oAdsReward.nRemainCount, 0);

    Tap("WatchAds_Button");
    EXPECT_EQ(CurrentUser().oAdsReward.nRemainCount, 8);
    EXPECT_TRUE(Shown("BTN_WatchAD"));
    EXPECT_FALSE(Shown("TXT_Timer"));
    EXPECT_EQ(Fill(), 0);
}

TEST_F(RewardsTest, ALadderOfAnyLengthFitsTheBar) {
    struct Case {
        int length;
        int videosLeft;
        std::size_t slots;
        float fill;
        bool arrow;
    };
    SignIn();
    // The bar is measured in eighths whatever the ladder's length, so 3 watched of 3 fill 0.375
    // just like 3 of 8. More videos left than rungs count as none watched. With 10 of 12 watched
    // the eight slots are used up: the bar stops at 1 and the arrow goes, though the button stays
    // for the last two.
    for (const Case& c : {Case{8, 5, 8, 0.375F, true}, Case{3, 0, 3, 0.375F, false}, Case{3, 9, 3, 0, true},
                          Case{12, 2, 8, 1, false}, Case{8, -1, 8, 1, false}}) {
        SCOPED_TRACE(testing::Message() << c.videosLeft << " of " << c.length);
        LoadLadder(c.length, c.videosLeft);
        Tap("WatchAds_Button");
        EXPECT_EQ(game->FindAll("TXT_Reward").size(), c.slots);
        EXPECT_FLOAT_EQ(Fill(), c.fill);
        EXPECT_EQ(Shown(kArrow), c.arrow);
        EXPECT_EQ(Shown("BTN_WatchAD"), c.videosLeft > 0);
        Back();
    }
}

TEST_F(RewardsTest, AReplyWithoutItsTotalsPaysNothingAndFreesTheButton) {
    SignIn();
    Tap("WatchAds_Button");
    // Disabled by hand, because FinishVideo does not go through the button. The reply below names
    // a reward but no totals and has to free it again.
    game->Find("BTN_WatchAD").SetInteractable(false);
    server.Script("GET", kRewardPath, 200,
                  R"({"status":200,"data":{"oReward":{"type":"COIN","rewardValue":9}}})");
    FinishVideo();

    EXPECT_FALSE(Shown("PNL_RewardCollection"));
    EXPECT_TRUE(game->Find("BTN_WatchAD").IsInteractable());
    EXPECT_EQ(CurrentUser().oAdsReward.nRemainCount, 8);
    // Redraws the header from the client's data, so an amount added there by mistake would show.
    Ui().SetHeaderData();
    ExpectServersBalances();
}

TEST_F(RewardsTest, AClaimFliesOnceToItsBalanceAndSparesTheNextReward) {
    SignIn();
    Ui().RewardPanelOnOff(true, "Title", "Text", "5000", "DIAMOND");
    // Back does not dismiss an unclaimed reward; the panel is still there to be read and claimed.
    Back();
    EXPECT_EQ(Text("TMP_Purchase_Message_Amount"), "5k");

    Tap("Claim_Button");
    EXPECT_FALSE(game->Find("Claim_Button").IsInteractable());
    EXPECT_EQ(RewardCoinAnimationManager::instance->tnfTragetB.Name(), "Diamond_Image");
    EXPECT_EQ(game->FindAll("Coin_Clone").at(0).GetText("art"), "items/diamond.svg");

    // The second reward arrives while the first one's coins are in flight. The end of that flight
    // must not close its panel, and an amount that is no number shows as empty text.
    Ui().RewardPanelOnOff(true, "Title", "Text", "lots", "COIN");
    game->Advance(kClaimTime);
    EXPECT_FALSE(Shown("Coin_Clone"));
    EXPECT_EQ(Text("TMP_Purchase_Message_Amount"), "");
    Claim();
    EXPECT_THAT(Stack(), IsEmpty());
}

TEST_F(RewardsTest, TheOwnCodeIsSharedAndAFriendsMustNotBeEmpty) {
    SignIn();
    Tap("Refer_Button");
    Tap("Share_Button");
    const std::string shared = QGuiApplication::clipboard()->text().toStdString();
    const std::string code = server.Post("/test/accounts").back()["profile"]["sReferCode"];
    EXPECT_THAT(shared, StartsWith("Tavolux\n\nEnjoy the Tavolux board game."));
    EXPECT_THAT(shared, EndsWith("\n\n Refer Code : " + code));

    Tap("EnterCode_Button");
    Tap("Submit_Button");
    EXPECT_EQ(Text("TMP_Message_Text"), "Please enter a referral code.");
    Tap("Message_Panel/BG/Close_Button");
    Tap("TMP_ReferralCode_InputField");
    game->Type("AB12CD");
    Tap("Submit_Button");
    // An accepted code closes its input panel and leaves only the referral panel open.
    EXPECT_THAT(Stack(), ElementsAre("ReferAndEarn_Panel"));
}

}  // namespace
}  // namespace tavolux

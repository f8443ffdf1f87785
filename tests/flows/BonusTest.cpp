/*
 * Plays the daily bonus and the lucky die through the game's screens against a test server. The
 * bonus cases pin the clock to a chosen local time, open the chest, collect, and compare the coins
 * on the server, in the user's data and on the menu. Others follow the reminder that a collected
 * bonus schedules, and the roll of the die frame by frame.
 */
#include "game/account/APIManager.h"
#include "game/account/LocalNotificationController.h"
#include "game/rewards/BonusAndRewardManager.h"
#include "game/screens/UiManager.h"
#include "support/DiceFace.h"
#include "support/ServerTest.h"

namespace tavolux {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kBonusPath = "/api/profile/daily-bonus";
constexpr std::string_view kPanel = "BonusAndReward_Panel";
constexpr std::string_view kTimer = "TMP_BonusAndRewards_TimerCount";
constexpr auto kDay = std::chrono::local_days(std::chrono::January / 15 / 2025);

LocalNotificationsStandIn& Notifications() {
    // The cast is to a reference, so it throws if another implementation is installed.
    return dynamic_cast<LocalNotificationsStandIn&>(*LocalNotifications::instance);
}

void SetTimeOfDay(std::chrono::milliseconds time) {
    const auto now = std::chrono::floor<std::chrono::milliseconds>(Clock::instance->CurrentDate());
    // Shifts the present instant by the gap between the wanted local time and the current one.
    // Times of 24 hours and more fall on 16 January.
    Clock::instance->PinDate(now + (kDay + time - Device::LocalTime(now)));
}

class BonusTest : public ServerTest {
protected:
    void SetUp() override { SignIn(); }

    // The same button has two jobs: the first press opens the chest and shows the amount, and the
    // one in Collect() takes the prize.
    void OpenChest() {
        Tap("DailyBonus_Button");
        Tap("Claim_Button");
    }
    void Collect() {
        Tap("Claim_Button");
        Settle();
        // Whatever the reply opened pops in.
        game->Advance(0.5);
    }
    bool Beckons() const { return game->Find("DailyBonus_Button").GetFlag("beckoning"); }
    void ExpectCoins(std::int64_t coins) const {
        EXPECT_EQ(server.Post("/test/accounts")[0]["profile"]["nToken"], coins);
        EXPECT_EQ(CurrentUser().nToken, coins);
        EXPECT_EQ(Text("TMP_MainMenu_Coin_Count"), UiManager::FormatPriceValue(coins));
    }
};

TEST_F(BonusTest, TheChestPaysOnceAndThenCountsDownToMidnight) {
    // A balance beyond 32 bits shows that no step between server and label cuts it short.
    server.Post("/test/profile", {{"nToken", 5'000'000'000}});
    EXPECT_TRUE(Beckons());
    OpenChest();
    EXPECT_EQ(Text("TMP_BonusAndRewards_AmountOfCoins"), "500");
    // An opened chest ignores both ways out until its prize is collected.
    Tap("Close_Button");
    Back();
    EXPECT_TRUE(Shown("MagicChest_On_Image"));
    EXPECT_TRUE(Stack().empty());

    Collect();
    game->Advance(3.1);
    EXPECT_FALSE(Shown(kPanel));
    ExpectCoins(5'000'000'500);

    Tap("DailyBonus_Button");
    EXPECT_FALSE(Beckons());
    EXPECT_FALSE(Shown("Claim_Button"));
    const std::pair<std::chrono::seconds, std::string_view> cases[] = {{18h + 52min + 51s, "05H:07M:09S"},
                                                                       {24h - 1s, "00H:00M:01S"},
                                                                       {24h, "00H:00M:00S"},
                                                                       {24h + 5s, "23H:59M:55S"}};
    for (const auto& [time, text] : cases) {
        // The extra 100 ms show that part seconds round up: at 18:52:51.1 there are 5:07:08.9
        // left, shown as 09. Just after midnight 23:59:59.9 rounds up to a full day, which reads
        // as zero.
        SetTimeOfDay(time + 100ms);
        BonusAndRewardManager::instance->BonusAndRewardPanelOnOff(true);
        EXPECT_EQ(Text(kTimer), text);
    }
    game->Advance(2.1);
    EXPECT_EQ(Text(kTimer), "23H:59M:53S");
}

TEST_F(BonusTest, AFailedRequestLetsThePlayerLeaveOrRetry) {
    // The two scripted replies are used up in turn, and the third attempt reaches the real
    // handler. A success status without bonus data counts as a failure too.
    server.Script("GET", kBonusPath, 200, R"({"status":200,"data":{}})");
    server.Script("GET", kBonusPath, 500, R"({"status":500,"message":"Down"})");
    OpenChest();
    Collect();
    Tap("Message_Panel/BG/Close_Button");
    ExpectCoins(5000);
    Tap("Close_Button");
    EXPECT_FALSE(Shown(kPanel));
    EXPECT_TRUE(Beckons());

    OpenChest();
    Collect();
    Tap("Message_Panel/BG/Close_Button");
    // Only a bonus that was paid sets a reminder.
    EXPECT_TRUE(Notifications().Entries().empty());
    Collect();
    ExpectCoins(5500);
}

TEST_F(BonusTest, OneReminderWaitsForTomorrowMorningUntilTheLogout) {
    for (const auto time : {9h + 59min, 23h + 30min}) {
        SetTimeOfDay(time);
        BonusAndRewardManager::SetLocalNotification();
        ASSERT_EQ(Notifications().Entries().size(), 1);
        // Both times lead to 10:00 the next day, 34 hours after the start of the 15th, and the
        // second call replaces the first reminder instead of adding one.
        EXPECT_EQ(Notifications().Entries().begin()->second.notification.fireTime, kDay + 34h);
    }
    // The time has already passed, so nothing is scheduled, yet the earlier reminder is still
    // removed.
    LocalNotificationController::SetLocalNotification("Too late", kDay);
    EXPECT_TRUE(Notifications().Entries().empty());

    LocalNotificationController::SetLocalNotification("Soon", kDay + 23h + 30min + 2s);
    // A reminder that falls due while the game is running appears as a toast.
    game->Advance(2.5);
    EXPECT_THAT(Text("TMP_Coustom_Toast_Msg"), HasSubstr("Soon"));

    Notifications().available = false;
    BonusAndRewardManager::SetLocalNotification();
    EXPECT_TRUE(Notifications().Entries().empty());

    Notifications().available = true;
    OpenChest();
    Collect();
    EXPECT_EQ(Notifications().Entries().size(), 1);
    APIManager::instance->AuthenticationFaildAndUserLogout();
    EXPECT_TRUE(Notifications().Entries().empty());
    EXPECT_FALSE(PreferenceStore::HasKey(LocalNotificationController::PREF_NOTIFICATION_ID));
}

TEST_F(BonusTest, TheLuckyDieShowsThePrizeOfItsFaceAndCreditsNothing) {
    Tap("LuckyDice_Button");
    EXPECT_THAT(Stack(), ElementsAre("LuckyDice_Panel"));
    constexpr int kLongestRoll = 120;
    for (int roll = 0; roll < 3; ++roll) {
        game->Tap("RollDiceButton");
        EXPECT_FALSE(game->Find("RollDiceButton").IsInteractable());
        // The die as it lands, the frame before the popup covers it.
        QImage landed;
        for (int frame = 0; frame < kLongestRoll && !Shown("CollectButton"); ++frame) {
            // Grabbed before each step, so when the loop ends this holds the last frame without
            // the popup.
            landed = game->Grab();
            game->Advance(kFrameTime);
        }
        ASSERT_TRUE(Shown("CollectButton"));
        // The face is read from the picture, which ties the pips the player sees to the prize
        // offered.
        const int face = CountPips(landed, game->Find("RollDiceParent/Dice"));
        game->Advance(1);
        const std::string prize =
            Text("Face_" + std::to_string(face) + "/TMP_LuckyDice_RewardPanel_Popup_CoinValue");
        EXPECT_EQ(Text("Parent/TMP_LuckyDice_RewardPanel_Popup_CoinValue"), prize);
        Tap("CollectButton");
        game->Advance(2);
        EXPECT_THAT(Text("TMP_Purchase_Message_Amount"), HasSubstr(prize));
        Tap("Claim_Button");
        game->Advance(5);
        EXPECT_TRUE(Shown("TMP_LuckyDice_TimerCount"));
    }
    ExpectCoins(5000);
}

TEST_F(BonusTest, TheLuckyDieSpinsOnceLandsAndThenOffersThePrize) {
    constexpr double kTurnTime = 0.15;
    constexpr double kLastTurnTime = 0.44;
    Tap("LuckyDice_Button");
    const Node die = game->Find("RollDiceParent/Dice");
    game->Tap("RollDiceButton");

    // The landing begins with the die swelling.
    double landing = 0;
    double offered = 0;
    for (int frame = 1; offered == 0 && frame * kFrameTime < 3; ++frame) {
        game->Advance(kFrameTime);
        if (landing == 0 && die.Scale() > 1) landing = frame * kFrameTime;
        if (Shown("CongratulationPanel")) offered = frame * kFrameTime;
    }
    EXPECT_GE(landing, kTurnTime);
    EXPECT_LE(landing, kTurnTime + 2 * kFrameTime);
    // One turn swollen and the last, slower one, and then at once the popup.
    EXPECT_GE(offered, 2 * kTurnTime + kLastTurnTime);
    // The sum is 0.15 + 0.15 + 0.44 = 0.74 seconds, with three frames of leeway for stepping.
    EXPECT_LE(offered, 2 * kTurnTime + kLastTurnTime + 3 * kFrameTime);
}

TEST_F(BonusTest, LeavingDuringTheLuckyRollDropsIt) {
    Tap("LuckyDice_Button");
    Tap("RollDiceButton");
    Back();
    EXPECT_TRUE(Stack().empty());
    Tap("LuckyDice_Button");
    // Long enough for the dropped roll to have finished and opened its popup.
    game->Advance(3);
    EXPECT_FALSE(Shown("CongratulationPanel"));
    EXPECT_TRUE(game->Find("RollDiceButton").IsInteractable());
}

}  // namespace
}  // namespace tavolux

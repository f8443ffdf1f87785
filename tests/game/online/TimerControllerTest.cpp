/*
 * Runs the ring that shows a seat's remaining turn time and reads its fill after set amounts of
 * game time. Time in the background is simulated by moving the date while the game stands still,
 * which separates the two clocks that the timer has to reconcile.
 */
#include "game/online/TimerController.h"
#include "platform/Device.h"
#include "support/MatchTest.h"

namespace tavolux {
namespace {

using namespace std::chrono_literals;

// On a turn of 15 s this tolerance is 0.075 s.
constexpr float kFrame = 0.005F;

// The ring needs seats but no server, so an offline table stands in for the room.
class TurnTimer : public MatchTest {
protected:
    TurnTimer() {
        Arrange({}, {{0, {3, 10, N, N}}});
        // Counts as 15 whole seconds: after 3 s the tests expect 12 / 15 = 0.8, while 15.999 s
        // would leave about 0.81.
        Timer().SetTimerSecond(15'999);
    }

    static TimerController& Timer() { return *TimerController::instance; }
    static Node Ring(int seat) { return Engine().Seat(seat).profileButton.Child("ProfileTimerImage"); }

    // As on a phone: the date moves on, the game does not.
    static void Suspend(std::chrono::seconds time) {
        Device::instance->SetInBackground(true);
        Clock::instance->PinDate(Clock::instance->CurrentDate() + time);
        Device::instance->SetInBackground(false);
    }
};

TEST_F(TurnTimer, EmptiesOverTheWholeTurnTimeThenTakesTheControlsAway) {
    Play(3, 4);
    TapToken(0);
    ASSERT_EQ(Match().waiting, Waiting::die);

    // Starting half full does not shorten the turn: after 7.5 of 15 s the ring is at 0.25.
    Timer().turnFromValue = 0.5F;
    Timer().StartTimer(0);
    game->Advance(7.5);
    EXPECT_NEAR(Ring(0).Fill(), 0.25, kFrame);
    game->Advance(7.4);
    EXPECT_TRUE(Ring(0).IsShown());

    game->Advance(0.5);
    EXPECT_FALSE(Ring(0).IsShown());
    EXPECT_THAT(Match().choices, testing::IsEmpty());
}

TEST_F(TurnTimer, RunsOnlyForTheSeatInTurnAndNotWhilePaused) {
    Timer().StartTimer(0);
    Timer().TimerResetSinglePlayer(2);
    game->Advance(3);
    EXPECT_NEAR(Ring(0).Fill(), 0.8, kFrame) << "another seat's reset stopped the ring";

    Timer().TweenPausAndPlay(true);
    Suspend(5s);
    game->Advance(20);
    EXPECT_NEAR(Ring(0).Fill(), 0.8, kFrame);

    Timer().TimerResetAllPlayer();
    EXPECT_FALSE(Ring(0).IsShown());
    // Seat 1's ring runs at once, so the reset has also lifted the pause.
    Timer().StartTimer(1);
    game->Advance(3);
    EXPECT_NEAR(Ring(1).Fill(), 0.8, kFrame);

    Engine().Seat(2).isLeft = true;
    Timer().StartTimer(2);
    game->Advance(3);
    EXPECT_FALSE(Ring(2).IsShown());
    // Starting a seat that has left shows no ring but still stops seat 1's, which would otherwise
    // have fallen to 0.6.
    EXPECT_NEAR(Ring(1).Fill(), 0.8, kFrame);
}

TEST_F(TurnTimer, DeductsTheTimeInTheBackgroundExactlyOnce) {
    Timer().StartTimer(0);
    Device::instance->SetInBackground(true);
    game->Advance(3);
    Device::instance->SetInBackground(false);
    // Deducting these 3 s again on the return would leave 9 / 15.
    EXPECT_NEAR(Ring(0).Fill(), 12.0 / 15, kFrame) << "the game kept running";

    Suspend(5s);
    EXPECT_NEAR(Ring(0).Fill(), 7.0 / 15, kFrame);
    game->Advance(6.9);
    EXPECT_TRUE(Ring(0).IsShown());
    game->Advance(0.2);
    EXPECT_FALSE(Ring(0).IsShown());

    Suspend(1s);
    EXPECT_FALSE(Ring(0).IsShown()) << "the return revived a turn that was over";
}

TEST_F(TurnTimer, FreezesWhenTheTurnRanOutInTheBackground) {
    Timer().StartTimer(0);
    game->Advance(3);
    // Only 12 s were left, so the ring keeps its last fill instead of running out.
    Suspend(13s);
    game->Advance(20);
    EXPECT_TRUE(Ring(0).IsShown());
    EXPECT_NEAR(Ring(0).Fill(), 0.8, kFrame);
}

}  // namespace
}  // namespace tavolux

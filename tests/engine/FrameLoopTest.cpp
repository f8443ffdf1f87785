/*
 * Runs the frame loop against real time and compares the stopwatch with the game clock, to show
 * that it sleeps when idle, wakes without a jump and keeps frames short at high speed.
 */
#include <QTest>

#include "engine/FrameLoop.h"
#include "support/EngineTest.h"

namespace tavolux {
namespace {

constexpr int kSeveralFramesMs = 100;

class FrameLoopTest : public EngineTest {
protected:
    // The real time it took, in seconds.
    double RunFor(double gameSeconds) {
        QElapsedTimer stopwatch;
        stopwatch.start();
        bool done = false;
        const Task alarm = owner.After(gameSeconds, [&] { done = true; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return done; }));
        // After a timeout the alarm would still be pending and would later write to `done`, which
        // is gone by then.
        alarm.Stop();
        return static_cast<double>(stopwatch.elapsed()) / 1000;
    }
};

TEST_F(FrameLoopTest, SleepsWhileNothingIsDueAndCountsNewWaitsFromThePresent) {
    const FrameLoop loop(clock);
    // Keeps a wait pending that is far from due, so the loop has a reason to exist but none to
    // run.
    owner.After(1000, [] {});
    RunFor(0);
    const double asleepAt = clock.Now();
    QTest::qWait(2 * kSeveralFramesMs);
    EXPECT_EQ(clock.Now(), asleepAt);

    EXPECT_GE(RunFor(0.1), 0.09);
    // The 0.2 seconds asleep and the 0.1 just waited, less a small leeway.
    EXPECT_GE(clock.Now() - asleepAt, 0.29);
}

TEST_F(FrameLoopTest, ResumingWakesItWithoutALeap) {
    const FrameLoop loop(clock);
    bool completed = false;
    const Task tween = owner.TweenValue(0, 1, 0.1, [](float) {}).OnComplete([&] { completed = true; });
    tween.Pause();
    QTest::qWait(2 * kSeveralFramesMs);
    tween.Resume();
    const double resumedAt = clock.Now();
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed; }));
    // Were the pause counted, the tween would finish at once, as 0.2 seconds exceed its 0.1.
    EXPECT_GE(clock.Now() - resumedAt, 0.09);
}

TEST_F(FrameLoopTest, AFasterGameRunsMoreFramesNotLongerOnes) {
    const FrameLoop loop(clock, 50);
    float longest = 0;
    owner.EveryFrame([&](float deltaTime) { longest = std::max(longest, deltaTime); });
    // At 50 times the speed, 10 game seconds need about 0.2 real ones; the bound leaves room for a
    // slow machine.
    EXPECT_LT(RunFor(10), 5);
    EXPECT_LT(longest, 2 * kFrameTime);
}

}  // namespace
}  // namespace tavolux

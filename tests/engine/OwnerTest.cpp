/*
 * Checks timed work that belongs to an owner: coroutines, delayed calls and tweens, all driven by
 * advancing a clock by hand. The first cases cover coroutines and guarded callbacks. The
 * parameterized ones put the same hard situations, such as stopping or destroying the owner from
 * inside a call, to each entry of kKinds. A shared counter held by the scheduled closures shows
 * both how often they ran and whether they have been freed.
 */
#include <cmath>
#include <string>

#include "support/EngineTest.h"

namespace tavolux {
namespace {

using Call = std::function<void()>;

// Has no end of its own: it runs until the task is stopped or its owner goes.
Routine Repeat(double seconds, Call call) {
    for (;;) {
        co_await Seconds(seconds);
        call();
    }
}

Routine Spell(std::string* log) {
    *log += 'a';
    co_await Seconds(1);
    *log += 'b';
    co_await kNextFrame;
    *log += 'c';
}

// The callables are taken by value because they must live in the coroutine's frame across the
// wait.
Routine CallAtOnce(Call before, Call after) {
    before();
    co_await kNextFrame;
    after();
}

using RoutineTest = EngineTest;

TEST_F(RoutineTest, RunsToItsFirstWaitAndResumesInTheFrameThatEndsEachWait) {
    std::string log;
    const Task task = owner.Start(Spell(&log));
    EXPECT_EQ(log, "a");
    Advance(1 - kFrameTime);
    EXPECT_EQ(log, "a");
    Advance(kFrameTime);
    EXPECT_EQ(log, "ab");
    Advance(kFrameTime);
    EXPECT_EQ(log, "abc");
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(RoutineTest, MayDestroyItsOwnerBeforeItsFirstWait) {
    auto doomed = std::make_unique<Owner>();
    Owner& starter = *doomed;
    // The owner dies while Start() is still running the body, so the returned task is already over
    // and the second callable must not run.
    const Task task = starter.Start(CallAtOnce([&] { doomed.reset(); }, [] { FAIL(); }));
    EXPECT_FALSE(task.IsRunning());
    Advance(1);
}

TEST_F(RoutineTest, GuardedCallbacksFallSilentWithTheirOwnersWork) {
    int sum = 0;
    const auto add = [&](int amount) { sum += amount; };
    auto doomed = std::make_unique<Owner>();
    const auto early = doomed->Guarded(add);
    early(1);
    doomed->StopAll();
    early(10);
    // StopAll() silences callbacks guarded before it, not those guarded later. So 1 and 100 count,
    // 10 and 1000 do not, and the sum is 101.
    const auto late = doomed->Guarded(add);
    late(100);
    doomed.reset();
    late(1000);
    EXPECT_EQ(sum, 101);
}

// Each way of having the clock make a call one second from now.
struct Kind {
    const char* name;
    Task (*schedule)(Owner&, Call);
};

// GoogleTest finds this by argument lookup and uses the name as the suffix of each test instance.
void PrintTo(const Kind& kind, std::ostream* out) {
    *out << kind.name;
}

constexpr Kind kKinds[] = {
    {"Routine", [](Owner& owner, Call call) { return owner.Start(Repeat(1, std::move(call))); }},
    {"DelayedCall", [](Owner& owner, Call call) { return owner.After(1, std::move(call)); }},
    {"TweenCompletion",
     [](Owner& owner, Call call) -> Task {
         return owner.TweenValue(0, 1, 1, [](float) {}).OnComplete(std::move(call));
     }},
    {"TweenUpdate",
     [](Owner& owner, Call call) -> Task {
         return owner.TweenValue(0, 1, 1, [call = std::move(call)](float) { call(); }).SetDelay(1);
     }},
};

class HardCaseTest : public EngineTest, public testing::WithParamInterface<Kind> {
protected:
    // Counts the call through captured heap memory after `action`, so that freeing it too soon shows.
    Task Schedule(
        Owner& by, Call action = [] {}) {
        return GetParam().schedule(by, [action = std::move(action), counter = calls] {
            action();
            ++*counter;
        });
    }

    // The fixture holds one reference itself, so a count of one means no closure is left.
    bool AreCapturesFreed() const { return calls.use_count() == 1; }

    std::shared_ptr<int> calls = std::make_shared<int>(0);
};

TEST_P(HardCaseTest, StoppedFromInside) {
    // Declared before it is assigned because the closure captures it by reference.
    Task task;
    task = Schedule(owner, [&] { task.Stop(); });
    Advance(3);
    EXPECT_EQ(*calls, 1);
    EXPECT_TRUE(AreCapturesFreed());
}

TEST_P(HardCaseTest, OwnerDestroyedMidWait) {
    auto doomed = std::make_unique<Owner>();
    const Task task = Schedule(*doomed);
    Advance(0.5);
    doomed.reset();
    EXPECT_TRUE(AreCapturesFreed());
    task.Pause();
    task.Resume();
    Advance(3);
    task.Stop();
    EXPECT_EQ(*calls, 0);
    // An infinite wait means that nothing is left on the clock.
    EXPECT_TRUE(std::isinf(clock.TimeUntilDue()));
}

TEST_P(HardCaseTest, OwnerDestroyedFromInsideTakesAlongWhatIsDueInTheSameFrame) {
    auto doomed = std::make_unique<Owner>();
    Schedule(*doomed, [&] { doomed.reset(); });
    Schedule(*doomed);
    Advance(3);
    EXPECT_EQ(*calls, 1);
    EXPECT_TRUE(AreCapturesFreed());
}

TEST_P(HardCaseTest, OwnerKeptAliveOnlyByItsOwnWork) {
    auto shared = std::make_shared<Owner>();
    // The owner holds the closure and the closure holds the owner. Stopping the keeper breaks that
    // circle, which destroys the owner and with it the other task.
    const Task keeper = Schedule(*shared, [shared] {});
    const Task other = Schedule(*shared);
    shared.reset();
    keeper.Stop();
    EXPECT_FALSE(other.IsRunning());
    EXPECT_TRUE(AreCapturesFreed());
}

TEST_P(HardCaseTest, WorkStartedFromInsideSurvivesAnEarlierStopAllAndWaitsItsTurn) {
    constexpr int kEnoughToRegrowTheClock = 100;
    // The returned tasks are dropped here, which does not stop the work. Calls started at second 1
    // are due at second 2, not in the current frame.
    Schedule(owner, [&] {
        owner.StopAll();
        for (int count = 0; count < kEnoughToRegrowTheClock; ++count) Schedule(owner);
    });
    Advance(2 - kFrameTime);
    EXPECT_EQ(*calls, 1);
    Advance(kFrameTime);
    EXPECT_EQ(*calls, 1 + kEnoughToRegrowTheClock);
}

TEST_P(HardCaseTest, PauseKeepsTheRestOfTheWait) {
    const Task task = Schedule(owner);
    Advance(0.25);
    task.Pause();
    Advance(2);
    // A second pause or resume must change nothing: 0.25 seconds had passed, so 0.75 remain
    // however long the pause lasts.
    task.Pause();
    Advance(2);
    task.Resume();
    task.Resume();
    Advance(0.75 - kFrameTime);
    EXPECT_EQ(*calls, 0);
    Advance(kFrameTime);
    EXPECT_EQ(*calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Jobs, HardCaseTest, testing::ValuesIn(kKinds), testing::PrintToStringParamName());

}  // namespace
}  // namespace tavolux

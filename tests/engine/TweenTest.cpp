/*
 * Checks how tweens start, loop, complete and end, by moving the clock and reading the node or the
 * value they drive. The cases share one node with a child, which shows what reaches below a node
 * and what does not.
 */
#include "support/SceneTest.h"

namespace tavolux {
namespace {

constexpr float kTolerance = 0.001F;

class TweenTest : public SceneTest {
protected:
    TweenTest() { node.SetPosition({0, 0}); }

    Node node = AddToScene(R"(Item { objectName: "Token"; Item { objectName: "Mark" } })");
};

TEST_F(TweenTest, EveryEaseStartsAtTheStartAndLandsExactly) {
    // Takes spring as the last value, so an ease declared after it would not be covered.
    for (int index = 0; index <= static_cast<int>(Ease::spring); ++index) {
        const auto ease = static_cast<Ease>(index);
        float value = 0;
        owner.TweenValue(0.1F, 0.7F, 0.31, [&](float now) { value = now; }).SetEase(ease);
        Advance(1);
        EXPECT_NEAR(Evaluate(ease, 0), 0, kTolerance) << index;
        EXPECT_EQ(value, 0.7F) << index;
    }
}

TEST_F(TweenTest, ADelayedTweenStartsFromWhereTheNodeIsByThen) {
    owner.TweenMove(node, {100, 50}, 1).SetDelay(1).SetEase(Ease::inQuad);
    Advance(0.5);
    node.SetPosition({20, 10});
    Advance(1);
    // The tween starts at second 1 from (20, 10). Half way through, inQuad gives 0.25, so 20 + 80
    // * 0.25 = 40 and 10 + 40 * 0.25 = 20.
    EXPECT_THAT(node.Position(), IsAt(40, 20));
}

TEST_F(TweenTest, LoopsRepeatOrReturnAndCompleteOnce) {
    int completions = 0;
    float repeated = 0;
    owner.TweenValue(0, 1, 1, [&](float now) { repeated = now; }).SetLoops(2);
    owner.TweenMoveY(node, 100, 1).SetLoops(2, true).OnComplete([&] { ++completions; });
    Advance(1.25);
    EXPECT_NEAR(repeated, 0.25, kTolerance);
    // A quarter into the second loop, the returning tween is back down from 100 to 75 while the
    // repeating one is at 0.25.
    EXPECT_THAT(node.Position(), IsAt(0, 75));
    EXPECT_EQ(completions, 0);
    clock.Advance(10);
    Advance(1);
    EXPECT_EQ(repeated, 1);
    EXPECT_EQ(node.Y(), 0);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ATweenOfNoLengthLandsBeforeThatFramesLogic) {
    float seen = 1;
    // Scheduled before the tween, yet it must see the final alpha, so tweens are applied ahead of
    // calls in a frame.
    owner.After(0, [&] { seen = node.Alpha(); });
    owner.TweenAlpha(node, 0, 0);
    Advance(kFrameTime);
    EXPECT_EQ(seen, 0);
}

TEST_F(TweenTest, ACompletionMayCancelAndRestartTheTweensOfItsNode) {
    Owner other;
    const Task spin = other.Spin(node, 2);
    const Task childSpin = other.Spin(node.Child("Mark"), 2);
    owner.TweenScale(node, 2, 0.5).OnComplete([&] {
        // Also cancels the fade due in this same frame and the other owner's spin, which stops a
        // quarter turn in, at -90. The child's spin goes on.
        CancelTweens(node);
        owner.TweenScale(node, 3, 1);
    });
    owner.TweenAlpha(node, 0, 0.5).OnComplete([] { FAIL() << "was cancelled"; });
    Advance(1);
    EXPECT_NEAR(node.Scale(), 2.5, kTolerance);
    EXPECT_NEAR(node.Rotation(), -90, kTolerance);
    EXPECT_FALSE(spin.IsRunning());
    EXPECT_TRUE(childSpin.IsRunning());
}

TEST_F(TweenTest, EndsWithItsNodeAndDoesNotComplete) {
    const Task fade = owner.TweenAlpha(node.Child("Mark"), 0, 1).OnComplete([] { FAIL(); });
    owner.TweenMove(node, {9, 9}, 0.5).OnComplete([&] { node.Destroy(); });
    Advance(2);
    EXPECT_FALSE(fade.IsRunning());
}

}  // namespace
}  // namespace tavolux

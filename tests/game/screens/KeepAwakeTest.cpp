#include "platform/ScreenAwake.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

// Published before the game's own, so that the game asks this one.
class ScreenAwakeRecorder : public ScreenAwake {
public:
    void KeepScreenOn() override { ++asked; }

    int asked = 0;
};

class KeepAwake : public GameTest {
protected:
    // The game goes first, while the recorder is still the one it knows.
    ~KeepAwake() override { game.reset(); }

    ScreenAwakeRecorder recorder;
};

TEST_F(KeepAwake, TheGameAsksOnceAtStartUpAndAgainAfterARestart) {
    Launch();
    EXPECT_EQ(recorder.asked, 1);
    SkipSplash();
    EXPECT_EQ(recorder.asked, 1);
    Restart();
    EXPECT_EQ(recorder.asked, 2);
}

}  // namespace
}  // namespace tavolux

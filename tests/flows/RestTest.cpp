#include <QCoreApplication>
#include <QQuickWindow>

#include "driver/AutoPlayer.h"
#include "engine/Clock.h"
#include "engine/Scene.h"
#include "support/GameTest.h"

namespace tavolux {
namespace {

// The game in a shown window draws a frame only when something on screen moves.
class Rest : public GameTest {
protected:
    Rest() {
        Preset("Language", "English");
        Launch();
        SkipSplash();
        Scene::instance->Window().show();
        QObject::connect(&Scene::instance->Window(), &QQuickWindow::frameSwapped, &counter,
                         [this] { ++frames; });
        FramesDrawnIn(1);
    }

    // Runs the clock frame by frame and lets the window draw what it asks to.
    int FramesDrawnIn(double seconds) {
        frames = 0;
        for (auto frame = std::lround(seconds / kFrameTime); frame > 0; --frame) {
            Clock::instance->Advance(kFrameTime);
            QCoreApplication::processEvents();
        }
        return frames;
    }

    QObject counter;
    int frames = 0;
};

TEST_F(Rest, TheMenuDrawsOnlyWhileAButtonShakes) {
    const Node watchAds = game->Find("WatchAds_Button");
    EXPECT_EQ(FramesDrawnIn(5), 0);

    watchAds.Set("beckoning", true);
    // A shake of 0.43 s every 5 s.
    EXPECT_EQ(FramesDrawnIn(4.5), 0) << "the pause before the first shake";
    EXPECT_GT(FramesDrawnIn(1), 0) << "the shake";
    EXPECT_EQ(FramesDrawnIn(3.5), 0) << "the pause after it";

    // The store fills the window: behind it the button waits, and its picture stays upright.
    const Node store = Scene::Find("PNL_InApp");
    store.Show();
    FramesDrawnIn(1);
    EXPECT_TRUE(watchAds.GetFlag("covered"));
    EXPECT_FALSE(watchAds.GetFlag("shaking"));
    store.Hide();
    EXPECT_FALSE(watchAds.GetFlag("covered"));
    EXPECT_GT(FramesDrawnIn(6), 0) << "shaking again";
}

TEST_F(Rest, AMatchWaitingForARollMovesOnlyItsTurnArrowAndNothingUnderAnAd) {
    StartMatch(*game, {.seats = 2, .type = OflineType::cpu});
    for (int wait = 0; wait < 20 && Driver::Match().waiting != Waiting::roll; ++wait)
        game->Advance(kPanelTime);
    ASSERT_TRUE(Shown("Player_0/Profile/Arrow_Turn_Indicator"));
    EXPECT_GT(FramesDrawnIn(2), 0) << "the arrow bobs";

    Scene::Find("TestAd_Screen").Show();
    FramesDrawnIn(1);
    EXPECT_EQ(FramesDrawnIn(3), 0) << "the arrow waits behind the ad";
    Scene::Find("TestAd_Screen").Hide();
    EXPECT_GT(FramesDrawnIn(2), 0) << "and bobs again once it has gone";
}

}  // namespace
}  // namespace tavolux

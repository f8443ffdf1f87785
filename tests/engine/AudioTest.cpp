/*
 * Plays clips through the real mixer and judges them by the samples that reach a file. The fixture
 * points SDL at its disk driver before a test opens a device; `Listen` then waits for fresh output
 * and returns its peak, so zero means silence and equal peaks mean equal loudness. Other tests
 * cover a sound card that is absent, a clip that is missing and the set of effects itself.
 */
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/Assets.h"
#include "engine/Audio.h"
#include "engine/Log.h"

namespace tavolux {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr auto kClick = "sounds/click.wav";
constexpr auto kStep = "sounds/token-step.wav";
constexpr auto kWin = "sounds/win.wav";

// The disk driver stands in for a sound card and records what the mixer sends to it.
class AudioTest : public testing::Test {
protected:
    // Runs after the members are initialised, so the previous driver is already saved and the
    // recording has its name. SDL reads these variables when the device opens, so they must be set
    // before that.
    AudioTest() {
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(recording.fileName()));
        qputenv("SDL_DISKAUDIODELAY", "2");
    }

    ~AudioTest() override { qputenv("SDL_AUDIODRIVER", previousDriver); }

    // The highest sample of a stretch of output, measured in samples so that load cannot skew it.
    int Listen() {
        // Longer than the step clip, and than what the driver may still hold in its buffers.
        constexpr qint64 kStretchBytes = 64 * 1024;
        constexpr auto kPatience = std::chrono::seconds(20);

        // Rounds down to a whole 16-bit sample, then skips one stretch so that sound from before
        // the call has drained. At 1001 bytes, reading starts at 1000 + 65536 = 66536 and waits
        // for the file to reach 132072.
        const qint64 start = recording.size() / 2 * 2 + kStretchBytes;
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        // If the output stalls, the deadline ends the wait and the short read below fails the test
        // instead of hanging it.
        while (recording.size() < start + kStretchBytes && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }

        std::vector<std::int16_t> samples(kStretchBytes / 2);
        EXPECT_TRUE(recording.open(QIODevice::ReadOnly) && recording.seek(start));
        EXPECT_EQ(recording.read(reinterpret_cast<char*>(samples.data()), kStretchBytes), kStretchBytes);
        recording.close();
        return std::ranges::max(samples);
    }

    QByteArray previousDriver = qgetenv("SDL_AUDIODRIVER");
    QTemporaryDir folder;
    QFile recording{folder.filePath("output.raw")};
};

TEST_F(AudioTest, ALoopFollowsItsOwnSourcesVolumeUntilStopped) {
    const AudioDevice device(true);
    AudioSource source;
    AudioSource other;
    source.PlayLoop(kStep);
    const int full = Listen();
    // Ends the test on silence, since the comparisons below would prove nothing with a peak of
    // zero.
    ASSERT_GT(full, 0);

    other.SetVolume(0);
    other.Stop();
    // Starting the same loop again must replace the first; two at once would raise the peak.
    source.PlayLoop(kStep);
    EXPECT_EQ(Listen(), full) << "neither silenced by another source nor doubled by a second loop";

    source.SetVolume(0.25f);
    // The leeway of 2 allows for rounding in the mixer.
    EXPECT_NEAR(Listen(), full / 4.0, 2);

    source.Stop();
    EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, OneShotsOverlapEndAndDieWithTheirSource) {
    const AudioDevice device(true);
    {
        AudioSource source;
        source.PlayOneShot(kStep);
        // The clip is over before the measured stretch begins, so silence shows that a one-shot
        // does not repeat.
        EXPECT_EQ(Listen(), 0);

        source.PlayOneShot(kWin);
        source.PlayOneShot(kStep);
        EXPECT_GT(Listen(), 0);

        // More than the mixer has channels for.
        for (int i = 0; i < 100; ++i) source.PlayOneShot(kWin);
    }
    // The source was destroyed with the scope above, and its unfinished clips must have stopped
    // with it.
    EXPECT_EQ(Listen(), 0);

    AudioSource muted;
    muted.SetVolume(0);
    muted.PlayOneShot(kWin);
    EXPECT_EQ(Listen(), 0);
}

TEST_F(AudioTest, WithoutASoundCardClipsPlayWithoutComplaint) {
    // Two ways to fail: a driver that SDL does not know, and a real one whose card does not exist.
    for (const char* driver : {"no-such-driver", "alsa"}) {
        SCOPED_TRACE(driver);
        qputenv("SDL_AUDIODRIVER", driver);
        qputenv("AUDIODEV", "no-such-card");
        std::vector<std::pair<std::string, float>> played;
        testing::internal::CaptureStderr();
        {
            // Declared before the device and so destroyed after it, which must do no harm.
            AudioSource outlivesDevice;
            AudioDevice device(true);
            device.onPlay = [&](std::string_view clip, float volume) { played.emplace_back(clip, volume); };
            outlivesDevice.PlayOneShot(kClick);
            outlivesDevice.SetVolume(0.5f);
            outlivesDevice.PlayLoop(kWin);
        }
        qunsetenv("AUDIODEV");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The hook still hears of each clip, with the volume in force when it was started.
        EXPECT_THAT(played, ElementsAre(Pair(kClick, 1.0f), Pair(kWin, 0.5f)));
    }
}

TEST_F(AudioTest, AMissingClipIsAFaultEvenWhenDisabled) {
    AudioDevice device(false);
    device.onPlay = [](std::string_view clip, float) { ADD_FAILURE() << "played " << clip; };
    // The fault is reported as a test failure that names the clip; the macro expects exactly one
    // and absorbs it.
    EXPECT_NONFATAL_FAILURE(AudioSource().PlayOneShot("sounds/absent.wav"), "sounds/absent.wav");
    EXPECT_FALSE(recording.exists());
}

TEST_F(AudioTest, EveryEffectDecodesAndIsItsOwn) {
    const AudioDevice device(true);
    AudioSource source;
    std::set<std::string> contents;
    for (const std::string name :
         {"dice-throw", "token-step", "token-capture", "token-to-nest", "click", "token-home", "rocket",
          "bonus-claim", "bonus-collect", "notification", "popup", "gift", "turn", "player-join", "coins-fly",
          "single-coin", "win", "waiting"}) {
        const std::string clip = "sounds/" + name + ".wav";
        source.PlayOneShot(clip);
        // A repeated content fails the insertion. A single unreadable clip would slip in as an
        // empty string, but playing it has already reported the fault.
        EXPECT_TRUE(contents.insert(ReadAsset(clip).value_or("")).second) << clip;
    }
    EXPECT_GT(Listen(), 0);
}

}  // namespace
}  // namespace tavolux

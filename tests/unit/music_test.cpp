#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

#include "audio/audio_decode.h"
#include "player/keys.h"
#include "audio/music.h"
#include "runtime/platform.h"
#include "runtime/scene.h"
#include "runtime/screen.h"
#include "player/show.h"
#include "temp_files.h"
#include "scenes/timeline.h"
#include "test_mp3.h"

namespace {

double fakeNow = 0.0;
double fakeClock() { return fakeNow; }

// Each test gets a fresh clock, in a folder that has the music file or not.
class MusicTest : public testing::Test {
protected:
    void SetUp() override {
        setFatalMessageBoxEnabled(false);
        unregisterMusicForTesting();
        setMusicWallClock(fakeClock);
        fakeNow = 100.0;
        previous_ = std::filesystem::current_path();
    }
    void TearDown() override {
        std::filesystem::current_path(previous_);
        unregisterMusicForTesting();
    }
    // Enters a folder holding data/<music file> made from the clicks, or none.
    void enterFolder(const std::string& name, double seconds, const std::vector<double>& clicks) {
        const std::filesystem::path dir = std::filesystem::path(testDir()) / name;
        std::filesystem::create_directories(dir / "data");
        if (seconds > 0) {
            ASSERT_TRUE(writeTestMp3((dir / kMusicPath).string(), seconds, clicks));
        }
        std::filesystem::current_path(dir);
    }
    std::filesystem::path previous_;
};

using WallClockMusic = MusicTest;

TEST_F(WallClockMusic, StartsAtZeroOnTheFirstQueryAndFollowsTheTimer) {
    enterFolder("silent", 0, {});
    Music clock;
    EXPECT_EQ(clock.stream, 0u);
    EXPECT_EQ(clock.time(), 0.0f);
    fakeNow = 102.5;
    EXPECT_EQ(clock.time(), 2.5f);
    EXPECT_FLOAT_EQ(beat(), 2.5f / kBeatSeconds);
}

TEST_F(WallClockMusic, PauseFreezesAndResumeContinuesFromThere) {
    enterFolder("silent", 0, {});
    Music clock;
    clock.time();
    fakeNow = 103.0;
    clock.setPaused(true);
    EXPECT_TRUE(clock.isPaused());
    fakeNow = 110.0;
    EXPECT_EQ(clock.time(), 3.0f);
    clock.setPaused(false);
    EXPECT_FALSE(clock.isPaused());
    EXPECT_EQ(clock.time(), 3.0f);
    fakeNow = 111.0;
    EXPECT_EQ(clock.time(), 4.0f);
}

TEST_F(WallClockMusic, APauseAtExactlyZeroDoesNotHold) {
    enterFolder("silent", 0, {});
    Music clock;
    clock.setPaused(true);  // the first query reads 0
    EXPECT_FALSE(clock.isPaused());
    fakeNow = 101.0;
    EXPECT_EQ(clock.time(), 1.0f);
}

TEST_F(WallClockMusic, SeekClampsAtZeroAndMovesAPausedPosition) {
    enterFolder("silent", 0, {});
    Music clock;
    clock.time();
    fakeNow = 100.5;
    clock.seek(clock.time() - 1.0f);  // Left at 0.5 s
    EXPECT_EQ(clock.time(), 0.0f);
    fakeNow = 105.0;
    clock.setPaused(true);
    clock.seek(clock.time() + 1.0f);  // Space, Right ...
    EXPECT_EQ(clock.time(), 5.5f);
    fakeNow = 120.0;
    clock.setPaused(false);           // ... Space: on from one second later
    EXPECT_EQ(clock.time(), 5.5f);
    fakeNow = 121.0;
    EXPECT_EQ(clock.time(), 6.5f);
}

TEST_F(WallClockMusic, BeatCountsWholeBeats) {
    enterFolder("silent", 0, {});
    Music clock;
    clock.time();
    fakeNow = 101.0;
    clock.setPaused(true);  // a paused clock reads the seek target exactly
    clock.seek(0.41379312f);
    EXPECT_EQ(beat(), 1.0f);
    clock.seek(59.586208f);
    EXPECT_FLOAT_EQ(beat(), 144.0f);
}

TEST_F(WallClockMusic, ASecondClockIsFatal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the audio device runs a thread
    enterFolder("silent", 0, {});
    Music clock;
    EXPECT_EXIT(Music(), testing::ExitedWithCode(1), "^Can only init Music once\n");
}

class FakeScene final : public Scene {
public:
    FakeScene(float start) : Scene("fake", start, start + 1.0f) {}
    FakeScene(float start, float end) : Scene("fake", start, end) {}
    void draw(float) override {}
};

// On the wall clock the show ends at the schedule's end; a pause before that
// holds the show.
TEST_F(WallClockMusic, TheShowEndsWhenTheLastSceneIsOver) {
    enterFolder("silent", 0, {});
    Music clock;
    clock.time();  // the clock starts at fakeNow = 100
    struct Case {
        double now;
        bool ended;
    };
    const double end = 100.0 + static_cast<double>(kShowEndTime);
    for (const Case& c : {Case{100.0, false}, Case{end - 20.0, false}, Case{end - 0.01, false}, Case{end, true},
                          Case{end + 120.0, true}}) {
        fakeNow = c.now;
        EXPECT_EQ(showHasEnded(), c.ended) << "at music time " << clock.time();
    }
    clock.seek(12.0f);
    clock.setPaused(true);
    fakeNow = 1000.0;
    EXPECT_FALSE(showHasEnded()) << "a paused show ended";
}

TEST_F(WallClockMusic, KeysSeekToSceneStartsAndPause) {
    enterFolder("silent", 0, {});
    Music clock;
    clock.time();
    FakeScene a(69.4f), b(56.586208f), c(24.7f);
    Scene* list[] = {&a, &b, &c, nullptr};
    auto press = [&](int key) { applyKeyCommand(decodeKey(key, 1, true), clock, list); };
    press('2');
    EXPECT_EQ(clock.time(), 56.586208f);
    press('4');  // past the end of this three-scene list: nothing
    EXPECT_EQ(clock.time(), 56.586208f);
    press('0');
    EXPECT_EQ(clock.time(), 56.586208f);
    press(262);  // Right
    EXPECT_EQ(clock.time(), 57.586208f);
    press(265);  // Up
    EXPECT_EQ(clock.time(), 47.586208f);
    press(' ');
    EXPECT_TRUE(clock.isPaused());
    press(' ');
    EXPECT_FALSE(clock.isPaused());
}

using StreamMusic = MusicTest;

TEST_F(StreamMusic, DecodingIsGaplessSoTimeZeroIsTheFirstSample) {
    enterFolder("clicks", 2.0, {0.5, 1.25});
    DecodedAudio audio;
    ASSERT_TRUE(decodeMp3(kMusicPath, audio));
    EXPECT_EQ(audio.rate, 44100);
    EXPECT_EQ(audio.samples.size(), 2u * 88200u);
    EXPECT_EQ(audio.samples.capacity(), audio.samples.size()) << "the buffer grew instead of being sized once";
    auto firstLoud = [&](size_t from) {
        for (size_t i = from; i < audio.samples.size() / 2; ++i)
            if (std::abs(audio.samples[i * 2]) > 3000) return i;
        return size_t{0};
    };
    EXPECT_NEAR(static_cast<double>(firstLoud(0)), 0.5 * 44100, 30);
    EXPECT_NEAR(static_cast<double>(firstLoud(44100)), 1.25 * 44100, 30);
}

TEST_F(StreamMusic, SeeksAreSampleExactAndPausedPositionsHold) {
    enterFolder("clicks", 3.0, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    EXPECT_EQ(clock.time(), 0.0f);
    clock.seek(1.5f);
    EXPECT_EQ(clock.time(), 1.5f);
    clock.seek(-3.0f);
    EXPECT_EQ(clock.time(), 0.0f);
    clock.seek(1000.0f);  // past the end: rejected, the position stays
    EXPECT_EQ(clock.time(), 0.0f);
    EXPECT_EQ(audioChannelIsActive(clock.stream), kAudioStopped);
}

// Times as the capture tool and the keys produce them: two decimals, scene
// starts and ends. On the stream each lands on its own sample, so reading the
// clock back gives the very float that was asked for.
TEST_F(StreamMusic, EveryTimeWithTwoDecimalsConvertsToItsOwnSample) {
    enterFolder("clicks", 1.0, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    for (int centi = 0; centi <= 19300; ++centi) {
        const float t = static_cast<float>(centi / 100.0);
        const int64_t bytes = audioChannelSeconds2Bytes(clock.stream, static_cast<double>(t));
        ASSERT_EQ(bytes, int64_t{centi} * 441 * 4) << centi / 100.0;
        ASSERT_EQ(static_cast<float>(audioChannelBytes2Seconds(clock.stream, bytes)), t) << centi / 100.0;
    }
}

TEST_F(StreamMusic, ConversionRefusesTimesNoPositionCanHold) {
    enterFolder("clicks", 1.0, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    for (double t : {-1.0, 1e30, 1e300, HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        EXPECT_EQ(audioChannelSeconds2Bytes(clock.stream, t), -1) << t;
    }
}

class ClockOnBothSources : public MusicTest, public testing::WithParamInterface<bool> {
protected:
    // With a track of the given length, or on the wall clock frozen at 0 as
    // the capture tool holds it.
    void enter(double seconds) {
        if (GetParam()) {
            enterFolder("track", seconds, {});
        } else {
            enterFolder("silent", 0, {});
            fakeNow = 0.0;
        }
    }
};

TEST_P(ClockOnBothSources, ASeekReadsBackTheTimeAskedFor) {
    enter(60.0);
    Music clock;
    ASSERT_EQ(clock.stream != 0, GetParam());
    for (float t : {47.1f, 0.01f, 1.0f, 12.34f, 33.33f, 59.99f, 24.7f, 26.7f, 0.0f}) {
        clock.seek(t);
        EXPECT_EQ(clock.time(), t) << t;
    }
}

// A seek to a scene's end (forever's 144 beats falls between two samples)
// must not draw the scene that ends there.
TEST_P(ClockOnBothSources, ASeekToTheEndOfASceneLeavesItOut) {
    enter(194.0);
    Music clock;
    ASSERT_EQ(clock.stream != 0, GetParam());
    for (const SceneWindow& w : kTimeline) {
        clock.seek(w.end);
        EXPECT_FALSE(sceneWindowContains(w.start, w.end, clock.time())) << w.name << " at " << w.end;
    }
}

INSTANTIATE_TEST_SUITE_P(Music, ClockOnBothSources, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "Stream" : "WallClock"; });

// Space, Space reads the time and seeks back to it: on the stream that must
// land on the same sample, or every pause steps the show back.
TEST_F(StreamMusic, SeekingToTheTimeReadKeepsTheSample) {
    enterFolder("whole", 60.0, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    for (int64_t frame = 0; frame < 60 * 44100; frame += 997) {
        ASSERT_TRUE(audioChannelSetPosition(clock.stream, frame * 4));
        clock.seek(clock.time());
        ASSERT_EQ(audioChannelGetPosition(clock.stream), frame * 4) << "sample " << frame;
    }
}

// The decode starts with the loading, from the folder of that moment; the
// clock made when loading is over takes that audio.
TEST_F(StreamMusic, AClockAfterAnEarlyDecodeTakesItsAudio) {
    enterFolder("early", 1.5, {});
    startPreparingMusic();
    enterFolder("silent", 0, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    EXPECT_EQ(audioChannelGetLength(clock.stream), int64_t{4} * 66150);
}

TEST_F(StreamMusic, PlaysPausesAndStopsAtTheEnd) {
    enterFolder("short", 0.6, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    ASSERT_TRUE(audioChannelPlay(clock.stream, false));
    float last = 0.0f;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The time never runs backwards while playing, and the stream ends by itself.
    while (audioChannelIsActive(clock.stream) != kAudioStopped && std::chrono::steady_clock::now() < deadline) {
        const float t = clock.time();
        ASSERT_GE(t, last);
        last = t;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(audioChannelIsActive(clock.stream), kAudioStopped);
    EXPECT_FLOAT_EQ(clock.time(), 0.6f);
}

TEST_F(StreamMusic, PauseKeepsThePositionAndSeekWhilePausedMovesIt) {
    enterFolder("long", 3.0, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    audioChannelPlay(clock.stream, false);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    clock.setPaused(true);
    ASSERT_TRUE(clock.isPaused());
    const float paused = clock.time();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(clock.time(), paused);
    clock.seek(paused + 1.0f);
    EXPECT_NEAR(clock.time(), paused + 1.0f, 1.0f / 44100.0f + 1e-6f);
    clock.setPaused(false);
    EXPECT_FALSE(clock.isPaused());
    EXPECT_GE(clock.time(), paused + 1.0f - 1.0f / 44100.0f);
}

// What the device was given, seen from its own thread.
std::atomic<int> buffersPlayed{0};
std::atomic<int64_t> firstFramePlayed{-1};
std::atomic<int64_t> endHandedOut{0};
void tap(int64_t firstFrame, int frames) {
    int64_t none = -1;
    firstFramePlayed.compare_exchange_strong(none, firstFrame);
    endHandedOut = firstFrame + frames;
    ++buffersPlayed;
}

void waitForFirstBuffer() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (firstFramePlayed.load() < 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// The device cannot take back what it was handed before Space: that plays
// out, and on resume the sound goes on right after it, while the picture
// goes on from where it stood and catches up.
TEST_F(StreamMusic, PauseStopsTheSoundAndResumeReplaysNothingTwice) {
    enterFolder("pause", 3.0, {});
    Music clock;
    ASSERT_NE(clock.stream, 0u);
    setAudioOutputTapForTesting(tap);
    audioChannelPlay(clock.stream, false);
    // Play until the picture is past 0.1 s, however slowly the machine runs.
    const auto playing = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (clock.time() <= 0.15f && std::chrono::steady_clock::now() < playing) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    (void)clock.time();  // the frame before Space
    clock.setPaused(true);
    const float picture = clock.time();  // the frame the picture stops on
    const int64_t handedOut = endHandedOut.load();
    buffersPlayed = 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(buffersPlayed.load(), 0) << "audio was handed to the device while paused";
    EXPECT_EQ(clock.time(), picture);
    EXPECT_GT(picture, 0.1f);
    EXPECT_GE(static_cast<double>(handedOut), picture * 44100.0) << "the device had less than the picture showed";
    firstFramePlayed = -1;
    clock.setPaused(false);
    const float resumed = clock.time();
    waitForFirstBuffer();
    EXPECT_EQ(firstFramePlayed.load(), handedOut) << "resume does not follow what the device played";
    EXPECT_GE(resumed, picture);
    // The picture never runs backwards while it meets the sound, and runs on
    // past where it stood.
    float last = resumed;
    const auto meeting = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (int i = 0; last <= picture + 0.1f && std::chrono::steady_clock::now() < meeting; ++i) {
        const float t = clock.time();
        ASSERT_GE(t, last) << "poll " << i;
        last = t;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    setAudioOutputTapForTesting(nullptr);
    EXPECT_GT(last, picture + 0.1f) << "the picture did not run on after resume";
}

}  // namespace

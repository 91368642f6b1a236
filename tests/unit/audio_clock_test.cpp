#include <gtest/gtest.h>

#include "audio/audio_clock.h"

namespace {

constexpr double kRate = 1000.0;     // frames per second, round numbers for reading
constexpr double kLatency = 0.05;    // one 50-frame buffer queued ahead
constexpr int kBuffer = 50;

TEST(AudioClock, HoldsStillUntilTheFirstBufferIsHeard) {
    AudioClock clock(kRate, kLatency);
    clock.start(200, 10.0);
    EXPECT_EQ(clock.position(10.0), 200.0);
    EXPECT_EQ(clock.position(10.2), 200.0);  // no callback yet: nothing supplied
    clock.onCallback(200, kBuffer, 10.2);
    EXPECT_EQ(clock.position(10.24), 200.0);  // still inside the latency
    EXPECT_NEAR(clock.position(10.27), 220.0, 1e-6);
}

TEST(AudioClock, AdvancesSmoothlyBetweenCallbacksAndNeverPastWhatWasSupplied) {
    AudioClock clock(kRate, kLatency);
    clock.start(0, 0.0);
    clock.onCallback(0, kBuffer, 0.0);
    clock.onCallback(50, kBuffer, 0.05);
    EXPECT_NEAR(clock.position(0.06), 10.0, 1e-6);
    EXPECT_NEAR(clock.position(0.08), 30.0, 1e-6);
    // The device stalls: the clock stops at the end of the supplied audio.
    EXPECT_EQ(clock.position(1.0), 100.0);
}

TEST(AudioClock, NeverRunsBackwardsWhileCallbacksJitter) {
    AudioClock clock(kRate, kLatency);
    clock.start(0, 0.0);
    double last = 0.0;
    int64_t read = 0;
    for (int i = 0; i < 400; ++i) {
        const double t = i * 0.05 + ((i % 3) - 1) * 0.01;  // callbacks early and late by 10 ms
        clock.onCallback(read, kBuffer, t);
        read += kBuffer;
        for (double probe = t; probe < t + 0.05; probe += 0.007) {
            const double p = clock.position(probe);
            ASSERT_GE(p, last) << "at " << probe;
            last = p;
        }
    }
    // After 20 s it still tracks the audio: within a buffer of the ideal.
    EXPECT_NEAR(clock.position(20.0), 20.0 * kRate - kLatency * kRate, 1.5 * kBuffer);
}

TEST(AudioClock, ResyncsAfterALongStall) {
    AudioClock clock(kRate, kLatency);
    clock.start(0, 0.0);
    clock.onCallback(0, kBuffer, 0.0);
    clock.onCallback(50, kBuffer, 0.05);
    clock.onCallback(100, kBuffer, 2.0);  // the device paused for two seconds
    EXPECT_NEAR(clock.position(2.0), 50.0, 1e-6);
    EXPECT_NEAR(clock.position(2.03), 80.0, 1e-6);
}

TEST(AudioClock, HoldFreezesThePositionAndIgnoresCallbacks) {
    AudioClock clock(kRate, kLatency);
    clock.start(0, 0.0);
    clock.onCallback(0, kBuffer, 0.0);
    clock.hold(1234);
    clock.onCallback(5000, kBuffer, 1.0);
    EXPECT_EQ(clock.position(5.0), 1234.0);
    EXPECT_FALSE(clock.running());
}

// Paused at frame 10 with audio up to frame 100 handed out: that audio
// plays out during the pause, so after it the device goes on at 100.
AudioClock pausedWithATail() {
    AudioClock clock(kRate, kLatency);
    clock.start(0, 0.0);
    clock.onCallback(0, kBuffer, 0.0);
    clock.onCallback(50, kBuffer, 0.05);
    clock.hold(10);
    return clock;
}

TEST(AudioClock, ResumeRunsOnFromTheHeldFrameAndMeetsTheSound) {
    AudioClock clock = pausedWithATail();
    clock.resume(10, 100, 1.0);
    EXPECT_EQ(clock.position(1.0), 10.0);
    EXPECT_NEAR(clock.position(1.02), 30.0, 1e-6);  // moving before any callback
    clock.onCallback(100, kBuffer, 1.03);           // frame 100 is heard at 1.08
    EXPECT_NEAR(clock.position(1.03), 50.0, 1e-6);
    EXPECT_NEAR(clock.position(1.08), 100.0, 1e-6);
    EXPECT_NEAR(clock.position(1.1), 120.0, 1e-6);
}

TEST(AudioClock, ResumeWaitsWhenTheFirstBufferComesLate) {
    AudioClock clock = pausedWithATail();
    clock.resume(10, 100, 1.0);
    EXPECT_EQ(clock.position(1.2), 100.0);  // no further than what was handed out
    clock.onCallback(100, kBuffer, 1.2);    // heard at 1.25
    EXPECT_EQ(clock.position(1.22), 100.0);  // held, not sent back
    EXPECT_NEAR(clock.position(1.27), 120.0, 1e-6);
}

// Devices that take several buffers at once (a pulse server, a dummy driver
// with a large period) still give a picture that moves evenly.
struct BurstCase {
    const char* what;
    int buffer;       // frames per callback
    int burst;        // callbacks that arrive together
    double jitter;    // seconds each burst arrives early or late
    double frameHz;   // the display's refresh
};

void PrintTo(const BurstCase& c, std::ostream* os) { *os << c.what; }

class BurstyCallbacks : public testing::TestWithParam<BurstCase> {};

TEST_P(BurstyCallbacks, GiveEvenStepsFromFrameToFrame) {
    const BurstCase& c = GetParam();
    const double rate = 44100.0;
    // The device reports one buffer of latency, as SDL does, whatever its burst.
    AudioClock clock(rate, c.buffer / rate);
    clock.start(0, 0.0);
    const double period = c.buffer * c.burst / rate;
    int64_t read = 0;
    int bursts = 0;
    double nextBurst = 0.0;
    double lastFrame = -1.0;
    double lastTime = 0.0;
    int steps = 0;
    const int frames = static_cast<int>(20.0 * c.frameHz);
    for (int frame = 0; frame < frames; ++frame) {
        const double now = frame / c.frameHz;
        while (nextBurst <= now) {
            for (int k = 0; k < c.burst; ++k) {
                clock.onCallback(read, c.buffer, nextBurst + k * 1e-5);
                read += c.buffer;
            }
            ++bursts;
            nextBurst = bursts * period + ((bursts % 3) - 1) * c.jitter;
        }
        const double position = clock.position(now);
        // The first burst is heard within its period and one buffer of latency.
        if (now > period + 2.0 * c.buffer / rate) {
            ASSERT_GT(position, 0.0) << c.what << " has not started at " << now;
        }
        // Once sound is heard, each frame moves by the frame's own interval.
        if (lastFrame > 0.0) {
            const double step = (position - lastFrame) / rate;
            const double interval = now - lastTime;
            ASSERT_LE(step, interval + 0.002) << c.what << " at " << now;
            ASSERT_GE(step, interval - 0.002) << c.what << " froze at " << now;
            ++steps;
        }
        if (position > 0.0) {
            lastFrame = position;
            lastTime = now;
        }
    }
    // Every frame after the first one heard was a step that was checked.
    EXPECT_GE(steps, frames - static_cast<int>(c.frameHz)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, BurstyCallbacks,
    testing::Values(BurstCase{"one buffer at a time", 1024, 1, 0.001, 60.0},
                    BurstCase{"pairs", 512, 2, 0.001, 60.0}, BurstCase{"fours", 1024, 4, 0.002, 60.0},
                    BurstCase{"eights at 144 Hz", 256, 8, 0.002, 144.0},
                    BurstCase{"fours at 30 Hz", 2048, 4, 0.003, 30.0}));

}  // namespace

#include <gtest/gtest.h>

#include "audio_clock.h"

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

}  // namespace

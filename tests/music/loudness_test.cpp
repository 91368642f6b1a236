// The loudness the mastering steers by (libebur128) against reference
// signals, the limiter's true-peak detector, and the limiter and mastering.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "limiter.h"
#include "loudness_curve.h"
#include "master.h"
#include "stereo_buffer.h"
#include "timing.h"
#include "true_peak.h"

namespace veldmarch::music {
namespace {

constexpr double kPi = 3.141592653589793;

struct Tone {
  double seconds;
  double dbfs;  // peak level of the sine
};

// A 1 kHz sine in both channels, changing level segment by segment.
StereoBuffer sineSegments(const std::vector<Tone>& segments, double hz = 1000.0) {
  StereoBuffer out;
  size_t n = 0;
  for (const Tone& t : segments) {
    const double a = fromDb(t.dbfs);
    for (size_t i = 0; i < static_cast<size_t>(t.seconds * kMusicRate); ++i, ++n) {
      float v = static_cast<float>(a * std::sin(2.0 * kPi * hz * static_cast<double>(n) / kMusicRate));
      out.left.push_back(v);
      out.right.push_back(v);
    }
  }
  return out;
}

double integratedLoudness(const StereoBuffer& s) {
  return integratedLufs(s, 0.0, static_cast<double>(s.frames()) / kMusicRate);
}

TEST(LoudnessMeter, ReadsReferenceSignals) {
  // A full-scale-referenced 1 kHz stereo sine reads its own level in LUFS;
  // the gates keep quiet stretches out of the integrated reading.
  const struct {
    const char* name;
    std::vector<Tone> segments;
    double lufs;
  } cases[] = {
      {"steady -23", {{20, -23}}, -23.0},
      {"steady -33", {{20, -33}}, -33.0},
      {"relative gate", {{10, -36}, {60, -23}, {10, -36}}, -23.0},
      {"both gates", {{10, -72}, {10, -36}, {60, -23}, {10, -36}, {10, -72}}, -23.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(integratedLoudness(sineSegments(c.segments)), c.lufs, 0.1) << c.name;
  }
}

TEST(LoudnessMeter, OneChannelReadsThreeDecibelsLess) {
  StereoBuffer s = sineSegments({{10, -20}});
  std::fill(s.right.begin(), s.right.end(), 0.0f);
  EXPECT_NEAR(integratedLoudness(s), -23.01, 0.1);
}

TEST(LoudnessMeter, SilenceHasNoLoudness) {
  EXPECT_TRUE(std::isinf(integratedLoudness(StereoBuffer(kMusicRate * 5))));
}

TEST(TruePeak, FindsPeaksBetweenSamples) {
  // A quarter-rate sine shifted by 45 degrees never has a sample on its
  // crest: every sample sits 3 dB below the true peak.
  StereoBuffer s(kMusicRate);
  for (size_t i = 0; i < s.frames(); ++i) {
    s.left[i] = s.right[i] = static_cast<float>(0.5 * std::sin(kPi / 2.0 * static_cast<double>(i) + kPi / 4.0));
  }
  float samplePeak = 0.0f;
  for (float v : s.left) samplePeak = std::max(samplePeak, std::abs(v));
  EXPECT_NEAR(toDb(samplePeak), toDb(0.5) - 3.01, 0.05);
  EXPECT_NEAR(toDb(truePeak(s)), toDb(0.5), 0.1);
}

// A mix-like test signal: a low tone with sharp, loud clicks of noise.
StereoBuffer punchySignal(double seconds) {
  StereoBuffer s = sineSegments({{seconds, -12}}, 110.0);
  uint32_t state = 1;
  for (size_t i = 0; i < s.frames(); ++i) {
    state = state * 1664525u + 1013904223u;
    float noise = static_cast<float>(state >> 8) / 8388608.0f - 1.0f;
    float burst = (i % 11025) < 400 ? 2.0f : 0.0f;
    s.left[i] += burst * noise;
    s.right[i] -= burst * noise;
  }
  return s;
}

TEST(Limiter, KeepsTruePeaksUnderTheCeiling) {
  StereoBuffer s = punchySignal(4.0);
  ASSERT_GT(toDb(truePeak(s)), 3.0);
  limit(s, LimiterSettings{});
  EXPECT_LE(toDb(truePeak(s)), LimiterSettings{}.ceilingDb + 0.05);
}

TEST(Limiter, LeavesQuietAudioUntouched) {
  const StereoBuffer quiet = sineSegments({{2, -12}});
  StereoBuffer s = quiet;
  limit(s, LimiterSettings{});
  EXPECT_EQ(s.left, quiet.left);
  EXPECT_EQ(s.right, quiet.right);
}

TEST(Limiter, LooksAheadWithoutDelayingTheSignal) {
  StereoBuffer in = sineSegments({{1, -20}});
  const size_t hit = kMusicRate / 2;
  in.left[hit] = in.right[hit] = 1.0f;
  StereoBuffer out = in;
  limit(out, LimiterSettings{});
  // Untouched well before the peak, sample for sample: no latency.
  for (size_t i = 0; i + 400 < hit; ++i) ASSERT_EQ(out.left[i], in.left[i]) << i;
  // Already turned down in the milliseconds before it, and at the ceiling on it.
  double before = 0.0, original = 0.0;
  for (size_t i = hit - 60; i < hit; ++i) {
    before += out.left[i] * out.left[i];
    original += in.left[i] * in.left[i];
  }
  EXPECT_LT(before, 0.9 * original);
  EXPECT_LE(std::abs(out.left[hit]), fromDb(LimiterSettings{}.ceilingDb) + 1e-4);
}

TEST(Mastering, ReachesTheLoudnessTargetUnderTheCeiling) {
  StereoBuffer s = punchySignal(20.0);
  MasterSettings settings;
  const MasterReport report = master(s, settings);
  EXPECT_NEAR(integratedLoudness(s), settings.targetLufs, 0.1);
  EXPECT_NEAR(report.integratedLufs, settings.targetLufs, 0.1);
  EXPECT_LE(toDb(truePeak(s)), settings.limiter.ceilingDb + 0.05);
}

}  // namespace
}  // namespace veldmarch::music

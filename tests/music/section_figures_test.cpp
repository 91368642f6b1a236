// The report's newer measures against signals whose figures are known:
// onsets, shape flux, bar variety, width above the bass, sub-bass share,
// and loudness readings that belong to their own stretch.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bar_map.h"
#include "bar_similarity.h"
#include "loudness_curve.h"
#include "onsets.h"
#include "section_sound.h"
#include "stereo_buffer.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

constexpr double kPi = 3.141592653589793;

void addTone(StereoBuffer& s, double hz, double left, double right, double from = 0.0, double to = 1e9) {
  for (size_t i = static_cast<size_t>(from * kMusicRate); i < s.frames() && i < to * kMusicRate; ++i) {
    const double v = std::sin(2.0 * kPi * hz * static_cast<double>(i) / kMusicRate);
    s.left[i] += static_cast<float>(left * v);
    s.right[i] += static_cast<float>(right * v);
  }
}

// A decaying noise burst, like a drum hit, starting at `seconds`.
void addHit(StereoBuffer& s, double seconds, double amplitude) {
  uint32_t state = 7;
  const size_t at = static_cast<size_t>(secondsToSample(seconds));
  for (size_t i = 0; i < 4000 && at + i < s.frames(); ++i) {
    state = state * 1664525u + 1013904223u;
    const double noise = static_cast<double>(state >> 8) / 8388608.0 - 1.0;
    const float v = static_cast<float>(amplitude * noise * std::exp(-static_cast<double>(i) / 800.0));
    s.left[at + i] += v;
    s.right[at + i] += v;
  }
}

TEST(SectionFigures, OnsetsAreFoundOnTimeAndRankedByStrength) {
  StereoBuffer s(4 * kMusicRate);
  addTone(s, 220.0, 0.05, 0.05);
  const struct {
    double seconds, amplitude;
  } hits[] = {{0.5, 0.05}, {1.0, 0.1}, {1.5, 0.2}, {2.0, 0.4}, {2.5, 0.8}};
  for (const auto& h : hits) addHit(s, h.seconds, h.amplitude);
  // The tone's own start is the first and weakest onset.
  const std::vector<Onset> onsets = detectOnsets(spectralFlux(s));
  ASSERT_EQ(onsets.size(), std::size(hits) + 1);
  EXPECT_NEAR(onsets[0].seconds, 0.0, 0.006);
  for (size_t i = 1; i < onsets.size(); ++i) {
    SCOPED_TRACE(hits[i - 1].seconds);
    EXPECT_NEAR(onsets[i].seconds, hits[i - 1].seconds, 0.006);
    EXPECT_GT(onsets[i].strength, onsets[i - 1].strength);
    EXPECT_NEAR(strengthPercentile(onsets, onsets[i].strength), 100.0 * static_cast<double>(i + 1) / 6.0, 1e-9);
  }
  EXPECT_NEAR(strongestNear(onsets, 2.03, 0.05).seconds, onsets[4].seconds, 1e-9);
  EXPECT_EQ(strongestNear(onsets, 3.0, 0.05).strength, 0.0);
}

TEST(SectionFigures, ShapeFluxIsHigherWhereTheSoundKeepsChanging) {
  StereoBuffer s(4 * kMusicRate);
  addTone(s, 440.0, 0.3, 0.3, 0.0, 2.0);
  addTone(s, 440.0, 0.01, 0.01, 2.0, 4.0);
  for (double t = 2.0; t < 4.0; t += 0.125) addHit(s, t, 0.3);
  const FluxCurve flux = spectralFlux(s);
  // Level alone does not count: the steady tone is far louder than the hits.
  EXPECT_GT(meanShapeFlux(flux, 2.1, 3.9), 5.0 * meanShapeFlux(flux, 0.1, 1.9));
}

TEST(SectionFigures, WidthAboveTheBassIgnoresACentredBass) {
  StereoBuffer s(3 * kMusicRate);
  addTone(s, 50.0, 0.5, 0.5);                  // mono bass, far louder than the rest
  addTone(s, 1000.0, 0.1, 0.1);                // mid above it
  addTone(s, 2000.0, 0.05, -0.05);             // side: 6 dB under the mid
  EXPECT_NEAR(sideToMidAboveDb(s, 1.0, 3.0, 150.0), -6.02, 0.3);
  EXPECT_LT(sideToMidAboveDb(s, 1.0, 3.0, 20.0), -15.0);
}

TEST(SectionFigures, SubBassShareOfTheTotal) {
  const struct {
    double subAmplitude, db;
  } cases[] = {{0.1, -3.01}, {0.01, -20.0}, {0.001, -40.0}};
  for (const auto& c : cases) {
    StereoBuffer s(3 * kMusicRate);
    addTone(s, 30.0, c.subAmplitude, c.subAmplitude);
    addTone(s, 500.0, 0.1, 0.1);
    EXPECT_NEAR(energyBelowDb(s, 0.0, 3.0, 40.0), c.db, 0.2) << c.subAmplitude;
  }
}

TEST(SectionFigures, TheLoudestStretchIsReadWithinItsOwnTime) {
  // Loud until 5 s, quiet after: a stretch from 5 s must not read the
  // loud run-up still in the 3 s meter.
  StereoBuffer s(10 * kMusicRate);
  addTone(s, 1000.0, std::pow(10.0, -18.0 / 20.0), std::pow(10.0, -18.0 / 20.0), 0.0, 5.0);
  addTone(s, 1000.0, std::pow(10.0, -30.0 / 20.0), std::pow(10.0, -30.0 / 20.0), 5.0, 10.0);
  const LoudnessCurve curve = loudnessCurve(s, 5.0, 10.0, 0.1);
  EXPECT_NEAR(curve.largestFrom(curve.shortTerm, 3.0, 5.0), -30.0, 0.2);
  EXPECT_NEAR(curve.largestFrom(curve.momentary, 0.4, 5.0), -30.0, 0.2);
  // Shorter than the window: its one full reading.
  const LoudnessCurve brief = loudnessCurve(s, 5.0, 6.0, 0.1);
  EXPECT_NEAR(brief.largestFrom(brief.momentary, 0.4, 5.0), -30.0, 0.2);
}

// Bars of a small song: a chord of sines and clicks on some sixteenths.
void playBar(StereoBuffer& s, double startBeat, const std::vector<double>& chordHz, const char* clicks) {
  const double from = beatToSeconds(startBeat), to = beatToSeconds(startBeat + 4.0);
  for (double hz : chordHz) addTone(s, hz, 0.1, 0.1, from, to);
  for (int step = 0; step < 16; ++step) {
    if (clicks[step] == 'X') addHit(s, beatToSeconds(startBeat + 0.25 * step), 0.6);
  }
}

TEST(SectionFigures, DistinctBarsCountWhatARepeatingLoopHides) {
  const std::vector<double> aMinor{220.0, 261.63, 329.63}, fMajor{174.61, 220.0, 261.63}, gMajor{196.0, 246.94, 293.66};
  const char* four = "X...X...X...X...";
  const char* offbeat = "..X...X...X...X.";
  const struct {
    const std::vector<double>* chord;
    const char* clicks;
  } bars[] = {{&aMinor, four}, {&fMajor, four}, {&aMinor, four}, {&fMajor, four},  // a two-bar loop twice
              {&gMajor, offbeat}, {&aMinor, offbeat}, {&fMajor, "X.X.X.X.X.X.X.X."}, {&gMajor, four}};
  StereoBuffer s(static_cast<size_t>(beatToSample(33.0)));
  for (int b = 0; b < 8; ++b) playBar(s, 4.0 * b, *bars[b].chord, bars[b].clicks);
  const std::vector<BarFeatures> features = describeBars(s, BarMap({{0, 0.0}}), beatToSeconds(32.0));
  const double bar = beatToSeconds(4.0);
  const struct {
    int from, to, bars, distinct;
  } spans[] = {{0, 4, 4, 2}, {0, 8, 8, 6}, {4, 8, 4, 4}};
  for (const auto& span : spans) {
    const BarVariety v = barVariety(features, span.from * bar, span.to * bar, 0.8);
    EXPECT_EQ(v.bars, span.bars) << span.from;
    EXPECT_EQ(v.distinct, span.distinct) << span.from;
  }
}

}  // namespace
}  // namespace veldmarch::music

// The report tool's measures against signals whose figures are known.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bar_map.h"
#include "bar_similarity.h"
#include "loudness_curve.h"
#include "spectrum.h"
#include "stereo_buffer.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

constexpr double kPi = 3.141592653589793;

void addSine(StereoBuffer& s, double hz, double amplitude, double from = 0.0, double to = 1e9) {
  for (size_t i = static_cast<size_t>(std::max(0.0, from * kMusicRate)); i < s.frames() && i < to * kMusicRate; ++i) {
    const float v = static_cast<float>(amplitude * std::sin(2.0 * kPi * hz * static_cast<double>(i) / kMusicRate));
    s.left[i] += v;
    s.right[i] += v;
  }
}

// The same 1 kHz sine in both channels reads its peak level in dBFS as LUFS under BS.1770, so the
// quiet first half should measure -30 and the loud second half -18.
TEST(MixFigures, BS1770LoudnessOfSteadyAndSteppedTones) {
  StereoBuffer s(10 * kMusicRate);
  addSine(s, 1000.0, std::pow(10.0, -30.0 / 20.0), 0.0, 5.0);
  addSine(s, 1000.0, std::pow(10.0, -18.0 / 20.0), 5.0, 10.0);
  EXPECT_NEAR(integratedLufs(s, 0.0, 5.0), -30.0, 0.1);
  // Seven seconds lies two seconds into the louder tone, so this reading has no part of the quiet
  // half to average in.
  EXPECT_NEAR(momentaryLufs(s, 7.0), -18.0, 0.1);
  // Readings run from 3 s to 10 s, one every 0.1 s.
  const LoudnessCurve curve = loudnessCurve(s, 3.0, 10.0, 0.1);
  const struct {
    double end;
    double momentary, shortTerm;
  } readings[] = {{4.9, -30.0, -30.0}, {9.9, -18.0, -18.0}};
  for (const auto& r : readings) {
    // Reading i ends one hop after its start, so 4.9 s gives (4.9 - 3.0) / 0.1 = 19 hops, minus
    // one is index 18, and 9.9 s gives 68. The short-term readings there cover 1.9 to 4.9 s and
    // 6.9 to 9.9 s, each inside one tone.
    const size_t i = static_cast<size_t>(std::lround((r.end - curve.from) / curve.hop)) - 1;
    ASSERT_LT(i, curve.momentary.size());
    EXPECT_NEAR(curve.endOf(i), r.end, 1e-9);
    EXPECT_NEAR(curve.momentary[i], r.momentary, 0.1) << r.end;
    EXPECT_NEAR(curve.shortTerm[i], r.shortTerm, 0.1) << r.end;
  }
  // A buffer of silence must read as infinite loudness rather than as some finite figure.
  EXPECT_TRUE(std::isinf(integratedLufs(StereoBuffer(kMusicRate * 2), 0.0, 2.0)));
}

TEST(MixFigures, TruePeakIsFoundBetweenSamples) {
  // A quarter-rate sine shifted by 45 degrees: every sample is 3 dB under the crest.
  StereoBuffer s(kMusicRate);
  for (size_t i = 0; i < s.frames(); ++i) {
    // A step of pi/2 per sample is a quarter of the sample rate. With a 45 degree shift every
    // sample sits at 0.5 times sin 45 degrees, about 0.354, so the crest of 0.5 (-6.02 dBTP) lies
    // only between samples.
    s.left[i] = s.right[i] = static_cast<float>(0.5 * std::sin(kPi / 2.0 * static_cast<double>(i) + kPi / 4.0));
  }
  EXPECT_NEAR(truePeakDbtp(s), 20.0 * std::log10(0.5), 0.3);
}

TEST(MixFigures, ASinesPowerLandsInItsBand) {
  const struct {
    double hz, amplitude;
  } tones[] = {{1000.0, 0.5}, {250.0, 0.1}, {5000.0, 0.02}};
  for (const auto& t : tones) {
    StereoBuffer s(2 * kMusicRate);
    addSine(s, t.hz, t.amplitude);
    const Spectrum spectrum = averageSpectrum(s, 0.0, 2.0, 8192);
    SCOPED_TRACE(t.hz);
    // A sine's mean power is half its squared peak, so the band around each tone should read 3.01
    // dB under its peak level. For example, 0.5 gives -6.02 - 3.01 = -9.03 dB.
    EXPECT_NEAR(bandPowerDb(spectrum, t.hz / 1.12, t.hz * 1.12), 20.0 * std::log10(t.amplitude) - 3.01, 0.1);
    // Power leaking from 1.5 to 3 times the tone's frequency must stay at least 60 dB under it.
    EXPECT_LT(bandPowerDb(spectrum, t.hz * 1.5, t.hz * 3.0), 20.0 * std::log10(t.amplitude) - 60.0);
  }
}

// A spectrum whose power per bin follows hz^exponent, with a lift in one band.
Spectrum powerLaw(double exponent, double liftFromHz = 0.0, double liftToHz = 0.0, double liftDb = 0.0) {
  // There are 4097 bins of 44100 / 8192, about 5.38 Hz each, from 0 Hz up to half the rate. Bin 0
  // is left at zero.
  Spectrum s{44100.0 / 8192.0, std::vector<double>(4097, 0.0)};
  for (size_t k = 1; k < s.power.size(); ++k) {
    const double hz = static_cast<double>(k) * s.binHz;
    // The lift scales power by 10^(liftDb / 10) in the half-open band [liftFromHz, liftToHz). With
    // the default zeros, no bin falls inside it.
    s.power[k] = std::pow(hz, exponent) * (hz >= liftFromHz && hz < liftToHz ? std::pow(10.0, liftDb / 10.0) : 1.0);
  }
  return s;
}

TEST(MixFigures, TiltIsTheSlopeOfThirdOctaveLevels) {
  // Power per bin falling as 1/hz (pink) is flat per third octave; every
  // further factor of hz^-0.5 takes 1.5 dB per octave off.
  const struct {
    double exponent, dbPerOctave;
  } cases[] = {{-1.0, 0.0}, {-1.5, -1.505}, {-1.8, -2.408}, {0.0, 3.010}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.exponent);
    const Spectrum s = powerLaw(c.exponent);
    const Tilt tilt = fitTilt(thirdOctaveLevels(s, 100.0, 10000.0));
    EXPECT_NEAR(tilt.dbPerOctave, c.dbPerOctave, 0.1);
    // A pure power law lies on its own fitted line, so the 3 to 6.3 kHz band reads about 0 dB
    // against it.
    EXPECT_NEAR(levelAgainstTiltDb(s, tilt, 3000.0, 6300.0), 0.0, 0.3);
  }
  EXPECT_EQ(thirdOctaveLevels(powerLaw(-1.0), 100.0, 10000.0).size(), 21u);  // 99 Hz .. 10.1 kHz
}

TEST(MixFigures, APresenceDipOrLiftReadsAgainstTheLine) {
  for (double liftDb : {-5.0, 4.0}) {
    const Spectrum s = powerLaw(-1.5, 3000.0, 6300.0, liftDb);
    const Tilt tilt = fitTilt(thirdOctaveLevels(s, 100.0, 10000.0));
    const double read = levelAgainstTiltDb(s, tilt, 3000.0, 6300.0);
    // The band also pulls the fitted line its way, so it reads a little less.
    EXPECT_GT(read / liftDb, 0.6) << liftDb;
    EXPECT_LE(read / liftDb, 1.0) << liftDb;
  }
}

// Bars of a small song: a chord of sines and clicks on some sixteenths.
void playBar(StereoBuffer& s, double startBeat, const std::vector<double>& chordHz, const char* clicks) {
  // The chord lasts the bar's four beats. Each click writes 2000 samples from its sixteenth's
  // sample, so the buffer must reach that far past the last click; the test sizes it to 33 beats
  // for this.
  const double from = beatToSeconds(startBeat), to = beatToSeconds(startBeat + 4.0);
  for (double hz : chordHz) addSine(s, hz, 0.1, from, to);
  for (int step = 0; step < 16; ++step) {
    if (clicks[step] != 'X') continue;
    const size_t at = static_cast<size_t>(beatToSample(startBeat + 0.25 * step));
    for (size_t i = 0; i < 2000; ++i) {
      const float v = static_cast<float>(0.6 * std::exp(-static_cast<double>(i) / 300.0) * std::sin(0.3 * static_cast<double>(i)));
      s.left[at + i] += v;
      s.right[at + i] += v;
    }
  }
}

TEST(MixFigures, RepeatedBarsAreAlikeAndDifferentOnesAreNot) {
  const std::vector<double> aMinor{220.0, 261.63, 329.63}, fMajor{174.61, 220.0, 261.63}, gMajor{196.0, 246.94, 293.66};
  const char* four = "X...X...X...X...";
  const char* offbeat = "..X...X...X...X.";
  const BarMap map({{0, 0.0}});
  StereoBuffer s(static_cast<size_t>(beatToSample(33.0)));
  const struct {
    const std::vector<double>* chord;
    const char* clicks;
  } bars[] = {{&aMinor, four}, {&fMajor, four}, {&aMinor, four}, {&fMajor, four},  // A, and A again
              {&gMajor, offbeat}, {&aMinor, offbeat}, {&fMajor, "X.X.X.X.X.X.X.X."}, {&gMajor, four}};
  for (int b = 0; b < 8; ++b) playBar(s, 4.0 * b, *bars[b].chord, bars[b].clicks);
  // Eight bars of four beats fill the first 32 beats.
  const std::vector<BarFeatures> features = describeBars(s, map, beatToSeconds(32.0));
  ASSERT_EQ(features.size(), 8u);
  const double bar = beatToSeconds(4.0);
  // Bars 0-1 and 2-3 are the same chords and clicks. Bars 4-5 change both chord and rhythm.
  const Similarity same = sectionSimilarity(features, 0.0, 2 * bar, 2 * bar, 4 * bar);
  const Similarity other = sectionSimilarity(features, 0.0, 2 * bar, 4 * bar, 6 * bar);
  EXPECT_GT(same.overall, 0.95);
  EXPECT_LT(other.overall, 0.3);
  EXPECT_LT(other.rhythm, same.rhythm);
  EXPECT_LT(other.harmony, same.harmony);
}

}  // namespace
}  // namespace veldmarch::music

// Every instrument, one note at a time: it sounds, it starts and ends
// without a click, and the pitched ones are in tune.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "instruments.h"
#include "oscillators.h"
#include "stereo_buffer.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

// Pairs an instrument with its name for the failure traces.
struct NamedInstrument {
  const char* name;
  Instrument play;
};

const NamedInstrument kInstruments[] = {
    {"kick", kick}, {"snare", snare}, {"clap", clap},   {"hat", hat},     {"tick", tick},
    {"bass", bass}, {"pad", pad},     {"stab", stab},   {"pluck", pluck}, {"lead", lead},
    {"keys", keys}, {"riser", riser}, {"impact", impact}, {"zap", zap},
};

// Renders one voice into a silent buffer of canvasSeconds * kMusicRate frames, with the gate given
// in frames and the tone held constant. The fixed seed makes every noisy instrument give the same
// samples on every run.
StereoBuffer playNote(Instrument instrument, double pitch, double gateSeconds, float tone,
                      double canvasSeconds = 12.0) {
  StereoBuffer out(static_cast<size_t>(canvasSeconds * kMusicRate));
  Voice v;
  v.gate = static_cast<long long>(gateSeconds * kMusicRate);
  v.pitch = pitch;
  v.toneStart = v.toneEnd = tone;
  v.seed = 12345;
  instrument(v, Canvas{out.left.data(), out.right.data(), 0, static_cast<long long>(out.frames())});
  return out;
}

// The louder of the two channels at frame i, taken as absolute values.
float magnitude(const StereoBuffer& b, size_t i) { return std::max(std::abs(b.left[i]), std::abs(b.right[i])); }

// The peak over the frames [from, to); an empty range gives 0.
float peakOf(const StereoBuffer& b, size_t from, size_t to) {
  float p = 0.0f;
  for (size_t i = from; i < to; ++i) p = std::max(p, magnitude(b, i));
  return p;
}

TEST(Instruments, SoundAndStartAndStopWithoutClicks) {
  for (const NamedInstrument& inst : kInstruments) {
    for (float tone : {0.0f, 1.0f}) {
      SCOPED_TRACE(std::string(inst.name) + " tone " + std::to_string(tone));
      const StereoBuffer note = playNote(inst.play, 57.0, 0.3, tone);
      const float peak = peakOf(note, 0, note.frames());
      ASSERT_TRUE(std::isfinite(peak));
      ASSERT_GT(peak, 0.02f) << "silent";
      EXPECT_LT(peak, 4.0f);
      // The first 8 frames may reach at most a quarter of the note's peak.
      EXPECT_LE(peakOf(note, 0, 8), 0.25f * peak) << "starts at full level";
      // Trailing frames that are exactly zero are trimmed off, so end is one past the last
      // sounding frame.
      size_t end = note.frames();
      while (end > 0 && magnitude(note, end - 1) == 0.0f) --end;
      // The note must fall silent within its 0.3 s gate plus the longest ring allowed.
      ASSERT_LT(end, static_cast<size_t>((0.3 + kLongestRingSeconds) * kMusicRate)) << "rings too long";
      // Integer division: one millisecond of frames, rounded down.
      const size_t ms = kMusicRate / 1000;
      EXPECT_LE(peakOf(note, end - ms, end), 0.1f * peak) << "stops abruptly";
    }
  }
}

// The summed squares of both channels over [from, to) seconds, in decibels; the 1e-30 keeps
// silence finite, at -300 dB.
double energyDb(const StereoBuffer& b, double from, double to) {
  double e = 0.0;
  for (size_t i = static_cast<size_t>(from * kMusicRate); i < static_cast<size_t>(to * kMusicRate); ++i) {
    e += static_cast<double>(b.left[i]) * b.left[i] + static_cast<double>(b.right[i]) * b.right[i];
  }
  return 10.0 * std::log10(e + 1e-30);
}

TEST(Instruments, AChokedKickKeepsItsHitAndStopsBoomingSooner) {
  StereoBuffer full(kMusicRate), choked(kMusicRate);
  // The same kick rendered twice, once with full ring and once with ring cut to a quarter.
  for (auto [ring, out] : {std::pair{1.0f, &full}, {0.25f, &choked}}) {
    Voice v;
    v.toneStart = v.toneEnd = 1.0f;
    v.ring = ring;
    kick(v, Canvas{out->left.data(), out->right.data(), 0, static_cast<long long>(out->frames())});
  }
  // The first 25 ms, what the ear takes for the hit, stay within a decibel
  // or two; the body a sixteenth later and on is far quieter.
  EXPECT_NEAR(energyDb(choked, 0.0, 0.025), energyDb(full, 0.0, 0.025), 2.0);
  EXPECT_LT(energyDb(choked, 0.1, 0.4), energyDb(full, 0.1, 0.4) - 10.0);
  size_t end = choked.frames();
  while (end > 0 && magnitude(choked, end - 1) == 0.0f) --end;
  EXPECT_LE(peakOf(choked, end - kMusicRate / 1000, end), 0.1f * peakOf(choked, 0, end)) << "stops abruptly";
}

// The normalized correlation of the window [from, from + length) with the same signal lag frames
// later, 1 for an exact repeat; it reads up to from + length + lag, so the signal must reach that
// far. The 1e-20 keeps a silent window from dividing by zero.
double correlation(const std::vector<float>& x, size_t from, size_t length, int lag) {
  double sxy = 0.0, sxx = 0.0, syy = 0.0;
  for (size_t i = from; i < from + length; ++i) {
    const double a = x[i], b = x[i + static_cast<size_t>(lag)];
    sxy += a * b;
    sxx += a * a;
    syy += b * b;
  }
  return sxy / std::sqrt(sxx * syy + 1e-20);
}

// Lag of the highest correlation in [low, high], refined between samples.
double bestLag(const std::vector<float>& x, size_t from, size_t length, int low, int high) {
  int best = low;
  for (int lag = low; lag <= high; ++lag) {
    // Only a strictly higher correlation replaces best, so a tie keeps the shorter lag.
    if (correlation(x, from, length, lag) > correlation(x, from, length, best)) best = lag;
  }
  const double a = correlation(x, from, length, best - 1), b = correlation(x, from, length, best),
               c = correlation(x, from, length, best + 1);
  // The vertex of the parabola through the three neighbouring correlations: with a = 0.9, b = 1.0,
  // c = 0.8 the peak lies 0.5 * 0.1 / -0.3, about 0.17 frames, below best, toward the larger
  // neighbour.
  return best + 0.5 * (a - c) / (a - 2.0 * b + c);
}

// The period is first found to within a sample or so, then measured over
// eight periods for a reading good to a fraction of a percent.
double fundamentalHz(const std::vector<float>& x, size_t from, size_t length, double guessHz) {
  const double guess = kMusicRate / guessHz;
  // Searching from 0.6 to 1.5 times the guessed period leaves out half and double the period, so
  // an octave error cannot win.
  const double period = bestLag(x, from, length, static_cast<int>(guess * 0.6), static_cast<int>(guess * 1.5));
  const int spread = static_cast<int>(period / 4);
  const int eight = static_cast<int>(std::lround(8.0 * period));
  // The lag of eight periods is found within a quarter period of its estimate, and dividing by
  // eight shrinks the interpolation's error eightfold.
  return 8.0 * kMusicRate / bestLag(x, from, length, eight - spread, eight + spread);
}

TEST(Instruments, PitchedVoicesPlayInTune) {
  const struct {
    const char* name;
    Instrument play;
    double midi;
    double hz;
    double from;  // seconds: after the pluck's filter sweep, before the lead's vibrato
  } cases[] = {{"bass", bass, 33, 55.0, 0.05},    {"bass", bass, 45, 110.0, 0.05},  {"pad", pad, 57, 220.0, 0.05},
               {"stab", stab, 60, 261.63, 0.05},  {"pluck", pluck, 69, 440.0, 0.3}, {"lead", lead, 69, 440.0, 0.05},
               {"lead", lead, 81, 880.0, 0.05},   {"keys", keys, 64, 329.63, 0.05},
               // The kick's body settles on A1 whatever note it is given: the key's root.
               {"kick", kick, 60, 55.0, 0.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.midi));
    const StereoBuffer note = playNote(c.play, c.midi, 1.0, 0.3f, 3.0);
    std::vector<float> mono(note.frames());
    for (size_t i = 0; i < mono.size(); ++i) mono[i] = note.left[i] + note.right[i];
    // A window of a tenth of a second, starting at each case's own offset.
    const double hz = fundamentalHz(mono, static_cast<size_t>(c.from * kMusicRate), kMusicRate / 10, c.hz);
    // A tolerance of half a percent: 440 Hz must read within 2.2 Hz.
    EXPECT_NEAR(hz, c.hz, c.hz * 0.005);
  }
}

TEST(Oscillators, FastSineMatchesTheLibrarySine) {
  double worst = 0.0;
  // Phases from about -4.01 to 4.01 cycles, in 80001 steps.
  for (int i = -40000; i <= 40000; ++i) {
    const float cycles = static_cast<float>(i) / 9973.0f;
    worst = std::max(worst, std::abs(sinCycle(cycles) - std::sin(2.0 * 3.141592653589793 * cycles)));
  }
  EXPECT_LT(worst, 2e-5);
}

TEST(Oscillators, SaturationIsSmoothOddAndBounded) {
  // Starts at -1, the lowest value the bound allows, so the first comparison always holds.
  float previous = -1.0f;
  for (int i = -500; i <= 500; ++i) {
    const float x = static_cast<float>(i) / 100.0f;
    const float y = saturate(x);
    // The curve must be odd, nowhere above 1 in size, and never falling across -5 to 5 in steps of
    // 0.01.
    EXPECT_FLOAT_EQ(y, -saturate(-x));
    EXPECT_LE(std::abs(y), 1.0f);
    EXPECT_GE(y, previous);
    previous = y;
  }
  // Near zero the curve passes its input through almost unchanged.
  EXPECT_NEAR(saturate(0.01f), 0.01f, 1e-4);
}

}  // namespace
}  // namespace veldmarch::music

// The built soundtrack as the show's player hears it: decoded by libmpg123
// with gapless decoding, so sample 0 is music time 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "mp3_reader.h"
#include "loudness_curve.h"
#include "timing.h"
#include "true_peak.h"

namespace veldmarch::music {
namespace {


class Soundtrack : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { track_ = std::make_unique<DecodedTrack>(decodeMp3(VELDMARCH_MUSIC_FILE)); }
  static void TearDownTestSuite() { track_.reset(); }

  static const StereoBuffer& audio() { return track_->audio; }
  static size_t at(double seconds) { return static_cast<size_t>(secondsToSample(seconds)); }

  // Mean square of both channels over [from, to) seconds, optionally
  // through a 2nd-order filter that has settled on the preceding second.
  enum class Band { Full, Low, High };
  static double levelDb(double from, double to, Band band = Band::Full);
  // Median (and worst) contrast between the 25 ms after each beat of the
  // wall and the loudest of the other three quarter-beat points of that
  // beat, with the grid shifted by the given fraction of a beat.
  static double beatContrastDb(double offsetBeats, double* worstDb);

  static std::unique_ptr<DecodedTrack> track_;
};

std::unique_ptr<DecodedTrack> Soundtrack::track_;

struct Biquad {
  double b0, b1, b2, a1, a2, z1 = 0.0, z2 = 0.0;
  static Biquad make(bool lowpass, double hz) {
    const double w = 2.0 * 3.141592653589793 * hz / kMusicRate, alpha = std::sin(w) / std::sqrt(2.0);
    const double c = std::cos(w), a0 = 1.0 + alpha;
    const double b1 = lowpass ? 1.0 - c : -(1.0 + c), b0 = 0.5 * std::abs(b1);
    return {b0 / a0, b1 / a0, b0 / a0, -2.0 * c / a0, (1.0 - alpha) / a0};
  }
  double process(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

double Soundtrack::levelDb(double from, double to, Band band) {
  double sum = 0.0;
  for (const std::vector<float>* ch : {&audio().left, &audio().right}) {
    Biquad filter = Biquad::make(band == Band::Low, band == Band::Low ? 150.0 : 5000.0);
    for (size_t i = at(std::max(0.0, from - 1.0)); i < at(to); ++i) {
      double y = band == Band::Full ? (*ch)[i] : filter.process((*ch)[i]);
      if (i >= at(from)) sum += y * y;
    }
  }
  return 10.0 * std::log10(sum / (2.0 * static_cast<double>(at(to) - at(from))) + 1e-30);
}

TEST_F(Soundtrack, IsStereoAt44100Hz) {
  EXPECT_EQ(track_->rate, 44100);
  EXPECT_EQ(track_->channels, 2);
}

TEST_F(Soundtrack, LastsUntilJustAfterTheEndScene) {
  EXPECT_NEAR(track_->seconds(), 193.5, 0.05);
}

TEST_F(Soundtrack, IsMasteredForListening) {
  EXPECT_NEAR(integratedLufs(audio(), 0.0, track_->seconds()), -14.0, 1.0);
  EXPECT_LE(toDb(truePeak(audio())), -1.0);
}

TEST_F(Soundtrack, FadesToSilenceByTheEnd) {
  EXPECT_LT(levelDb(193.0, 193.5), -90.0);
  EXPECT_GT(levelDb(184.0, 186.0), -40.0);
}

double Soundtrack::beatContrastDb(double offsetBeats, double* worstDb) {
  auto energy = [](double t) {
    double e = 0.0;
    for (size_t i = at(t); i < at(t + 0.025); ++i) {
      e += audio().left[i] * audio().left[i] + audio().right[i] * audio().right[i];
    }
    return e;
  };
  std::vector<double> contrasts;
  for (int beat = 341; beat < 400; ++beat) {
    const double t = beatToSeconds(beat + offsetBeats), quarter = beatToSeconds(0.25);
    const double between = std::max({energy(t + quarter), energy(t + 2 * quarter), energy(t + 3 * quarter)});
    contrasts.push_back(10.0 * std::log10(energy(t) / between));
  }
  std::sort(contrasts.begin(), contrasts.end());
  if (worstDb) *worstDb = contrasts.front();
  return contrasts[contrasts.size() / 2];
}

TEST_F(Soundtrack, BeatsAreHeardOnTheGridInTheWall) {
  double worst = 0.0;
  const double median = beatContrastDb(0.0, &worst);
  EXPECT_GT(median, 6.0);
  EXPECT_GT(worst, 3.0);
  // Half a beat off the grid the contrast turns around.
  EXPECT_LT(beatContrastDb(0.5, nullptr), 0.0);
}

TEST_F(Soundtrack, DropsLandOnTheirBeatToTheMillisecond) {
  // Both drops come out of a breath of silence, so their first sample above
  // -26 dBFS is their onset; a decoder that kept the encoder delay would
  // find them 25 ms late.
  for (double beat : {273.0, 340.0}) {
    SCOPED_TRACE(beat);
    const size_t expected = static_cast<size_t>(beatToSample(beat));
    size_t i = expected - static_cast<size_t>(0.1 * kMusicRate);
    while (i < expected + 4410 && std::max(std::abs(audio().left[i]), std::abs(audio().right[i])) < 0.05f) ++i;
    EXPECT_NEAR(static_cast<double>(i), static_cast<double>(expected), 0.002 * kMusicRate);
  }
}

TEST_F(Soundtrack, SectionChangesAreHeardAtTheSceneCuts) {
  // Level just before a cut against just after it, with a sixteenth of
  // margin either side for parts that start on the next step of the grid.
  // The storm's cut (113 s) is the drop checked above; at 173 s the last
  // half-time snare rings across the cut, so no level there is reliable.
  const struct {
    double seconds;
    Band band;
    double minChangeDb;  // positive: louder after the cut
  } cuts[] = {
      {24.7, Band::Low, 4.0},      // the machine's kick comes in
      {59.586, Band::Low, 3.0},    // the park's groove after the roll
      {69.4, Band::High, -8.0},    // the drums leave for the ink
      {79.4, Band::Low, -8.0},     // the ink has no bass drum and no bass
      {106.0, Band::Low, 4.0},     // the rocket's boom and kick
      {137.379, Band::Low, -8.0},  // the lead-in drops the kick
      {140.690, Band::Low, 8.0},   // the wall
      {162.6, Band::High, 3.0},    // lasers: a crash, zaps, open hats
      {165.6, Band::Low, -3.0},    // the wall stops
  };
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.seconds);
    const double before = levelDb(cut.seconds - 1.2, cut.seconds - 0.15, cut.band);
    const double after = levelDb(cut.seconds + 0.15, cut.seconds + 1.2, cut.band);
    if (cut.minChangeDb > 0) {
      EXPECT_GT(after - before, cut.minChangeDb);
    } else {
      EXPECT_LT(after - before, cut.minChangeDb);
    }
  }
}

}  // namespace
}  // namespace veldmarch::music

/*
 * Estimates peaks between samples by interpolating three points between each pair of neighbouring
 * samples with a normalised Lanczos kernel, taking per frame the largest magnitude over both
 * channels. truePeak is peakEnvelope with no floor, reduced to its maximum.
 */
#include "true_peak.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "timing.h"

namespace veldmarch::music {

namespace {

// Lanczos kernel (a = 6) at the three quarter-sample offsets.
struct Interpolator {
  // Twelve taps reach samples i - 5 through i + 6 around the gap between samples i and i + 1.
  static constexpr int kTaps = 12;
  std::array<std::array<float, kTaps>, 3> coef;

  Interpolator() {
    const double pi = 3.141592653589793;
    auto sinc = [&](double x) { return x == 0.0 ? 1.0 : std::sin(pi * x) / (pi * x); };
    for (int p = 0; p < 3; ++p) {
      double frac = 0.25 * (p + 1), sum = 0.0;
      for (int k = 0; k < kTaps; ++k) {
        // t is the distance from the interpolated point to tap k; for frac 0.5 and k 5 it is 0.5.
        double t = frac - (k - 5);
        coef[p][k] = static_cast<float>(sinc(t) * sinc(t / 6.0));
        sum += coef[p][k];
      }
      // Normalising each phase to unit sum makes a constant signal interpolate to itself.
      for (float& c : coef[p]) c = static_cast<float>(c / sum);
    }
  }

  // Largest magnitude among the three points between sample i and i + 1.
  float between(const std::vector<float>& x, size_t i) const {
    float best = 0.0f;
    for (int p = 0; p < 3; ++p) {
      float y = 0.0f;
      for (int k = 0; k < kTaps; ++k) {
        long long j = static_cast<long long>(i) + k - 5;
        // Taps beyond either end of the buffer count as zero.
        if (j >= 0 && j < static_cast<long long>(x.size())) y += coef[p][k] * x[static_cast<size_t>(j)];
      }
      best = std::max(best, std::abs(y));
    }
    return best;
  }
};

}  // namespace

// A linear value of zero gives minus infinity.
double toDb(double linear) { return 20.0 * std::log10(linear); }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

std::vector<float> peakEnvelope(const StereoBuffer& audio, float floor) {
  // Built on the first call; the coefficient table is shared by every later call.
  static const Interpolator interp;
  const size_t n = audio.frames();
  std::vector<float> peak(n, 0.0f);
  for (const std::vector<float>* ch : {&audio.left, &audio.right}) {
    const std::vector<float>& x = *ch;
    for (size_t i = 0; i < n; ++i) {
      float here = std::abs(x[i]);
      // The last frame has no following sample and compares against zero.
      float next = i + 1 < n ? std::abs(x[i + 1]) : 0.0f;
      float p = here;
      // Overshoot between samples stays within a few dB of its neighbours.
      if (std::max(here, next) > 0.5f * floor) p = std::max(p, interp.between(x, i));
      peak[i] = std::max(peak[i], p);
    }
  }
  return peak;
}

double truePeak(const StereoBuffer& audio) {
  std::vector<float> peak = peakEnvelope(audio, 0.0f);
  // An empty buffer reads as 0.
  return peak.empty() ? 0.0 : *std::max_element(peak.begin(), peak.end());
}

}  // namespace veldmarch::music

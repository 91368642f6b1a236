/*
 * K-weights both channels and sums their squares into 100 ms hops, then combines the hops into
 * gated integrated loudness or into the loudness of one window. Separately estimates true peaks by
 * Lanczos interpolation at quarter-sample offsets, either per frame for the limiter or as one
 * maximum.
 */
#include "loudness.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "timing.h"

namespace veldmarch::music {

namespace {

struct Biquad {
  double b0, b1, b2, a1, a2;
  // Filter state carried between calls; a new filter starts at rest.
  double z1 = 0.0, z2 = 0.0;
  double process(double x) {
    double y = b0 * x + z1;
    z1 = b1 * x - a1 * y + z2;
    z2 = b2 * x - a2 * y;
    return y;
  }
};

// The two K-weighting stages (a high shelf for the head, a high-pass for
// the lowest octaves), designed from their analogue prototypes so they fit
// any sample rate.
std::array<Biquad, 2> kWeighting(double rate) {
  const double pi = 3.141592653589793;
  double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
  double k = std::tan(pi * f0 / rate), vh = std::pow(10.0, gain / 20.0);
  double vb = std::pow(vh, 0.4996667741545416), a0 = 1.0 + k / q + k * k;
  Biquad shelf{(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
               2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  f0 = 38.13547087602444, q = 0.5003270373238773, k = std::tan(pi * f0 / rate);
  a0 = 1.0 + k / q + k * k;
  Biquad highpass{1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
  return {shelf, highpass};
}

// K-weighted squares of both channels, summed over consecutive stretches
// of `hop` frames (a trailing partial stretch is dropped).
std::vector<double> hopPowers(const StereoBuffer& audio, size_t from, size_t to, size_t hop) {
  std::vector<double> sums((to - from) / hop, 0.0);
  for (const std::vector<float>* ch : {&audio.left, &audio.right}) {
    // Fresh filters per channel, so neither channel inherits the other's state.
    auto filters = kWeighting(kSampleRate);
    // The run starts at frame 0 rather than at from, so the filters have settled before the
    // measured range, and it ends at the last full hop.
    for (size_t i = 0; i < from + sums.size() * hop; ++i) {
      double y = filters[1].process(filters[0].process((*ch)[i]));
      if (i >= from) sums[(i - from) / hop] += y * y;
    }
  }
  return sums;
}

double powerToLufs(double meanPower) {
  // Silence maps to minus infinity, which fails every gate.
  return meanPower > 0.0 ? -0.691 + 10.0 * std::log10(meanPower) : -std::numeric_limits<double>::infinity();
}

double gatedMean(const std::vector<double>& blocks, double gateLufs) {
  double sum = 0.0;
  size_t n = 0;
  for (double b : blocks) {
    if (powerToLufs(b) > gateLufs) sum += b, ++n;
  }
  // With no block above the gate the mean is 0.
  return n ? sum / static_cast<double>(n) : 0.0;
}

// Lanczos kernel (a = 6) at the three quarter-sample offsets.
struct Interpolator {
  static constexpr int kTaps = 12;
  std::array<std::array<float, kTaps>, 3> coef;

  Interpolator() {
    const double pi = 3.141592653589793;
    auto sinc = [&](double x) { return x == 0.0 ? 1.0 : std::sin(pi * x) / (pi * x); };
    for (int p = 0; p < 3; ++p) {
      double frac = 0.25 * (p + 1), sum = 0.0;
      for (int k = 0; k < kTaps; ++k) {
        // Tap k weighs sample i + k - 5, covering samples i - 5 to i + 6; for frac 0.25 and k 5
        // the distance t is 0.25.
        double t = frac - (k - 5);
        coef[p][k] = static_cast<float>(sinc(t) * sinc(t / 6.0));
        sum += coef[p][k];
      }
      // Each phase is normalised to sum 1 so a constant signal passes unchanged.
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
        // Taps past either end of the buffer count as zero.
        if (j >= 0 && j < static_cast<long long>(x.size())) y += coef[p][k] * x[static_cast<size_t>(j)];
      }
      best = std::max(best, std::abs(y));
    }
    return best;
  }
};

}  // namespace

double toDb(double linear) { return 20.0 * std::log10(linear); }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

// 400 ms blocks overlapping by 75%, built from 100 ms hops.
double integratedLoudness(const StereoBuffer& audio) {
  const size_t hop = kSampleRate / 10;
  const std::vector<double> hops = hopPowers(audio, 0, audio.frames(), hop);
  std::vector<double> blocks;
  // Each block is four consecutive hops (400 ms) and steps one hop, so neighbours overlap by 75%;
  // with fewer than four hops there are no blocks and the result is minus infinity.
  for (size_t k = 0; k + 4 <= hops.size(); ++k) {
    blocks.push_back((hops[k] + hops[k + 1] + hops[k + 2] + hops[k + 3]) / static_cast<double>(4 * hop));
  }
  double ungated = gatedMean(blocks, -70.0);
  if (ungated <= 0.0) return -std::numeric_limits<double>::infinity();
  // Second pass keeps only blocks louder than 10 LU below the mean of those that passed the -70
  // LUFS gate.
  return powerToLufs(gatedMean(blocks, powerToLufs(ungated) - 10.0));
}

double windowLoudness(const StereoBuffer& audio, size_t from, size_t to) {
  to = std::min(to, audio.frames());
  if (to <= from) return powerToLufs(0.0);
  // One hop spanning the whole window gives its summed power in one entry.
  return powerToLufs(hopPowers(audio, from, to, to - from).front() / static_cast<double>(to - from));
}

std::vector<float> peakEnvelope(const StereoBuffer& audio, float floor) {
  // Built once, on the first call.
  static const Interpolator interp;
  const size_t n = audio.frames();
  std::vector<float> peak(n, 0.0f);
  for (const std::vector<float>* ch : {&audio.left, &audio.right}) {
    const std::vector<float>& x = *ch;
    for (size_t i = 0; i < n; ++i) {
      float here = std::abs(x[i]);
      float next = i + 1 < n ? std::abs(x[i + 1]) : 0.0f;
      float p = here;
      // Overshoot between samples stays within a few dB of its neighbours.
      if (std::max(here, next) > 0.5f * floor) p = std::max(p, interp.between(x, i));
      // Each frame keeps the larger peak of the two channels.
      peak[i] = std::max(peak[i], p);
    }
  }
  return peak;
}

double truePeak(const StereoBuffer& audio) {
  std::vector<float> peak = peakEnvelope(audio, 0.0f);
  return peak.empty() ? 0.0 : *std::max_element(peak.begin(), peak.end());
}

}  // namespace veldmarch::music

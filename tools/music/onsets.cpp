/*
 * Turns a stereo track into two per-frame flux curves and picks note onsets from them.
 * spectralFlux steps through the track one hop at a time and gets each frame's windowed mid-signal
 * magnitude spectrum from Frames. It compares that spectrum with the previous frame's twice: raw,
 * for strength, and scaled to unit sum, for shape. detectOnsets reads only the strength curve and
 * keeps local peaks that clear a running mean. strengthPercentile, strongestNear and meanShapeFlux
 * then query the onsets or the curve.
 */
#include "onsets.h"

#include <algorithm>
#include <cmath>

#include "real_fft.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

// kBins is 513: bins 0 through Nyquist of a real 1024-point transform.
constexpr size_t kFrame = 1024, kHop = 256, kBins = kFrame / 2 + 1;

// Magnitude spectra of the mid signal, frame i centred on sample i * kHop.
class Frames {
 public:
  Frames() : fft_(kFrame), window_(hannWindow(kFrame)) {}

  void magnitudes(const StereoBuffer& audio, size_t frame, std::vector<double>& out) {
    // The first sample sits half a frame before the frame's centre. Frame 0 starts at -512 and
    // frame 2 at 512 - 512 = 0, so the first frames reach before the track and are zero-padded
    // there.
    const long long first = static_cast<long long>(frame * kHop) - static_cast<long long>(kFrame / 2);
    float* in = fft_.input();
    for (size_t i = 0; i < kFrame; ++i) {
      const long long k = first + static_cast<long long>(i);
      const bool inside = k >= 0 && k < static_cast<long long>(audio.frames());
      // s is read only when inside is true; the clamp keeps a negative k from wrapping to a huge
      // index.
      const size_t s = static_cast<size_t>(std::max(0LL, k));
      in[i] = inside ? window_[i] * 0.5f * (audio.left[s] + audio.right[s]) : 0.0f;
    }
    fft_.run();
    const fftwf_complex* bins = fft_.output();
    out.resize(kBins);
    // FFTW's output is unscaled, so 2 / kFrame brings magnitudes into the linear full-scale units
    // that strength is summed in.
    for (size_t k = 0; k < kBins; ++k) out[k] = std::hypot(bins[k][0], bins[k][1]) * 2.0 / kFrame;
  }

 private:
  RealFft fft_;
  std::vector<float> window_;
};

// Only bins that grew count (half-wave rectified); the two scales let the same sum serve both raw
// strength and level-free shape.
double rise(const std::vector<double>& now, const std::vector<double>& before, double nowScale, double beforeScale) {
  double sum = 0.0;
  for (size_t k = 0; k < now.size(); ++k) sum += std::max(0.0, now[k] * nowScale - before[k] * beforeScale);
  return sum;
}

double inverseSum(const std::vector<double>& m) {
  double sum = 0.0;
  for (double v : m) sum += v;
  // A silent frame yields 0 rather than a division by zero; spectralFlux reads that 0 as "no shape
  // flux".
  return sum > 1e-9 ? 1.0 / sum : 0.0;
}

double meanOf(const std::vector<double>& v, size_t from, size_t to) {
  double sum = 0.0;
  for (size_t i = from; i < to; ++i) sum += v[i];
  // An empty range reads as 0.
  return to > from ? sum / static_cast<double>(to - from) : 0.0;
}

}  // namespace

FluxCurve spectralFlux(const StereoBuffer& audio) {
  FluxCurve flux;
  flux.hopSeconds = static_cast<double>(kHop) / kMusicRate;
  Frames frames;
  // before starts as zeros, so frame 0's strength is its whole spectrum sum; beforeScale 0 makes
  // frame 0's shape 0.
  std::vector<double> before(kBins, 0.0), now;
  double beforeScale = 0.0;
  // ceil(frames / kHop) frames: a 1000-sample track gives frames 0 to 3.
  for (size_t i = 0; i * kHop < audio.frames(); ++i) {
    frames.magnitudes(audio, i, now);
    const double scale = inverseSum(now);
    flux.strength.push_back(rise(now, before, 1.0, 1.0));
    flux.shape.push_back(scale > 0.0 && beforeScale > 0.0 ? rise(now, before, scale, beforeScale) : 0.0);
    // The swap reuses both buffers; magnitudes() resizes and overwrites `now` on the next pass.
    std::swap(before, now);
    beforeScale = scale;
  }
  return flux;
}

std::vector<Onset> detectOnsets(const FluxCurve& flux) {
  const std::vector<double>& s = flux.strength;
  // With hops of about 5.8 ms, peakReach rounds 8.6 up to 9 frames, and meanReach rounds 17.2 down
  // to 17.
  const size_t peakReach = static_cast<size_t>(std::lround(0.05 / flux.hopSeconds));
  const size_t meanReach = static_cast<size_t>(std::lround(0.1 / flux.hopSeconds));
  // -80 dB is an amplitude of 1e-4, so the floor is 1e-4 × 513, about 0.051: every bin rising by
  // 1e-4.
  const double floor = std::pow(10.0, -80.0 / 20.0) * kBins;
  std::vector<Onset> onsets;
  for (size_t i = 0; i < s.size(); ++i) {
    const size_t a = i > peakReach ? i - peakReach : 0, b = std::min(s.size(), i + peakReach + 1);
    if (s[i] < *std::max_element(s.begin() + static_cast<long>(a), s.begin() + static_cast<long>(b))) continue;
    // i > a implies i >= 1, so s[i - 1] is in range; only the first frame of an equal run
    // survives.
    if (i > a && s[i] == s[i - 1]) continue;  // a plateau counts once
    const double mean = meanOf(s, i > meanReach ? i - meanReach : 0, std::min(s.size(), i + meanReach + 1));
    // With a local mean of 2.0, the frame needs strength above 2.2 + 0.051.
    if (s[i] > 1.1 * mean + floor) onsets.push_back({flux.timeOf(i), s[i]});
  }
  return onsets;
}

double strengthPercentile(const std::vector<Onset>& onsets, double strength) {
  if (onsets.empty()) return 0.0;
  // Ties count as "at most", so the strongest onset reads 100.
  const auto atMost = std::count_if(onsets.begin(), onsets.end(), [&](const Onset& o) { return o.strength <= strength; });
  return 100.0 * static_cast<double>(atMost) / static_cast<double>(onsets.size());
}

Onset strongestNear(const std::vector<Onset>& onsets, double seconds, double window) {
  // Only a positive strength replaces the default; among equal strengths the earliest one is kept.
  Onset best{seconds, 0.0};
  for (const Onset& o : onsets) {
    if (std::abs(o.seconds - seconds) <= window && o.strength > best.strength) best = o;
  }
  return best;
}

double meanShapeFlux(const FluxCurve& flux, double from, double to) {
  const auto index = [&](double t) {
    // Each time maps to the first frame centred at or after it, clamped to the curve. With 5.8 ms
    // hops, 0.01 s gives ceil(1.72) = 2.
    return std::min(flux.shape.size(), static_cast<size_t>(std::max(0.0, std::ceil(t / flux.hopSeconds))));
  };
  return meanOf(flux.shape, index(from), index(to));
}

}  // namespace veldmarch::music

/*
 * Wraps libebur128 for four readings. Each function builds its own two-channel meter at kMusicRate
 * in the mode it needs, hands it frames through feed and reads one figure through reading, which
 * maps any non-finite result to -inf. loudnessCurve alone keeps one meter across many readings,
 * feeding it only the frames added since the last one.
 */
#include "loudness_curve.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include "timing.h"

namespace veldmarch::music {

namespace {

using Meter = std::unique_ptr<ebur128_state, void (*)(ebur128_state*)>;

// libebur128's destroy takes the address of the pointer, so this adapter lets unique_ptr hold it
// as a plain deleter.
void destroy(ebur128_state* state) { ebur128_destroy(&state); }

Meter makeMeter(int mode) {
  Meter meter(ebur128_init(2, kMusicRate, mode), &destroy);
  if (!meter) throw std::runtime_error("libebur128 could not start a meter");
  return meter;
}

// Hands the frames [from, to) to the meter, interleaved a chunk at a time.
void feed(ebur128_state* meter, const StereoBuffer& audio, size_t from, size_t to) {
  constexpr size_t kChunk = 4096;
  // Stack buffer of 2 × 4096 floats; a longer range is split into chunks, and the last pass takes
  // the remainder.
  float interleaved[2 * kChunk];
  for (size_t i = from; i < to; i += kChunk) {
    const size_t n = std::min(kChunk, to - i);
    for (size_t k = 0; k < n; ++k) {
      interleaved[2 * k] = audio.left[i + k];
      interleaved[2 * k + 1] = audio.right[i + k];
    }
    if (ebur128_add_frames_float(meter, interleaved, n) != EBUR128_SUCCESS) {
      throw std::runtime_error("libebur128 rejected audio");
    }
  }
}

// Runs one of libebur128's measuring calls; silence reads as -inf.
template <typename Measure>
double reading(Measure measure) {
  double value = 0.0;
  if (measure(&value) != EBUR128_SUCCESS) throw std::runtime_error("libebur128 could not measure");
  return std::isfinite(value) ? value : -std::numeric_limits<double>::infinity();
}

}  // namespace

double integratedLufs(const StereoBuffer& audio, double from, double to) {
  Meter meter = makeMeter(EBUR128_MODE_I);
  feed(meter.get(), audio, clampedSample(from, audio.frames()), clampedSample(to, audio.frames()));
  return reading([&](double* v) { return ebur128_loudness_global(meter.get(), v); });
}

double truePeakDbtp(const StereoBuffer& audio) {
  Meter meter = makeMeter(EBUR128_MODE_TRUE_PEAK);
  feed(meter.get(), audio, 0, audio.frames());
  double peak = 0.0;
  for (unsigned channel = 0; channel < 2; ++channel) {
    // A silent song leaves peak at 0, so the result is log10(0) = -inf dBTP; a linear peak of 0.5
    // gives about -6.02 dBTP.
    peak = std::max(peak, reading([&](double* v) { return ebur128_true_peak(meter.get(), channel, v); }));
  }
  return 20.0 * std::log10(peak);
}

double momentaryLufs(const StereoBuffer& audio, double from) {
  Meter meter = makeMeter(EBUR128_MODE_M);
  // A second of run-up settles the weighting filters.
  feed(meter.get(), audio, clampedSample(from - 1.0, audio.frames()), clampedSample(from + 0.4, audio.frames()));
  // Momentary loudness covers the last 400 ms fed, and feeding stops at from + 0.4, so the reading
  // is the window [from, from + 0.4).
  return reading([&](double* v) { return ebur128_loudness_momentary(meter.get(), v); });
}

double LoudnessCurve::largestFrom(const std::vector<double>& readings, double window, double start) const {
  double largest = readings.empty() ? -std::numeric_limits<double>::infinity() : readings.back();
  for (size_t i = 0; i < readings.size(); ++i) {
    // Reading i's window starts at endOf(i) - window: with from 0, hop 0.1, window 0.4 and start
    // 1.0 that holds from i = 13 on. Since endOf grows with i, the seeded back() is among the
    // qualifying readings whenever any exist.
    if (endOf(i) - window >= start - 1e-6) largest = std::max(largest, readings[i]);
  }
  return largest;
}

LoudnessCurve loudnessCurve(const StereoBuffer& audio, double from, double to, double hop) {
  Meter meter = makeMeter(EBUR128_MODE_S);
  LoudnessCurve curve;
  curve.from = from;
  curve.hop = hop;
  size_t done = clampedSample(from - 3.0, audio.frames());
  // The 1e-9 absorbs rounding in endOf: from 10, to 11 and hop 0.1 give ten readings ending at
  // 10.1 through 11.0. Each step feeds only [done, next), so every frame reaches the meter once.
  for (size_t i = 0; curve.endOf(i) <= to + 1e-9; ++i) {
    const size_t next = clampedSample(curve.endOf(i), audio.frames());
    feed(meter.get(), audio, done, next);
    done = next;
    curve.momentary.push_back(reading([&](double* v) { return ebur128_loudness_momentary(meter.get(), v); }));
    curve.shortTerm.push_back(reading([&](double* v) { return ebur128_loudness_shortterm(meter.get(), v); }));
  }
  return curve;
}

}  // namespace veldmarch::music

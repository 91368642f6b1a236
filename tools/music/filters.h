// Filters used inside voices and effects.
#pragma once

#include <algorithm>
#include <cmath>

#include "timing.h"

namespace veldmarch::music {

// Trapezoidal state-variable filter: stays stable and smooth while its
// cutoff is swept every few samples, which the voices do all the time.
class Svf {
 public:
  struct Out {
    float low, band, high;
  };

  void set(double cutoffHz, double q) {
    double fc = std::clamp(cutoffHz, 10.0, 0.45 * kMusicRate);
    double g = std::tan(3.141592653589793 * fc / kMusicRate);
    k_ = static_cast<float>(1.0 / q);
    a1_ = static_cast<float>(1.0 / (1.0 + g * (g + k_)));
    a2_ = static_cast<float>(g) * a1_;
    a3_ = static_cast<float>(g) * a2_;
  }

  Out process(float x) {
    float v3 = x - ic2_;
    float v1 = a1_ * ic1_ + a2_ * v3;
    float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0f * v1 - ic1_;
    ic2_ = 2.0f * v2 - ic2_;
    return {v2, v1, x - k_ * v1 - v2};
  }
  float lowpass(float x) { return process(x).low; }
  float highpass(float x) { return process(x).high; }
  float bandpass(float x) { return process(x).band; }

 private:
  float k_ = 1.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

// One-pole smoothing lowpass; highpass is the input minus the lowpass.
class OnePole {
 public:
  void set(double cutoffHz) {
    coef_ = static_cast<float>(1.0 - std::exp(-2.0 * 3.141592653589793 * cutoffHz / kMusicRate));
  }
  float lowpass(float x) {
    state_ += coef_ * (x - state_);
    return state_;
  }
  float highpass(float x) { return x - lowpass(x); }

 private:
  float coef_ = 1.0f;
  float state_ = 0.0f;
};

// How often voices recompute filter coefficients: often enough that sweeps
// sound continuous, rarely enough that tan() costs nothing.
constexpr int kControlInterval = 16;

// Maps a 0..1 "tone" knob onto a cutoff between lowHz and highHz, evenly in
// octaves, which is how brightness is heard.
inline double toneToHz(double tone, double lowHz, double highHz) {
  return lowHz * std::pow(highHz / lowHz, std::clamp(tone, 0.0, 1.0));
}

}  // namespace veldmarch::music

// Oscillators and noise. Phases run in [0, 1); every generator is a plain
// value type so a voice owns its whole state and renders the same way every
// time it is given the same seed.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "timing.h"

namespace veldmarch::music {

constexpr float kTwoPi = 6.283185307179586f;

// sin(2 pi cycles) for any number of cycles, within 4e-6: folded onto a
// quarter wave where a short odd polynomial is exact enough. Several times
// cheaper than std::sin, which matters at tens of millions of calls.
inline float sinCycle(float cycles) {
  float u = cycles - static_cast<float>(static_cast<int>(cycles));
  if (u < 0.0f) u += 1.0f;
  float a = kTwoPi * (u - 0.5f);  // sin(2 pi u) = -sin(a), a in [-pi, pi)
  constexpr float kHalfPi = 1.5707963267948966f, kPi = 3.141592653589793f;
  if (a > kHalfPi) a = kPi - a;
  else if (a < -kHalfPi) a = -kPi - a;
  float a2 = a * a;
  return -a * (1.0f + a2 * (-1.0f / 6 + a2 * (1.0f / 120 + a2 * (-1.0f / 5040 + a2 * (1.0f / 362880)))));
}

// Smooth saturation shaped like tanh, reaching exactly +-1 at +-3.
inline float saturate(float x) {
  if (x >= 3.0f) return 1.0f;
  if (x <= -3.0f) return -1.0f;
  float x2 = x * x;
  return std::clamp(x * (27.0f + x2) / (27.0f + 9.0f * x2), -1.0f, 1.0f);  // rounding near 3
}

inline double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// xorshift32: cheap, repeatable white noise in [-1, 1).
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
  float next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) * (2.0f / 4294967296.0f) - 1.0f;
  }
  float uniform01() { return 0.5f * (next() + 1.0f); }

 private:
  uint32_t state_;
};

// Polynomial band-limited step: removes most aliasing from the jumps of
// sawtooth and pulse waves at the cost of a couple of multiplies.
inline float polyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

class Saw {
 public:
  Saw() = default;
  Saw(double hz, float phase) : phase_(phase) { setFrequency(hz); }
  void setFrequency(double hz) { inc_ = static_cast<float>(hz / kMusicRate); }
  float next() {
    float v = 2.0f * phase_ - 1.0f - polyBlep(phase_, inc_);
    phase_ += inc_;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v;
  }

 private:
  float phase_ = 0.0f;
  float inc_ = 0.0f;
};

class Pulse {
 public:
  Pulse() = default;
  Pulse(double hz, float phase, float width) : phase_(phase), width_(width) { setFrequency(hz); }
  void setFrequency(double hz) { inc_ = static_cast<float>(hz / kMusicRate); }
  float next() {
    float v = phase_ < width_ ? 1.0f : -1.0f;
    v += polyBlep(phase_, inc_);
    float shifted = phase_ - width_;
    if (shifted < 0.0f) shifted += 1.0f;
    v -= polyBlep(shifted, inc_);
    phase_ += inc_;
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v;
  }

 private:
  float phase_ = 0.0f;
  float width_ = 0.5f;
  float inc_ = 0.0f;
};

// Sine with a freely changing frequency (pitch sweeps, FM).
class Sine {
 public:
  Sine() = default;
  explicit Sine(float phase) : phase_(phase) {}
  float next(double hz) { return next(hz, 0.0f); }
  // Phase-modulated output: modulation is in cycles.
  float next(double hz, float modulation) {
    float v = sinCycle(phase_ + modulation);
    phase_ += static_cast<float>(hz / kMusicRate);
    if (phase_ >= 1.0f) phase_ -= 1.0f;
    return v;
  }

 private:
  float phase_ = 0.0f;
};

}  // namespace veldmarch::music

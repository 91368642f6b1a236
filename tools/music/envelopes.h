// Amplitude envelopes. Times are given as the time to fall by 80 dB, which is
// how long a sound is actually heard, rather than as a time constant.
#pragma once

#include <algorithm>
#include <cmath>

#include "timing.h"

namespace veldmarch::music {

inline float fallCoefficient(double secondsTo80dB) {
  double samples = std::max(1.0, secondsTo80dB * kMusicRate);
  return static_cast<float>(std::exp(std::log(1e-4) / samples));
}

// Attack (linear), decay towards sustain, release after the key is let go.
// A voice is finished once the release has fallen below -80 dB, so every
// note ends at silence and never clicks.
class Adsr {
 public:
  Adsr(double attack, double decay, float sustain, double release)
      : attackStep_(static_cast<float>(1.0 / std::max(1.0, attack * kMusicRate))),
        decay_(fallCoefficient(decay)),
        sustain_(sustain),
        release_(fallCoefficient(release)) {}

  void noteOff() { releasing_ = true; }
  bool finished() const { return releasing_ && level_ < 1e-4f; }

  float next() {
    if (releasing_) {
      level_ *= release_;
    } else if (attacking_) {
      level_ += attackStep_;
      if (level_ >= 1.0f) {
        level_ = 1.0f;
        attacking_ = false;
      }
    } else {
      level_ = sustain_ + (level_ - sustain_) * decay_;
    }
    return level_;
  }

 private:
  float attackStep_, decay_, sustain_, release_;
  float level_ = 0.0f;
  bool attacking_ = true;
  bool releasing_ = false;
};

// Percussive envelope: a short linear rise, then an exponential fall.
class Hit {
 public:
  Hit(double attack, double decay)
      : attackSamples_(std::max(1.0, attack * kMusicRate)), fall_(fallCoefficient(decay)) {}

  float next() {
    if (n_ < attackSamples_) {
      ++n_;
      return static_cast<float>(n_ / attackSamples_);
    }
    level_ *= fall_;
    return level_;
  }
  bool finished() const { return level_ < 1e-4f; }

 private:
  double attackSamples_;
  double n_ = 0.0;
  float fall_;
  float level_ = 1.0f;
};

}  // namespace veldmarch::music

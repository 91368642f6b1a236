// Look-ahead peak limiter working on true (inter-sample) peaks. It is
// applied offline, so the look-ahead costs no latency: the gain starts
// falling before a peak and the output stays aligned with the input.
#pragma once

#include <vector>

#include "stereo_buffer.h"

namespace veldmarch::music {

struct LimiterSettings {
  double ceilingDb = -2.3;  // MP3 encoding adds up to ~0.9 dB of overshoot
  double lookaheadSeconds = 0.005;
  double releaseSeconds = 0.12;
};

// Returns the gain it applied to each frame (1 where it left the audio alone).
std::vector<float> limit(StereoBuffer& audio, const LimiterSettings& settings);

}  // namespace veldmarch::music

// Where the song's notes start and how hard, read off the audio alone:
// spectral flux of 1024-sample Hann frames every 256 samples (5.8 ms).
//
//   strength  the sum over bins of each magnitude's rise since the frame
//             before (linear, full-scale units): a loud hit over a quiet
//             bed rises most, a note sneaking in under a loud bed hardly;
//   shape     the same on spectra scaled to sum to 1: how much the sound's
//             colour changes, whatever its level (busy sections read high).
//
// An onset is a frame whose strength is the largest within 50 ms either
// side and stands above the mean strength of the 200 ms around it by at
// least a tenth of that mean plus a floor 80 dB under full scale; it is
// timed at the centre of its frame.
#pragma once

#include <vector>

#include "stereo_buffer.h"

namespace veldmarch::music {

struct FluxCurve {
  double hopSeconds = 0.0;
  std::vector<double> strength, shape;  // frame i is centred on i * hopSeconds

  double timeOf(size_t i) const { return static_cast<double>(i) * hopSeconds; }
};

FluxCurve spectralFlux(const StereoBuffer& audio);

struct Onset {
  double seconds = 0.0;
  double strength = 0.0;
};

std::vector<Onset> detectOnsets(const FluxCurve& flux);

// Percent of the onsets at most as strong as `strength` (0 .. 100).
double strengthPercentile(const std::vector<Onset>& onsets, double strength);

// The strongest onset within `window` seconds of `seconds`; strength 0 and
// time `seconds` if there is none.
Onset strongestNear(const std::vector<Onset>& onsets, double seconds, double window);

// Mean shape flux of the frames centred in [from, to) seconds.
double meanShapeFlux(const FluxCurve& flux, double from, double to);

}  // namespace veldmarch::music

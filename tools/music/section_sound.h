// A stretch's sound beyond its loudness: how wide its bed is once the bass
// (which sits in the middle) is left out, and how much of it is sub-bass.
#pragma once

#include "stereo_buffer.h"

namespace veldmarch::music {

// Side energy against mid energy of [from, to) seconds above `hz` (a
// 24 dB/octave high-pass that has settled on the second before), in dB.
double sideToMidAboveDb(const StereoBuffer& audio, double from, double to, double hz);

// Energy below `hz` against the stretch's total, in dB (FFT of 32768 frames).
double energyBelowDb(const StereoBuffer& audio, double from, double to, double hz);

}  // namespace veldmarch::music

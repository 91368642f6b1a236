// Peaks between samples, found by 4x oversampling: the limiter's detector,
// which needs a reading for every frame (loudness is read through
// libebur128, see loudness_curve.h).
#pragma once

#include <cstddef>
#include <vector>

#include "stereo_buffer.h"

namespace veldmarch::music {

// Largest absolute value of the signal between samples, linear full scale.
double truePeak(const StereoBuffer& audio);

// Per frame, the largest absolute value of either channel at the sample and
// in the three oversampled points after it. Oversampling is skipped where the
// neighbourhood is below `floor`, since no overshoot there can reach it.
std::vector<float> peakEnvelope(const StereoBuffer& audio, float floor);

double toDb(double linear);
double fromDb(double db);

}  // namespace veldmarch::music

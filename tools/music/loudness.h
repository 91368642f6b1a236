// Loudness and peak measurement after ITU-R BS.1770: K-weighted mean square
// in 400 ms blocks, gated at -70 LUFS and 10 LU below the ungated level, and
// peaks between samples found by 4x oversampling.
#pragma once

#include <cstddef>
#include <vector>

#include "stereo_buffer.h"

namespace veldmarch::music {

// Integrated loudness in LUFS; -inf for silence.
double integratedLoudness(const StereoBuffer& audio);

// Ungated K-weighted loudness of the frames [from, to), in LUFS. The filter
// runs from the start of the buffer so its state is settled at `from`.
double windowLoudness(const StereoBuffer& audio, size_t from, size_t to);

// Largest absolute value of the signal between samples, linear full scale.
double truePeak(const StereoBuffer& audio);

// Per frame, the largest absolute value of either channel at the sample and
// in the three oversampled points after it. Oversampling is skipped where the
// neighbourhood is below `floor`, since no overshoot there can reach it.
std::vector<float> peakEnvelope(const StereoBuffer& audio, float floor);

double toDb(double linear);
double fromDb(double db);

}  // namespace veldmarch::music

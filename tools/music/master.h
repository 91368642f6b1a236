// Mastering: brings the mix to the loudness target and keeps its true
// peaks under the ceiling.
#pragma once

#include <vector>

#include "limiter.h"
#include "stereo_buffer.h"

namespace veldmarch::music {

struct MasterSettings {
  double targetLufs = -14.0;
  // A gentle high shelf: everything above about this frequency is lifted by
  // this much, which opens the presence range without a peak in it.
  double presenceHz = 2500.0;
  double presenceDb = 3.0;
  // Peaks above this level are rounded off softly towards the limiter's
  // ceiling before it sees them, so it rides the gain only on the rare
  // peak the rounding leaves and the mix does not pump.
  double shapeKneeDb = -4.0;
  LimiterSettings limiter;
};

struct MasterReport {
  double gainDb = 0.0;
  double integratedLufs = 0.0;
  double truePeakDbtp = 0.0;
  std::vector<float> limiterGain;  // per frame, linear; 1 where the limiter let the audio through
};

MasterReport master(StereoBuffer& mix, const MasterSettings& settings);

}  // namespace veldmarch::music

// Mastering: brings the mix to the loudness target and keeps its true
// peaks under the ceiling.
#pragma once

#include "limiter.h"
#include "stereo_buffer.h"

namespace veldmarch::music {

struct MasterSettings {
  double targetLufs = -14.0;
  LimiterSettings limiter;
};

struct MasterReport {
  double gainDb = 0.0;
  double integratedLufs = 0.0;
  double truePeakDbtp = 0.0;
};

MasterReport master(StereoBuffer& mix, const MasterSettings& settings);

}  // namespace veldmarch::music

// The report's figures at each cut of the picture (see song_report.h).
#pragma once

#include <vector>

#include "onsets.h"
#include "song.h"
#include "song_report.h"
#include "stereo_buffer.h"

namespace veldmarch::music {

// `sections` are the report's section figures, for each cut's dip.
std::vector<CutFigures> cutFigures(const StereoBuffer& audio, const Song& song, const std::vector<SectionFigures>& sections,
                                   const std::vector<Onset>& onsets);

// The 400 ms from `at` against the 400 ms before it, LU.
double liftLu(const StereoBuffer& audio, double at);

}  // namespace veldmarch::music

// Reads an MP3 back the way the show's player does: libmpg123 with gapless
// decoding, so encoder delay and padding are gone and sample 0 is music
// time 0.
#pragma once

#include <string>

#include "stereo_buffer.h"

namespace veldmarch::music {

struct DecodedTrack {
  long rate = 0;
  int channels = 0;
  StereoBuffer audio;

  double seconds() const { return rate ? static_cast<double>(audio.frames()) / rate : 0.0; }
};

// Throws std::runtime_error if the file cannot be opened or decoded, and
// when it holds more than maxSeconds of audio: past that the file is no
// song of ours, and decoding it whole would only exhaust the memory.
DecodedTrack decodeMp3(const std::string& path, double maxSeconds = 3600.0);

}  // namespace veldmarch::music

// Reads an MP3 back the way the show plays it: through the show's own decoder
// (src/audio/audio_decode.h), gapless, so encoder delay and padding are gone
// and sample 0 is music time 0; the samples as floats, one vector a channel.
#pragma once

#include <string>

#include "stereo_buffer.h"

namespace veldmarch::music {

struct DecodedTrack {
  long rate = 0;
  int channels = 0;  // the file's own; a mono file's one channel is in both vectors
  StereoBuffer audio;

  double seconds() const { return rate ? static_cast<double>(audio.frames()) / rate : 0.0; }
};

// Throws std::runtime_error naming the file and the decoder's reason if the
// file cannot be opened or decoded, and when it holds more than maxSeconds of
// audio: past that the file is no song of ours, and decoding it whole would
// only exhaust the memory.
DecodedTrack decodeMp3(const std::string& path, double maxSeconds = 3600.0);

}  // namespace veldmarch::music

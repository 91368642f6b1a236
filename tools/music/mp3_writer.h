// Encodes a finished stereo track to MP3 with LAME, with the LAME info tag
// so that gapless decoders drop the encoder delay and padding: the first
// decoded sample is the first sample of the track.
#pragma once

#include <string>

#include "stereo_buffer.h"

namespace veldmarch::music {

struct Mp3Settings {
  int bitrateKbps = 256;
  int quality = 5;  // LAME's algorithm quality, 0 best .. 9 fastest
};

// Writes to a temporary file beside `path` and renames it into place, so an
// interrupted build never leaves a truncated track behind. Throws on failure.
void writeMp3(const StereoBuffer& audio, const std::string& path, const Mp3Settings& settings = {});

}  // namespace veldmarch::music

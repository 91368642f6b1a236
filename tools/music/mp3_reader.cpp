#include "mp3_reader.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "audio/audio_decode.h"

namespace veldmarch::music {

namespace {
// Left and right apart; the left channel reuses the interleaved buffer, so a
// long file needs half as much memory again, not twice as much.
StereoBuffer planar(std::vector<float>&& interleaved) {
  const size_t frames = interleaved.size() / 2;
  StereoBuffer audio;
  audio.right.resize(frames);
  for (size_t i = 0; i < frames; ++i) audio.right[i] = interleaved[2 * i + 1];
  for (size_t i = 0; i < frames; ++i) interleaved[i] = interleaved[2 * i];
  interleaved.resize(frames);
  audio.left = std::move(interleaved);
  return audio;
}
}  // namespace

DecodedTrack decodeMp3(const std::string& path, double maxSeconds) {
  DecodedFloatAudio decoded;
  std::string why;
  if (!::decodeMp3(path.c_str(), decoded, &why, maxSeconds)) throw std::runtime_error(path + ": " + why);
  DecodedTrack track;
  track.rate = decoded.rate;
  track.channels = decoded.channels;
  track.audio = planar(std::move(decoded.samples));
  return track;
}

}  // namespace veldmarch::music

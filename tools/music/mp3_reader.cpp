#include "mp3_reader.h"

#include <mpg123.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace veldmarch::music {

namespace {

using Handle = std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)>;

void closeHandle(mpg123_handle* h) {
  mpg123_close(h);
  mpg123_delete(h);
}

Handle openDecoder(const std::string& path) {
  int err = MPG123_OK;
  Handle h(mpg123_new(nullptr, &err), &closeHandle);
  if (!h) throw std::runtime_error("mpg123_new failed");
  mpg123_param(h.get(), MPG123_ADD_FLAGS, MPG123_GAPLESS | MPG123_QUIET, 0.0);
  mpg123_format_none(h.get());
  mpg123_format(h.get(), 44100, MPG123_STEREO | MPG123_MONO, MPG123_ENC_FLOAT_32);
  if (mpg123_open(h.get(), path.c_str()) != MPG123_OK) throw std::runtime_error("cannot open " + path);
  return h;
}

}  // namespace

namespace {
std::string tooLong(const std::string& path, double maxSeconds) {
  char text[64];
  std::snprintf(text, sizeof text, "%.0f", maxSeconds);
  return path + " holds more than " + text + " s of audio, more than any song of ours";
}
}  // namespace

DecodedTrack decodeMp3(const std::string& path, double maxSeconds) {
  Handle h = openDecoder(path);
  DecodedTrack track;
  int encoding = 0;
  if (mpg123_getformat(h.get(), &track.rate, &track.channels, &encoding) != MPG123_OK) {
    throw std::runtime_error("cannot read the format of " + path);
  }
  const double maxFrames = maxSeconds * static_cast<double>(track.rate);
  // The length the file's header or a scan tells, when it tells one, refuses
  // a long file before anything is decoded; the count below catches the rest.
  if (mpg123_scan(h.get()) == MPG123_OK && static_cast<double>(mpg123_length(h.get())) > maxFrames) {
    throw std::runtime_error(tooLong(path, maxSeconds));
  }
  std::vector<float> chunk(16384);
  for (;;) {
    if (static_cast<double>(track.audio.frames()) > maxFrames) throw std::runtime_error(tooLong(path, maxSeconds));
    size_t bytes = 0;
    int rc = mpg123_read(h.get(), chunk.data(), chunk.size() * sizeof(float), &bytes);
    size_t values = bytes / sizeof(float);
    for (size_t i = 0; i + static_cast<size_t>(track.channels) <= values; i += static_cast<size_t>(track.channels)) {
      track.audio.left.push_back(chunk[i]);
      track.audio.right.push_back(chunk[i + static_cast<size_t>(track.channels) - 1]);
    }
    if (rc == MPG123_DONE) break;
    if (rc == MPG123_NEW_FORMAT) continue;
    if (rc != MPG123_OK) throw std::runtime_error(std::string("decoding failed: ") + mpg123_plain_strerror(rc));
  }
  return track;
}

}  // namespace veldmarch::music

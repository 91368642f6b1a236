/*
 * Encodes a stereo buffer to MP3 with LAME. The stream goes to path + ".partial", its placeholder
 * first frame is rewritten with the LAME info tag, and only after the file is flushed and closed
 * is it renamed over the target. An exception on the way leaves the partial file behind and the
 * target untouched.
 */
#include "mp3_writer.h"

#include <lame.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <vector>

#include "timing.h"

namespace veldmarch::music {

namespace {

using LameHandle = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;
using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

LameHandle openEncoder(const Mp3Settings& settings) {
  LameHandle lame(lame_init(), &lame_close);
  if (!lame) throw std::runtime_error("lame_init failed");
  lame_set_in_samplerate(lame.get(), kMusicRate);
  lame_set_out_samplerate(lame.get(), kMusicRate);
  lame_set_num_channels(lame.get(), 2);
  lame_set_mode(lame.get(), JOINT_STEREO);
  lame_set_brate(lame.get(), settings.bitrateKbps);
  lame_set_quality(lame.get(), settings.quality);
  // Reserves the first frame for the info tag written after encoding.
  lame_set_bWriteVbrTag(lame.get(), 1);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("lame_init_params failed");
  return lame;
}

void writeAll(std::FILE* f, const unsigned char* data, size_t size) {
  // A zero-byte result, which LAME returns while it is still buffering input, is not written.
  if (size && std::fwrite(data, 1, size, f) != size) throw std::runtime_error("short write");
}

void encode(lame_global_flags* lame, const StereoBuffer& audio, std::FILE* f) {
  constexpr size_t kChunk = 8192;
  // 1.25 × chunk frames + 7200 bytes is LAME's worst-case output for a chunk, and it also covers
  // the up to 7200 bytes the flush may write.
  std::vector<unsigned char> out(kChunk * 5 / 4 + 7200);
  for (size_t pos = 0; pos < audio.frames(); pos += kChunk) {
    int count = static_cast<int>(std::min(kChunk, audio.frames() - pos));
    int bytes = lame_encode_buffer_ieee_float(lame, audio.left.data() + pos, audio.right.data() + pos, count,
                                              out.data(), static_cast<int>(out.size()));
    if (bytes < 0) throw std::runtime_error("lame_encode_buffer_ieee_float failed");
    writeAll(f, out.data(), static_cast<size_t>(bytes));
  }
  int bytes = lame_encode_flush(lame, out.data(), static_cast<int>(out.size()));
  if (bytes < 0) throw std::runtime_error("lame_encode_flush failed");
  writeAll(f, out.data(), static_cast<size_t>(bytes));
}

// The info tag (encoder delay, padding, length) replaces the placeholder
// frame at the very start of the file.
void writeInfoTag(lame_global_flags* lame, std::FILE* f) {
  std::vector<unsigned char> tag(2880);
  // The call reports the size the tag needs even when that does not fit, hence the check against
  // the 2880-byte buffer.
  size_t size = lame_get_lametag_frame(lame, tag.data(), tag.size());
  if (size == 0 || size > tag.size()) throw std::runtime_error("no LAME info tag");
  if (std::fseek(f, 0, SEEK_SET) != 0) throw std::runtime_error("cannot rewind the MP3 file");
  writeAll(f, tag.data(), size);
}

}  // namespace

void writeMp3(const StereoBuffer& audio, const std::string& path, const Mp3Settings& settings) {
  namespace fs = std::filesystem;
  const fs::path target(path);
  // Missing parent directories are created first, so the partial file can be opened.
  if (target.has_parent_path()) fs::create_directories(target.parent_path());
  const fs::path partial = target.string() + ".partial";
  {
    LameHandle lame = openEncoder(settings);
    File f(std::fopen(partial.c_str(), "wb"), &std::fclose);
    if (!f) throw std::runtime_error("cannot open " + partial.string());
    encode(lame.get(), audio, f.get());
    writeInfoTag(lame.get(), f.get());
    if (std::fflush(f.get()) != 0) throw std::runtime_error("cannot write " + partial.string());
  }
  fs::rename(partial, target);
}

}  // namespace veldmarch::music

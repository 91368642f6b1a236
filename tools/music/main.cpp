// Renders the Veldmarch soundtrack and writes it as an MP3.
//
//   veldmarch-music OUTPUT.mp3 [--threads N]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "mp3_writer.h"
#include "song.h"
#include "song_renderer.h"
#include "timing.h"

namespace {

// steady_clock is monotonic, so a change of the wall clock cannot make a timing negative.
double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

// Accepts exactly the output path, or the path followed by --threads N; anything else prints the
// usage and exits with 2, while an exception from rendering or encoding exits with 1.
int main(int argc, char** argv) {
  using namespace veldmarch::music;
  if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--threads")) {
    std::fprintf(stderr, "usage: %s OUTPUT.mp3 [--threads N]\n", argv[0]);
    return 2;
  }
  try {
    RenderOptions options;
    // atoi gives 0 for text that is not a number, so the thread count is at least 1.
    if (argc == 4) options.threads = std::max(1, std::atoi(argv[3]));
    auto start = std::chrono::steady_clock::now();
    RenderResult result = renderSong(veldmarchSong(), options);
    double rendered = secondsSince(start);
    writeMp3(result.audio, argv[1]);
    std::printf("rendered %.2f s of audio in %.2f s, encoded in %.2f s\n",
                static_cast<double>(result.audio.frames()) / kMusicRate, rendered,
                secondsSince(start) - rendered);
    std::printf("master gain %+.2f dB, integrated %.2f LUFS, true peak %.2f dBTP (before encoding)\n",
                result.master.gainDb, result.master.integratedLufs, result.master.truePeakDbtp);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veldmarch-music: %s\n", e.what());
    return 1;
  }
  return 0;
}

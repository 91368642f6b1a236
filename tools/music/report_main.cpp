// Prints the mixing figures of the Veldmarch soundtrack.
//
//   veldmarch-music-report [SONG.mp3]
//
// The song is rendered to read the limiter's gain reduction; every other
// figure is measured on the MP3 when one is given (as the show plays it),
// otherwise on the render.
#include <cstdio>
#include <exception>

#include "mp3_reader.h"
#include "song.h"
#include "song_renderer.h"
#include "song_report.h"

int main(int argc, char** argv) {
  using namespace veldmarch::music;
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [SONG.mp3]\n", argv[0]);
    return 2;
  }
  try {
    RenderResult render = renderSong(veldmarchSong());
    const StereoBuffer audio = argc == 2 ? decodeMp3(argv[1]).audio : std::move(render.audio);
    printSongReport(stdout, measureSong(audio, veldmarchSong(), render.master.limiterGain));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veldmarch-music-report: %s\n", e.what());
    return 1;
  }
  return 0;
}

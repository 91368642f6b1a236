// Prints the mixing figures of the Veldmarch soundtrack.
//
//   veldmarch-music-report [SONG.mp3]
//
// The song is rendered to read the limiter's gain reduction; every other
// figure is measured on the MP3 when one is given (as the show plays it),
// otherwise on the render.
#include <cstdio>
#include <exception>
#include <new>
#include <stdexcept>
#include <string>

#include "mp3_reader.h"
#include "song.h"
#include "song_renderer.h"
#include "song_report.h"
#include "timing.h"

namespace {
using namespace veldmarch::music;

// An encoder may add or drop a few frames at the end; a second is plenty.
constexpr double kShortBySeconds = 1.0;
// Ten times the song: room for any version of it, and at most 0.7 GB of
// decoded audio.
constexpr double kLongestFileSeconds = 2000.0;

// The file is read before the song is rendered: one that is no song of ours
// (another rate, hours long) is refused at once.
DecodedTrack readTrack(const char* path) {
  DecodedTrack track = decodeMp3(path, kLongestFileSeconds);
  if (track.rate != kMusicRate) {
    throw std::runtime_error(std::string(path) + " is " + std::to_string(track.rate) + " Hz; the song is " +
                             std::to_string(kMusicRate) + " Hz");
  }
  return track;
}

// Each figure belongs to a section of the song: a file that ends before the
// song does has sections with no sound to measure, which would read as -inf.
StereoBuffer songFromTrack(const char* path, DecodedTrack track, size_t songFrames) {
  const double song = static_cast<double>(songFrames) / kMusicRate;
  if (track.seconds() + kShortBySeconds < song) {
    char text[200];
    std::snprintf(text, sizeof text, "%s lasts %.1f s; the report measures the whole song, %.1f s", path,
                  track.seconds(), song);
    throw std::runtime_error(text);
  }
  return std::move(track.audio);
}
}  // namespace

int main(int argc, char** argv) {
  if (argc > 2) {
    std::fprintf(stderr, "usage: %s [SONG.mp3]\n", argv[0]);
    return 2;
  }
  try {
    DecodedTrack track = argc == 2 ? readTrack(argv[1]) : DecodedTrack{};
    RenderResult render = renderSong(veldmarchSong());
    const StereoBuffer audio =
        argc == 2 ? songFromTrack(argv[1], std::move(track), render.audio.frames()) : std::move(render.audio);
    printSongReport(stdout, measureSong(audio, veldmarchSong(), render.master.limiterGain));
  } catch (const std::bad_alloc&) {
    std::fprintf(stderr, "veldmarch-music-report: out of memory\n");
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veldmarch-music-report: %s\n", e.what());
    return 1;
  }
  return 0;
}

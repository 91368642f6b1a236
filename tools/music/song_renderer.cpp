/*
 * Renders the song or an excerpt of it. The excerpt's sample window is found from seconds, and the
 * whole song is sequenced. Tracks are rendered and mixed over that window, and the mix is
 * optionally mastered.
 */
#include "song_renderer.h"

#include "parallel.h"
#include "sequencer.h"
#include "timing.h"
#include "track_renderer.h"

namespace veldmarch::music {

RenderResult renderSong(const Song& song, const RenderOptions& options) {
  flushDenormals();
  // A negative toSeconds means the song's full length.
  const double to = options.toSeconds < 0.0 ? song.length : options.toSeconds;
  const long long first = secondsToSample(options.fromSeconds);
  const Window window{first, secondsToSample(to) - first};
  const Score score = sequence(song);
  RenderResult result;
  {
    std::vector<StereoBuffer> tracks = renderTracks(song, score, window, options.threads);
    result.audio = mixTracks(song, score, tracks, window, options.buses, options.threads);
  }
  if (options.mastering) result.master = master(result.audio, options.master);
  return result;
}

}  // namespace veldmarch::music

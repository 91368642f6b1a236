// The whole chain: arrangement -> notes -> tracks -> mix -> master.
#pragma once

#include "master.h"
#include "mixer.h"
#include "song.h"
#include "stereo_buffer.h"

namespace veldmarch::music {

struct RenderOptions {
  double fromSeconds = 0.0;
  double toSeconds = -1.0;  // negative: to the end of the song
  int threads = 2;
  bool mastering = true;
  BusSettings buses;
  MasterSettings master;
};

struct RenderResult {
  StereoBuffer audio;
  MasterReport master;
};

// An excerpt starts with empty delay and reverb lines and is mastered on
// its own, so it matches the full render only in its notes and timing.
RenderResult renderSong(const Song& song, const RenderOptions& options = {});

}  // namespace veldmarch::music

// Plays a track's notes through its instrument into a buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "instruments.h"
#include "sequencer.h"
#include "stereo_buffer.h"

namespace veldmarch::music {

// A stretch of the song in samples: the whole song, or an excerpt.
struct Window {
  long long first;
  long long size;
};

Voice voiceFor(const Note& note, uint32_t seed);

StereoBuffer renderTrack(const std::vector<Note>& notes, Instrument instrument, Window window,
                         uint32_t trackSeed);

// Every track of the score, spread over the given number of threads.
std::vector<StereoBuffer> renderTracks(const Song& song, const Score& score, Window window, int threads);

}  // namespace veldmarch::music

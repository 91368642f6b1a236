// Tempo constants, and the one place where musical time becomes sample
// positions (at the show's music rate).
#pragma once

#include <cmath>

#include "audio/music_rate.h"

namespace veldmarch::music {

constexpr double kBeatsPerMinute = 145.0;
constexpr double kSecondsPerBeat = 60.0 / kBeatsPerMinute;
constexpr double kSamplesPerBeat = kMusicRate * 60.0 / kBeatsPerMinute;
constexpr int kStepsPerBeat = 4;  // the sequencer grid is sixteenth notes
constexpr int kStepsPerBar = 16;

inline double beatToSeconds(double beat) { return beat * kSecondsPerBeat; }
inline double secondsToBeats(double seconds) { return seconds / kSecondsPerBeat; }

// Every event is rounded once from its exact beat position. Rounding the
// length of a step instead would pile up a quarter sample per beat, which is
// several milliseconds of drift against the picture by the end of the show.
inline long long beatToSample(double beat) {
  return std::llround(beat * kMusicRate * 60.0 / kBeatsPerMinute);
}

inline long long secondsToSample(double seconds) {
  return std::llround(seconds * kMusicRate);
}

}  // namespace veldmarch::music

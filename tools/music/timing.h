// Beats and seconds, and the one place where musical time becomes sample
// positions (at the show's music rate and tempo).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "audio/music_format.h"

namespace veldmarch::music {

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

// The sample nearest to seconds, held to 0..frames: a measuring window that
// reaches past either end of the audio covers what there is of it.
inline size_t clampedSample(double seconds, size_t frames) {
  return static_cast<size_t>(std::clamp<long long>(secondsToSample(seconds), 0, static_cast<long long>(frames)));
}

}  // namespace veldmarch::music

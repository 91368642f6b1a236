// What a mixing engineer checks on the finished song: loudness per section
// and around each cue, the limiter's work, the spectrum's balance, how much
// the sections repeat each other, and how the song ends.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bar_similarity.h"
#include "song.h"
#include "spectrum.h"
#include "stereo_buffer.h"

namespace veldmarch::music {

struct SectionFigures {
  std::string name;
  double from = 0.0, to = 0.0;  // the section's scene cuts, seconds
  double cue = 0.0;             // its first grid step, seconds
  double integratedLufs = 0.0;
  double maxShortTermLufs = 0.0;
  double sideToMidDb = 0.0;     // stereo width: side energy against mid energy
  // Limiter gain reduction in dB: the most anywhere in the section, at the
  // section's first beat, and the median over its beats of each beat's most.
  double limiterMaxDb = 0.0, limiterFirstBeatDb = 0.0, limiterBeatMedianDb = 0.0;
  double cueLufs = 0.0;         // momentary loudness of the 400 ms after the cue
  // The loudest 400 ms starting within the section's first eight bars, and
  // how long after the cue it starts.
  double loudestLufs = 0.0, loudestAfterCue = 0.0;
  // The quietest 50 ms in the 150 ms from the cut, against the median 50 ms
  // of the half second before or after (whichever is quieter) in the second
  // around it: a hole at the hand-over reads strongly negative, a build-up
  // into a hit does not.
  double cutDipDb = 0.0;
  // Punch: the median over the section's beats of the energy of the 25 ms
  // after the beat against the loudest 25 ms at its other quarter-beat points.
  double beatContrastDb = 0.0;
};

struct SimilarityFigure {
  std::string a, b;
  Similarity similarity;  // bar by bar, aligned from each section's first full bar
  Similarity profile;     // of the sections' mean bars, regardless of order
};

struct SongReport {
  double seconds = 0.0;
  double integratedLufs = 0.0;
  double truePeakDbtp = 0.0;
  std::vector<SectionFigures> sections;
  std::vector<BandLevel> bands;  // third octaves, 100 Hz .. 10 kHz, whole song
  Tilt tilt;                     // fitted to those bands
  double presenceDb = 0.0;       // 3 .. 6.3 kHz against the tilt line
  std::vector<SimilarityFigure> similarities;
  double finalHit = 0.0;         // the song's last struck note, seconds
  double tailLargestRiseLu = 0.0;  // momentary loudness after it: largest rise between 100 ms readings
  double quietFrom = 0.0;        // short-term loudness stays below -60 LUFS from here on
  double masterRampFrom = 0.0;   // the master gain first drops below unity after the last cue
};

// `limiterGain` is the mastering limiter's gain per frame (empty if unknown).
SongReport measureSong(const StereoBuffer& audio, const Song& song, const std::vector<float>& limiterGain);

const SectionFigures& sectionNamed(const SongReport& report, const std::string& name);
double similarityOf(const SongReport& report, const std::string& a, const std::string& b);

void printSongReport(std::FILE* out, const SongReport& report);

}  // namespace veldmarch::music

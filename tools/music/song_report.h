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
  // The loudest 3 s (short-term) and 400 ms (momentary) lying wholly in the
  // section; a section shorter than 3 s reads its whole length as one.
  double maxShortTermLufs = 0.0, maxMomentaryLufs = 0.0;
  double sideToMidDb = 0.0;     // stereo width: side energy against mid energy
  double sideToMidAbove150Db = 0.0;  // the same above 150 Hz: the bed without the centred bass
  double below40Db = 0.0;       // energy below 40 Hz against the section's total
  double shapeFlux = 0.0;       // mean spectral shape flux (onsets.h): how busy it sounds
  int fluxRank = 0;             // 1 for the busiest section
  BarVariety bars;              // full bars, and how many of them differ (kAlikeBars)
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

// The music at a cut of the picture (scene_cuts.h).
struct CutFigures {
  std::string scene, section;
  double picture = 0.0;   // the cut, seconds
  double arrival = 0.0;   // where the music lands, seconds
  const char* soft = nullptr;  // why it is meant soft; null for a hit
  // The strongest onset within 50 ms of the arrival: how far off it is
  // (seconds, late positive) and its strength as a percentile of all the
  // song's onsets (0 if there is none).
  double onsetOffset = 0.0, onsetPercentile = 0.0;
  // The 400 ms from the arrival against the bar before it (gated), LU.
  double stepLu = 0.0;
  double dipDb = 0.0;            // the section's cutDipDb
  const char* silence = nullptr;  // the designed silence it follows, if any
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
  std::vector<CutFigures> cuts;
  int onsets = 0;                // how many the detector found in the song
  std::vector<BandLevel> bands;  // third octaves, 100 Hz .. 10 kHz, whole song
  Tilt tilt;                     // fitted to those bands
  double band31Against63Db = 0.0;  // the 31.5 Hz third octave against the 63 Hz one
  double presenceDb = 0.0;       // 3 .. 6.3 kHz against the tilt line
  std::vector<SimilarityFigure> similarities;
  double finalHit = 0.0;         // the song's last struck note, seconds
  double finalHitLiftLu = 0.0;   // the 400 ms from it against the 400 ms before
  double tailLargestRiseLu = 0.0;  // momentary loudness after it: largest rise between 100 ms readings
  double quietFrom = 0.0;        // short-term loudness stays below -60 LUFS from here on
  double masterRampFrom = 0.0;   // the master gain first drops below unity after the last cue
};

// Bars at least this alike (overall bar similarity) count as one bar.
constexpr double kAlikeBars = 0.8;

// `limiterGain` is the mastering limiter's gain per frame (empty if unknown).
SongReport measureSong(const StereoBuffer& audio, const Song& song, const std::vector<float>& limiterGain);

const SectionFigures& sectionNamed(const SongReport& report, const std::string& name);
const CutFigures& cutAt(const SongReport& report, const std::string& section);
double similarityOf(const SongReport& report, const std::string& a, const std::string& b);

void printSongReport(std::FILE* out, const SongReport& report);

}  // namespace veldmarch::music

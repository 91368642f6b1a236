// How alike two stretches of the song are, bar by bar.
//
// Each full bar (16 sixteenths) is described three ways:
//   harmony  12 pitch-class energies (chroma) from 100 Hz to 2 kHz, summing to 1
//            (above the kick's tuned body, which would make every bar with
//            drums look alike; the bass still counts through its harmonics);
//   timbre   8 octave-band levels (63 Hz .. 8 kHz) in dB, less their mean;
//   rhythm   16 sixteenth-step levels in dB, less their mean.
// Every value is then taken relative to its mean over all full bars of the
// song, so what the whole song shares counts for nothing and only what sets
// a bar apart remains. Two bars' similarity is the mean of the cosine
// similarities of their three centred groups: 1 for bars that differ from
// the song in the same way, around 0 for unrelated bars, negative for bars
// that differ in opposite ways. Two sections' similarity is the mean over their
// bars aligned from each section's first full bar, as far as the shorter
// one goes.
#pragma once

#include <array>
#include <vector>

#include "song.h"
#include "stereo_buffer.h"

namespace veldmarch::music {

struct BarFeatures {
  int bar = 0;
  double startBeat = 0.0;
  std::array<double, 12> harmony{};
  std::array<double, 8> timbre{};
  std::array<double, 16> rhythm{};
};

// The centred features of every full bar of the song in the audio.
std::vector<BarFeatures> describeBars(const StereoBuffer& audio, const BarMap& bars, double endSeconds);

// The similarity and the three cosines it is the mean of.
struct Similarity {
  double overall = 0.0, harmony = 0.0, timbre = 0.0, rhythm = 0.0;
};

Similarity barSimilarity(const BarFeatures& a, const BarFeatures& b);

// Sections given as [from, to) seconds; bars count if they lie wholly inside.
Similarity sectionSimilarity(const std::vector<BarFeatures>& bars, double fromA, double toA, double fromB, double toB);

// Without alignment: the similarity of the two sections' mean bars. High
// when both are made of the same material, in whatever order it comes.
Similarity profileSimilarity(const std::vector<BarFeatures>& bars, double fromA, double toA, double fromB, double toB);

// How many different bars a section has: its bars in order, each joining
// the first group whose first bar it resembles at `alike` or more (overall
// similarity), or else starting a group of its own; the number of groups.
struct BarVariety {
  int bars = 0, distinct = 0;
};

BarVariety barVariety(const std::vector<BarFeatures>& bars, double from, double to, double alike);

}  // namespace veldmarch::music

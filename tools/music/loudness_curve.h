// BS.1770 loudness and true peak of a song or of stretches of it, read
// through libebur128 so the figures match what other meters print.
#pragma once

#include <vector>

#include "stereo_buffer.h"

namespace veldmarch::music {

// Integrated (gated) loudness of [from, to) seconds in LUFS; -inf if silent.
double integratedLufs(const StereoBuffer& audio, double from, double to);

// Largest true (inter-sample) peak of either channel, dBTP.
double truePeakDbtp(const StereoBuffer& audio);

// Momentary loudness (400 ms) of the stretch starting at `from`, in LUFS.
double momentaryLufs(const StereoBuffer& audio, double from);

// Readings taken every `hop` seconds from `from` to `to`: reading i covers
// the window that ends at from + (i + 1) * hop. The meter runs from three
// seconds earlier, so the first short-term readings are already full.
struct LoudnessCurve {
  double from = 0.0;
  double hop = 0.1;
  std::vector<double> momentary, shortTerm;

  double endOf(size_t i) const { return from + static_cast<double>(i + 1) * hop; }

  // The largest of `readings` (momentary or shortTerm) whose `window`
  // seconds lie wholly after `start`: what a stretch from there measures
  // on its own, not what the run-up before it left in the meter. The last
  // reading if none does (a stretch shorter than the window).
  double largestFrom(const std::vector<double>& readings, double window, double start) const;
};

LoudnessCurve loudnessCurve(const StereoBuffer& audio, double from, double to, double hop);

}  // namespace veldmarch::music

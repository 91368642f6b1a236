/*
 * Gathers the report's figures at every scene cut of the picture. For each cut in the fixed list
 * it finds the section by name and settles the arrival beat. It then measures the onset timing and
 * loudness step there, notes any designed silence just before it, and copies the section's dip
 * from the matching section figures. Those figures must be in the same order as the song's
 * sections.
 */
#include "cut_figures.h"

#include <stdexcept>
#include <string>

#include "loudness_curve.h"
#include "scene_cuts.h"
#include "sequencer.h"
#include "timing.h"

namespace veldmarch::music {

namespace {

size_t sectionIndex(const Song& song, const std::string& name) {
  for (size_t i = 0; i < song.sections.size(); ++i) {
    if (song.sections[i].name == name) return i;
  }
  // An unknown section name in the cut list stops the whole report.
  throw std::invalid_argument("no section named " + name);
}

// A designed silence ending within the second before the arrival.
const char* silenceBefore(double arrivalBeat) {
  for (const DesignedSilence& s : veldmarchSilences()) {
    // Takes the first silence in list order whose end lies at or just before the arrival and less
    // than a second earlier.
    if (s.toBeat <= arrivalBeat + 1e-6 && beatToSeconds(arrivalBeat - s.toBeat) < 1.0) return s.before;
  }
  return nullptr;
}

CutFigures measureCut(const StereoBuffer& audio, const Song& song, const SceneCut& cut, const SectionFigures& section,
                      const std::vector<Onset>& onsets) {
  const size_t i = sectionIndex(song, cut.section);
  // A negative arrival beat means the cut lands on the section's own start.
  const double beat = cut.arrivalBeat >= 0.0 ? cut.arrivalBeat : sectionStartBeat(song, i);
  CutFigures f;
  f.scene = cut.scene;
  f.section = cut.section;
  f.picture = song.sections[i].start;
  f.arrival = beatToSeconds(beat);
  f.soft = cut.soft;
  const Onset onset = strongestNear(onsets, f.arrival, 0.05);
  f.onsetOffset = onset.seconds - f.arrival;
  // A strength of 0 means no onset within 50 ms, which gives percentile 0.
  f.onsetPercentile = onset.strength > 0.0 ? strengthPercentile(onsets, onset.strength) : 0.0;
  // Momentary loudness at the arrival against the integrated loudness of the four beats leading up
  // to it.
  f.stepLu = momentaryLufs(audio, f.arrival) - integratedLufs(audio, beatToSeconds(beat - 4.0), f.arrival);
  f.dipDb = section.cutDipDb;
  f.silence = silenceBefore(beat);
  return f;
}

}  // namespace

std::vector<CutFigures> cutFigures(const StereoBuffer& audio, const Song& song, const std::vector<SectionFigures>& sections,
                                   const std::vector<Onset>& onsets) {
  std::vector<CutFigures> cuts;
  for (const SceneCut& cut : veldmarchCuts()) {
    // at() throws if there are fewer section figures than song sections.
    cuts.push_back(measureCut(audio, song, cut, sections.at(sectionIndex(song, cut.section)), onsets));
  }
  return cuts;
}

double liftLu(const StereoBuffer& audio, double at) { return momentaryLufs(audio, at) - momentaryLufs(audio, at - 0.4); }

}  // namespace veldmarch::music

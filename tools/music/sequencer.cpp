/*
 * Turns each section's parts into notes on the bar map's step grid. sequence walks the sections
 * and takes each one's grid-rounded span. For every part it calls playPart, which feeds each step,
 * with its bar's chord and any gate step, to a PartPlayer. PartPlayer keeps the notes still held
 * between steps and closes them when a later step or finish ends them. clipToStart then moves or
 * drops notes that began before the span. Once all sections are in, mergeHeldNotes joins each note
 * cut at a section's end with its same-pitch continuation in the next section.
 */
#include "sequencer.h"

#include <algorithm>
#include <cmath>

#include "timing.h"

namespace veldmarch::music {

namespace {

constexpr double kEpsilon = 1e-6;

std::vector<int> resolvePitches(const Step& step, const Chord& chord, int shift) {
  std::vector<int> pitches;
  const auto& tones = chord.tones;
  switch (step.pitch) {
    case PitchKind::Fixed: pitches = {60}; break;
    case PitchKind::Absolute: pitches = {step.value}; break;
    case PitchKind::Root: pitches = {chord.root}; break;
    case PitchKind::Octave: pitches = {chord.root + 12}; break;
    case PitchKind::Chord: pitches = tones; break;
    case PitchKind::ChordTone: {
      int n = static_cast<int>(tones.size());
      // Indexes past the chord's size wrap up by octaves: with three tones, value 4 gives tones[1]
      // + 12.
      pitches = {tones[static_cast<size_t>(step.value % n)] + 12 * (step.value / n)};
      break;
    }
  }
  // The shift applies to every kind, Fixed and Absolute included.
  for (int& p : pitches) p += shift;
  return pitches;
}

// Walks a part's steps and collects its notes; `open` are the keys down now.
class PartPlayer {
 public:
  PartPlayer(const Part& part, double from, double to) : part_(part), from_(from), to_(to) {}

  // A Hold without a gate does nothing, so the open notes keep sounding. A Rest closes them. Any
  // non-gated step clears gated_, so pitches remembered by chop only survive across consecutive
  // gated holds.
  void step(double beat, const Step& s, const Chord& chord, const Step* gate) {
    if (gate != nullptr && s.kind == StepKind::Hold) return chop(beat, *gate);
    gated_.clear();
    if (s.kind == StepKind::Rest) close(beat, false);
    if (s.kind != StepKind::On) return;
    std::vector<int> pitches = resolvePitches(s, chord, part_.shift);
    // samePitches compares in order, so a tie to the same chord tones listed in another order
    // strikes again.
    if (s.tie && samePitches(pitches)) return;
    const bool legato = open_.size() == 1 && pitches.size() == 1;
    // A glide only happens when one note moves to one note. It starts from the pitch held now, so
    // it must be read before close empties open_.
    double glideFrom = s.glide && legato ? open_.front().pitch : -1.0;
    close(beat, false);
    for (int p : pitches) open_.push_back(start(beat, p, glideFrom, s.velocity));
  }

  // A held note under a gate: let go where the gate rests, struck again
  // where it strikes, for as long as the tune holds it.
  void chop(double beat, const Step& gate) {
    if (gate.kind == StepKind::Hold) return;
    // While the gate rests, open_ is empty and gated_ keeps the pitches from before, so the next
    // gate strike can bring them back.
    if (!open_.empty()) {
      gated_.clear();
      for (const Note& n : open_) gated_.push_back(static_cast<int>(n.pitch));
    }
    close(beat, false);
    if (gate.kind != StepKind::On) return;
    // Restruck notes never glide and take the gate step's velocity, which start still scales by
    // the level ramp.
    for (int p : gated_) open_.push_back(start(beat, p, -1.0, gate.velocity));
  }

  std::vector<Note> finish(double endBeat) {
    // atEnd marks every note still held as cutAtEnd, which mergeHeldNotes needs. done_ is moved
    // out, so finish is the player's last call.
    close(endBeat, true);
    return std::move(done_);
  }

 private:
  float ramp(float a, float b, double beat) const {
    // This gives the fraction of the span reached, clamped to 0..1. kEpsilon keeps a zero span
    // from dividing by zero. For example, from 0 to 16 at beat 4 gives 0.25, so level 0.2→1.0
    // gives 0.4.
    double x = std::clamp((beat - from_) / std::max(to_ - from_, kEpsilon), 0.0, 1.0);
    return a + (b - a) * static_cast<float>(x);
  }

  Note start(double beat, int pitch, double glideFrom, float velocity) {
    Note n;
    n.beat = beat;
    n.pitch = pitch;
    n.glideFrom = glideFrom;
    n.velocity = velocity * ramp(part_.levelFrom, part_.levelTo, beat);
    n.toneStart = ramp(part_.toneFrom, part_.toneTo, beat);
    // count_ advances for every note started, chord notes included, so pans go -spread, +spread,
    // -spread and so on across the whole part.
    n.pan = (count_++ % 2 == 0 ? -1.0f : 1.0f) * part_.panSpread;
    n.ring = part_.ringScale;
    return n;
  }

  bool samePitches(const std::vector<int>& pitches) const {
    if (pitches.size() != open_.size()) return false;
    for (size_t i = 0; i < pitches.size(); ++i) {
      if (open_[i].pitch != pitches[i]) return false;
    }
    return true;
  }

  void close(double beat, bool atEnd) {
    for (Note& n : open_) {
      // Length is counted from each note's own start, and its tone end is read at the closing
      // beat.
      n.length = beat - n.beat;
      n.toneEnd = ramp(part_.toneFrom, part_.toneTo, beat);
      n.cutAtEnd = atEnd;
      done_.push_back(n);
    }
    open_.clear();
  }

  const Part& part_;
  double from_, to_;
  std::vector<Note> open_, done_;
  std::vector<int> gated_;  // the pitches a gate let go while the tune holds them
  unsigned count_ = 0;
};

// Moves held notes that began before the first step onto it; drops the
// ones that would be left too short to mean anything.
std::vector<Note> clipToStart(std::vector<Note> notes, double firstStep) {
  std::vector<Note> kept;
  for (Note n : notes) {
    if (n.beat < firstStep - kEpsilon) {
      double end = n.beat + n.length;
      // The example uses firstStep 32. A note at 30 lasting 2.5 would keep 0.5 beats and is
      // dropped. One lasting 4 moves to 32 with length 2 and loses its glide.
      if (end - firstStep < 1.0 - kEpsilon) continue;
      n.beat = firstStep;
      n.length = end - firstStep;
      n.glideFrom = -1.0;
      n.cutAtStart = true;
    }
    // This also drops notes closed on the beat they started, such as a strike on the last step
    // that finish closes at once.
    if (n.length > kEpsilon) kept.push_back(n);
  }
  return kept;
}

bool continues(const Note& a, const Note& b) {
  return a.cutAtEnd && b.cutAtStart && a.pitch == b.pitch &&
         std::abs(a.beat + a.length - b.beat) < kEpsilon;
}

void mergeHeldNotes(std::vector<Note>& notes) {
  // A stable sort keeps same-beat notes in section order, so each continuation comes after the
  // note it extends.
  std::stable_sort(notes.begin(), notes.end(),
                   [](const Note& a, const Note& b) { return a.beat < b.beat; });
  std::vector<Note> merged;
  for (const Note& n : notes) {
    auto held = std::find_if(merged.begin(), merged.end(),
                             [&](const Note& m) { return continues(m, n); });
    if (held == merged.end()) {
      merged.push_back(n);
      continue;
    }
    // The first note keeps its velocity and pan. It takes the later tone end and cutAtEnd, so a
    // note can chain on through a third section.
    held->length += n.length;
    held->toneEnd = n.toneEnd;
    held->cutAtEnd = n.cutAtEnd;
  }
  notes = std::move(merged);
}

}  // namespace

double nextStep(double beat) {
  // Subtracting kEpsilon keeps a beat that lies within float error just past a step on that step
  // rather than pushing it to the next.
  return std::ceil(beat * kStepsPerBeat - kEpsilon) / kStepsPerBeat;
}

double sectionStartBeat(const Song& song, size_t section) {
  return std::round(secondsToBeats(song.sections[section].start) * kStepsPerBeat) / kStepsPerBeat;
}

double sectionEndBeat(const Song& song, size_t section) {
  return std::round(secondsToBeats(song.sectionEnd(section)) * kStepsPerBeat) / kStepsPerBeat;
}

std::vector<Note> playPart(const Song& song, const Part& part, double from, double to) {
  // The span is clamped to the part's bars, fromBar inclusive and toBar exclusive.
  from = std::max(from, song.bars.barStart(part.fromBar));
  to = std::min(to, song.bars.barStart(part.toBar));
  if (to <= from) return {};
  const double first = nextStep(from), last = nextStep(to);
  PartPlayer player(part, from, to);
  // Playing starts at the first step of the bar holding `from`, so earlier steps set up held notes
  // that clipToStart later moves or drops.
  for (int bar = song.bars.barAt(from); song.bars.barStart(bar) < last; ++bar) {
    const Chord& chord = song.chords.at(bar);
    for (int s = 0; s < song.bars.stepsInBar(bar); ++s) {
      double beat = song.bars.barStart(bar) + static_cast<double>(s) / kStepsPerBeat;
      if (beat >= last - kEpsilon) break;
      // The gate is indexed from anchorBar exactly as the pattern is.
      const Step* gate = part.gateRhythm ? &part.gateRhythm->at(bar - part.anchorBar, s) : nullptr;
      player.step(beat, part.pattern.at(bar - part.anchorBar, s), chord, gate);
    }
  }
  return clipToStart(player.finish(last), first);
}

Score sequence(const Song& song) {
  Score score;
  for (size_t i = 0; i < song.sections.size(); ++i) {
    const double from = sectionStartBeat(song, i), to = sectionEndBeat(song, i);
    for (const Part& part : song.sections[i].parts) {
      // runsInto only ever lengthens a part, never cutting it before the section's end.
      const double until = part.intoBar >= 0 ? std::max(to, song.bars.barStart(part.intoBar)) : to;
      std::vector<Note> notes = playPart(song, part, from, until);
      auto& track = score[static_cast<size_t>(index(part.track))];
      track.insert(track.end(), notes.begin(), notes.end());
    }
  }
  // Merging waits until every section has been appended, because held notes meet across section
  // boundaries.
  for (auto& track : score) mergeHeldNotes(track);
  return score;
}

}  // namespace veldmarch::music

// Step patterns on the sixteenth-note grid, written as text so that a
// musician can read and edit them like tracker rows.
//
//   drums("X...x...X..o....")   X loud, x medium, o soft, . rest, - hold;
//       hits sound at middle C, which a part's transpose retunes (the
//       clockwork ticks and the laser zaps are pitched that way)
//   chordSteps("..R...R...R...R.") R root, O root an octave up, C whole
//       chord, 0-9 chord tones counted upwards and wrapping into the next
//       octave; lower-case r and c tie: they keep sounding notes that are
//       already down instead of striking them again
//   melody("E5 - - D5 - C5 . .") note names, - hold, . rest; a note
//       written ~C5 slides into C5 from the note still held before it
//
// Spaces and '|' bar markers are ignored by drums() and chordSteps(); every
// pattern is a whole number of 16-step bars.
#pragma once

#include <vector>

namespace veldmarch::music {

enum class StepKind { Rest, Hold, On };

enum class PitchKind { Fixed, Absolute, Root, Octave, ChordTone, Chord };

struct Step {
  StepKind kind = StepKind::Rest;
  PitchKind pitch = PitchKind::Fixed;
  int value = 0;  // MIDI note for Absolute, tone index for ChordTone
  float velocity = 1.0f;
  bool tie = false;  // if exactly these notes are already down, hold them
  bool glide = false;  // slide into this note from the one still held
};

class Pattern {
 public:
  explicit Pattern(std::vector<Step> steps);

  int bars() const { return static_cast<int>(steps_.size()) / 16; }
  // The step at a bar counted from the pattern's anchor; the pattern loops.
  // Bars longer than 16 steps repeat their pattern bar from the start.
  const Step& at(int bar, int step) const;

 private:
  std::vector<Step> steps_;
};

Pattern drums(const char* text);
Pattern chordSteps(const char* text);
Pattern melody(const char* text);
// One note, tied from bar to bar for as long as the part plays.
Pattern sustain(int midiNote);

// "A4" -> 69, "C#5" -> 73, "Bb3" -> 58. Throws on anything else.
int noteNumber(const char* name);

}  // namespace veldmarch::music

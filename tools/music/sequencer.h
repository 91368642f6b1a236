// Turns the arrangement into notes: every part of every section is played
// on the sixteenth grid of the bar map, against the chord chart.
#pragma once

#include <array>
#include <vector>

#include "song.h"

namespace veldmarch::music {

struct Note {
  double beat = 0.0;
  double length = 0.0;  // beats the key is held
  double pitch = 60.0;
  double glideFrom = -1.0;
  float velocity = 1.0f;
  float toneStart = 0.5f, toneEnd = 0.5f;
  float pan = 0.0f;
  float ring = 1.0f;  // the part's ring scale
  bool cutAtStart = false;  // began before its section and was moved to the section start
  bool cutAtEnd = false;    // was still held when its section ended
};

using Score = std::array<std::vector<Note>, kTrackCount>;

// First grid step at or after the given beat.
double nextStep(double beat);

// Where a section begins and ends on the grid: the sixteenth nearest its
// time. The picture's cuts are not on the grid; rounding to the nearest
// step rather than the next one keeps a downbeat that falls a few
// milliseconds before a cut (the section's first bar may be anchored there).
double sectionStartBeat(const Song& song, size_t section);
double sectionEndBeat(const Song& song, size_t section);

// The notes one part plays between two beats (normally its section's start
// and end). Notes start on the first grid step at or after `from`; a held
// note that began earlier is moved there if it still lasts a beat, and
// dropped otherwise.
std::vector<Note> playPart(const Song& song, const Part& part, double from, double to);

// The whole song. A note held across a section boundary by both sections
// sounds as one note rather than being struck again.
Score sequence(const Song& song);

}  // namespace veldmarch::music

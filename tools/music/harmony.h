// Chords and the chord chart: which chord sounds in which bar.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace veldmarch::music {

struct Chord {
  std::string name;
  int root;                // MIDI note the bass plays
  std::vector<int> tones;  // voicing for pads and arpeggios, ascending
};

class ChordChart {
 public:
  // The chord from this bar on, until the next entry.
  void set(int fromBar, Chord chord);
  const Chord& at(int bar) const;

 private:
  std::vector<std::pair<int, Chord>> entries_;
};

// Plays a progression from a bar on, each chord for barsEach bars.
void progression(ChordChart& chart, int fromBar, const std::vector<Chord>& chords, int barsEach);

}  // namespace veldmarch::music

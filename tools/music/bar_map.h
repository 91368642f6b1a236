// Where each bar starts. Most of the song is plain 4/4 from beat 0, but a
// phrase may be re-anchored so that its downbeat falls on a scene change
// that is not on the global bar grid; the bar before it grows or shrinks.
#pragma once

#include <vector>

namespace veldmarch::music {

struct BarAnchor {
  int bar;
  double beat;  // beat on which that bar starts; later bars follow every 4 beats
};

class BarMap {
 public:
  explicit BarMap(std::vector<BarAnchor> anchors);

  double barStart(int bar) const;
  int stepsInBar(int bar) const;
  // The bar that contains the given beat (beats before 0 belong to bar 0).
  int barAt(double beat) const;

 private:
  std::vector<BarAnchor> anchors_;
};

}  // namespace veldmarch::music

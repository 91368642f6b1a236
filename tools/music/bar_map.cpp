/*
 * Turns bar numbers into start beats and back, using anchors that each pin one bar's start. Bars
 * after an anchor follow every 4 beats, so the bar just before the next anchor takes up whatever
 * beats are left over.
 */
#include "bar_map.h"

#include <cmath>
#include <stdexcept>

#include "timing.h"

namespace veldmarch::music {

BarMap::BarMap(std::vector<BarAnchor> anchors) : anchors_(std::move(anchors)) {
  if (anchors_.empty() || anchors_.front().bar != 0) {
    throw std::invalid_argument("bar map must start with an anchor for bar 0");
  }
  for (size_t i = 1; i < anchors_.size(); ++i) {
    if (anchors_[i].bar <= anchors_[i - 1].bar || anchors_[i].beat <= anchors_[i - 1].beat) {
      throw std::invalid_argument("bar map anchors must ascend");
    }
  }
}

double BarMap::barStart(int bar) const {
  const BarAnchor* anchor = &anchors_.front();
  for (const BarAnchor& a : anchors_) {
    if (a.bar <= bar) anchor = &a;
  }
  // With anchors {0,0} and {8,33}, bar 7 starts on beat 28 and bar 8 on beat 33, so bar 7 lasts 5
  // beats.
  return anchor->beat + 4.0 * (bar - anchor->bar);
}

int BarMap::stepsInBar(int bar) const {
  return static_cast<int>(std::lround((barStart(bar + 1) - barStart(bar)) * kStepsPerBeat));
}

int BarMap::barAt(double beat) const {
  if (beat <= 0.0) return 0;
  size_t i = 0;
  while (i + 1 < anchors_.size() && anchors_[i + 1].beat <= beat) ++i;
  int bar = anchors_[i].bar + static_cast<int>(std::floor((beat - anchors_[i].beat) / 4.0));
  // Keeps beats in a stretched bar inside it. With the anchors above, beat 32.5 floors to bar 8
  // but is pulled back to 7.
  if (i + 1 < anchors_.size() && bar >= anchors_[i + 1].bar) bar = anchors_[i + 1].bar - 1;
  return bar;
}

}  // namespace veldmarch::music

/*
 * Keeps the chart as (bar, chord) pairs whose bars set forces to ascend strictly; at returns the
 * last entry at or before a bar, and progression places each chord barsEach bars after the one
 * before it through set.
 */
#include "harmony.h"

#include <stdexcept>

namespace veldmarch::music {

void ChordChart::set(int fromBar, Chord chord) {
  if (!entries_.empty() && fromBar <= entries_.back().first) {
    throw std::invalid_argument("chord chart entries must ascend");
  }
  entries_.emplace_back(fromBar, std::move(chord));
}

const Chord& ChordChart::at(int bar) const {
  if (entries_.empty() || bar < entries_.front().first) {
    throw std::out_of_range("no chord before the first entry");
  }
  const Chord* chord = &entries_.front().second;
  for (const auto& entry : entries_) {
    // Because bars ascend, the scan can stop at the first later entry.
    if (entry.first > bar) break;
    chord = &entry.second;
  }
  return *chord;
}

void progression(ChordChart& chart, int fromBar, const std::vector<Chord>& chords, int barsEach) {
  for (size_t i = 0; i < chords.size(); ++i) {
    chart.set(fromBar + static_cast<int>(i) * barsEach, chords[i]);
  }
}

}  // namespace veldmarch::music

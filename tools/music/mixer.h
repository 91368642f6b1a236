// The mixing stage: sidechain ducking from the kick, pan and level per
// track, the delay and reverb sends, and the master gain automation.
#pragma once

#include <vector>

#include "effects.h"
#include "sequencer.h"
#include "stereo_buffer.h"
#include "track_renderer.h"

namespace veldmarch::music {

struct BusSettings {
  DelaySettings delay;
  ReverbSettings reverb;
  // The drum bus clips softly towards this level, so the kick's attack and
  // a hit landing on it cannot stack into a peak the limiter must catch.
  float drumCeiling = 0.9f;
};

// How far the kick pushes other tracks down at each sample, 0..1: a quick
// dip on every kick that recovers over most of a beat (the "pump").
std::vector<float> duckCurve(const std::vector<Note>& kicks, Window window);

// Gain of a piecewise linear automation curve at a time.
double automationAt(const std::vector<GainPoint>& points, double seconds);

// Sums the tracks in track order, block by block; the result does not
// depend on the number of threads. Sends are taken after the track's gain,
// so a track keeps its balance of dry and wet when its level changes.
StereoBuffer mixTracks(const Song& song, const Score& score, const std::vector<StereoBuffer>& tracks,
                       Window window, const BusSettings& buses, int threads);

}  // namespace veldmarch::music

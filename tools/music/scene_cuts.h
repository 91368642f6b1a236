// Where the picture cuts and where the music lands on it: one place that
// says which cuts arrive with a hit and which are meant to come in softly.
#pragma once

#include <string>
#include <vector>

namespace veldmarch::music {

struct SceneCut {
  std::string scene;    // the picture that takes over: a scene's name, or a moment of one
  const char* section;  // the music's section there
  // Beat on which the music lands; negative for the section's first step.
  double arrivalBeat;
  // Why the cut comes in without a hit; null where it must strike.
  const char* soft;
};

std::vector<SceneCut> veldmarchCuts();

}  // namespace veldmarch::music

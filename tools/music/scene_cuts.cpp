#include "scene_cuts.h"

namespace veldmarch::music {

std::vector<SceneCut> veldmarchCuts() {
  constexpr double kFirstStep = -1.0;
  return {
      // The cog appears at 24.7 s; the riser runs on to the bar line at 24.83 s.
      {"forever", "machine", 60.0, nullptr},
      {"park", "park", kFirstStep, nullptr},
      {"ink", "dusk", kFirstStep,
       "the ink starts under the park, which is still drawn over it: the drums step back and a dark chord "
       "marks the change, the theme carries on"},
      {"ink alone", "ink", kFirstStep,
       "the park fades out under the ink already on screen; nothing new appears to strike"},
      {"rocket", "rocket", kFirstStep, nullptr},
      {"outstorm", "storm", kFirstStep, nullptr},
      {"cubewall", "lead-in", kFirstStep,
       "the wall is seen building for eight beats; its hit is the next cut"},
      {"wall", "wall", kFirstStep, nullptr},
      {"laz0r", "lasers", kFirstStep, nullptr},
      {"shards", "shards", kFirstStep,
       "the wall stops here: a crash marks the break, but the level falls as the picture comes apart"},
      {"end", "grill", kFirstStep,
       "the shards have fallen and the closing shot comes in on the keys; the last strike is the final chord"},
  };
}

}  // namespace veldmarch::music

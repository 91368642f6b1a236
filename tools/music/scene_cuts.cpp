/*
 * Lists the picture cuts in order. Each pairs a scene, looked up in the schedule or written
 * directly for a moment within one, with the music section that lands there. It also gives the
 * arrival beat and, for each cut meant to arrive softly, the reason.
 */
#include "scene_cuts.h"

#include "scenes/schedule.h"

namespace veldmarch::music {

std::vector<SceneCut> veldmarchCuts() {
  // A negative arrival beat stands for the section's first step.
  constexpr double kFirstStep = -1.0;
  // Copies the name into a std::string so that entries can append to it, as the ink's " alone"
  // moment does.
  const auto name = [](SceneId id) { return std::string(scheduled(id).name); };
  // Only the first cut gives an explicit beat, 60; an entry whose soft text is null must arrive
  // with a hit.
  return {
      // The cog appears as forever starts; the riser runs on to the next bar line.
      {name(SceneId::Forever), "machine", 60.0, nullptr},
      {name(SceneId::Park), "park", kFirstStep, nullptr},
      {name(SceneId::Ink), "dusk", kFirstStep,
       "the ink starts under the park, which is still drawn over it: the drums step back and a dark chord "
       "marks the change, the theme carries on"},
      {name(SceneId::Ink) + " alone", "ink", kFirstStep,
       "the park fades out under the ink already on screen; nothing new appears to strike"},
      {name(SceneId::Rocket), "rocket", kFirstStep, nullptr},
      {name(SceneId::Outstorm), "storm", kFirstStep, nullptr},
      {name(SceneId::Cubewall), "lead-in", kFirstStep,
       "the wall is seen building for eight beats; its hit is the next cut"},
      {"wall", "wall", kFirstStep, nullptr},
      {name(SceneId::Lazor), "lasers", kFirstStep, nullptr},
      {"shards", "shards", kFirstStep,
       "the wall stops here: a crash marks the break, but the level falls as the picture comes apart"},
      {name(SceneId::End), "grill", kFirstStep,
       "the shards have fallen and the closing shot comes in on the keys; the last strike is the final chord"},
  };
}

}  // namespace veldmarch::music

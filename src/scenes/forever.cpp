#include "scenes/scenes.h"
#include "timeline.h"

ForeverScene::ForeverScene(float start) : Scene("forever", start, kBeats144) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void ForeverScene::draw(float) {}

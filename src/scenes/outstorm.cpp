#include "scenes/scenes.h"
#include "timeline.h"

OutstormScene::OutstormScene(float start) : Scene("outstorm", start, kBeats340) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void OutstormScene::draw(float) {}

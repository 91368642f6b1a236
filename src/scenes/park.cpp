#include "scenes/scenes.h"
#include "timeline.h"

ParkScene::ParkScene(float start, float end) : Scene("park", start, end) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void ParkScene::draw(float) {}

#include "scenes/scenes.h"
#include "timeline.h"

RocketScene::RocketScene(float start, float end) : Scene("rocket", start, end) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void RocketScene::draw(float) {}

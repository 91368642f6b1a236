#include "scenes/scenes.h"
#include "timeline.h"

InkScene::InkScene(float start, float end) : Scene("ink", start, end) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void InkScene::draw(float) {}

#include "scenes/scenes.h"
#include "timeline.h"

LazorScene::LazorScene(float start, float end) : Scene("laz0r", start, end) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void LazorScene::draw(float) {}

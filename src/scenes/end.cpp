#include "scenes/scenes.h"
#include "timeline.h"

EndScene::EndScene(float start, float end) : Scene("end", start, end) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void EndScene::draw(float) {}

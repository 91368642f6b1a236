#include "scenes/scenes.h"
#include "timeline.h"

CubewallScene::CubewallScene(float start, float end) : Scene("cubewall", start, end) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void CubewallScene::draw(float) {}

#include "scenes/scenes.h"
#include "timeline.h"

PicturesScene::PicturesScene(float start, float end) : Scene("pics", start, end) {}

// Not drawn yet: the scene keeps its window and loading step so the time
// line, the key jumps and the loading count already hold.
void PicturesScene::draw(float) {}

// The closing shot: the barbecue set, its ground, the smoke over the grill,
// the emblem and the last words. They live beside the park's files because
// the set shares the park's textures.
#include "end_recipe.h"
#include "recipe.h"

void makeAssets(const std::string& dataDir) {
    const std::string dir = dataDir + "/park";
    makeGrillSet(dir + "/grill.obj");
    makeGround(dir + "/boden.jpg");
    makeEmblem(dir + "/farnstell15.png");
    makeEndText(dir + "/endtext.png");
    makeSmokeAtlas(dir + "/smoketxt.png");
}

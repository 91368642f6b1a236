/*
 * Writes the wall text, the scratched pane and the credits, in that order.
 */
#include "cubewall_assets.h"
#include "recipe.h"

void makeAssets(const std::string& dataDir) {
    makeWallText(dataDir);
    makeScratches(dataDir);
    makeCredits(dataDir);
}

/*
 * Builds the panel scene's text sheet, cog and emblem files under dataDir's forever folder.
 */
#include "forever_assets.h"
#include "recipe.h"

void makeAssets(const std::string& dataDir) {
    makeTextSheet(dataDir + "/forever/text.png");
    makeCog(dataDir + "/forever/cog.obj");
    makeFarnstell(dataDir + "/forever/farnstell.obj");
}

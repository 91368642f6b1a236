// The storm: greetings to friends of the show and the tiles that spin past.
#include "outstorm_assets.h"
#include "recipe.h"

void makeAssets(const std::string& dataDir) {
    writeGreetings(dataDir + "/outstorm/greetings.png");
    writeTiles(dataDir + "/outstorm");
}

// The rocket pass: the rocket itself, its skin, its exhaust flame and the
// band of fire that wipes the paper away.
#include "recipe.h"
#include "rocket_assets.h"

void makeAssets(const std::string& dataDir) {
    writeRocketMesh(dataDir + "/rocket/rocket.obj");
    writeRocketSkin(dataDir + "/rocket/rocket.png");
    writeFlameSheet(dataDir + "/rocket/antrieb.png");
    writeFireBandSheet(dataDir + "/rocket/fireanim.png");
}

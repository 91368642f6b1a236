// The park: a small park at night with a picnic table, a barrel grill and a
// kettle grill, seen from a camera that flies in and lands above the sheet of
// paper on the table, where the ink blot lies.
#include "park_assets.h"
#include "recipe.h"

void makeAssets(const std::string& dataDir) {
    const std::string dir = dataDir + "/park/";
    park::writeParkSet(dir + "park.obj");
    park::writeInkBlot(dir + "inkblot.obj");
    park::writeFlightPaths(dir + "campath.obj", dir + "lookpath.obj");
    park::paintSky(dir + "skybox.jpg");
    park::paintWood(dir + "kasten_innen.jpg");
    park::paintBarrel(dir + "tonne.jpg");
    park::paintMeat(dir + "fleisch.jpg");
    park::paintGrill(dir + "grill.jpg");
}

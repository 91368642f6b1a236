/*
 * Writes the scene's files under dataDir/pics: the shadow, one JPEG per photo recipe named by its
 * number, and six line files.
 */
#include "photos.h"
#include "pictures_assets.h"
#include "recipe.h"

void makePhotographs(const std::string& dir) {
    for (const PhotoRecipe& p : kDayPhotos) renderPrint(dir + "/" + std::to_string(p.number) + ".jpeg", p.width, p.height, p.shade);
    for (const PhotoRecipe& p : kNightPhotos) renderPrint(dir + "/" + std::to_string(p.number) + ".jpeg", p.width, p.height, p.shade);
}

void makeAssets(const std::string& dataDir) {
    makeParentDirs(dataDir + "/pics/shadow.jpeg");
    makeShadow(dataDir + "/pics/shadow.jpeg");
    makePhotographs(dataDir + "/pics");
    // k is both the file name's suffix and makeLine's argument, from 1 to 6.
    for (int k = 1; k <= 6; ++k) makeLine(dataDir + "/pics/line" + std::to_string(k) + ".obj", k);
}

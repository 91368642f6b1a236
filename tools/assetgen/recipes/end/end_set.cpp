// The closing shot's set: the park itself, turned and moved under the
// closing camera (end_layout.h), drawn from the park's own pieces and
// textures so the last picture shows the place the flight went through.
// The groups come in the order the scene binds its textures; the ground is
// the one new texture, painted for exactly what this camera sees of it.
#include "end_ground.h"
#include "end_layout.h"
#include "end_recipe.h"
#include "park_pieces.h"

namespace {
void seenGround(park::SetBuilder& b) { b.sheet(64, 48, seenGroundPoint, seenGroundRegion()); }
}  // namespace

void makeGrillSet(const std::string& path) {
    ObjBuilder obj;
    park::SetBuilder b(obj, parkPlacement());
    obj.comment("the closing shot's barbecue set; groups: tonne skybox fleisch kasten_innen grill boden");
    obj.material("tonne");
    park::barrelGrill(b);
    obj.material("skybox");
    for (const park::Tree& t : park::plantTrees()) park::tree(b, t);
    park::sky(b);
    obj.material("fleisch");
    park::meat(b);
    obj.material("kasten_innen");
    park::woodenThings(b);
    obj.material("grill");
    park::steelThings(b);
    obj.material("boden");
    seenGround(b);
    obj.save(path);
}

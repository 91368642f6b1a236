// The park set, written group by group in the order the scene draws them:
// sky and ground with the trees, the wooden things, the barrel grill, the
// meat, and the kettle grill with the lantern.
#include "park_assets.h"
#include "park_pieces.h"

namespace park {

void writeParkSet(const std::string& path) {
    ObjBuilder obj;
    SetBuilder b(obj);
    obj.material("skybox");
    // Nearest first, so the depth test spares the ground and sky behind the trees.
    for (const Tree& t : plantTrees()) tree(b, t);
    ground(b);
    sky(b);
    obj.material("kasten_innen");
    woodenThings(b);
    obj.material("tonne");
    barrelGrill(b);
    obj.material("fleisch");
    meat(b);
    obj.material("grill");
    steelThings(b);
    obj.save(path);
}

}  // namespace park

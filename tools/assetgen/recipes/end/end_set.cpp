// The barbecue set of the closing shot, in mesh units (a tenth of the
// scene's): a charcoal grill at the origin with sausages and steaks on its
// grate, a steel drum and an open crate behind it, a bench, a tiled meadow
// and a sky all round. The camera looks from (64, 11, 24) towards
// (11, 9, -24), so the grill sits left of the frame's centre.
#include "end_recipe.h"
#include "end_shapes.h"

namespace {
void addDrum(ObjBuilder& b) {
    b.material("tonne");
    const V3 base = {15.0f, 0.0f, -21.0f};
    addTube(b, base, 4.0f, 12.0f, 32, kFullUv);
    addDisc(b, base + V3{0.0f, 12.0f, 0.0f}, 4.0f, 32, {0.05f, 0.05f, 0.3f, 0.3f});
    // A second, lower drum lying on its side would hide the grill: a short
    // one standing beside the first keeps the silhouette readable instead.
    const V3 second = {24.0f, 0.0f, -14.0f};
    addTube(b, second, 3.2f, 8.5f, 28, kFullUv);
    addDisc(b, second + V3{0.0f, 8.5f, 0.0f}, 3.2f, 28, {0.05f, 0.05f, 0.3f, 0.3f});
}

void addSky(ObjBuilder& b) {
    b.material("skybox");
    addTube(b, {0.0f, -60.0f, 0.0f}, 900.0f, 700.0f, 48, {0.0f, 0.0f, 1.0f, 0.96f}, true);
    addDisc(b, {0.0f, 640.0f, 0.0f}, 900.0f, 48, {0.0f, 0.96f, 1.0f, 1.0f}, true);
}

void addMeat(ObjBuilder& b) {
    b.material("fleisch");
    const float grate = 2.75f;
    for (int i = 0; i < 4; ++i) {
        const float z = -1.7f + 0.9f * static_cast<float>(i);
        const float turn = 0.06f * static_cast<float>((i % 2) * 2 - 1);
        addSausage(b, {-1.9f + 0.25f * static_cast<float>(i % 2), grate + 0.36f, z}, 3.4f, 0.36f, turn, kFullUv);
    }
    addBox(b, {1.0f, grate, -1.9f}, {3.4f, grate + 0.45f, -0.3f}, {0.1f, 0.1f, 0.9f, 0.9f});
    addBox(b, {1.2f, grate, 0.3f}, {3.7f, grate + 0.4f, 1.8f}, {0.15f, 0.2f, 0.85f, 0.8f});
}

// An open crate: a floor and four walls, so its inside shows from above.
void addCrate(ObjBuilder& b, V3 lo, V3 hi) {
    const float t = 0.35f;
    addBox(b, lo, {hi.x, lo.y + t, hi.z}, kFullUv);
    addBox(b, lo, {lo.x + t, hi.y, hi.z}, kFullUv);
    addBox(b, {hi.x - t, lo.y, lo.z}, hi, kFullUv);
    addBox(b, lo, {hi.x, hi.y, lo.z + t}, kFullUv);
    addBox(b, {lo.x, lo.y, hi.z - t}, hi, kFullUv);
}

void addWood(ObjBuilder& b) {
    b.material("kasten_innen");
    addCrate(b, {-11.0f, 0.0f, -12.0f}, {-4.0f, 4.5f, -7.0f});
    addCrate(b, {-10.0f, 4.5f, -11.5f}, {-4.8f, 8.0f, -7.6f});
    // The bench behind the grill: a seat on two blocks.
    addBox(b, {-2.0f, 3.6f, -30.0f}, {26.0f, 4.3f, -26.5f}, kFullUv);
    addBox(b, {0.0f, 0.0f, -29.5f}, {1.5f, 3.6f, -27.0f}, kFullUv);
    addBox(b, {22.0f, 0.0f, -29.5f}, {23.5f, 3.6f, -27.0f}, kFullUv);
}

// A trough on four legs with a grate of bars across it.
void addGrill(ObjBuilder& b) {
    b.material("grill");
    const float x0 = -4.5f, x1 = 4.5f, z0 = -2.5f, z1 = 2.5f, y0 = 1.3f, y1 = 2.6f;
    addQuad(b, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, kFullUv);
    addQuad(b, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, kFullUv);
    addQuad(b, {x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, kFullUv);
    addQuad(b, {x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, kFullUv);
    addQuad(b, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, kFullUv);
    for (const V3& leg : {V3{x0 + 0.3f, 0, z0 + 0.3f}, V3{x1 - 0.6f, 0, z0 + 0.3f}, V3{x0 + 0.3f, 0, z1 - 0.6f},
                          V3{x1 - 0.6f, 0, z1 - 0.6f}}) {
        addBox(b, leg, leg + V3{0.3f, y0, 0.3f}, {0.0f, 0.0f, 0.2f, 1.0f});
    }
    for (int i = 0; i <= 14; ++i) {
        const float x = x0 + 0.2f + (x1 - x0 - 0.4f) * static_cast<float>(i) / 14.0f;
        addBox(b, {x - 0.06f, y1 - 0.05f, z0}, {x + 0.06f, y1 + 0.07f, z1}, {0.4f, 0.0f, 0.5f, 1.0f});
    }
    // Handles at both ends.
    addBox(b, {x0 - 0.9f, y1 - 0.2f, -0.9f}, {x0, y1 - 0.05f, 0.9f}, {0.0f, 0.0f, 0.2f, 1.0f});
    addBox(b, {x1, y1 - 0.2f, -0.9f}, {x1 + 0.9f, y1 - 0.05f, 0.9f}, {0.0f, 0.0f, 0.2f, 1.0f});
}

// Tiles of the ground texture, each showing the whole (seamless) image:
// textures clamp, so a repeat has to be made of separate quads.
void addGround(ObjBuilder& b) {
    b.material("boden");
    constexpr int kTiles = 32;
    constexpr float kTile = 60.0f, kHalf = kTiles * kTile / 2.0f;
    for (int i = 0; i < kTiles; ++i) {
        for (int j = 0; j < kTiles; ++j) {
            const float x = -kHalf + kTile * static_cast<float>(i), z = -kHalf + kTile * static_cast<float>(j);
            addQuad(b, {x, 0, z + kTile}, {x + kTile, 0, z + kTile}, {x + kTile, 0, z}, {x, 0, z}, kFullUv);
        }
    }
}
}  // namespace

void makeGrillSet(const std::string& path) {
    ObjBuilder b;
    b.comment("the closing shot's barbecue set; groups: tonne skybox fleisch kasten_innen grill boden");
    addDrum(b);
    addSky(b);
    addMeat(b);
    addWood(b);
    addGrill(b);
    addGround(b);
    b.save(path);
}

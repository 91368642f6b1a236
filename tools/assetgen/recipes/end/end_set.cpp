// The barbecue set of the closing shot, in mesh units (a tenth of the
// scene's). The camera looks from about (65, 11, 24) towards (11, 9, -24):
// the grill at the origin sits in the lower left of the frame, where the
// overlays leave room, with its smoke rising in front of a stack of crates;
// a bench cuts into the foreground, two drums stand on the right, and a
// tiled meadow runs out to the sky all round.
#include "end_recipe.h"
#include "end_shapes.h"

namespace {
constexpr float kGrate = 3.2f;  // grate height: the smoke rises from here
constexpr float kGrillX = 6.5f, kGrillZ = 3.6f;
constexpr UvRect kLidUv = {0.05f, 0.05f, 0.3f, 0.3f};

void addDrums(ObjBuilder& b) {
    b.material("tonne");
    const struct {
        V3 base;
        float radius, height;
    } drums[] = {{{44.0f, 0.0f, -40.0f}, 3.2f, 10.0f}, {{50.0f, 0.0f, -33.0f}, 2.7f, 8.0f}};
    for (const auto& d : drums) {
        addTube(b, d.base, d.radius, d.height, 32, kFullUv);
        addDisc(b, d.base + V3{0.0f, d.height, 0.0f}, d.radius, 32, kLidUv);
    }
}

void addSky(ObjBuilder& b) {
    b.material("skybox");
    // The tube stands on the ground plane, which reaches past it, so the sky
    // is only drawn where it shows above the horizon.
    addTube(b, {0.0f, 0.0f, 0.0f}, 900.0f, 640.0f, 48, {0.0f, 0.002f, 1.0f, 0.96f}, true);
    addDisc(b, {0.0f, 640.0f, 0.0f}, 900.0f, 48, {0.0f, 0.96f, 1.0f, 0.998f}, true);
}

// Four sausages and two steaks side by side on the grate.
void addMeat(ObjBuilder& b) {
    b.material("fleisch");
    for (int i = 0; i < 5; ++i) {
        const float z = -2.6f + 1.3f * static_cast<float>(i);
        const float turn = 0.07f * static_cast<float>((i % 2) * 2 - 1);
        addSausage(b, {-3.0f + 0.35f * static_cast<float>(i % 2), kGrate + 0.5f, z}, 4.6f, 0.5f, turn, kFullUv);
    }
    addTurnedBox(b, {2.6f, kGrate + 0.06f, -1.5f}, {1.6f, 0.28f, 1.1f}, 0.15f, {0.1f, 0.1f, 0.9f, 0.9f});
    addTurnedBox(b, {3.0f, kGrate + 0.06f, 1.6f}, {1.7f, 0.25f, 1.0f}, -0.1f, {0.15f, 0.2f, 0.85f, 0.8f});
}

// An open crate: a floor and four walls, so its inside shows from above.
void addCrate(ObjBuilder& b, V3 lo, V3 hi) {
    const float t = 0.45f;
    addBox(b, lo, {hi.x, lo.y + t, hi.z}, kFullUv);
    addBox(b, lo, {lo.x + t, hi.y, hi.z}, kFullUv);
    addBox(b, {hi.x - t, lo.y, lo.z}, hi, kFullUv);
    addBox(b, lo, {hi.x, hi.y, lo.z + t}, kFullUv);
    addBox(b, {lo.x, lo.y, hi.z - t}, hi, kFullUv);
}

void addWood(ObjBuilder& b) {
    b.material("kasten_innen");
    addCrate(b, {-17.0f, 0.0f, -11.0f}, {-8.0f, 5.5f, -4.0f});
    addCrate(b, {-15.5f, 5.5f, -10.0f}, {-9.0f, 10.0f, -5.0f});
    addCrate(b, {-25.0f, 0.0f, -16.0f}, {-17.5f, 5.0f, -10.0f});
    // The bench across the foreground: a seat on two blocks, turned to run
    // almost square to the view.
    const V3 bench = {33.0f, 0.0f, 21.0f};
    const float turn = 0.72f;
    addTurnedBox(b, bench + V3{0.0f, 3.8f, 0.0f}, {6.5f, 0.3f, 1.6f}, turn, kFullUv);
    for (const float along : {-4.8f, 4.8f}) {
        const V3 foot = {bench.x + along * 0.75f, 0.0f, bench.z - along * 0.66f};
        addTurnedBox(b, foot, {0.6f, 1.9f, 1.4f}, turn, kFullUv);
    }
}

// A trough on four legs with a grate of bars across it and a handle at
// either end.
void addGrill(ObjBuilder& b) {
    b.material("grill");
    const float x0 = -kGrillX, x1 = kGrillX, z0 = -kGrillZ, z1 = kGrillZ, y0 = 1.5f, y1 = kGrate - 0.1f;
    addQuad(b, {x0, y0, z0}, {x1, y0, z0}, {x1, y0, z1}, {x0, y0, z1}, kFullUv);
    addQuad(b, {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}, kFullUv);
    addQuad(b, {x1, y0, z0}, {x0, y0, z0}, {x0, y1, z0}, {x1, y1, z0}, kFullUv);
    addQuad(b, {x1, y0, z1}, {x1, y0, z0}, {x1, y1, z0}, {x1, y1, z1}, kFullUv);
    addQuad(b, {x0, y0, z0}, {x0, y0, z1}, {x0, y1, z1}, {x0, y1, z0}, kFullUv);
    const UvRect bar = {0.4f, 0.002f, 0.5f, 0.998f};
    for (const V3& leg : {V3{x0 + 0.3f, 0, z0 + 0.3f}, V3{x1 - 0.7f, 0, z0 + 0.3f}, V3{x0 + 0.3f, 0, z1 - 0.7f},
                          V3{x1 - 0.7f, 0, z1 - 0.7f}}) {
        addBox(b, leg, leg + V3{0.4f, y0, 0.4f}, bar);
    }
    constexpr int kBars = 20;
    for (int i = 0; i <= kBars; ++i) {
        const float x = x0 + 0.25f + (x1 - x0 - 0.5f) * static_cast<float>(i) / kBars;
        addBox(b, {x - 0.07f, kGrate - 0.1f, z0}, {x + 0.07f, kGrate + 0.05f, z1}, bar);
    }
    addBox(b, {x0, kGrate - 0.1f, z0 - 0.1f}, {x1, kGrate + 0.05f, z0 + 0.1f}, bar);
    addBox(b, {x0, kGrate - 0.1f, z1 - 0.1f}, {x1, kGrate + 0.05f, z1 + 0.1f}, bar);
    addBox(b, {x0 - 1.2f, y1 - 0.25f, -1.1f}, {x0, y1 - 0.05f, 1.1f}, bar);
    addBox(b, {x1, y1 - 0.25f, -1.1f}, {x1 + 1.2f, y1 - 0.05f, 1.1f}, bar);
}

// Tiles of the ground texture, each showing the whole (seamless) image:
// textures clamp, so a repeat has to be made of separate quads.
void addGround(ObjBuilder& b) {
    b.material("boden");
    constexpr int kTiles = 40;
    constexpr float kTile = 48.0f, kHalf = kTiles * kTile / 2.0f;
    const UvRect uv = {0.001f, 0.001f, 0.999f, 0.999f};
    for (int i = 0; i < kTiles; ++i) {
        for (int j = 0; j < kTiles; ++j) {
            const float x = -kHalf + kTile * static_cast<float>(i), z = -kHalf + kTile * static_cast<float>(j);
            addQuad(b, {x, 0, z + kTile}, {x + kTile, 0, z + kTile}, {x + kTile, 0, z}, {x, 0, z}, uv);
        }
    }
}
}  // namespace

void makeGrillSet(const std::string& path) {
    ObjBuilder b;
    b.comment("the closing shot's barbecue set; groups: tonne skybox fleisch kasten_innen grill boden");
    addDrums(b);
    addSky(b);
    addMeat(b);
    addWood(b);
    addGrill(b);
    addGround(b);
    b.save(path);
}

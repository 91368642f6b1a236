// The close-up textures of the park set: wood and paper, the barrel grill,
// the meat and the kettle grill with its lantern.
#include <cmath>

#include "kit_math.h"
#include "font.h"
#include "noise.h"
#include "park_assets.h"
#include "park_atlas.h"
#include "park_layout.h"
#include "park_paint.h"

namespace park {

namespace {


// Weathered planks: grain along s, a few knots, silvered by the weather.
Rgba planks(float s, float t, uint32_t seed, float tone) {
    // Seeded fBm bends the grain lines so they wave instead of running straight; each seed gives a
    // different plank set.
    const float warp = fbm(s * 3.0f, t * 8.0f, 3, seed) * 0.6f;
    // sin((70t)π) repeats every 2/70 in t, so t from 0 to 1 holds 35 light–dark bands.
    const float grain = 0.5f + 0.5f * std::sin((t * 70.0f + warp * 9.0f) * kPi);
    const float streak = fbm(s * 40.0f, t * 4.0f, 4, seed + 1u);
    float knot = 0.0f;
    for (int k = 0; k < 3; ++k) {
        const float kx = hash01(k, 0, seed + 2u), ky = hash01(k, 1, seed + 2u);
        // Three knots sit at hashed spots for the seed; each Gaussian falls off over about 1/14 in
        // s and 1/5 in t, so knots stretch along t.
        knot += std::exp(-(std::pow((s - kx) * 14.0f, 2.0f) + std::pow((t - ky) * 5.0f, 2.0f)));
    }
    Rgba c = mix(rgb8(96, 80, 64), rgb8(140, 124, 104), grain * 0.5f + streak * 0.5f);
    // The clamp keeps overlapping knots from going past the full knot colour.
    c = mix(c, rgb8(52, 40, 32), clamp01(knot));
    return scaled(c, tone);
}

Rgba tableTop(float s, float t) {
    // This is the world point of the texel on the table top: s spans the length, t spans the
    // depth, centred on kTableCentre, so warmLight bakes in the glows' light at that spot.
    const V3 p = {kTableCentre.x - kTableLength / 2 + s * kTableLength, kTableTop,
                  kTableCentre.z - kTableDepth / 2 + t * kTableDepth};
    const Rgba wood = planks(s * 2.0f, t * 6.0f / 6.0f, 5u, 1.0f);
    return lit(wood, 0.55f, 1.2f * warmLight(p));
}

Rgba paper(float s, float t) {
    const float grain = fbm(s * 60.0f, t * 40.0f, 3, 41u);
    // A narrow dip about 1/140 wide at s = 0.5 darkens up to 6%, and the whole sheet dims 8% from
    // s = 0 to s = 1.
    const float crease = std::exp(-std::pow((s - 0.5f) * 140.0f, 2.0f)) * 0.06f;
    const float light = 0.9f - 0.08f * s + 0.03f * grain - crease;
    return scaled(rgba(0.965f, 0.937f, 0.872f), light);
}

Rgba crateSide(float s, float t) {
    const float slat = std::fmod(t * 3.0f, 1.0f);
    // There are three slats across t, with a seam at each boundary; for example, t = 0.34 gives
    // slat 0.02 and gap 0.5, which is half-way into the seam.
    const float gap = smoothstep(0.0f, 0.04f, slat) * smoothstep(1.0f, 0.96f, slat);
    const Rgba wood = planks(s, t * 0.5f, 9u, 0.9f);
    // Seams are near black, and slats are wood pushed 45% toward red.
    Rgba c = mix(rgb8(20, 16, 14), mix(wood, rgb8(140, 40, 30), 0.45f), gap);
    return lit(c, 0.6f, 0.35f);
}

Rgba crateInside(float s, float t) {
    // Caps lie on a 5 by 4 grid, with cx and cy measured from each cell's centre; cy is stretched
    // by 1.25 before the radius test.
    const float cx = std::fmod(s * 5.0f, 1.0f) - 0.5f, cy = std::fmod(t * 4.0f, 1.0f) - 0.5f;
    const float r = std::hypot(cx, cy * 1.25f);
    const float cap = smoothstep(0.36f, 0.32f, r);
    // 21 ridges around each cap's edge make the crimp, which varies the cap colour between 0.5 and
    // 1.
    const float ridge = 0.75f + 0.25f * std::sin(std::atan2(cy, cx) * 21.0f);
    Rgba c = mix(rgb8(10, 12, 10), rgb8(190, 150, 60), cap * ridge);
    // An off-centre highlight at (−0.1, 0.1) inside each cap.
    c = add(c, scaled(rgb8(255, 240, 200), cap * std::exp(-std::pow((cx + 0.1f) * 8, 2.0f) - std::pow((cy - 0.1f) * 8, 2.0f))));
    return lit(c, 0.6f, 0.3f);
}

void stencil(Image& image) {
    const Font sans(kSansFont);
    const Region r = kCrateSide;
    // x0 is the region's left edge in pixels, and y1 is the pixel row of its v0 edge, since image
    // rows run opposite to v.
    const float x0 = r.u0 * image.width(), y1 = (1.0f - r.v0) * image.height();
    const int size = 56;
    const std::string word = "NACHTBIER";
    const float w = sans.measure(word, size);
    // Centres the word horizontally in the crate-side region, and passes a y 36% of the region's
    // height above row y1.
    const float x = x0 + ((r.u1 - r.u0) * image.width() - w) / 2.0f;
    sans.draw(image, word, x, y1 - 0.36f * (r.v1 - r.v0) * image.height(), size, rgb8(200, 190, 160, 0.75f));
}

Rgba drumOutside(float s, float t) {
    // Rust begins where fBm passes 0.5 and is full at 0.72.
    const float rust = smoothstep(0.5f, 0.72f, fbm(s * 8.0f, t * 5.0f, 5, 91u));
    const float pits = fbm(s * 60.0f, t * 40.0f, 3, 92u);
    Rgba paint = mix(rgb8(84, 30, 26), rgb8(110, 42, 32), pits);
    Rgba c = mix(paint, mix(rgb8(92, 52, 28), rgb8(140, 80, 40), pits), rust);
    // Rolling hoops, and soot where the flames licked the rims.
    const float hoop = std::exp(-std::pow((std::fmod(t * 3.0f, 1.0f) - 0.5f) * 24.0f, 2.0f));
    c = scaled(c, 1.0f - 0.35f * hoop);
    // Soot appears within a quarter of either s edge and is darkest at the edges themselves.
    const float soot = smoothstep(0.25f, 0.0f, std::min(s, 1.0f - s)) * (0.6f + 0.4f * pits);
    c = mix(c, rgb8(14, 12, 12), soot);
    // The light term peaks at 0.55 at s = 0.5 and drops to 0.25 at both s edges.
    return lit(c, 0.5f, 0.25f + 0.3f * (1.0f - std::fabs(s - 0.5f) * 2.0f));
}

Rgba drumInside(float s, float t) {
    const float flakes = fbm(s * 50.0f, t * 30.0f, 4, 95u);
    Rgba c = mix(rgb8(12, 10, 10), rgb8(70, 62, 58), smoothstep(0.55f, 0.8f, flakes));
    // The orange glow inside is strongest at s = 0.5 and fades to nothing at the s edges.
    return add(scaled(c, 1.0f), scaled(rgb8(120, 40, 10), 0.5f * (1.0f - std::fabs(s - 0.5f) * 2.0f)));
}

Rgba sausage(float s, float t) {
    const float mottled = fbm(s * 10.0f, t * 24.0f, 4, 101u);
    Rgba c = mix(rgb8(96, 48, 26), rgb8(150, 82, 44), mottled);
    // Diagonal stripes show only near the sine's peaks; the second factor is 0 for s ≥ 0.75 and
    // below 0.55 for s under 0.64, so the marks fall roughly between s 0.64 and 0.75.
    const float marks = smoothstep(0.82f, 0.95f, std::sin((t * 9.0f + s * 2.0f) * kPi * 2.0f)) *
                        smoothstep(0.55f, 0.75f, std::fabs(s - 0.25f) < 0.5f ? 1.0f - std::fabs(s - 0.75f) * 2.0f : 0.0f);
    c = mix(c, rgb8(40, 18, 10), marks * 0.85f);
    const float shine = std::exp(-std::pow((s - 0.25f) * 18.0f, 2.0f)) * 0.5f;
    c = add(c, scaled(rgb8(255, 200, 150), shine));
    // Ends darken within 0.1 of t = 0 and t = 1.
    const float ends = smoothstep(0.1f, 0.0f, std::min(t, 1.0f - t));
    c = mix(c, rgb8(70, 30, 16), ends);
    return lit(c, 0.55f, 0.6f);
}

Rgba steak(float s, float t) {
    // r is 0 at the centre and 1 at the edge midpoints, so the pale rim at r 0.8 to 0.95 forms a
    // ring, and the corners are past it.
    const float r = std::hypot(s - 0.5f, t - 0.5f) * 2.0f;
    const float marbling = fbm(s * 16.0f, t * 16.0f, 5, 111u);
    Rgba c = mix(rgb8(92, 42, 32), rgb8(132, 64, 46), marbling);
    // A few grill marks across the top, and a browned crust all over.
    const float sear = smoothstep(0.93f, 0.99f, std::sin((s + t) * 7.0f * kPi + marbling));
    c = mix(c, rgb8(60, 30, 20), 0.35f * fbm(s * 40.0f, t * 40.0f, 3, 112u));
    c = mix(c, rgb8(34, 16, 10), sear * 0.8f);
    c = mix(c, rgb8(210, 180, 140), smoothstep(0.8f, 0.95f, r) * 0.7f);
    return lit(c, 0.55f, 0.6f);
}

Rgba enamel(float s, float t) {
    const float a = s * 2 * kPi;
    Rgba c = rgb8(14, 16, 20);
    // The moon and the coals mirrored in the glossy enamel.
    const float moon = std::exp(-std::pow((t - 0.72f) * 9.0f, 2.0f)) * std::pow(std::max(std::cos(a - 0.9f), 0.0f), 16.0f);
    // Each reflection is a band in t multiplied by a lobe around the circle: the moon near t 0.72
    // at angle 0.9, and the embers near t 0.9 at angle −2.2.
    const float ember = std::exp(-std::pow((t - 0.9f) * 10.0f, 2.0f)) * std::pow(std::max(std::cos(a + 2.2f), 0.0f), 6.0f);
    c = add(c, scaled(rgb8(160, 200, 230), moon * 0.8f));
    c = add(c, scaled(rgb8(255, 130, 50), ember * 0.55f));
    c = add(c, scaled(rgb8(40, 50, 60), 0.3f * fbm(s * 30, t * 10, 3, 121u)));
    // Vent holes at the bottom.
    if (t < 0.22f) {
        const float cell = std::fmod(s * 3.0f, 1.0f) - 0.5f;
        // Below t = 0.22 there are three holes around s, each centred at t = 0.12 and fading
        // between hypot 0.07 and 0.1.
        const float hole = smoothstep(0.1f, 0.07f, std::hypot(cell * 2.2f, (t - 0.12f) * 6.0f));
        c = mix(c, rgb8(110, 40, 12), hole);
    }
    return c;
}

Rgba steel(float s, float t) {
    return scaled(mix(rgb8(30, 32, 36), rgb8(60, 62, 66), fbm(s * 24.0f, t * 12.0f, 4, 131u)), 0.9f);
}

Rgba grateSteel(float s, float t) {
    return mix(rgb8(120, 118, 112), rgb8(60, 50, 44), fbm(s * 20.0f, t * 20.0f, 3, 135u));
}

Rgba lanternGlass(float s, float t) {
    // The flame is an ellipse centred at s 0.5, t 0.38.
    const float flame = std::exp(-std::pow((s - 0.5f) * 5.0f, 2.0f) - std::pow((t - 0.38f) * 3.6f, 2.0f));
    Rgba c = mix(rgb8(150, 70, 20), rgb8(255, 236, 180), flame);
    const float frame = smoothstep(0.06f, 0.03f, std::min(std::min(s, 1.0f - s), std::min(t, 1.0f - t)));
    const float bar = smoothstep(0.02f, 0.0f, std::fabs(s - 0.5f)) * (1.0f - flame);
    // The frame is dark within 3–6% of any edge; the middle bar fades out where the flame is
    // bright.
    return mix(c, rgb8(20, 18, 16), std::max(frame, bar));
}

// A warm bulb, brightest at its filament, a touch amber at the base.
Rgba bulb(float s, float t) {
    const float filament = std::exp(-std::pow((t - 0.45f) * 4.0f, 2.0f));
    // Three ripples around s vary the filament's strength by 10%.
    const float sparkle = 0.9f + 0.1f * std::sin(s * 2 * kPi * 3.0f);
    return mix(rgb8(255, 170, 80), rgb8(255, 246, 214), filament * sparkle);
}

}  // namespace

// Regions are painted first, and the stencil is drawn last so the word lies over the crate side;
// the plank lambdas use seeds 3 and 7, and the dark wood uses tone 0.55.
void paintWood(const std::string& path) {
    Image image(1024, 1024);
    paintRegion(image, kPlank, [](float s, float t) { return lit(planks(s, t, 3u, 1.0f), 0.55f, 0.35f); });
    paintRegion(image, kTableTopWood, tableTop);
    paintRegion(image, kCrateSide, crateSide);
    paintRegion(image, kCrateInside, crateInside);
    paintRegion(image, kPaper, paper);
    paintRegion(image, kDarkWood, [](float s, float t) { return lit(planks(s, t, 7u, 0.55f), 0.55f, 0.3f); });
    stencil(image);
    image.saveJpeg(path, 92);
}

void paintBarrel(const std::string& path) {
    Image image(1024, 1024);
    paintRegion(image, kDrumOutside, drumOutside);
    paintRegion(image, kDrumInside, drumInside);
    paintRegion(image, kBarrelCoals, [](float s, float t) { return embers(s * 40.0f, t * 12.0f, 141u, 1.0f); });
    image.saveJpeg(path, 92);
}

void paintMeat(const std::string& path) {
    Image image(512, 512);
    paintRegion(image, kSausage, sausage);
    paintRegion(image, kSteak, steak);
    image.saveJpeg(path, 92);
}

void paintGrill(const std::string& path) {
    Image image(1024, 1024);
    paintRegion(image, kEnamel, enamel);
    paintRegion(image, kGrateSteel, grateSteel);
    paintRegion(image, kKettleCoals, [](float s, float t) { return embers(s * 30.0f, t * 5.0f, 151u, 0.9f); });
    paintRegion(image, kLanternGlass, lanternGlass);
    paintRegion(image, kSteel, steel);
    paintRegion(image, kBulb, bulb);
    image.saveJpeg(path, 92);
}

}  // namespace park

// The emblem on the panel, a flat mesh in vertex colours: racing stripes
// across the plate, a roundel of warm wedges and cool rings under the cog
// (so the grey cog reads against colour as it turns), and a wordmark of
// small square tiles. File x-z plane; one file unit is 0.36 panel units and
// the origin sits at the plate's left edge.
#include <cmath>
#include <vector>

#include "kit_math.h"
#include "font.h"
#include "forever_assets.h"
#include "image.h"
#include "obj_writer.h"

namespace {
constexpr float kUnit = 0.36f;  // panel units per file unit
// The cog's centre relative to the emblem's origin, in file units.
constexpr float kCentreX = (-0.668f + 1.34f) / kUnit;
constexpr float kCentreY = (0.679f - 0.46f) / kUnit;

struct Colour {
    float r, g, b;
};
Colour c8(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }

// Screen-plane point (x right, y up) in file coordinates.
V3 at(float x, float y) { return {x, 0.0f, -y}; }

void quad(ObjBuilder& obj, const Colour& c, V3 a, V3 b, V3 d, V3 e) {
    obj.color(c.r, c.g, c.b);
    const int i = obj.vertex(a), j = obj.vertex(b), k = obj.vertex(d), l = obj.vertex(e);
    obj.triangle({i, j, k});
    obj.triangle({i, k, l});
}

constexpr float kRoundel = 0.89f;  // outer radius of the roundel
constexpr int kSteps = 96;         // angular steps shared by every ring, so rings meet exactly

// Four bands from the plate's left edge to its right edge, kept above the
// text and cut where the roundel sits: no two pieces of the emblem overlap,
// so it fades as one sheet.
void stripes(ObjBuilder& obj) {
    const Colour colours[] = {c8(26, 154, 214), c8(177, 232, 252), c8(240, 132, 46), c8(196, 52, 40)};
    const float left = -0.05f, right = 2.68f / kUnit;
    auto chord = [](float y) { return std::sqrt(kRoundel * kRoundel - (y - kCentreY) * (y - kCentreY)); };
    for (int k = 0; k < 4; ++k) {
        const float top = 0.25f - 0.125f * k, bottom = top - 0.1f;
        const float cutTop = chord(top), cutBottom = chord(bottom);
        quad(obj, colours[k], at(left, bottom), at(kCentreX - cutBottom, bottom), at(kCentreX - cutTop, top),
             at(left, top));
        quad(obj, colours[k], at(kCentreX + cutBottom, bottom), at(right, bottom), at(right, top),
             at(kCentreX + cutTop, top));
    }
}

V3 polar(float r, int step) {
    const float a = 2.0f * kPi * static_cast<float>(step) / kSteps;
    return at(kCentreX + r * std::cos(a), kCentreY + r * std::sin(a));
}

// The annulus r0..r1; colour(step) picks each step's colour.
template <typename ColourOf>
void ring(ObjBuilder& obj, float r0, float r1, ColourOf colour) {
    for (int s = 0; s < kSteps; ++s) {
        const V3 inner0 = polar(r0, s), inner1 = polar(r0, s + 1);
        if (r0 <= 0.0f) {
            const Colour c = colour(s);
            obj.color(c.r, c.g, c.b);
            const int i = obj.vertex(inner0), j = obj.vertex(polar(r1, s)), k = obj.vertex(polar(r1, s + 1));
            obj.triangle({i, j, k});
            continue;
        }
        quad(obj, colour(s), inner0, polar(r1, s), polar(r1, s + 1), inner1);
    }
}

void ring(ObjBuilder& obj, float r0, float r1, const Colour& c) {
    ring(obj, r0, r1, [&](int) { return c; });
}

// Dark rim, blue and cyan bands, a sunburst of 24 alternating warm wedges and
// a red boss with a cream ring; the rings meet edge to edge.
void roundel(ObjBuilder& obj) {
    ring(obj, 0.87f, kRoundel, c8(20, 40, 60));
    ring(obj, 0.83f, 0.87f, c8(26, 154, 214));
    ring(obj, 0.80f, 0.83f, c8(177, 232, 252));
    const Colour warm = c8(236, 110, 40), light = c8(250, 196, 84);
    ring(obj, 0.30f, 0.80f, [&](int s) { return (s / 4) % 2 ? light : warm; });
    ring(obj, 0.16f, 0.30f, c8(196, 52, 40));
    ring(obj, 0.12f, 0.16f, c8(250, 236, 200));
    ring(obj, 0.0f, 0.12f, c8(196, 52, 40));
}

// The word set in hard pixels, each lit pixel one tile with a small gap,
// shaded from deep teal to light cyan across the word.
void wordmark(ObjBuilder& obj, const char* word, float left, float baseline, float span) {
    const Font font(kSansFont);
    const int size = 22;
    const int width = static_cast<int>(font.measure(word, size)) + 4, height = size + 8;
    Image bits(width, height);
    font.draw(bits, word, 2.0f, static_cast<float>(size), size, rgba(1, 1, 1), false);
    const float tile = span / static_cast<float>(width);
    const Colour from = c8(16, 60, 92), to = c8(26, 154, 214);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (bits.at(x, y).a < 0.5f) continue;
            const float f = static_cast<float>(x) / width;
            const Colour c{from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f};
            const float x0 = left + x * tile, y0 = baseline + (size - y) * tile, g = tile * 0.86f;
            quad(obj, c, at(x0, y0), at(x0 + g, y0), at(x0 + g, y0 + g), at(x0, y0 + g));
        }
    }
}
}  // namespace

void makeFarnstell(const std::string& path) {
    ObjBuilder obj;
    obj.comment("emblem: stripes, roundel, wordmark");
    stripes(obj);
    roundel(obj);
    wordmark(obj, "FARNSTELL", kCentreX + 1.25f, 0.40f, 3.9f);
    obj.save(path);
}

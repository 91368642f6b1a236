// The emblem on the panel, a flat mesh in vertex colours: racing stripes
// across the plate, a roundel of warm wedges and cool rings under the cog
// (so the grey cog reads against colour as it turns), and a wordmark of
// small square tiles. File x-z plane; one file unit is 0.36 panel units and
// the origin sits at the plate's left edge.
#include <cmath>
#include <vector>

#include "font.h"
#include "forever_assets.h"
#include "image.h"
#include "obj_writer.h"

namespace {
constexpr float kPi = 3.14159265f;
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

// Four bands from the plate's left edge to its right edge, kept above the text.
void stripes(ObjBuilder& obj) {
    const Colour colours[] = {c8(26, 154, 214), c8(177, 232, 252), c8(240, 132, 46), c8(196, 52, 40)};
    const float right = 2.68f / kUnit;
    for (int k = 0; k < 4; ++k) {
        const float top = 0.25f - 0.125f * k, bottom = top - 0.1f;
        quad(obj, colours[k], at(-0.05f, bottom), at(right, bottom), at(right, top), at(-0.05f, top));
    }
}

void ring(ObjBuilder& obj, const Colour& c, float r0, float r1, int steps) {
    for (int s = 0; s < steps; ++s) {
        const float a0 = 2.0f * kPi * s / steps, a1 = 2.0f * kPi * (s + 1) / steps;
        auto p = [](float r, float a) { return at(kCentreX + r * std::cos(a), kCentreY + r * std::sin(a)); };
        quad(obj, c, p(r0, a0), p(r1, a0), p(r1, a1), p(r0, a1));
    }
}

// Alternating warm wedges, each a fan of thin slices so its edge stays round.
void sunburst(ObjBuilder& obj, float radius) {
    const int wedges = 24, slices = 4;
    for (int w = 0; w < wedges; ++w) {
        const Colour c = w % 2 ? c8(250, 196, 84) : c8(236, 110, 40);
        obj.color(c.r, c.g, c.b);
        const int centre = obj.vertex(at(kCentreX, kCentreY));
        for (int s = 0; s < slices; ++s) {
            const float a0 = 2.0f * kPi * (w * slices + s) / (wedges * slices);
            const float a1 = 2.0f * kPi * (w * slices + s + 1) / (wedges * slices);
            const int i = obj.vertex(at(kCentreX + radius * std::cos(a0), kCentreY + radius * std::sin(a0)));
            const int j = obj.vertex(at(kCentreX + radius * std::cos(a1), kCentreY + radius * std::sin(a1)));
            obj.triangle({centre, i, j});
        }
    }
}

void roundel(ObjBuilder& obj) {
    ring(obj, c8(20, 40, 60), 0.0f, 0.89f, 96);
    ring(obj, c8(26, 154, 214), 0.83f, 0.87f, 96);
    ring(obj, c8(177, 232, 252), 0.80f, 0.83f, 96);
    sunburst(obj, 0.80f);
    ring(obj, c8(196, 52, 40), 0.0f, 0.30f, 48);
    ring(obj, c8(250, 236, 200), 0.12f, 0.16f, 48);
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

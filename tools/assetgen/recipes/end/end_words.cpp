// The two overlays of the closing shot: the emblem (a fern frond in a ring,
// with the evening's name) and the last words of the show.
#include <algorithm>
#include <cmath>

#include "end_recipe.h"
#include "font.h"
#include "image.h"
#include "noise.h"

namespace {
// Antialiased filled ellipse turned by angle (radians).
void fillEllipse(Image& img, float cx, float cy, float rx, float ry, float angle, const Rgba& color) {
    const float r = std::max(rx, ry) + 2.0f;
    const float c = std::cos(angle), s = std::sin(angle);
    for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y) {
        for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
            const float lx = (c * dx + s * dy) / rx, ly = (-s * dx + c * dy) / ry;
            const float d = std::sqrt(lx * lx + ly * ly);
            const float coverage = clamp01((1.0f - d) * std::min(rx, ry) + 0.5f);
            if (coverage > 0.0f) img.blend(x, y, color, coverage);
        }
    }
}

// The frond: a stem that bends gently and curls over at the tip, pinnae in
// pairs that sweep towards the tip and shrink along it, each pinna a row of
// small leaflets so it reads as a fern and not a feather.
struct StemPoint {
    float x, y, tx, ty;  // position and unit tangent towards the tip
};
StemPoint stemAt(float cx, float cy, float height, float t) {
    const float bend = 0.16f * height;
    const float x = cx + bend * (std::sin(t * 2.0f) - 0.6f * t * t * t);
    const float y = cy + height * (0.5f - t);
    const float dx = bend * (2.0f * std::cos(t * 2.0f) - 1.8f * t * t), dy = -height;
    const float l = std::hypot(dx, dy);
    return {x, y, dx / l, dy / l};
}

// A pinna: a thin midrib with pairs of small leaflets angled towards its tip.
void drawPinna(Image& img, float x, float y, float dx, float dy, float length, const Rgba& color) {
    const float nx = -dy, ny = dx;
    for (float s = 0.0f; s <= 1.0f; s += 0.02f) fillEllipse(img, x + dx * length * s, y + dy * length * s, 1.6f, 1.6f, 0.0f, color);
    constexpr int kLeaflets = 6;
    for (int k = 0; k < kLeaflets; ++k) {
        const float s = (static_cast<float>(k) + 0.6f) / kLeaflets;
        const float r = length * 0.12f * (1.0f - 0.55f * s) + 1.0f;
        const float px = x + dx * length * s, py = y + dy * length * s;
        for (const float side : {-1.0f, 1.0f}) {
            const float ax = nx * side + dx * 0.7f, ay = ny * side + dy * 0.7f;
            const float l = std::hypot(ax, ay);
            fillEllipse(img, px + ax / l * r * 0.9f, py + ay / l * r * 0.9f, r * 1.05f, r * 0.42f, std::atan2(ay, ax), color);
        }
    }
    fillEllipse(img, x + dx * length, y + dy * length, 2.5f, 2.5f, 0.0f, color);
}

void drawFrond(Image& img, float cx, float cy, float height, const Rgba& color) {
    constexpr int kStemSteps = 160;
    for (int i = 0; i <= kStemSteps; ++i) {
        const float t = static_cast<float>(i) / kStemSteps;
        const StemPoint p = stemAt(cx, cy, height, t);
        const float r = 5.0f * (1.0f - 0.7f * t) + 1.2f;
        fillEllipse(img, p.x, p.y, r, r, 0.0f, color);
    }
    constexpr int kPairs = 11;
    for (int i = 0; i < kPairs; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            // The two sides are staggered by half a step, as on a real frond.
            const float t = 0.12f + 0.84f * (static_cast<float>(i) + (side > 0.0f ? 0.5f : 0.0f)) / kPairs;
            const StemPoint p = stemAt(cx, cy, height, t);
            const float length = height * 0.36f * std::sin(3.14159f * (0.15f + 0.85f * t)) * (1.0f - 0.5f * t);
            // Out to the side, leaning towards the tip.
            const float nx = -p.ty * side, ny = p.tx * side;
            const float dx = nx + 0.55f * p.tx, dy = ny + 0.55f * p.ty;
            const float l = std::hypot(dx, dy);
            drawPinna(img, p.x, p.y, dx / l, dy / l, length, color);
        }
    }
}

// A disc of night sky behind the frond, so the emblem reads over any part
// of the set.
void fillDisc(Image& img, float cx, float cy, float radius) {
    const Rgba inner = rgb8(26, 154, 214), outer = rgb8(6, 34, 58);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float coverage = clamp01(radius - d + 0.5f);
            if (coverage <= 0.0f) continue;
            Rgba c = mix(inner, outer, smoothstep(0.0f, 1.0f, d / radius));
            c.a = 0.6f;
            img.blend(x, y, c, coverage);
        }
    }
}

void drawRing(Image& img, float cx, float cy, float radius, float width, const Rgba& color) {
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
            const float coverage = clamp01(width * 0.5f - std::fabs(d - radius) + 0.5f);
            if (coverage > 0.0f) img.blend(x, y, color, coverage);
        }
    }
}

void centred(Image& img, const Font& font, const std::string& text, float baseline, int size, const Rgba& color,
             float tracking) {
    const float width = font.measure(text, size) + tracking * static_cast<float>(text.size() - 1);
    font.draw(img, text, (static_cast<float>(img.width()) - width) / 2.0f, baseline, size, color, true, tracking);
}

// A soft dark halo behind light shapes, so they read over any part of the set.
void addShadow(Image& img, float radius, float strength) {
    Image copy = img;
    const int r = static_cast<int>(radius);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            float a = 0.0f;
            for (int k = -r; k <= r; k += 3) {
                const int sx = std::clamp(x + k, 0, img.width() - 1), sy = std::clamp(y + k / 2, 0, img.height() - 1);
                a = std::max(a, copy.at(sx, y).a * 0.5f + copy.at(x, sy).a * 0.5f);
            }
            Rgba& p = img.at(x, y);
            const float under = a * strength * (1.0f - p.a);
            p = {p.r * p.a / std::max(p.a + under, 1e-6f), p.g * p.a / std::max(p.a + under, 1e-6f),
                 p.b * p.a / std::max(p.a + under, 1e-6f), p.a + under};
        }
    }
}
}  // namespace

void makeEmblem(const std::string& path) {
    constexpr int kSize = 768;
    Image img(kSize, kSize);
    const float c = kSize / 2.0f;
    const Rgba light = rgb8(232, 248, 255), cyan = rgb8(177, 232, 252), teal = rgb8(26, 154, 214);
    fillDisc(img, c, c - 40.0f, 296.0f);
    drawRing(img, c, c - 40.0f, 300.0f, 10.0f, cyan);
    drawRing(img, c, c - 40.0f, 280.0f, 3.0f, rgba(teal.r, teal.g, teal.b, 0.9f));
    drawFrond(img, c, c - 44.0f, 470.0f, light);
    const Font display(kDisplayFont);
    const Font sans(kSansFont);
    centred(img, display, "VELDMARCH", kSize - 86.0f, 92, light, 10.0f);
    centred(img, sans, "farnstell fifteen", kSize - 30.0f, 34, cyan, 8.0f);
    addShadow(img, 12.0f, 0.55f);
    img.savePng(path);
}

void makeEndText(const std::string& path) {
    Image img(1600, 560);
    const Font display(kDisplayFont);
    const Font sans(kSansFont);
    const Rgba light = rgb8(232, 248, 255), warm = rgb8(255, 214, 170);
    centred(img, display, "GOOD NIGHT", 300.0f, 230, light, 14.0f);
    centred(img, sans, "thanks for staying till the coals went grey", 410.0f, 52, warm, 3.0f);
    centred(img, sans, "see you by the next fire", 480.0f, 40, rgb8(177, 232, 252), 6.0f);
    addShadow(img, 12.0f, 0.6f);
    img.savePng(path);
}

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

// The frond: a stem curling at the tip, leaflets in pairs that shrink
// towards it, each leaflet tilted forward along the stem.
void drawFrond(Image& img, float cx, float cy, float height, const Rgba& color) {
    constexpr int kSteps = 26;
    for (int i = 0; i <= kSteps * 4; ++i) {
        const float t = static_cast<float>(i) / (kSteps * 4);
        const float x = cx + height * 0.18f * std::sin(t * 2.2f), y = cy + height * (0.5f - t);
        fillEllipse(img, x, y, 5.0f * (1.0f - 0.6f * t) + 1.5f, 5.0f * (1.0f - 0.6f * t) + 1.5f, 0.0f, color);
    }
    for (int i = 1; i < kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const float x = cx + height * 0.18f * std::sin(t * 2.2f), y = cy + height * (0.5f - t);
        const float slope = std::atan(0.18f * 2.2f * std::cos(t * 2.2f));
        const float size = height * 0.2f * std::sin(3.14159f * (0.15f + 0.85f * t)) * (1.0f - 0.55f * t);
        for (const float side : {-1.0f, 1.0f}) {
            const float a = slope + side * 1.15f;
            const float ox = std::cos(a) * size * 0.55f * side, oy = -std::fabs(std::sin(a)) * size * 0.3f;
            fillEllipse(img, x + ox, y + oy, size * 0.55f, size * 0.13f + 2.0f, side * (-0.35f) - slope * side, color);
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
    drawRing(img, c, c - 40.0f, 300.0f, 10.0f, cyan);
    drawRing(img, c, c - 40.0f, 280.0f, 3.0f, rgba(teal.r, teal.g, teal.b, 0.9f));
    drawFrond(img, c, c - 70.0f, 430.0f, light);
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

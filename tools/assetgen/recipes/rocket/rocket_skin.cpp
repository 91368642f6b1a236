// The rocket's skin: warm off-white hull with panel seams and rivets, a
// checkered roll band, red nose and tail rings, round portholes, the show's
// name running around the hull, soot toward the nozzle; red fins below.
// v runs up from the image's bottom: the hull spans v 0.25 (nozzle) to 1 (tip).
#include <cmath>

#include "font.h"
#include "image.h"
#include "noise.h"
#include "rocket_assets.h"

namespace {
constexpr int kSize = 1024;
constexpr float kHullV0 = 0.25f;
constexpr float kTipY = 10.8f;

// Hull height (mesh y) at image row y, or a negative value inside the fin area.
float hullY(float v) {
    const float up = 1.0f - v;  // the image's rows run down
    if (up < kHullV0) return -1.0f;
    return 0.8f + (up - kHullV0) / (1.0f - kHullV0) * (kTipY - 0.8f);
}

Rgba hullColour(float u, float y) {
    const Rgba cream = rgb8(238, 232, 218);
    const Rgba red = rgb8(200, 38, 32);
    const Rgba dark = rgb8(30, 30, 36);
    const float grain = fbm(u * 40.0f, y * 6.0f, 4, 11u) - 0.5f;
    Rgba c = scaled(cream, 1.0f + 0.08f * grain);
    if (y > 7.6f) c = scaled(red, 1.0f + 0.1f * grain);                 // nose cone
    if (y > 7.2f && y < 7.6f) c = dark;                                    // nose seam ring
    if (y < 2.3f) c = scaled(red, 0.9f + 0.1f * grain);                  // tail skirt
    if (y < 1.5f) c = rgb8(70, 70, 78);                                    // nozzle metal
    if (y > 3.0f && y < 3.9f) {                                            // roll band
        const int cell = static_cast<int>(std::floor(u * 16.0f)) + static_cast<int>(std::floor((y - 3.0f) / 0.45f));
        c = (cell % 2 == 0) ? dark : cream;
    }
    const float seam = std::fabs(std::fmod(y - 2.3f, 1.3f));
    if (y > 2.3f && y < 7.2f && seam < 0.03f) c = scaled(c, 0.7f);
    const float ring = std::fmod(u * 8.0f, 1.0f);
    if (y > 2.3f && y < 7.2f && ring < 0.006f) c = scaled(c, 0.75f);
    return c;
}

// Soot and scorch: heavier toward the nozzle, streaked along the hull.
Rgba withSoot(Rgba c, float u, float y) {
    const float streak = fbm(u * 30.0f, y * 0.8f, 4, 23u);
    const float amount = std::exp(-(y - 1.5f) * 0.9f) * (0.4f + 0.9f * streak);
    return mix(c, rgb8(35, 28, 24), std::fmin(amount, 0.85f));
}

void drawPorthole(Image& skin, float cu, float cv) {
    const float rOuter = 26.0f, rInner = 18.0f;
    for (int y = static_cast<int>(cv - rOuter) - 1; y <= static_cast<int>(cv + rOuter) + 1; ++y) {
        for (int x = static_cast<int>(cu - rOuter) - 1; x <= static_cast<int>(cu + rOuter) + 1; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - cu, static_cast<float>(y) + 0.5f - cv);
            const float rim = clamp01(rOuter + 0.5f - d);
            skin.blend(x, y, rgb8(60, 62, 70), rim);
            const float glass = clamp01(rInner + 0.5f - d);
            const float shine = clamp01(1.0f - std::hypot(x - (cu - 6.0f), y - (cv - 6.0f)) / 9.0f);
            skin.blend(x, y, mix(rgb8(26, 154, 214), rgb8(177, 232, 252), shine), glass);
        }
    }
}

void drawHull(Image& skin) {
    skin.shade([](float u, float v) {
        const float y = hullY(v);
        if (y < 0.0f) {
            // Fins: red with a cream stripe and a dark leading edge.
            const float up = (1.0f - v) / kHullV0;
            Rgba c = rgb8(196, 40, 34);
            if (u > 0.55f && u < 0.68f) c = rgb8(238, 232, 218);
            if (up < 0.15f) c = rgb8(40, 40, 46);
            return scaled(c, 0.92f + 0.1f * fbm(u * 20.0f, up * 10.0f, 3, 5u));
        }
        return withSoot(hullColour(u, y), u, y);
    });
}

// Rows of rivets along the seams of the hull.
void drawRivets(Image& skin) {
    for (float y = 2.3f; y < 7.2f; y += 1.3f) {
        const float v = 1.0f - (kHullV0 + (y - 0.8f) / (kTipY - 0.8f) * (1.0f - kHullV0));
        for (int i = 0; i < 64; ++i) {
            const int cx = i * kSize / 64 + 8;
            const int cy = static_cast<int>(v * kSize) - 5;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (dx * dx + dy * dy <= 4) skin.blend(cx + dx, cy + dy, rgb8(120, 112, 100), 0.8f);
        }
    }
}

void drawLettering(Image& skin) {
    const Font display(kDisplayFont);
    const float baselineY = 1.0f - (kHullV0 + (5.6f - 0.8f) / (kTipY - 0.8f) * (1.0f - kHullV0));
    const float base = baselineY * kSize;
    for (float x : {40.0f, 552.0f}) {
        display.draw(skin, "VELDMARCH", x + 2.0f, base + 3.0f, 72, rgba(0.0f, 0.0f, 0.0f, 0.3f), true, 6.0f);
        display.draw(skin, "VELDMARCH", x, base, 72, rgb8(200, 38, 32), true, 6.0f);
    }
}
}  // namespace

void writeRocketSkin(const std::string& path) {
    Image skin(kSize, kSize);
    drawHull(skin);
    drawRivets(skin);
    drawLettering(skin);
    const float windowV = 1.0f - (kHullV0 + (6.55f - 0.8f) / (kTipY - 0.8f) * (1.0f - kHullV0));
    for (int i = 0; i < 4; ++i) drawPorthole(skin, 128.0f + 256.0f * static_cast<float>(i), windowV * kSize);
    makeParentDirs(path);
    skin.savePng(path, 3);
}

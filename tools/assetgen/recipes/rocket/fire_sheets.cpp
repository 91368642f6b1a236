// The two animation sheets, 8 columns x 4 rows, 32 frames that loop: frame n
// sits in column n % 8 and row n / 8 counted from the image's bottom (the show
// flips the sheets on loading). Every noise scrolls by whole periods over the
// 32 frames, so the last frame runs into the first.
#include <cmath>

#include "image.h"
#include "noise.h"
#include "rocket_assets.h"

namespace {
constexpr int kColumns = 8;
constexpr int kRows = 4;
constexpr int kFrames = kColumns * kRows;

// Dark red embers through orange and yellow to a white-hot core.
Rgba fireRamp(float heat) {
    const float h = clamp01(heat);
    if (h < 0.35f) return mix(rgb8(70, 6, 2), rgb8(205, 50, 8), h / 0.35f);
    if (h < 0.7f) return mix(rgb8(205, 50, 8), rgb8(255, 170, 40), (h - 0.35f) / 0.35f);
    return mix(rgb8(255, 170, 40), rgb8(255, 246, 214), (h - 0.7f) / 0.3f);
}

// Calls cell(image, left, top, frame) for every frame of a sheet.
template <typename F>
void forEachFrame(Image& sheet, int cellW, int cellH, F cell) {
    for (int n = 0; n < kFrames; ++n) {
        const int left = (n % kColumns) * cellW;
        const int top = sheet.height() - (n / kColumns + 1) * cellH;
        cell(left, top, static_cast<float>(n) / kFrames);
    }
}

// The fire band at loop phase t; u along the line, w across it from -1
// (behind, already burnt away) to 1 (ahead, still paper). The paper burns at
// the fire line (w = 0); behind it a wall of flame stays opaque well past
// w = -0.555, where the uncovered region's hard edge lies, and then breaks up
// into smoke-red tatters and embers over the picture beneath.
Rgba fireBandPixel(float u, float w, float t) {
    const float edge = 0.12f * (loopingFbm(u * 7.0f, t * 4.0f, 4, 3, 71u) - 0.5f);
    const float s = w - edge;
    const float lick = loopingFbm(u * 26.0f, w * 3.0f - t * 6.0f, 6, 5, 29u);
    // Browned, charred paper just ahead of the line.
    const float charNoise = fbm(u * 40.0f, w * 6.0f, 4, 17u);
    const float charAmount = (1.0f - smoothstep(0.0f, 0.35f + 0.3f * charNoise, s)) * smoothstep(-0.02f, 0.02f, s);
    Rgba c = rgba(0.08f, 0.04f, 0.02f, 0.92f * charAmount);
    // The wall: hottest at the line, cooling to dark red towards its back,
    // whose ragged end flickers with the flames.
    const float back = -0.68f - 0.22f * lick;
    const float wall = smoothstep(back - 0.12f, back, s) * (1.0f - smoothstep(-0.02f, 0.03f, s));
    const float heat = 0.35f + 0.75f * lick + 0.55f * (1.0f + s / 0.7f) - 0.3f;
    const Rgba wallColour = fireRamp(heat);
    c = mix(c, rgba(wallColour.r, wallColour.g, wallColour.b, 1.0f), wall);
    // Tongues of flame licking forward over the paper.
    const float reach = lick * 1.3f - s * 1.6f - 0.45f;
    const float tongue = smoothstep(0.0f, 0.3f, reach) * smoothstep(-0.02f, 0.02f, s);
    const Rgba tongueColour = fireRamp(0.25f + 1.2f * reach);
    c = mix(c, rgba(tongueColour.r, tongueColour.g, tongueColour.b, 1.0f), tongue);
    // The line itself, white-hot where the paper breaks.
    const float core = std::exp(-(s * s) / 0.002f) * (0.6f + 0.6f * lick);
    c = mix(c, rgba(1.0f, 0.96f, 0.84f, 1.0f), clamp01(core));
    // Embers drifting behind the wall over the uncovered picture.
    const float ember = loopingFbm(u * 110.0f, w * 22.0f - t * 22.0f, 22, 2, 43u);
    const float emberMask = smoothstep(0.8f, 0.9f, ember) * smoothstep(-1.0f, -0.8f, w) * (1.0f - smoothstep(-0.7f, -0.6f, s));
    if (emberMask > c.a) c = rgba(1.0f, 0.55f + 0.35f * emberMask, 0.15f, emberMask);
    // Nothing at the band's long edges, so the neighbouring frames never bleed in.
    c.a *= smoothstep(-1.0f, -0.92f, w) * (1.0f - smoothstep(0.9f, 1.0f, w));
    return c;
}

// The exhaust flame at loop phase t; x across (-1 to 1, the quad's width),
// y from the nozzle (0) to the tail (1): a short blue-white core with shock
// diamonds inside a widening plume that cools from yellow to red.
Rgba flamePixel(float x, float y, float t) {
    const float turbulence = loopingFbm(x * 3.0f, y * 6.0f - t * 12.0f, 12, 4, 91u) - 0.5f;
    const float r = std::fabs(x + 0.18f * turbulence * y);
    const float width = 0.2f + 0.5f * y;
    const float plume = std::exp(-(r / width) * (r / width) * 2.5f) * (1.0f - smoothstep(0.35f, 1.0f, y + 0.3f * turbulence));
    const float coreWidth = 0.1f * (1.0f - y / 0.4f);
    const float diamonds = 0.6f + 0.4f * std::cos(y * 6.2831853f * 6.0f);
    const float coreMask =
        coreWidth > 0.0f ? (1.0f - smoothstep(coreWidth * 0.4f, coreWidth, r)) * diamonds : 0.0f;
    Rgba c = fireRamp(plume * (1.05f - 0.8f * y) + 0.25f * turbulence);
    c = mix(c, rgb8(225, 236, 255), clamp01(coreMask));
    c.a = clamp01(std::fmax(plume * 0.95f, coreMask));
    c.a *= smoothstep(0.0f, 0.04f, y) * (1.0f - smoothstep(0.95f, 1.0f, y));
    return c;
}

template <typename P>
void renderSheet(const std::string& path, int cellW, int cellH, P pixel) {
    Image sheet(kColumns * cellW, kRows * cellH);
    forEachFrame(sheet, cellW, cellH, [&](int left, int top, float t) {
        for (int y = 0; y < cellH; ++y) {
            // Rows run down the image; the cell's bottom row is its start.
            const float up = 1.0f - (static_cast<float>(y) + 0.5f) / static_cast<float>(cellH);
            for (int x = 0; x < cellW; ++x) {
                const float across = (static_cast<float>(x) + 0.5f) / static_cast<float>(cellW);
                sheet.at(left + x, top + y) = pixel(across, up, t);
            }
        }
    });
    sheet.savePng(path, 4);
}
}  // namespace

void writeFireBandSheet(const std::string& path) {
    renderSheet(path, 512, 192, [](float u, float up, float t) { return fireBandPixel(u, up * 2.0f - 1.0f, t); });
}

void writeFlameSheet(const std::string& path) {
    renderSheet(path, 128, 192, [](float u, float up, float t) { return flamePixel(u * 2.0f - 1.0f, up, t); });
}

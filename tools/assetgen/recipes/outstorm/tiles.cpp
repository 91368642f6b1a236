// Small pixel-art shapes for the spinning tile field: 32 x 32 with hard
// edges, a dark outline and a one-pixel highlight, so they stay crisp when
// drawn large with nearest-neighbour filtering.
#include <cmath>
#include <functional>
#include <string>

#include "image.h"
#include "outstorm_assets.h"

namespace {
// Tile width and height in pixels; insideAt divides by it to map pixels into -1..1, so changing it
// rescales every shape together.
constexpr int kSize = 32;

using Shape = std::function<bool(float x, float y)>;  // x, y from -1 to 1, y up

bool star(float x, float y) {
    const float a = std::atan2(y, x);
    const float r = std::hypot(x, y);
    // The spike radius runs from 0.45 to 0.9: |cos(2.5a)| repeats every 0.4π, which gives five
    // points, and cubing it narrows them; for example a = 0 gives 0.9 and a = π/5 gives 0.45.
    const float spike = 0.45f + 0.45f * std::pow(std::fabs(std::cos(2.5f * a)), 3.0f);
    return r < spike;
}

bool heart(float x, float y) {
    const float px = std::fabs(x) * 1.15f, py = y * 1.15f + 0.25f;
    const float k = px * px + py * py - 0.55f;
    // This is the heart curve (x² + y² − k)³ − x²y³ < 0 with k = 0.55, enlarged by 1.15 and
    // shifted up by 0.25 so that it sits centred.
    return k * k * k - px * px * py * py * py < 0.0f;
}

bool ring(float x, float y) {
    const float r = std::hypot(x, y);
    return r < 0.85f && r > 0.45f;
}

bool diamond(float x, float y) { return std::fabs(x) * 1.3f + std::fabs(y) < 0.95f; }

bool plane(float x, float y) {
    // A paper plane pointing up-right: a triangle with a notch.
    const float u = (x + y) * 0.7071f, v = (y - x) * 0.7071f;
    // u runs along the up-right diagonal and v across it; the body narrows from half-width 0.7 at
    // u = −0.7 to a tip at u = 0.7, and a strip |v| < 0.08 is cut from the tail for u < −0.2.
    return u > -0.7f && std::fabs(v) < (0.7f - u) * 0.5f && !(u < -0.2f && std::fabs(v) < 0.08f);
}

// A disc of radius 0.8 minus a disc of radius 0.6 shifted to (0.35, 0.2) leaves a crescent.
bool moon(float x, float y) { return std::hypot(x, y) < 0.8f && std::hypot(x - 0.35f, y - 0.2f) > 0.6f; }

bool insideAt(const Shape& shape, int px, int py) {
    // Pixels off the tile count as outside, so a shape touching the border gets highlight or
    // shading there, but no outline.
    if (px < 0 || py < 0 || px >= kSize || py >= kSize) return false;
    // Pixel centres map as px 0 → −0.969 and px 31 → 0.969; y is flipped so that row 0 is the top.
    const float x = (px + 0.5f) / kSize * 2.0f - 1.0f;
    const float y = 1.0f - (py + 0.5f) / kSize * 2.0f;
    return shape(x, y);
}

Image drawTile(const Shape& shape, const Rgba& fill, const Rgba& light) {
    Image tile(kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            if (insideAt(shape, x, y)) {
                const bool edgeUp = !insideAt(shape, x, y - 1) || !insideAt(shape, x - 1, y);
                const bool edgeDown = !insideAt(shape, x, y + 1) || !insideAt(shape, x + 1, y);
                // A top or left neighbour outside gives the highlight, which wins on
                // one-pixel-thin parts; otherwise a bottom or right neighbour outside gives the
                // fill at 70%.
                tile.at(x, y) = edgeUp ? light : (edgeDown ? scaled(fill, 0.7f) : fill);
            } else if (insideAt(shape, x + 1, y) || insideAt(shape, x - 1, y) || insideAt(shape, x, y + 1) ||
                       insideAt(shape, x, y - 1)) {
                // Outside pixels with a 4-neighbour inside become the outline; all other outside
                // pixels are left as the Image was made.
                tile.at(x, y) = rgb8(16, 20, 34);
            }
        }
    }
    return tile;
}
}  // namespace

void writeTiles(const std::string& folder) {
    const Shape shapes[6] = {star, heart, ring, diamond, plane, moon};
    const Rgba fills[6] = {rgb8(255, 200, 60), rgb8(250, 70, 110), rgb8(26, 154, 214),
                           rgb8(120, 230, 190), rgb8(238, 232, 218), rgb8(255, 150, 40)};
    for (int i = 0; i < 6; ++i) {
        // The highlight is each fill mixed 0.6 of the way toward white; files w1 to w6 follow the
        // order of shapes.
        const Rgba light = mix(fills[i], rgb8(255, 255, 255), 0.6f);
        drawTile(shapes[i], fills[i], light).savePng(folder + "/w" + std::to_string(i + 1) + ".png", 4);
    }
}

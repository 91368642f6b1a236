// Night photographs: a skyline, street lights out of focus, a candle, a misty
// forest at first light, the milky way, fireworks, a neon street in the rain,
// the barbecue's coals, the moon over water and lights strung in a garden.
#include <algorithm>
#include <cmath>

#include "kit_math.h"
#include "noise.h"
#include "photos.h"

namespace {

// This short alias for hash01 supplies every per-object random value below.
float h(int i, int k, uint32_t seed) { return hash01(i, k, seed); }

Rgba nightSkyline(float x, float y, float) {
    // Stars fade in from y = 0.4 and reach full strength at 0.8.
    Rgba c = ramp3(y, rgb8(150, 80, 60), rgb8(30, 40, 80), rgb8(6, 10, 30));
    c = add(c, rgb8(255, 255, 240), stars(x, y, 301u, 0.05f) * smoothstep(0.4f, 0.8f, y));
    for (int layer = 0; layer < 2; ++layer) {
        // Layer 0 is the back row: 9 buildings per unit x with roofs from 0.40 to 0.76. Layer 1 is
        // drawn after it, so it sits in front: 6 wider, lower buildings, shifted by 0.37 of a
        // column.
        const float cols = layer == 0 ? 9.0f : 6.0f;
        const int col = static_cast<int>(std::floor(x * cols + layer * 0.37f));
        const float top = (layer == 0 ? 0.40f : 0.16f) + h(col, layer, 302u) * (layer == 0 ? 0.36f : 0.26f);
        if (y > top) continue;
        c = layer == 0 ? rgb8(30, 36, 60) : rgb8(10, 12, 22);
        // The window grid has 7 columns per building width and 60 rows per unit y. The fraction
        // tests leave wall margins on each cell's lower and left sides, and top - y > 0.02 keeps a
        // blank band under the roof.
        const float wx = x * cols * 7.0f, wy = y * 60.0f;
        const int ix = static_cast<int>(wx), iy = static_cast<int>(wy);
        const bool window = wx - ix > 0.3f && wy - iy > 0.35f && top - y > 0.02f;
        // A window lights only where its hash exceeds 0.68. A second hash picks its colour between
        // warm and cool, and the back row's lamps are dimmed to 60%.
        if (window && h(ix, iy, 303u + layer) > 0.68f) {
            const Rgba lamp = mix(rgb8(255, 200, 110), rgb8(200, 230, 255), h(ix, iy, 304u));
            c = scaled(lamp, 0.6f + 0.4f * layer);
        }
    }
    return c;
}

Rgba streetBokeh(float x, float y, float a) {
    Rgba c = mix(rgb8(30, 12, 40), rgb8(8, 14, 34), y);
    const Rgba tints[] = {rgb8(255, 170, 60), rgb8(255, 220, 140), rgb8(60, 200, 230), rgb8(240, 80, 120)};
    for (int i = 0; i < 46; ++i) {
        // Hashes give each of the 46 discs its position, size and brightness; y stays between 0.2
        // and 0.8.
        const float cx = h(i, 0, 401u) * a, cy = 0.2f + h(i, 1, 401u) * 0.6f;
        // Squaring the hash favours small discs: a hash of 0.5 gives r = 0.03 + 0.09·0.25 ≈ 0.052.
        const float r = 0.03f + 0.09f * h(i, 2, 401u) * h(i, 2, 401u);
        // Tints cycle every four discs, and adding them instead of mixing lets overlaps brighten.
        c = add(c, tints[i % 4], bokeh(x - cx, y - cy, r) * (0.25f + 0.35f * h(i, 3, 401u)));
    }
    return c;
}

Rgba candle(float x, float y, float a) {
    const float cx = a * 0.5f;
    Rgba c = mix(rgb8(10, 6, 4), rgb8(50, 26, 12), glow(x - cx, y - 0.6f, 0.5f));
    // Twelve faint warm discs sit in the upper half, between y = 0.5 and 1.
    for (int i = 0; i < 12; ++i)
        c = add(c, rgb8(255, 150, 60), bokeh(x - h(i, 0, 501u) * a, y - 0.5f - h(i, 1, 501u) * 0.5f, 0.05f) * 0.12f);
    const float dx = std::fabs(x - cx);
    if (y < 0.5f && dx < 0.12f) {
        // round follows a cylinder's cross-section: 1 in the middle and 0 at the sides, so dx =
        // 0.06 gives about 0.87.
        const float round = std::sqrt(1.0f - (dx / 0.12f) * (dx / 0.12f));
        c = scaled(rgb8(240, 226, 200), 0.25f + 0.75f * round * (0.5f + 0.5f * glow(0.0f, y - 0.5f, 0.25f)));
    }
    // fy maps y from 0.49 to 0.67 onto -1 to 1. The width follows an ellipse and is larger low
    // down: about 0.038 at fy = 0 and 0.028 at fy = 0.5.
    const float fy = (y - 0.58f) / 0.09f, width = 0.032f * std::sqrt(clamp01(1.0f - fy * fy)) * (1.2f - fy * 0.4f);
    // Outside -1 < fy < 1 the width is 0, so the flame weight is set to 0 there.
    const float flame = fy > -1.0f && fy < 1.0f ? smoothstep(width, width * 0.5f, dx) : 0.0f;
    c = add(c, rgb8(255, 170, 80), glow(x - cx, (y - 0.6f) * 0.8f, 0.22f) * 0.6f);
    // clamp01(0.6 - 0.6fy) is 1 from the base up to fy ≈ -0.67 and 0 at the tip, so the flame runs
    // from pale to orange going up.
    return mix(c, mix(rgb8(255, 150, 40), rgb8(255, 250, 220), clamp01(0.6f - fy * 0.6f)), flame);
}

Rgba mistyForest(float x, float y, float a) {
    Rgba c = mix(rgb8(220, 220, 200), rgb8(150, 170, 170), y);
    c = add(c, rgb8(255, 240, 200), glow(x - a * 0.2f, y - 1.0f, 0.5f) * 0.4f);
    // The weight toward the colour already there is 0.75 - 0.22·layer, so the far row is mostly
    // mist (0.75) and the nearest is nearly solid (0.09).
    for (int layer = 0; layer < 4; ++layer) {
        // Nearer rows hold 5, 8, 11 and 14 trees per unit x; the base drops from 0.5 to 0.11, and
        // each tip sits 0.25 to 0.5 above its base.
        const float cols = 5.0f + layer * 3.0f;
        const float fx = x * cols + layer * 0.5f;
        const int col = static_cast<int>(std::floor(fx));
        const float base = 0.5f - 0.13f * layer, tip = base + 0.25f + 0.25f * h(col, layer, 701u);
        // A pine: the trunk's half-width grows downward from the tip, with ragged boughs.
        const float halfWidth = (tip - y) * 1.1f * (0.85f + 0.15f * std::sin(y * 140.0f));
        // halfWidth is measured in column units, from the middle of each column.
        const bool tree = y < tip && std::fabs(fx - static_cast<float>(col) - 0.5f) < halfWidth;
        // Below the base, the row's ground fills the whole width.
        if (tree || y < base) c = mix(rgb8(26, 46, 40), c, 0.75f - 0.22f * layer);
    }
    return c;
}

Rgba milkyWay(float x, float y, float a) {
    Rgba c = mix(rgb8(20, 24, 60), rgb8(4, 6, 18), y);
    // The band runs along the line y = 0.2 + 0.7·x/a, rising to the right.
    const float band = glow((y - 0.2f - x / a * 0.7f) * 1.3f, 0.0f, 0.16f);
    const float dust = smoothstep(0.45f, 0.7f, fbm(x * 5.0f, y * 5.0f, 6, 901u));
    // Dust cuts the band's strength from 0.45 down to 0.10 where the dust is full.
    c = add(c, rgb8(160, 140, 200), band * (0.45f - dust * 0.35f) * fbm(x * 12.0f, y * 12.0f, 4, 902u) * 1.4f);
    // The stars argument grows from 0.06 outside the band to 0.31 at its centre.
    c = add(c, rgb8(255, 250, 240), stars(x, y, 903u, 0.06f + band * 0.25f));
    c = add(c, rgb8(255, 140, 60), glow(x - a * 0.75f, y - 0.15f, 0.3f) * 0.35f);
    // A dark ground silhouette near y = 0.16 covers everything below it.
    return y < ridge(x, 904u, 0.16f, 0.05f, 2.0f) ? rgb8(6, 8, 12) : c;
}

Rgba fireworks(float x, float y, float a) {
    Rgba c = mix(rgb8(26, 20, 50), rgb8(4, 6, 20), y);
    const Rgba tints[] = {rgb8(255, 90, 110), rgb8(255, 210, 90), rgb8(100, 220, 255)};
    for (int b = 0; b < 3; ++b) {
        // The three bursts sit at 0.25a, 0.5a and 0.75a, at heights from 0.6 to 0.8 set by a hash,
        // with radii 0.18, 0.26 and 0.34.
        const float cx = a * (0.25f + 0.25f * b), cy = 0.6f + 0.2f * h(b, 0, 1001u), r = 0.18f + 0.08f * b;
        const float dx = x - cx, dy = y - cy, d = std::hypot(dx, dy);
        // |cos(N·angle)| peaks twice per period, so N = 14, 18 and 22 give 28, 36 and 44 rays; the
        // power of 40 keeps them thin.
        const float ray = std::pow(std::fabs(std::cos(std::atan2(dy, dx) * (14.0f + 4.0f * b))), 40.0f);
        // shell rises from 0.2r to r and ends between 0.9r and 1.05r, confining the rays to a disc
        // that ends near the radius.
        const float shell = smoothstep(r * 0.2f, r, d) * smoothstep(r * 1.05f, r * 0.9f, d);
        c = add(c, tints[b], ray * shell * 1.4f + glow(dx, dy, r * 0.7f) * 0.25f);
        // This adds a small white-hot spot at each burst's centre.
        c = add(c, rgb8(255, 255, 230), glow(dx, dy, 0.02f) * 0.8f);
    }
    return y < ridge(x, 1002u, 0.14f, 0.04f, 12.0f) ? rgb8(8, 8, 14) : c;
}

// Distance from p to the segment a-b.
float segment(float px, float py, float ax, float ay, float bx, float by) {
    const float dx = bx - ax, dy = by - ay;
    // t projects p onto the line and is clamped to 0..1 so the nearest point stays on the segment.
    // For example, p = (0.5, 1), a = (0, 0), b = (1, 0) gives t = 0.5 and a distance of 1.
    const float t = clamp01(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy));
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// A tube and its halo: a hot core and a wide soft glow.
float neon(float d) { return smoothstep(0.006f, 0.002f, d) * 1.5f + std::exp(-d * 22.0f) * 0.45f; }

// Neon signs on a dark wall, mirrored and smeared in the wet street below.
Rgba neonStreet(float x, float y, float a) {
    const float ground = 0.34f;
    const bool wet = y < ground;
    // Below the 0.34 ground line, the scene is sampled at the mirrored height 0.68 - y, wobbled by
    // 0.01 with a fast sine across x.
    const float yy = wet ? 2.0f * ground - y + 0.01f * std::sin(x * 90.0f) : y;
    // lx puts x in 0..1 of the width, so the sign coordinates below are fractions of the width.
    const float lx = x / a;
    Rgba c = mix(rgb8(22, 16, 34), rgb8(6, 6, 14), yy);
    // The comparison yields 0 or 1: thin bands where the fraction of 40 rows per unit is under
    // 0.08 are scaled by 0.8, and the rest by 1.05.
    c = scaled(c, 0.8f + 0.25f * (std::fmod(yy * 40.0f + (static_cast<int>(yy * 40.0f) % 2) * 0.5f, 1.0f) > 0.08f));
    float pink = 0.0f;
    // The box's four edges span lx from 0.18 to 0.82 and yy from 0.58 to 0.86; taking the max
    // keeps the corners from doubling where two edges meet.
    const float box[4][4] = {{0.18f, 0.58f, 0.82f, 0.58f}, {0.82f, 0.58f, 0.82f, 0.86f},
                             {0.82f, 0.86f, 0.18f, 0.86f}, {0.18f, 0.86f, 0.18f, 0.58f}};
    for (const auto& b : box) pink = std::max(pink, neon(segment(lx, yy, b[0], b[1], b[2], b[3])));
    // Two cyan strokes lie inside the box, at yy 0.68 and 0.76.
    const float cyan = std::max(neon(segment(lx, yy, 0.28f, 0.68f, 0.72f, 0.68f)),
                                neon(segment(lx, yy, 0.28f, 0.76f, 0.6f, 0.76f)));
    // The distance to a ring of radius 0.06 around (0.5, 0.45) is |distance to centre - 0.06|,
    // with yy stretched by 1.4.
    const float amber = neon(std::fabs(std::hypot(lx - 0.5f, (yy - 0.45f) * 1.4f) - 0.06f));
    c = add(c, rgb8(255, 60, 170), pink);
    c = add(c, rgb8(60, 230, 255), cyan);
    c = add(c, rgb8(255, 180, 60), amber);
    // In the wet half the colour is scaled by 0.5·(0.6 + 0.8·fbm), and the noise is sampled 30
    // times faster in y than in x.
    if (wet) c = scaled(c, 0.5f * (0.6f + 0.8f * fbm(x * 2.0f, y * 60.0f, 3, 1402u)));
    return c;
}

// Glowing cracks between coals, cell edges from a jittered grid, under the grill's bars.
Rgba barbecueCoals(float x, float y, float) {
    // There are nine cells per unit, and each cell holds a point offset by two hashes. Checking
    // the 3×3 block around the pixel finds the nearest and second-nearest points.
    const float gx = x * 9.0f, gy = y * 9.0f;
    // 9 is larger than any distance within the 3×3 block (at most about 2.83), so the first points
    // always replace it.
    float nearest = 9.0f, second = 9.0f;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            const int cx = static_cast<int>(std::floor(gx)) + i, cy = static_cast<int>(std::floor(gy)) + j;
            const float d = std::hypot(gx - cx - h(cx, cy, 1501u), gy - cy - h(cx, cy, 1502u));
            // Shifting nearest into second keeps the two distances in order.
            if (d < nearest) second = nearest, nearest = d;
            else if (d < second) second = d;
        }
    }
    // Near cell borders the two distances are almost equal, so a gap under 0.18 marks a glowing
    // crack.
    const float crack = smoothstep(0.18f, 0.0f, second - nearest);
    const float heat = fbm(x * 3.0f, y * 3.0f, 4, 1503u);
    Rgba c = scaled(rgb8(60, 56, 54), 0.4f + 0.6f * fbm(x * 40.0f, y * 40.0f, 3, 1504u));
    // Cracks glow only where heat + 0.2 passes 0.3, fully from 0.6, and their colour runs from red
    // to yellow with heat.
    c = mix(c, mix(rgb8(200, 40, 10), rgb8(255, 200, 90), heat), crack * smoothstep(0.3f, 0.6f, heat + 0.2f));
    // There are seven bars per unit y, and the added 10 keeps fmod's argument positive for y above
    // -10. Each bar fills 22% of its period and is shaded by a half sine, from 0.3 at its edges to
    // 1.2 in the middle.
    const float bar = std::fmod(y * 7.0f + 10.0f, 1.0f);
    if (bar < 0.22f) c = scaled(rgb8(90, 90, 96), 0.3f + 0.9f * std::sin(bar / 0.22f * kPi));
    return c;
}

Rgba moonWater(float x, float y, float a) {
    const float horizon = 0.4f, mx = a * 0.6f, my = 0.72f;
    if (y > horizon) {
        // The sky's parameter reaches 1 at the top, since 0.4 + 0.6 = 1.
        Rgba c = mix(rgb8(30, 60, 110), rgb8(6, 12, 36), (y - horizon) / 0.6f);
        c = add(c, rgb8(255, 255, 255), stars(x, y, 1801u, 0.04f) * 0.7f);
        c = add(c, rgb8(180, 200, 255), glow(x - mx, y - my, 0.25f) * 0.35f);
        const float d = std::hypot(x - mx, y - my);
        const Rgba face = scaled(rgb8(240, 236, 220), 0.75f + 0.25f * fbm(x * 16.0f, y * 16.0f, 5, 1802u));
        // The moon is a disc of radius about 0.1, with its soft edge between 0.096 and 0.1.
        return mix(c, face, smoothstep(0.1f, 0.096f, d));
    }
    const float depth = (horizon - y) / horizon;
    Rgba sea = mix(rgb8(20, 40, 80), rgb8(4, 8, 20), depth);
    // Glitter rows crowd toward the horizon: the y scale is 600 there and 100 at the bottom.
    const float glitter = smoothstep(0.55f, 0.8f, fbm(x * 8.0f, y * 120.0f / (0.2f + depth), 4, 1803u));
    // Glitter shows only on a path under the moon. Its x distance is divided by 0.4 at the horizon
    // and by 1.9 at the bottom, so the path widens toward the viewer.
    return add(sea, rgb8(230, 236, 255), glitter * glow((x - mx) / (0.4f + depth * 1.5f), 0.0f, 0.1f));
}

// Strings of warm bulbs sagging between posts over a dark garden.
Rgba fairyLights(float x, float y, float a) {
    Rgba c = mix(rgb8(10, 24, 18), rgb8(4, 6, 14), y);
    // Twenty-four faint green discs sit in the lower half, between y = 0 and 0.5.
    for (int i = 0; i < 24; ++i)
        c = add(c, rgb8(60, 120, 70), bokeh(x - h(i, 0, 1901u) * a, y - h(i, 1, 1901u) * 0.5f, 0.06f) * 0.12f);
    // The three strings have tops at 0.85, 0.65 and 0.45 and sag by 0.12, 0.16 and 0.20.
    for (int s = 0; s < 3; ++s) {
        const float top = 0.85f - 0.2f * s, sag = 0.12f + 0.04f * s;
        // wire is a parabola that is at top at both ends and at top - sag in the middle; for
        // example, string 0 dips to 0.73 at lx = 0.5.
        const float lx = x / a, wire = top - sag * 4.0f * lx * (1.0f - lx);
        c = mix(c, rgb8(30, 30, 30), smoothstep(0.004f, 0.0f, std::fabs(y - wire)) * 0.7f);
        for (int b = 0; b < 12; ++b) {
            // Each string has twelve bulbs spaced at (b + 0.5)/12 and hung 0.02 below the wire,
            // each drawn as a small bright core plus a wide faint halo; lower strings get larger
            // cores.
            const float bx = (b + 0.5f) / 12.0f, by = top - sag * 4.0f * bx * (1.0f - bx) - 0.02f;
            c = add(c, rgb8(255, 190, 100), glow(x - bx * a, y - by, 0.012f + 0.006f * s) * 1.2f);
            c = add(c, rgb8(255, 160, 70), glow(x - bx * a, y - by, 0.06f) * 0.12f);
        }
    }
    return c;
}
}  // namespace

// The layout matches kDayPhotos; several entries are portrait, with width less than height.
const PhotoRecipe kNightPhotos[kNightPhotoCount] = {
    {3, 512, 384, nightSkyline}, {4, 512, 512, streetBokeh}, {6, 384, 512, candle},
    {7, 341, 512, mistyForest},  {9, 512, 288, milkyWay},    {10, 512, 512, fireworks},
    {14, 384, 512, neonStreet},  {15, 512, 384, barbecueCoals}, {18, 512, 512, moonWater},
    {19, 384, 512, fairyLights},
};

// Daylight and dusk photographs: sea, mountains, fruit, beach, clouds, lake,
// a wheat field, hills and dunes.
#include <cmath>

#include "noise.h"
#include "photos.h"

namespace {
Rgba sunsetSea(float x, float y, float a) {
    // The sun sits at (0.62a, 0.46), just above the 0.36 horizon, so the disc, its halo and the
    // lighting on the cloud streaks are all measured from that point.
    const float horizon = 0.36f, sx = a * 0.62f, sy = 0.46f;
    if (y > horizon) {
        // t runs from 0 at the horizon to 1 at y = 1; for example, y = 0.68 gives t = 0.5.
        const float t = (y - horizon) / (1.0f - horizon);
        Rgba c = ramp3(t, rgb8(255, 196, 120), rgb8(232, 104, 92), rgb8(46, 42, 104));
        // The streaks are sampled with y stretched nine times more than x, so they lie flat, and
        // the smoothstep keeps them out of the sky below y = 0.4.
        const float streak = clouds(x * 1.2f, y * 9.0f, 11u, 0.45f) * smoothstep(0.4f, 0.6f, y);
        c = mix(c, mix(rgb8(120, 50, 90), rgb8(255, 150, 120), glow(x - sx, y - sy, 0.35f)), streak * 0.8f);
        c = add(c, rgb8(255, 230, 170), glow(x - sx, (y - sy) * 1.4f, 0.16f) * 0.9f);
        // The disc weight is 1 within 0.052 of the sun's centre and 0 beyond 0.058, which gives a
        // narrow soft rim.
        const float disc = 1.0f - smoothstep(0.052f, 0.058f, std::hypot(x - sx, y - sy));
        return mix(c, rgb8(255, 246, 220), disc);
    }
    // depth is 0 at the horizon and 1 at the bottom edge; for example, y = 0.18 gives 0.5.
    const float depth = (horizon - y) / horizon;
    Rgba sea = mix(rgb8(70, 56, 96), rgb8(16, 26, 48), std::sqrt(depth));
    // Dividing by 0.2 + depth packs the wave rows toward the horizon: the y scale is 300 there and
    // 50 at the bottom.
    const float waves = fbm(x * 3.0f, y * 60.0f / (0.2f + depth), 4, 12u);
    // The sun's reflected path widens toward the viewer, because its x distance is divided by 0.5
    // at the horizon and by 2.5 at the bottom; only wave crests where fbm passes 0.45 to 0.75
    // catch it.
    const float path = glow((x - sx) / (0.5f + depth * 2.0f), 0.0f, 0.09f);
    sea = add(sea, rgb8(255, 170, 100), path * smoothstep(0.45f, 0.75f, waves) * 1.2f);
    // A warm tint adds 0.25 at the horizon and fades to nothing at depth 1.
    return add(sea, rgb8(255, 140, 110), (1.0f - depth) * 0.25f);
}

Rgba mountainsDusk(float x, float y, float a) {
    // The sky ramp's parameter reaches 1 at the top; a warm glow centred at (0.3a, 0.35) is added
    // next.
    Rgba c = ramp3((y - 0.3f) / 0.7f, rgb8(252, 196, 150), rgb8(150, 170, 200), rgb8(40, 70, 120));
    c = add(c, rgb8(255, 220, 180), glow(x - a * 0.3f, y - 0.35f, 0.3f) * 0.4f);
    const Rgba layers[] = {rgb8(132, 130, 168), rgb8(92, 92, 136), rgb8(56, 58, 98), rgb8(24, 26, 52)};
    for (int k = 0; k < 4; ++k) {
        // As k grows, each range's base drops (0.62, 0.50, 0.38, 0.26), its height shrinks from
        // 0.13 to 0.085, and its last argument grows from 1.4 to 3.8.
        const float top = ridge(x, 20u + k, 0.62f - 0.12f * k, 0.13f - 0.015f * k, 1.4f + 0.8f * k);
        // Later ranges overwrite earlier ones, so nearer ridges hide farther ones. The weight
        // toward the colour already there is at most 0.18·(3 - k) and hazes the 0.25 just below
        // each crest: up to 0.54 for the farthest range, and 0 for the nearest, which stays solid.
        if (y < top) c = mix(layers[k], c, 0.18f * (3 - k) * smoothstep(top - 0.25f, top, y));
    }
    return c;
}

// Shaded spheres on a wooden table under a window light from the left.
Rgba fruitStillLife(float x, float y, float a) {
    const float table = 0.34f;
    // Above y = 0.34 the background darkens to the right and upward; at or below it the tabletop
    // darkens toward the bottom and to the right.
    Rgba c = y > table ? mix(rgb8(78, 58, 44), rgb8(24, 20, 22), clamp01(x / a * 0.9f + (y - table) * 0.6f))
                       : mix(rgb8(128, 78, 44), rgb8(60, 34, 20), clamp01((table - y) * 2.0f + x / a * 0.4f));
    // Only the tabletop gets grain: fbm with y sampled 20 times faster than x becomes a brightness
    // factor of 0.85 + 0.3·fbm.
    if (y <= table) c = scaled(c, 0.85f + 0.3f * fbm(x * 2.0f, y * 40.0f, 4, 31u));
    struct Fruit {
        float cx, cy, r;
        Rgba colour;
    };
    // Centres scale with a. The lowest fruit, the green one, is listed last, so it is painted over
    // the others where they overlap.
    const Fruit fruit[] = {{a * 0.36f, 0.42f, 0.16f, rgb8(236, 120, 24)},
                           {a * 0.62f, 0.40f, 0.14f, rgb8(170, 24, 30)},
                           {a * 0.50f, 0.30f, 0.12f, rgb8(150, 180, 50)}};
    // All shadows are laid down before any fruit is painted, so a shadow never darkens a fruit.
    // Each shadow is a flat ellipse centred 0.06 right of cx and 0.01 below the fruit's bottom,
    // with y distance weighted four times; brightness falls to 0.55 at its middle and is full
    // again from sd = 0.2.
    for (const Fruit& f : fruit) {
        const float sd = std::hypot((x - f.cx - 0.06f) * 0.8f, (y - (f.cy - f.r) + 0.01f) * 4.0f);
        if (y < f.cy - f.r * 0.6f) c = scaled(c, 0.55f + 0.45f * smoothstep(0.05f, 0.2f, sd));
    }
    for (const Fruit& f : fruit) {
        // Offsets are divided by the radius, so d2 <= 1 means the pixel is inside the disc.
        const float dx = (x - f.cx) / f.r, dy = (y - f.cy) / f.r, d2 = dx * dx + dy * dy;
        if (d2 > 1.0f) continue;
        // nz is the depth part of the sphere's normal: 1 at the centre and 0 at the rim.
        const float nz = std::sqrt(1.0f - d2);
        // This is the normal dotted with a light from the left and above. At the centre it is
        // 0.62, which gives a brightness of 0.12 + 0.95·0.62 ≈ 0.71.
        const float lambert = clamp01(-dx * 0.6f + dy * 0.5f + nz * 0.62f);
        // The exponent of 40 keeps the highlight to a small spot.
        const float specular = std::pow(clamp01(-dx * 0.45f + dy * 0.45f + nz * 0.77f), 40.0f);
        // d2 from 0.96 to 1 is only the outer 2% of the radius, since sqrt(0.96) ≈ 0.98.
        const float edge = smoothstep(1.0f, 0.96f, d2);
        Rgba s = scaled(f.colour, 0.12f + 0.95f * lambert);
        s = add(s, rgb8(255, 250, 240), specular * 0.8f);
        c = mix(c, s, edge);
    }
    return c;
}

Rgba sunnyBeach(float x, float y, float) {
    // The sky is above y = 0.52, the sea lies between the wavy shore and the horizon, and sand is
    // below the shore.
    const float horizon = 0.52f;
    if (y > horizon) {
        Rgba sky = mix(rgb8(170, 214, 240), rgb8(40, 120, 210), (y - horizon) / (1.0f - horizon));
        const float d = clouds(x * 2.2f, y * 3.5f, 41u, 0.45f);
        // Sampling the same seed slightly offset gives each cloud a brightness that differs from
        // its density, shading it from grey to white.
        const float lit = fbm(x * 2.2f + 0.02f, y * 3.5f - 0.04f, 6, 41u);
        return mix(sky, mix(rgb8(180, 190, 206), rgb8(255, 255, 255), lit), d * 0.9f);
    }
    // The shore wanders around 0.30 by a 0.02 sine plus a small noise term.
    const float shore = 0.30f + 0.02f * std::sin(x * 9.0f) + 0.015f * fbm(x * 6.0f, 0.0f, 3, 42u);
    if (y > shore) {
        // The sea's parameter goes from 0 at the shore to 1 at the horizon.
        Rgba sea = mix(rgb8(40, 190, 200), rgb8(20, 90, 160), (y - shore) / (horizon - shore));
        // Foam is a line in the first 0.012 above the shore plus flecks, worth at most 0.3, where
        // fine noise passes 0.6; clamp01 caps the sum.
        const float foam = smoothstep(0.012f, 0.0f, y - shore) + smoothstep(0.6f, 0.8f, fbm(x * 20.0f, y * 90.0f, 3, 43u)) * 0.3f;
        return mix(sea, rgb8(240, 250, 250), clamp01(foam));
    }
    const Rgba sand = mix(rgb8(236, 214, 170), rgb8(214, 184, 136), fbm(x * 30.0f, y * 30.0f, 4, 44u));
    // Wet sand darkens by up to half within 0.03 below the shore.
    return mix(sand, rgb8(176, 150, 110), smoothstep(0.03f, 0.0f, shore - y) * 0.5f);
}

Rgba cloudscape(float x, float y, float a) {
    Rgba sky = mix(rgb8(150, 200, 240), rgb8(30, 90, 180), y);
    // The last argument to clouds falls from 0.85 at y = 0 to 0.35 at y = 1.
    const float d = clouds(x * 1.4f, y * 2.2f, 51u, 0.6f + (0.5f - y) * 0.5f);
    // shade is the change in fbm between two nearby points on the same seed. Scaled by 8 around
    // 0.5, a difference of 0.05 gives 0.9, nearly the grey colour.
    const float shade = fbm(x * 1.4f - 0.03f, y * 2.2f - 0.05f, 6, 51u) - fbm(x * 1.4f, y * 2.2f, 6, 51u);
    const Rgba cloud = mix(rgb8(255, 250, 240), rgb8(120, 130, 160), clamp01(0.5f + shade * 8.0f));
    // The sun glow at (0.8a, 0.9) is added before the clouds are mixed in, so clouds can cover it.
    sky = add(sky, rgb8(255, 240, 200), glow(x - a * 0.8f, y - 0.9f, 0.3f) * 0.5f);
    return mix(sky, cloud, d);
}

// Snow-capped peaks and a wooded shore, mirrored in still water with a faint ripple.
Rgba lakeReflection(float x, float y, float a) {
    const float water = 0.40f;
    float yy = y;
    float dim = 1.0f;
    if (y < water) {
        // Below y = 0.40 every lookup uses the height mirrored about the water line, 0.8 - y, so y
        // = 0.3 reads the scene at 0.5. The sine, with a noise-jittered phase, moves that height
        // by at most 0.004, and dim darkens the reflection to 72%.
        yy = 2.0f * water - y + 0.004f * std::sin(y * 300.0f + fbm(x * 8.0f, y * 60.0f, 2, 61u) * 6.0f);
        dim = 0.72f;
    }
    Rgba c = mix(rgb8(250, 214, 170), rgb8(70, 130, 190), clamp01((yy - water) / 0.5f));
    // The massif is a bell in x centred at 0.55a, rising from 0.58 to 0.80.
    const float massif = 0.58f + 0.22f * std::exp(-std::pow((x - a * 0.55f) * 2.2f, 2.0f));
    const float peak = massif + 0.05f * (fbm(x * 7.0f, 0.3f, 5, 62u) - 0.5f) * 2.0f;
    if (yy < peak) {
        // Snow begins at heights of roughly 0.66 to 0.70, and the noise term makes the snow line
        // uneven.
        const float snow = smoothstep(0.66f, 0.70f, yy + 0.03f * fbm(x * 20.0f, yy * 20.0f, 3, 64u));
        const float face = 0.6f + 0.6f * fbm(x * 9.0f + yy * 4.0f, yy * 14.0f, 4, 65u);
        c = mix(scaled(rgb8(86, 96, 130), face), scaled(rgb8(236, 240, 250), face), snow);
        // Up to 25% haze is blended in over the 0.35 just below the crest.
        c = mix(c, rgb8(170, 180, 205), smoothstep(peak - 0.35f, peak, yy) * 0.25f);
    }
    // The tree line sits near 0.45 with |sin| spikes of up to 0.02; because it is tested last, it
    // covers the mountains.
    const float trees = ridge(x, 63u, water + 0.05f, 0.03f, 14.0f) + 0.02f * std::abs(std::sin(x * 60.0f));
    if (yy < trees) c = rgb8(20, 44, 40);
    return scaled(c, dim);
}

Rgba wheatField(float x, float y, float a) {
    // The sun at (0.3a, 0.47) sits just above the 0.42 horizon.
    const float horizon = 0.42f, sx = a * 0.3f, sy = 0.47f;
    if (y > horizon) {
        Rgba c = ramp3((y - horizon) / 0.58f, rgb8(255, 200, 120), rgb8(240, 160, 110), rgb8(110, 120, 170));
        c = add(c, rgb8(255, 230, 170), glow(x - sx, y - sy, 0.22f));
        // A dark tree line runs a little above the horizon, with a bump near x = 0.8a.
        const float tree = ridge(x, 71u, horizon + 0.02f, 0.02f, 6.0f) + 0.05f * glow(x - a * 0.8f, 0.0f, 0.05f);
        return y < tree ? rgb8(70, 50, 50) : c;
    }
    // Scaling x by 140 and y by only 6 stretches the noise into thin upright strands.
    const float stalks = fbm(x * 140.0f, y * 6.0f, 3, 72u);
    // The field darkens toward the bottom and where the stalk noise is low.
    Rgba c = mix(rgb8(250, 190, 90), rgb8(120, 70, 30), clamp01((horizon - y) * 1.8f + (1.0f - stalks) * 0.4f));
    // Tripling the y distance flattens the sun's glow into a wide band along the top of the field.
    c = add(c, rgb8(255, 210, 150), glow(x - sx, (y - horizon) * 3.0f, 0.3f) * 0.5f);
    // This adds a faint small spot at x = a - sx = 0.7a and y = 0.53·0.6 ≈ 0.32.
    return add(c, rgb8(255, 200, 160), 0.25f * glow(x - (a - sx), y - (1.0f - sy) * 0.6f, 0.025f));
}

// The crest of hill k sits at 0.58, 0.45, 0.32 or 0.19 for k = 0 to 3, waving by 0.06 at frequency
// 2 + k; greenHills uses it both for the hills and to seat the trees.
float hillTop(int k, float x) { return 0.58f - 0.13f * k + 0.06f * std::sin(x * (2.0f + k) + k * 1.7f); }

// Rolling hills far to near, with a few round trees standing on each crest.
Rgba greenHills(float x, float y, float) {
    Rgba c = mix(rgb8(200, 226, 240), rgb8(70, 140, 220), y);
    c = mix(c, rgb8(255, 255, 255), clouds(x * 2.0f, y * 4.0f, 81u, 0.3f) * smoothstep(0.55f, 0.8f, y));
    const Rgba greens[] = {rgb8(130, 170, 110), rgb8(96, 150, 70), rgb8(70, 126, 50), rgb8(46, 96, 36)};
    // Hills are drawn far to near, each painted over the last, so a nearer hill hides farther
    // hills and their trees.
    for (int k = 0; k < 4; ++k) {
        const float top = hillTop(k, x);
        if (y < top) c = scaled(greens[k], 0.85f + 0.25f * fbm(x * 30.0f, y * 30.0f, 3, 82u + k));
        // There are 9, 12, 15 and 18 tree cells per unit x; a cell gets a tree only if its hash is
        // at least 0.65.
        const float cells = 9.0f + 3.0f * k;
        const int cell = static_cast<int>(std::floor(x * cells));
        if (hash01(cell, k, 83u) < 0.65f) continue;
        // Each tree stands in the middle of its cell, with a crown radius from 0.022 to 0.052 and
        // its centre 0.9r above the crest at that point.
        const float cx = (static_cast<float>(cell) + 0.5f) / cells, r = 0.022f + 0.01f * k;
        const float cy = hillTop(k, cx) + r * 0.9f;
        // The crown is an ellipse 15% taller than wide. The trunk is 0.3r wide and runs down 1.6r
        // from the crown's centre, so it shows only below the crown.
        const float crown = std::hypot((x - cx) / r, (y - cy) / (r * 1.15f));
        const bool trunk = std::fabs(x - cx) < r * 0.15f && y < cy && y > cy - r * 1.6f;
        // Crown brightness runs from 0.8 to 1.2 and is lighter toward the upper left.
        if (crown < 1.0f) c = scaled(rgb8(34, 70, 30), 0.8f + 0.4f * clamp01(-(x - cx) / r + (y - cy) / r));
        else if (trunk) c = rgb8(60, 44, 30);
    }
    return c;
}

// One dune row's crest: a long windward rise and a short steep slip face,
// as a fraction f of one dune's length.
float duneProfile(float f) { return f < 0.72f ? smoothstep(0.0f, 0.72f, f) : smoothstep(1.0f, 0.72f, f); }

// Rows of dunes under a low sun: each row's windward faces lit, its slip
// faces in shadow, the boundary slanting down from each crest.
Rgba desertDunes(float x, float y, float a) {
    // The sky reaches its blue end at y ≈ 1.0, since 0.45 + 1/1.8 ≈ 1.0.
    Rgba c = mix(rgb8(252, 226, 190), rgb8(80, 140, 205), clamp01((y - 0.45f) * 1.8f));
    c = add(c, rgb8(255, 230, 190), glow(x - a * 0.85f, y - 0.5f, 0.25f) * 0.6f);
    const Rgba lit[] = {rgb8(236, 178, 120), rgb8(240, 160, 90), rgb8(232, 140, 70), rgb8(220, 120, 56)};
    for (int k = 0; k < 4; ++k) {
        // Nearer rows repeat more often, from 1.2 to 2.7 dunes per unit x, each with its own phase
        // and a noise warp of its crest positions.
        const float frequency = 1.2f + 0.5f * k, phase = 0.37f * k;
        const float warp = 0.08f * fbm(x * 2.0f, static_cast<float>(k), 3, 92u + k);
        // Row k rests at 0.52 - 0.12k and rises by 0.05 + 0.03k along each dune; nearer rows are
        // drawn later and cover farther ones.
        const float top = 0.52f - 0.12f * k + (0.05f + 0.03f * k) * duneProfile(std::fmod(x * frequency + phase + warp, 1.0f));
        if (y >= top) continue;
        // Shifting x by 0.9 for each unit below the crest slants the shadow boundary. The added 10
        // keeps the fmod argument positive, since fmod of a negative value returns a negative
        // result.
        const float shifted = std::fmod((x + (top - y) * 0.9f) * frequency + phase + warp + 10.0f, 1.0f);
        // This uses the same 0.72 split as duneProfile: the windward rise is lit, and the slip
        // face is drawn at 55%.
        const bool sunny = shifted < 0.72f;
        const float ripples = 0.94f + 0.06f * std::sin(x * 120.0f + y * 300.0f + fbm(x * 6.0f, y * 6.0f, 3, 96u) * 8.0f);
        c = scaled(sunny ? lit[k] : scaled(lit[k], 0.55f), ripples);
        // Haze toward pale sand is 25% for the farthest row and none for the nearest.
        c = mix(c, rgb8(246, 214, 180), 0.25f * (3 - k) / 3.0f);
    }
    return c;
}
}  // namespace

// makePhotographs uses each number as a file name; together with kNightPhotos these numbers cover
// 1 to 19 once each.
const PhotoRecipe kDayPhotos[kDayPhotoCount] = {
    {1, 512, 341, sunsetSea},       {2, 512, 288, mountainsDusk}, {5, 512, 384, fruitStillLife},
    {8, 512, 341, sunnyBeach},      {11, 512, 384, cloudscape},   {12, 512, 341, lakeReflection},
    {13, 512, 288, wheatField},     {16, 512, 341, greenHills},   {17, 512, 288, desertDunes},
};

/*
 * Turns the storm's local time x into numbers for drawing and needs no GL. stormUniforms gives the
 * background shader parameters. tileFrame gives the tile shape shared by one frame, and it reuses
 * stormUniforms' colorFactor for the tile size. tileQuad places one column from that frame, and
 * greetingLine with greetingRows picks the greeting line and its texture band.
 */
#include "scenes/outstorm_curves.h"

#include <algorithm>
#include <cmath>

#include "audio/music.h"
#include "scenes/timeline.h"

namespace {
// Q: from the rocket's departure to the storm's end; R: 8 beats.
const float kQ = sceneWindow(SceneId::Outstorm).end - sceneWindow(SceneId::Rocket).end;
constexpr float kR = static_cast<float>(scheduleBeats(8));
const float kGreetingSeconds = kBeatSeconds * 3.0f;
// Ten lines at 3/32 each use the top 0.9375 of the image.
constexpr float kGreetingBand = 0.09375f;  // 3/32 of the image height per line
constexpr float kTilesStart = 20.0f;

float clampTo(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }

// Time since the tiles began to turn back (x = 30.38).
float turnBackTime(float x) { return (x - 6.0f) - (kQ - kR); }
}  // namespace

StormUniforms stormUniforms(float x) {
    const float d = x - 6.0f;
    StormUniforms u{};
    // The value grows as 0.5x - 1 until about x = 7.94, where the falling term 4 - d/60 takes over
    // at about 2.97. It never drops below 1.
    u.layers = std::max(std::min(4.0f - 0.016666668f * d, 0.5f * x) - 1.0f, 1.0f);
    // Falls from 32 at d = 0 by 4/3 per second and stays at 4 from d = 21.
    u.colorDetail = std::max(32.0f - 1.3333334f * d, 4.0f);
    // Stays at 1 until d = 10.5 and reaches 0 at d = 11. colorFactor rises from 0 at d = 14 to 1
    // at d = 16, and blockSize rises from 1 at d ≈ 11.33 to 10 at d ≈ 14.33.
    u.variance = clampTo(2.0f * (11.0f - d), 0.0f, 1.0f);
    u.colorFactor = clampTo(0.5f * (d - 14.0f), 0.0f, 1.0f);
    u.blockSize = clampTo(3.0f * (d - 11.0f), 1.0f, 10.0f);
    u.origin = 0.5f * u.colorFactor;
    // Before the turn-back, and for its first 0.1 s, the time term is at most 1, so flatness is 1.
    // After that it falls as 1/(10τ).
    u.flatness = 1.0f / std::max(10.0f * turnBackTime(x), 1.0f);
    const float fadeIn = (x / 6.0f) * (x / 6.0f);
    // Fades in as (x/6)^2, reaching 1 at x = 6, then falls linearly to 0 at x = kR + kQ + 1.
    u.alpha = std::min(std::min((kR + kQ + 1.0f) - x, fadeIn), 1.0f);
    return u;
}

TileFrame tileFrame(float x) {
    TileFrame f{};
    const float tau = turnBackTime(x);
    // Written with a negation so that a NaN time still counts as visible. The tiles hide once tau
    // exceeds 1.
    f.visible = !(1.0f - tau < 0.0f);
    f.size = 0.3f * stormUniforms(x).colorFactor;
    const float half = x / 2.0f;
    const float phi = kPi + (std::cos(half) < 0.0f ? half : kPi - half);
    const float qm = std::min(kQ, x);
    // Before the turn-back tau is negative and the root is above 1, so the clamp holds it at 1. At
    // tau = 0.75 it is 0.5, and at tau = 1 it is 0.
    f.turnBack = f.visible ? clampTo(std::sqrt(1.0f - tau), 0.0f, 1.0f) : 0.0f;
    // With F = 0 this gives gt = 0 and rt = H, an upright square of side H. With F = 1 the edge is
    // H·(cos φ, -sin φ), the same square turned.
    f.gt = -std::sin(phi) * f.turnBack * f.size;
    f.rt = ((std::cos(phi) - 1.0f) * f.turnBack + 1.0f) * f.size;
    // qm stops at kQ, so swing and drift freeze after that time.
    f.swing = std::fabs(std::sin(qm / 2.0f + 1.5707964f));
    f.drift = std::cos(qm / 2.0f) - qm / 8.0f;
    return f;
}

TileQuad tileQuad(const TileFrame& f, int column, float mirror, float aspect) {
    const float b = static_cast<float>(column);
    // fmod keeps the dividend's sign: negative x dividends land left of the screen.
    const float sx = std::fmod(f.drift * (-4.0f * f.gt) + (f.rt * f.swing + (0.5f * b - 5.0f)), 4.0f) - 2.0f;
    const float sy =
        std::fmod(f.drift * (4.0f * f.rt) + (f.swing * f.gt + (0.5f * std::sin(2.3f * b) + 0.4f)) + 200.0f, 1.5f) -
        0.25f;
    return TileQuad{{
        {sx / aspect, mirror * sy, 0.0f},
        {(sx + f.rt) / aspect, mirror * (sy + f.gt), 0.0f},
        {(sx + f.rt - f.gt) / aspect, mirror * (sy + f.gt + f.rt), 0.0f},
        {(sx - f.gt) / aspect, mirror * (sy + f.rt), 0.0f},
    }};
}

int greetingLine(float x) {
    const float k = std::floor((x - kTilesStart) / kGreetingSeconds);
    // The comparison is negated so that NaN also gives -1.
    if (!(k >= 0.0f && k < static_cast<float>(kGreetingLines))) return -1;
    return static_cast<int>(k);
}

GreetingRows greetingRows(int line) {
    return {kGreetingBand * static_cast<float>(line), kGreetingBand * static_cast<float>(line + 1)};
}

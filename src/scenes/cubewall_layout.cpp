#include "scenes/cubewall_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio/music.h"
#include "runtime/random.h"
#include "scenes/timeline.h"

namespace {
// The wall hits eight beats after the scene begins.
constexpr float kWallHit = static_cast<float>(scheduled(SceneId::Cubewall).start + scheduleBeats(8));

// The beat at which the wall takes over, in 16-beat camera slots (21.25,
// truncated to 21): slot numbers then count from that beat.
const int kFirstSlot = static_cast<int>(std::floor(kWallHit / kBeatSeconds * 0.0625f));

float clampUnit(float v) { return std::min(std::max(v, 0.0f), 1.0f); }

int builtColumns(float localTime, int wallWidth) {
    const float built = 30.0f * localTime;
    if (!(built > 0.0f)) return 0;
    if (built >= static_cast<float>(wallWidth)) return wallWidth;
    return static_cast<int>(built);
}

int cameraSlot(float beat) {
    const int slot = static_cast<int>(std::floor(beat * 0.0625f)) - kFirstSlot;
    return std::min(std::max(slot, 0), 6);
}

// Odd slots come close; even slots sway in and out on a slow cosine and
// drift back as the show goes on. Left or right by slot bit 1.
Vec3 cameraEye(int slot, float x) {
    const float xc = std::max(x, 0.0f);
    float z = 1.0f;
    if (slot % 2 == 0) {
        const float xcSquared = xc * xc;  // single precision, then widened
        z = static_cast<float>(2.0 + 0.95 * std::cos(0.2 * xc) + 0.005 * xcSquared);
    }
    return {(slot & 2) == 0 ? -1.5f : 1.5f, 0.5f, z};
}

// The gaze wanders on a sine and slowly lifts along an arctangent.
Vec3 cameraTarget(float x) {
    const double xd = x;
    const double y = 0.2 * std::sin(0.15 * xd) - 0.1 + 0.5 * std::atan(0.1 * xd);
    return {0.0f, static_cast<float>(y), 0.0f};
}

// v to the tenth power by repeated squaring, each step in single precision.
float tenthPower(float v) {
    const float v2 = v * v;
    const float v4 = v2 * v2;
    const float v8 = v4 * v4;
    return v8 * v2;
}
}  // namespace

CubewallDraw cubewallDrawFor(int n) {
    if (n <= 0) return CubewallDraw::kNone;
    return n == 1 ? CubewallDraw::kPlain : CubewallDraw::kInstanced;
}

std::vector<float> cubewallRandomTable(int count) {
    std::vector<float> table(static_cast<size_t>(std::max(count, 0)));
    uint32_t state = 1;
    for (float& value : table) value = static_cast<float>(nextRandomFrom(state)) / 32767.0f;
    return table;
}

CubewallFrame cubewallFrame(float localTime, float beat, float duration, int wallWidth) {
    CubewallFrame frame;
    frame.columns = builtColumns(localTime, wallWidth);
    frame.x = localTime - kCubewallLeadIn;
    frame.fade = std::min(1.0f + 0.33f * frame.x, 1.0f);
    frame.direct = frame.fade < 1.0f;
    frame.clear = clampUnit(frame.x);
    frame.cameraSlot = cameraSlot(beat);
    frame.eye = cameraEye(frame.cameraSlot, frame.x);
    frame.target = cameraTarget(frame.x);
    frame.fovDegrees = 30.0f + 10.0f * std::cos(0.1f * frame.x);
    frame.dim = clampUnit(duration - frame.x - 4.0f);
    return frame;
}

Vec4 cubewallClearColor(float strength) {
    return {0.21875f * strength, 0.234375f * strength, 0.1953125f * strength, 1.0f};
}

Mat4 cubewallProjection(float fovDegrees, float aspect) {
    const float tangent = std::tan(fovDegrees * 0.017453292f * 0.5f);
    return perspective(1.0f / (aspect * tangent), 1.0f / tangent, -1.00002f, -0.0020000201f);
}

Mat4 cubewallCamera(const CubewallFrame& frame, float aspect) {
    return cubewallProjection(frame.fovDegrees, aspect) * lookAt(frame.eye, frame.target, {0.0f, 1.0f, 0.0f});
}

CubewallCredits cubewallCredits(float x) {
    // Three rows share the time from x = 4 to the end of the show's window.
    const float span = (sceneWindow(SceneId::Cubewall).end - kWallHit) - 3.0f;
    const float q = (x - 3.0f - 1.0f) * 3.0f / span;
    CubewallCredits credits;
    credits.row = std::floor(static_cast<double>(q));
    credits.fade = static_cast<float>((q - credits.row) * 2.0);
    constexpr double kThird = 0.3333333333333333;
    credits.uvBottom = {0.0f, static_cast<float>((credits.row + 1.0) * kThird)};
    credits.uvTop = {1.0f, static_cast<float>(credits.row * kThird)};
    return credits;
}

bool cubewallCube(const CubewallWall& wall, int column, int row, float x, float beat, float dim,
                  CubewallCube& cube) {
    const int w = wall.width;
    const int p = (wall.height - 1 - row) * w + column;
    const unsigned char* pixel = wall.pixels + static_cast<size_t>(p) * 4;
    const int alpha = pixel[3];
    if (alpha == 0) return false;

    // Premultiplied by its own opacity; the constant is the float nearest 1/65025.
    constexpr float kByteSquared = 1.53787e-05f;
    const float red = static_cast<float>(pixel[0] * alpha) * kByteSquared;
    const float green = static_cast<float>(pixel[1] * alpha) * kByteSquared;
    const float blue = static_cast<float>(pixel[2] * alpha) * kByteSquared;

    // The pulse decays over each beat; cubes whose random value is far from
    // one half dip darker and jump further.
    const float rnd = wall.random[p];
    const float frac = beat - std::floor(beat);
    const float pulse = (0.5f - rnd) * (1.0f - frac) * 2.0f;
    const float m = static_cast<float>(1.0 - 0.5 * pulse + static_cast<double>(pulse) * rnd);

    // Groups of three columns share a sparkle value that moves one group to
    // the left every four beats.
    const int count = w * wall.height;
    const int shift = static_cast<int>(std::floor(beat / 4.0f)) % count;
    int q = (p - column + column / 3 + shift) % count;
    if (q < 0) q += count;
    const float g = 1.0f + 10.0f * tenthPower(wall.random[q]);

    const float mg = m * g;
    cube.color = {red * m * g, green * m * g, blue * m * g, mg};
    const float cell = 16.0f / static_cast<float>(w);
    cube.posScale = {static_cast<float>(column) * cell - 0.65f * x + 1.5f,
                     static_cast<float>(row) * cell + 0.05f, 0.5f * pulse * cell, 0.4f * dim * cell};
    return true;
}

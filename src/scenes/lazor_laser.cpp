/*
 * Turns the scene time into a fixed-size draw plan. laserFrame derives the values shared by the
 * frame. planLine then adds, for each line, a growing trail and a main and a faint beam that each
 * end in a spot, plus a spot at the line's end once the strokes are done. planBurns adds one burn
 * quad per wrapped pass from burnSegments. Every quad is built in scene units and scaled into
 * device coordinates as its last step.
 */
#include "scenes/lazor_laser.h"

#include <algorithm>
#include <cmath>

// Each line runs from (x0, y0) to (x1, y1); the beams of that line start at its emitter.
const LaserLine kLaserLines[kLaserLineCount] = {
    {-1.1f, -0.7f, -0.5f, 0.8f, {-0.075f, -0.25f}},
    {0.5f, -0.8f, -0.5f, 0.8f, {-0.025f, -0.5f}},
    {0.5f, -0.8f, 1.1f, 0.7f, {-0.2f, -0.1f}},
};

namespace {
constexpr float w = kBeamHalfWidth;

Vec2 add(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
Vec2 sub(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
Vec2 times(Vec2 a, float k) { return {a.x * k, a.y * k}; }
Vec2 scaled(Vec2 a, Vec2 s) { return {a.x * s.x, a.y * s.y}; }

// The unit direction u of a segment, the normal n (u turned by -90 degrees)
// and its length; false when the segment has no length.
struct Frame2 {
    Vec2 u, n;
    float length;
};
bool segmentFrame(Vec2 from, Vec2 to, Frame2& f) {
    const Vec2 d = sub(to, from);
    f.length = std::sqrt(d.x * d.x + d.y * d.y);
    if (!(f.length > 0.0f)) return false;
    f.u = {d.x / f.length, d.y / f.length};
    f.n = {f.u.y, -f.u.x};
    return true;
}

// Byte-like colour components over 128, times k: over-range on purpose.
Vec4 byteColor(float k, float r, float g, float b, float a) {
    const float s = k / 128.0f;
    return {s * r, s * g, s * b, s * a};
}
}  // namespace

Vec2 laserPoint(const LaserLine& line, float q) {
    return {line.x0 + q * (line.x1 - line.x0), line.y0 + q * (line.y1 - line.y0)};
}

// The quad starts w behind from and ends at to. Its v runs from 0 to (length + w) / (2w), one
// texture unit per beam width, so the texture keeps its proportions along the beam.
bool beamQuad(Vec2 from, Vec2 to, Vec2 scale, LaserQuad& quad) {
    Frame2 f;
    if (!segmentFrame(from, to, f)) return false;
    const Vec2 wn = times(f.n, w), wu = times(f.u, w);
    quad.corners[0] = scaled(sub(add(from, wn), wu), scale);
    quad.corners[1] = scaled(sub(sub(from, wn), wu), scale);
    quad.corners[2] = scaled(add(to, wn), scale);
    quad.corners[3] = scaled(sub(to, wn), scale);
    quad.tex0 = {0.0f, 0.0f};
    quad.tex1 = {1.0f, f.length / (2.0f * w) + 0.5f};
    return true;
}

// Unlike a beam, a burn reaches w past both ends, and its v runs backwards, compressed fivefold: a
// segment of length 0.4 gives v from 0.9 down to 0.
bool burnQuad(Vec2 from, Vec2 to, Vec2 scale, LaserQuad& quad) {
    Frame2 f;
    if (!segmentFrame(from, to, f)) return false;
    const Vec2 wn = times(f.n, w), wu = times(f.u, w);
    quad.corners[0] = scaled(sub(sub(from, wn), wu), scale);
    quad.corners[1] = scaled(sub(add(from, wn), wu), scale);
    quad.corners[2] = scaled(add(sub(to, wn), wu), scale);
    quad.corners[3] = scaled(add(add(to, wn), wu), scale);
    quad.tex0 = {0.0f, (f.length / (2.0f * w) + 0.5f) / 5.0f};
    quad.tex1 = {1.0f, 0.0f};
    return true;
}

// With theta = 0 the corners are centre ± size on both axes, a square of side 2 * size; tex0 and
// tex1 flip the image vertically.
LaserQuad spotQuad(float size, Vec2 centre, Vec2 scale) {
    // The square turns with the spot's position, so a moving spot spins.
    const float theta = 0.1f * centre.x - centre.y;
    const float c = size * std::cos(theta), s = size * std::sin(theta);
    LaserQuad quad;
    quad.corners[0] = scaled({centre.x + c - s, centre.y - c - s}, scale);
    quad.corners[1] = scaled({centre.x + c + s, centre.y + c - s}, scale);
    quad.corners[2] = scaled({centre.x - c - s, centre.y - c + s}, scale);
    quad.corners[3] = scaled({centre.x - c + s, centre.y + c + s}, scale);
    quad.tex0 = {0.0f, 1.0f};
    quad.tex1 = {1.0f, 0.0f};
    return quad;
}

// Example: intensity reaches 1 at x ≈ 3.33. The strokes start at x = 3 (p = 0) and complete after
// x ≈ 6.33 (p = 1). Grey rises from 0 at x = 18 to 1 at x = 20.
LaserFrame laserFrame(float x) {
    LaserFrame f;
    f.intensity = std::min(0.3f * x, 1.0f);
    f.time = x - 3.0f;
    f.grey = std::clamp(0.5f * f.time - 7.5f, 0.0f, 1.0f);
    f.p = 0.3f * f.time;
    f.c = std::min(f.p, 1.0f);
    f.done = f.p > 1.0f;
    return f;
}

Vec2 laserTarget(const LaserLine& line, float p) {
    Vec2 t = laserPoint(line, p);
    if (!std::isfinite(t.y)) return t;
    while (t.y > 1.0f) t.y -= 2.0f;
    return t;
}

int burnSegments(const LaserLine& line, float q, LaserSegment segments[kMaxBurnsPerLine]) {
    const float dx = line.x1 - line.x0, dy = line.y1 - line.y0;
    int count = 0;
    for (int i = 1; i <= kMaxBurnsPerLine; ++i) {
        const float shift = static_cast<float>(2 * i);
        const float qA = (shift - 1.0f - line.y0) / dy;  // enters at the bottom
        if (qA > q) break;
        const float qB = 1.1f * (shift + 1.0f - line.y0) / dy;  // 10 % past the top
        const float qE = q > qB ? qB : q;
        segments[count].from = {line.x0 + 0.9f * qA * dx, line.y0 + 0.9f * qA * dy - shift};
        segments[count].to = {line.x0 + qE * dx, line.y0 + qE * dy - shift};
        ++count;
    }
    return count;
}

namespace {
// The slot is counted only when the quad succeeds, so a zero-length trail (c = 0 at x = 3) is left
// to be overwritten.
void pushBeam(LaserPlan& plan, Vec2 from, Vec2 to, Vec2 scale, Vec2 intensity, Vec4 color) {
    LaserDraw& d = plan.lasers[plan.laserCount];
    if (!beamQuad(from, to, scale, d.quad)) return;
    d.kind = LaserDrawKind::kBeam;
    d.intensity = intensity;
    d.color = color;
    ++plan.laserCount;
}

void pushSpot(LaserPlan& plan, float size, Vec2 centre, Vec2 scale, Vec4 color) {
    plan.lasers[plan.laserCount] = {LaserDrawKind::kSpot, spotQuad(size, centre, scale), {1.0f, 1.0f}, color};
    ++plan.laserCount;
}

// Each call adds at most six draws (three beams, three spots), which matches kMaxLaserDraws per
// line. The trail's colour is scaled by I⁴, so its fade-in lags behind the beams'.
void planLine(int j, Vec2 scale, LaserPlan& plan) {
    const LaserLine& line = kLaserLines[j];
    const LaserFrame& f = plan.frame;
    const float I = f.intensity, i4 = I * I * I * I;
    pushBeam(plan, {line.x0, line.y0}, laserPoint(line, f.c), scale, {0.5f, f.done ? 8.0f : 1.0f},
             {i4 * 200.0f / 255.0f, i4, i4 * 240.0f / 255.0f, i4});
    const float phi = static_cast<float>(j) + 0.5f * f.time;
    const float wobble = std::sin(310.0f * phi) + std::sin(480.0f * phi);
    for (int k = 0; k < 2; ++k) {
        Vec2 target = laserTarget(line, f.p);
        // The faint second beam hits the lower of the line's two end heights, at the same x as the
        // main target.
        if (k == 1) target.y = std::min(line.y0, line.y1);
        const float alpha = k == 0 ? 255.0f : 32.0f;
        const Vec4 beam = f.done ? byteColor(I, 250, 6, 50, alpha) : byteColor(I, 50, 128, 240, alpha);
        pushBeam(plan, line.emitter, target, scale, {2.0f, 0.5f}, beam);
        // Before the cut the spots are about 0.1 and 0.02 with a tiny wobble; once done they halve
        // and wobble ten times as much.
        const float size = wobble * (f.done ? 0.02f : 0.002f) + (f.done ? 0.5f : 1.0f) * (k == 0 ? 0.1f : 0.02f);
        const Vec4 spot = f.done ? byteColor(I, 250, 6, 50, 255)
                                 : byteColor(I, 200, 255, 240, k == 0 ? 255.0f : 64.0f);
        pushSpot(plan, size, target, scale, spot);
    }
    if (f.done) pushSpot(plan, wobble * 0.002f + 0.1f, {line.x1, line.y1}, scale, byteColor(I, 200, 255, 240, 255));
}

// Burns are coloured with k = 1, so they are not scaled by the fade-in I.
void planBurns(Vec2 scale, LaserPlan& plan) {
    const Vec4 burnColor = byteColor(1.0f, 250, 6, 50, 255);
    for (const LaserLine& line : kLaserLines) {
        LaserSegment segments[kMaxBurnsPerLine];
        const int count = burnSegments(line, plan.frame.p, segments);
        for (int s = 0; s < count; ++s) {
            LaserDraw& d = plan.burns[plan.burnCount];
            if (!burnQuad(segments[s].from, segments[s].to, scale, d.quad)) continue;
            d.kind = LaserDrawKind::kBurn;
            d.intensity = {2.0f, 0.5f};
            d.color = burnColor;
            ++plan.burnCount;
        }
    }
}
}  // namespace

// The counts restart at zero, so one plan can be refilled every frame.
void planLaserFrame(float x, Vec2 scale, LaserPlan& plan) {
    plan.frame = laserFrame(x);
    plan.laserCount = 0;
    plan.burnCount = 0;
    for (int j = 0; j < kLaserLineCount; ++j) planLine(j, scale, plan);
    planBurns(scale, plan);
}

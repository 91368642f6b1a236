#include "scenes/lazor_shatter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "runtime/random.h"
#include "scenes/lazor_laser.h"
#include "runtime/screen.h"

const ShardRange kShardRanges[kShardCount] = {
    {0, 3, {0.1f, 0.1f}, 0.38f}, {3, 5, {0.3f, 0.5f}, 5.56f}, {8, 4, {0.5f, 0.5f}, 5.07f},
    {12, 5, {0.7f, 0.5f}, 5.2f}, {17, 3, {0.9f, 0.1f}, 0.0f},
};

namespace {
// The unwrapped line reaches height h at this x.
float crossingX(const LaserLine& l, float h) {
    const float dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    return l.x0 + dx * (h - l.y0) / dy;
}

// The unwrapped height of the line at x = v.
float heightAt(const LaserLine& l, float v) {
    const float dx = l.x1 - l.x0, dy = l.y1 - l.y0;
    return l.y0 + dy * (v - l.x0) / dx;
}

// For example, a height of 2.3 wraps to 0.3.
float wrapHeight(float y) { return std::fmod(y + 1.0f, 2.0f) - 1.0f; }

// The two single-precision neighbours of 17.5 degrees in radians: the lower
// one shapes the frustum, the upper one sets the distance, and together they
// put a shard at rest back onto its own pixels.
constexpr double kHalfAngleBelow = 0.30543261766433716;
constexpr double kHalfAngleAbove = 0.30543264746665955;
}  // namespace

void buildShards(ShardTable& table) {
    std::fill(std::begin(table.points), std::end(table.points), Vec2{0.0f, 0.0f});
    const float A = kScreenAspect;
    const LaserLine& l0 = kLaserLines[0];
    const LaserLine& l1 = kLaserLines[1];
    const float h1 = heightAt(l1, -A);
    // Evaluated back from the height, this x lands one float step from -A.
    const Vec2 leftCut = {crossingX(l1, h1), wrapHeight(h1)};
    const Vec2 rightCut = {A, wrapHeight(heightAt(l0, A))};
    const Vec2 l1Bottom = {crossingX(l1, 1.0f), -1.0f};
    const Vec2 l0Bottom = {crossingX(l0, 1.0f), -1.0f};
    const float x3 = crossingX(l0, 3.0f), x5 = crossingX(l0, 5.0f);
    const Vec2 points[20] = {
        {-A, -1.0f}, l1Bottom,    leftCut,       l1Bottom,   l0Bottom, {x3, 1.0f}, {-A, 1.0f},
        leftCut,     l0Bottom,    {x3, -1.0f},   {x5, 1.0f}, {x3, 1.0f}, {x3, -1.0f}, {x5, -1.0f},
        rightCut,    {A, 1.0f},   {x5, 1.0f},    {x5, -1.0f}, {A, -1.0f}, rightCut,
    };
    std::copy(std::begin(points), std::end(points), table.points);
}

Mat4 shardProjection() {
    const float top = 0.1f * static_cast<float>(std::tan(kHalfAngleBelow));
    const float right = top * kScreenAspect;
    return perspective(0.2f / (2.0f * right), 0.2f / (2.0f * top), -1.020202f, -0.20202021f);
}

// About −3.17: at that distance, y from −1 to 1 fills the frustum's half-angle exactly.
float shardViewDistance() { return static_cast<float>(-1.0 / std::tan(kHalfAngleAbove)); }

// Four draws per call, so five shards use twenty. The signs come from the low bits of r3 and r1;
// for draws in 0..32767, |x| spans 3..12 and y spans −6..6.
Vec3 shardAxis(uint32_t& state) {
    const int r1 = nextRandomFrom(state), r2 = nextRandomFrom(state);
    const int r3 = nextRandomFrom(state), r4 = nextRandomFrom(state);
    const float sign = (r3 & 1) ? 1.0f : -1.0f;
    return {(static_cast<float>(r4) / 32767.0f * 9.0f + 3.0f) * sign,
            static_cast<float>(r2) / 32767.0f * 12.0f - 6.0f, (r1 & 1) ? 1.0f : -1.0f};
}

float shardClock(float x) { return ((x - 3.0f) + 3.0f) - kShardFallBase; }

float shardFallTime(int shard, float clock) { return std::max(clock - kShardRanges[shard].delay, 0.0f); }

// The two pivot translations wrap the rotation, so the shard turns about its centre. At tt = 0
// only the projection and the distance remain, and the shard lies on its own pixels.
Mat4 shardMatrix(int shard, float clock, const Vec3& axis) {
    const ShardRange& r = kShardRanges[shard];
    const float tt = shardFallTime(shard, clock);
    const Vec3 pivot = {2.0f * r.centre.x - 1.0f, 2.0f * r.centre.y - 1.0f, 0.0f};
    Mat4 m = translate(shardProjection(), {0.0f, -tt * tt, shardViewDistance()});
    m = translate(m, pivot);
    m = rotate(m, 50.0f * tt, axis);
    return translate(m, {-pivot.x, -pivot.y, 0.0f});
}

int shardVertices(const ShardTable& table, int shard, ShardVertices& out) {
    const ShardRange& r = kShardRanges[shard];
    for (int k = 0; k < r.count; ++k) {
        const Vec2 v = table.points[r.first + k];
        out.positions[k] = {v.x, v.y, 0.0f};
        // x from −A to A and y from −1 to 1 both map onto 0..1.
        out.uvs[k] = {v.x / (2.0f * kScreenAspect) + 0.5f, 0.5f * v.y + 0.5f};
    }
    return r.count;
}

// The break-up of the laser picture: five flat shards whose outlines follow
// the cuts, each lying in place until its moment and then falling with the
// square of the time while it spins about a fixed pseudo-random axis.
// Pure numbers; the lazor scene does the drawing.
#pragma once

#include <cstdint>

#include "runtime/math3d.h"

constexpr int kShardTableSize = 100;
constexpr int kShardCount = 5;
constexpr int kMaxShardVertices = 10;
constexpr float kShardFallBase = 10.425f;  // scene-local seconds

struct ShardRange {
    int first;
    int count;
    Vec2 centre;  // on a 0..1 scale; the pivot is 2 * centre - 1
    float delay;  // seconds after the fall base
};
extern const ShardRange kShardRanges[kShardCount];

// The outline points in scene units (x from -aspect to aspect, y from -1 to
// 1): where the wrapped cuts of laser lines 0 and 1 meet the screen border.
struct ShardTable {
    Vec2 points[kShardTableSize];
};
void buildShards(ShardTable& table);

// The frustum the shards are seen through, and the distance at which a shard
// at rest covers exactly its part of the screen.
Mat4 shardProjection();
float shardViewDistance();

// Four draws from the generator: the axis a shard spins about.
Vec3 shardAxis(uint32_t& state);

// Seconds since the fall base, formed like the laser's own clock.
float shardClock(float x);
// How long shard has been falling at that clock: 0 until its delay is over.
float shardFallTime(int shard, float clock);
// P x translate(0, -tt^2, zc) x translate(pivot) x rotate(50 tt, axis) x translate(-pivot).
Mat4 shardMatrix(int shard, float clock, const Vec3& axis);

// Positions (z = 0) and texture coordinates of one shard: the texture
// coordinate is the point's place on the screen, so the shards tile the
// picture seamlessly while at rest. Returns the vertex count.
struct ShardVertices {
    Vec3 positions[kMaxShardVertices];
    Vec2 uvs[kMaxShardVertices];
};
int shardVertices(const ShardTable& table, int shard, ShardVertices& out);

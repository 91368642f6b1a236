// The park scene's camera and blot morph, without GL: the flight weight, the
// narrowing field of view, path sampling at equal time steps, the final pose
// and the clip-space morph of the blot's vertices.
//
// Units: x is the scene's local time in seconds, d its duration; positions
// are in the park mesh's scaled units; fields of view are vertical degrees.
#pragma once

#include <vector>

#include "runtime/math3d.h"

constexpr float kParkStartFov = 45.0f;
constexpr float kParkFinalFov = 9.515f;
constexpr float kParkFlightStart = 0.95f;
constexpr float kParkBlotSeconds = 10.0f;
constexpr float kParkMorphSeconds = 0.125f;
constexpr float kParkMeshScale = 0.1f;
// Stored in the mesh files' units; scaled by kParkMeshScale each frame.
constexpr Vec3 kParkFinalTarget = {-9.2f, 7.414384f, 30.6f};
constexpr Vec3 kParkFinalEye = {-9.710229f, 12.94f, 30.271885f};
constexpr Vec3 kParkFinalUp = {-0.47f, 0.0f, 0.92f};

// 0 until 95 % of the duration, then rising to 1 at the end.
float parkFlightWeight(float x, float duration);
float parkFieldOfView(float flight);
// Perspective for near 0.5 and far 1000 at the Screen aspect.
Mat4 parkProjection(float fovDegrees, float aspect);

// The point at progress u (0..1) of a path of n points starting at index
// first, visiting consecutive points at equal steps of progress.
Vec3 samplePath(const std::vector<Vec3>& points, int first, int n, float u);

struct ParkPose {
    Vec3 eye;
    Vec3 target;
    Vec3 up;
};
// The path samples blended towards the final pose by the flight weight.
ParkPose parkPose(const Vec3& eyeSample, const Vec3& lookSample, float flight);
Mat4 parkView(const ParkPose& pose);

// True while the blot is on show: the last ten seconds, strictly.
bool parkShowsBlot(float x, float duration);
// 0 until the last eighth of a second, then rising to 1 (squared ramp).
float parkMorphWeight(float x, float duration);
// A blot vertex slid from its place in the park (clip space c = M * (q, 1))
// towards the screen position its texture coordinate names.
Vec4 parkMorphVertex(const Mat4& m, const Vec3& q, const Vec2& uv, float weight);

// The show's time line in music seconds. The beat-based values are stored
// constants (single precision), not recomputed from the beat length.
#pragma once

constexpr float kBeats8 = 3.310344934463501f;     // 8 beats
constexpr float kBeats144 = 59.58620834350586f;   // 144 beats: forever ends, park's flight lands
constexpr float kBeats340 = 140.6896514892578f;   // 340 beats: outstorm ends, the beat wall starts

constexpr float kInkStart = 69.4f;
constexpr float kInkEnd = 113.0f;
constexpr float kParkEnd = 79.4f;
constexpr float kForeverStart = 24.7f;
constexpr float kPicturesStart = 0.0f;
constexpr float kPicturesEnd = 26.7f;
constexpr float kOutstormStart = 107.0f;
constexpr float kRocketStart = 106.0f;
constexpr float kRocketEnd = 113.0f;
constexpr float kCubewallEnd = 165.6f;
constexpr float kEndStart = 173.0f;
constexpr float kEndEnd = 193.0f;
constexpr float kLazorStart = 162.6f;
constexpr float kLazorEnd = 182.0f;

constexpr int kSceneCount = 9;

// Each scene's name and window, in list order (the order they draw in).
struct SceneWindow {
    const char* name;
    float start;
    float end;
};
extern const SceneWindow kTimeline[kSceneCount];

class Scene;

// Constructs the nine scenes in list order (each reports its loading steps and
// loads its assets) and stores them in list, followed by the null terminator.
void constructScenes(Scene* list[kSceneCount + 1]);

// The schedule as the show runs it: each scene's window in single precision,
// rounded once from the schedule's seconds, and the scenes made in drawing order.
#pragma once

#include "scenes/schedule.h"

struct SceneWindow {
    const char* name;
    float start;
    float end;
};

constexpr SceneWindow sceneWindow(const ScheduledScene& s) {
    return {s.name, static_cast<float>(s.start), static_cast<float>(s.end)};
}
constexpr SceneWindow sceneWindow(SceneId id) { return sceneWindow(scheduled(id)); }

// Every scene's window, in drawing order.
struct Timeline {
    SceneWindow windows[kSceneCount];
    const SceneWindow* begin() const { return windows; }
    const SceneWindow* end() const { return windows + kSceneCount; }
    constexpr const SceneWindow& operator[](int i) const { return windows[i]; }
};

constexpr Timeline timelineOf() {
    Timeline t{};
    for (int i = 0; i < kSceneCount; ++i) t.windows[i] = sceneWindow(kSchedule[i]);
    return t;
}
inline constexpr Timeline kTimeline = timelineOf();

// The show's end in the show's own precision.
inline constexpr float kShowEndTime = static_cast<float>(kShowEnd);

class Scene;

// Constructs the scenes in drawing order (each reports its loading steps and
// loads its assets) and stores them in list, followed by the null terminator.
void constructScenes(Scene* list[kSceneCount + 1]);

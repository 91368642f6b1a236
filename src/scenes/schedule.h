// The show's schedule: every scene's name, the music seconds it draws
// between, and from them the show's end. This table is the one place they
// are written: the scene list, the options and their usage texts, the
// capture tool, the music's sections and the scripts (through
// `veldmarch-capture --list-scenes`) all take them from here. It includes
// nothing, so the music tools read it without the show around it.
#pragma once

// Music seconds of a count of beats at the show's 145 beats a minute, in
// double precision, as the music computes its beats.
constexpr double scheduleBeats(double beats) { return beats * (60.0 / 145.0); }

// The scenes, in drawing order: a scene later in the list draws over the ones
// before it. Code that means one scene names it here, never by its name text.
enum class SceneId { Ink, Park, Forever, Pictures, Outstorm, Rocket, Cubewall, End, Lazor };

struct ScheduledScene {
    SceneId id;
    const char* name;   // as the options, the overlay and the reports spell it
    const char* alias;  // another name the options take, or null
    double start;       // the scene draws strictly between start and end
    double end;
};

inline constexpr ScheduledScene kSchedule[] = {
    {SceneId::Ink, "ink", nullptr, 69.4, 113.0},
    // The park comes in 3 s before forever's last beat.
    {SceneId::Park, "park", nullptr, scheduleBeats(144) - 3.0, 79.4},
    {SceneId::Forever, "forever", nullptr, 24.7, scheduleBeats(144)},
    {SceneId::Pictures, "pics", "pictures", 0.0, 26.7},
    {SceneId::Outstorm, "outstorm", nullptr, 107.0, scheduleBeats(340)},
    {SceneId::Rocket, "rocket", nullptr, 106.0, 113.0},
    // The wall is seen building for the eight beats before it hits.
    {SceneId::Cubewall, "cubewall", nullptr, scheduleBeats(332), 165.6},
    {SceneId::End, "end", nullptr, 173.0, 193.0},
    {SceneId::Lazor, "laz0r", "lazor", 162.6, 182.0},
};

constexpr int kSceneCount = static_cast<int>(sizeof kSchedule / sizeof kSchedule[0]);

constexpr const ScheduledScene& scheduled(SceneId id) { return kSchedule[static_cast<int>(id)]; }

// Each entry sits at its id's place, so scheduled() finds it.
constexpr bool scheduleFollowsIds() {
    for (int i = 0; i < kSceneCount; ++i) {
        if (static_cast<int>(kSchedule[i].id) != i) return false;
    }
    return true;
}
static_assert(scheduleFollowsIds(), "kSchedule lists the scenes in the order of SceneId");

// The show ends where its last scene ends.
constexpr double showEnd() {
    double end = 0.0;
    for (const ScheduledScene& s : kSchedule) end = s.end > end ? s.end : end;
    return end;
}
inline constexpr double kShowEnd = showEnd();

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <cctype>

#include "runtime/scene.h"
#include "scenes/timeline.h"

namespace {

// The scenes whose windows strictly contain t, in drawing order.
std::string running(float t) {
    std::string names;
    for (const SceneWindow& w : kTimeline) {
        if (sceneWindowContains(w.start, w.end, t)) names += names.empty() ? w.name : std::string(",") + w.name;
    }
    return names;
}

// The show's windows are the schedule's seconds rounded once to single
// precision, in the schedule's order and under its names.
TEST(Timeline, TheWindowsAreTheScheduleInSinglePrecision) {
    ASSERT_EQ(sizeof kTimeline.windows / sizeof kTimeline.windows[0], sizeof kSchedule / sizeof kSchedule[0]);
    for (int i = 0; i < kSceneCount; ++i) {
        SCOPED_TRACE(kSchedule[i].name);
        EXPECT_STREQ(kTimeline[i].name, kSchedule[i].name);
        EXPECT_EQ(kTimeline[i].start, static_cast<float>(kSchedule[i].start));
        EXPECT_EQ(kTimeline[i].end, static_cast<float>(kSchedule[i].end));
        EXPECT_EQ(&scheduled(kSchedule[i].id), &kSchedule[i]);
    }
}

// Every window lies inside the show and is not empty; names and aliases are
// each taken once, in any case, so a name on the command line means one scene.
TEST(Schedule, WindowsAndNamesAreWellFormed) {
    std::set<std::string> taken;
    auto takeOnce = [&taken](const char* name) {
        std::string lower = name;
        for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(taken.insert(lower).second) << name << " names two scenes";
    };
    for (const ScheduledScene& s : kSchedule) {
        EXPECT_LE(0.0, s.start) << s.name;
        EXPECT_LT(s.start, s.end) << s.name;
        EXPECT_LE(s.end, kShowEnd) << s.name;
        EXPECT_STRNE(s.name, "") << "a scene without a name";
        EXPECT_EQ(std::string(s.name).find(' '), std::string::npos) << s.name << ": a name is one word";
        takeOnce(s.name);
        if (s.alias) takeOnce(s.alias);
    }
}

// The show ends where its last scene ends, whichever its place in the list.
TEST(Schedule, TheShowEndsWithTheSceneThatEndsLast) {
    int last = 0;
    for (int i = 1; i < kSceneCount; ++i) {
        if (kSchedule[i].end > kSchedule[last].end) last = i;
    }
    EXPECT_EQ(kShowEnd, kSchedule[last].end);
    EXPECT_EQ(kShowEndTime, kTimeline[last].end);
}

// Nothing but a scene's own window runs it: at its start and at its end it is
// out, just inside it is in.
TEST(Timeline, AWindowRunsItsSceneStrictlyInside) {
    for (const SceneWindow& w : kTimeline) {
        SCOPED_TRACE(w.name);
        const std::string name = std::string(",") + w.name + ",";
        auto runs = [&name](float t) { return ("," + running(t) + ",").find(name) != std::string::npos; };
        EXPECT_FALSE(runs(w.start));
        EXPECT_FALSE(runs(w.end));
        EXPECT_TRUE(runs(std::nextafter(w.start, w.end)));
        EXPECT_TRUE(runs(std::nextafter(w.end, w.start)));
    }
    EXPECT_EQ(running(NAN), "");
    EXPECT_EQ(running(kShowEndTime), "");
}

TEST(Timeline, EveryTimeStrictlyInsideTheShowRunsAScene) {
    for (float t = 0.01f; t < kShowEndTime; t += 0.01f) {
        ASSERT_FALSE(running(t).empty()) << "nothing runs at " << t;
    }
}

}  // namespace

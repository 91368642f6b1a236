// The song's time line against the show's: where sections and bars fall.
#include <gtest/gtest.h>

#include <iterator>
#include <stdexcept>
#include <string>

#include "scenes/schedule.h"

#include "bar_map.h"
#include "mixer.h"
#include "song.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

struct SceneCut {
  const char* section;
  double seconds;
};

// Where the picture changes in the show's schedule, and the section that must start there.
const SceneCut kSceneCuts[] = {
    {"memories", scheduled(SceneId::Pictures).start},
    {"machine", scheduled(SceneId::Forever).start},
    {"park", scheduled(SceneId::Forever).end},
    {"dusk", scheduled(SceneId::Ink).start},
    {"ink", scheduled(SceneId::Park).end},
    {"rocket", scheduled(SceneId::Rocket).start},
    {"storm", scheduled(SceneId::Rocket).end},
    {"lead-in", scheduled(SceneId::Cubewall).start},
    {"wall", scheduled(SceneId::Outstorm).end},
    {"lasers", scheduled(SceneId::Lazor).start},
    {"shards", scheduled(SceneId::Cubewall).end},
    {"grill", scheduled(SceneId::End).start},
};

TEST(SongTimeline, SectionsStartWhereTheScenesChange) {
  const Song& song = veldmarchSong();
  ASSERT_EQ(song.sections.size(), std::size(kSceneCuts));
  for (size_t i = 0; i < song.sections.size(); ++i) {
    SCOPED_TRACE(kSceneCuts[i].section);
    EXPECT_EQ(song.sections[i].name, kSceneCuts[i].section);
    EXPECT_DOUBLE_EQ(song.sections[i].start, kSceneCuts[i].seconds);
  }
}

TEST(SongTimeline, BeatDefinedCutsAreExactlyOnTheirBeats) {
  const Song& song = veldmarchSong();
  const struct {
    size_t section;
    double beat;
  } cuts[] = {{2, 144.0}, {7, 332.0}, {8, 340.0}};
  for (const auto& cut : cuts) {
    EXPECT_DOUBLE_EQ(song.sections[cut.section].start, cut.beat * 60.0 / 145.0) << song.sections[cut.section].name;
  }
}

TEST(SongTimeline, MusicEndsWithTheEndSceneAndTheFileJustAfter) {
  const Song& song = veldmarchSong();
  EXPECT_DOUBLE_EQ(song.end, kShowEnd);
  EXPECT_DOUBLE_EQ(song.length, kShowEnd + 0.5);
  EXPECT_DOUBLE_EQ(song.sectionEnd(song.sections.size() - 1), kShowEnd);
}

TEST(SongTimeline, NoMasterFadeOverTheLastCadence) {
  // The last chord rings out on its own; the master stays at unity from the
  // grill to the last sample.
  const Song& song = veldmarchSong();
  for (double t = song.sections.back().start; t <= song.length; t += 0.05) {
    EXPECT_DOUBLE_EQ(automationAt(song.masterGain, t), 1.0) << t << " s";
  }
}

TEST(SongTimeline, EventsUseTheExactBeatNotARoundedBeatLength) {
  // Hand-computed: beat * 44100 * 60 / 145, rounded. Rounding the beat
  // length to 18248 samples first would put beat 400 110 samples early.
  const struct {
    double beat;
    long long sample;
  } cases[] = {{0, 0}, {1, 18248}, {0.25, 4562}, {144, 2627752}, {332, 6058428}, {340, 6204414}, {400, 7299310}};
  for (const auto& c : cases) EXPECT_EQ(beatToSample(c.beat), c.sample) << "beat " << c.beat;
}

TEST(BarMap, BarsFollowTheirAnchorEveryFourBeats) {
  const BarMap map({{0, 0.0}, {3, 13.0}, {5, 20.0}});
  const struct {
    int bar;
    double start;
    int steps;
  } cases[] = {
      {0, 0.0, 16}, {1, 4.0, 16}, {2, 8.0, 20},  // bar 2 stretches to reach the anchor at 13
      {3, 13.0, 16}, {4, 17.0, 12},              // bar 4 shrinks to meet the anchor at 20
      {5, 20.0, 16}, {9, 36.0, 16},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    EXPECT_DOUBLE_EQ(map.barStart(c.bar), c.start);
    EXPECT_EQ(map.stepsInBar(c.bar), c.steps);
  }
}

TEST(BarMap, FindsTheBarContainingABeat) {
  const BarMap map({{0, 0.0}, {3, 13.0}, {5, 20.0}});
  const struct {
    double beat;
    int bar;
  } cases[] = {{-1.0, 0}, {0.0, 0}, {3.99, 0}, {4.0, 1}, {12.5, 2}, {12.99, 2},
               {13.0, 3}, {19.5, 4}, {20.0, 5}, {100.0, 25}};
  for (const auto& c : cases) EXPECT_EQ(map.barAt(c.beat), c.bar) << "beat " << c.beat;
}

TEST(BarMap, RejectsAnchorsThatDoNotAscend) {
  EXPECT_THROW(BarMap({{1, 0.0}}), std::invalid_argument);
  EXPECT_THROW(BarMap({{0, 0.0}, {4, 16.0}, {3, 20.0}}), std::invalid_argument);
  EXPECT_THROW(BarMap({{0, 0.0}, {4, 16.0}, {5, 16.0}}), std::invalid_argument);
}

TEST(SongTimeline, DownbeatsLandOnTheBigMoments) {
  const BarMap& bars = veldmarchSong().bars;
  // The storm's first downbeat is the impact as the rocket leaves;
  // lead-in and wall start on the global grid again.
  EXPECT_NEAR(beatToSeconds(bars.barStart(68)), scheduled(SceneId::Rocket).end, 0.05);
  EXPECT_DOUBLE_EQ(bars.barStart(83), 332.0);
  EXPECT_DOUBLE_EQ(bars.barStart(85), 340.0);
  EXPECT_DOUBLE_EQ(bars.barStart(36), 144.0);
}

}  // namespace
}  // namespace veldmarch::music

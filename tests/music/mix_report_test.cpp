// The finished soundtrack measured as a mixing engineer would, with the
// report tool's own figures: the MP3 as the show plays it, and a render of
// the song for what the limiter did.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "mp3_reader.h"
#include "song.h"
#include "song_renderer.h"
#include "song_report.h"
#include "timing.h"

namespace veldmarch::music {
namespace {

class MixReport : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    track_ = std::make_unique<DecodedTrack>(decodeMp3(VELDMARCH_MUSIC_FILE));
    const RenderResult render = renderSong(veldmarchSong());
    report_ = std::make_unique<SongReport>(measureSong(track_->audio, veldmarchSong(), render.master.limiterGain));
  }
  static void TearDownTestSuite() {
    track_.reset();
    report_.reset();
  }

  static const SongReport& report() { return *report_; }
  static const SectionFigures& section(const char* name) { return sectionNamed(*report_, name); }

  static std::unique_ptr<DecodedTrack> track_;
  static std::unique_ptr<SongReport> report_;
};

std::unique_ptr<DecodedTrack> MixReport::track_;
std::unique_ptr<SongReport> MixReport::report_;

TEST_F(MixReport, IsMasteredForListening) {
  EXPECT_NEAR(report().integratedLufs, -14.0, 1.0);
  EXPECT_LE(report().truePeakDbtp, -1.0);
}

TEST_F(MixReport, TheStormLandsOnItsDownbeat) {
  const SectionFigures& storm = section("storm");
  EXPECT_NEAR(storm.cue, beatToSeconds(273.0), 1e-9);
  // The 400 ms from the downbeat are the loudest of the storm's first eight bars.
  EXPECT_LT(storm.loudestAfterCue, 0.02);
  EXPECT_GE(storm.cueLufs, storm.loudestLufs - 0.05);
}

TEST_F(MixReport, NoHoleBetweenTheOpeningAndTheMachinesFirstHit) {
  // 24.70 .. 24.85 s: the riser runs up to the bar line where the first hit lands.
  EXPECT_GT(section("machine").cutDipDb, -1.0);
}

TEST_F(MixReport, TheWallIsTheClimaxAndTheLimiterBarelyWorks) {
  const SectionFigures &storm = section("storm"), &wall = section("wall");
  EXPECT_GE(wall.integratedLufs - storm.integratedLufs, 1.5);
  EXPECT_LE(wall.limiterBeatMedianDb, 1.0);
  EXPECT_LE(wall.limiterFirstBeatDb, 3.0);
  // Denser, but the beat the cubes move to still stands out.
  EXPECT_GT(wall.beatContrastDb, 6.0);
}

TEST_F(MixReport, TheStormHitsHarderThanItsBuild) {
  // The downbeat itself tops the loudest moment of the rocket's build, not
  // only the silence before it; and the storm stands above the park.
  const SectionFigures &rocket = section("rocket"), &storm = section("storm"), &park = section("park");
  EXPECT_GE(storm.cueLufs - rocket.maxMomentaryLufs, 1.0);
  EXPECT_GE(storm.integratedLufs - park.integratedLufs, 2.0);
}

TEST_F(MixReport, TheWallStandsWellAboveTheStormAndIsNotItsNarrowestSection) {
  const SectionFigures &storm = section("storm"), &wall = section("wall");
  EXPECT_GE(wall.integratedLufs - storm.integratedLufs, 2.5);
  EXPECT_EQ(wall.bars.bars, 13);
  EXPECT_GE(wall.sideToMidAbove150Db, storm.sideToMidAbove150Db);
}

TEST_F(MixReport, TheWallIsASectionAndNotALouderLoop) {
  // Its bars move on from phrase to phrase and within them: at least seven
  // of the thirteen differ from each other (kAlikeBars) ...
  const SectionFigures& wall = section("wall");
  EXPECT_GE(wall.bars.distinct, 7);
  // ... and its sound keeps changing like the busiest sections of the song.
  EXPECT_LE(wall.fluxRank, 3);
}

TEST_F(MixReport, TheWallsBedIsAsWideAsTheRestOfTheSong) {
  // Above the centred kick and bass, the climax is spread like the other
  // sections (-4 .. -7 dB), not a narrow block in the middle.
  EXPECT_GE(section("wall").sideToMidAbove150Db, -6.5);
}

TEST_F(MixReport, EveryCutThatShouldStrikeArrivesWithAHit) {
  for (const CutFigures& cut : report().cuts) {
    SCOPED_TRACE(cut.scene);
    if (cut.soft) continue;
    EXPECT_GE(cut.onsetPercentile, 90.0);
    EXPECT_LE(std::abs(cut.onsetOffset), 0.010);
    EXPECT_GE(cut.stepLu, 1.5);
  }
}

TEST_F(MixReport, NoHoleAtACutButTheDesignedSilences) {
  for (const CutFigures& cut : report().cuts) {
    SCOPED_TRACE(cut.scene);
    if (cut.silence == nullptr) {
      EXPECT_GT(cut.dipDb, -3.0);
    }
  }
  EXPECT_STREQ(cutAt(report(), "storm").silence, "storm");
  EXPECT_STREQ(cutAt(report(), "wall").silence, "wall");
}

TEST_F(MixReport, TheSubBassCarriesTheClimax) {
  EXPECT_GE(section("wall").below40Db, section("storm").below40Db);
  EXPECT_GE(report().band31Against63Db, -15.0);
  EXPECT_LE(report().band31Against63Db, -12.0);
}

TEST_F(MixReport, PresenceIsOpen) {
  EXPECT_GE(report().tilt.dbPerOctave, -2.0);
  EXPECT_LE(report().tilt.dbPerOctave, -1.2);
  EXPECT_NEAR(report().presenceDb, 0.0, 2.0);
}

TEST_F(MixReport, TheSecondHalfDoesNotRepeatTheFirst) {
  EXPECT_LT(similarityOf(report(), "storm", "wall"), 0.4);
  EXPECT_LT(similarityOf(report(), "park", "storm"), 0.5);
}

TEST_F(MixReport, TheLastChordIsStruck) { EXPECT_GE(report().finalHitLiftLu, 3.0); }

TEST_F(MixReport, TheLastChordRingsOutOnItsOwn) {
  // The tail is heard for seconds, falls without swelling again, and is
  // below -60 LUFS short-term before the file ends; the master gain never
  // ramps while anything can still be heard.
  EXPECT_GT(report().quietFrom, report().finalHit + 2.0);
  EXPECT_LT(report().quietFrom, 193.5);
  EXPECT_LE(report().tailLargestRiseLu, 0.5);
  EXPECT_GE(report().masterRampFrom, report().quietFrom);
}

}  // namespace
}  // namespace veldmarch::music

/*
 * Checks the capture tool's command line and the helpers around a run: which kind of run the
 * arguments pick, where frames and outputs go, how times meet the clock after loading, progress
 * lines, range time steps and bench figures. Every test goes through parse, which puts a program
 * name in front as main would, and then looks at CaptureOptions fields or at a fragment of the
 * error text. Several tests also hold the options against the show's own parser, its schedule and
 * its timeline, so that both command lines read scene names, numbers and windows alike.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "options.h"
#include "player/show_options.h"
#include "progress.h"
#include "stats.h"
#include "scenes/timeline.h"
#include "scene_spellings.h"

namespace {

// The vector is taken by value so the program name can be put in front; args.data() is only used
// during the call, while the vector lives, and argc counts that name.
bool parse(std::vector<const char*> args, CaptureOptions& o, std::string& error) {
    args.insert(args.begin(), "veldmarch-capture");
    return parseCaptureOptions(static_cast<int>(args.size()), args.data(), o, error);
}

// With only --at given, size and output fall back to their defaults; framePath with the flag true
// leaves a plain file path as it is.
TEST(CaptureOptions, OneFrameDefaultsToA1280By720Png) {
    CaptureOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--at", "0.5"}, o, error)) << error;
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.out, "capture.png");
    EXPECT_EQ(framePath(o.out, o.at[0], true), "capture.png");
}

// o.at keeps each time as it was typed, so the file name is "112.9" and not a reformatted double;
// an output ending in a slash gets the time text plus ".png" whether the flag is true or false.
TEST(CaptureOptions, SeveralFramesGoIntoAFolderNamedByTheirTimes) {
    CaptureOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--at", "1", "--at", "112.9", "--size", "1920x1080", "--out", "shots/"}, o, error)) << error;
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(framePath(o.out, o.at[1], false), "shots/112.9.png");
    EXPECT_EQ(framePath("shots/", "3", true), "shots/3.png");
}

// A --from/--to pair sets range, and --bench without times covers the whole show, 0 to kShowEnd.
TEST(CaptureOptions, RangesAndBenchmarks) {
    CaptureOptions video, bench;
    std::string error;
    ASSERT_TRUE(parse({"--from", "10", "--to", "12", "--fps", "30", "--video", "part.mp4"}, video, error)) << error;
    EXPECT_TRUE(video.range);
    EXPECT_EQ(video.fps, 30.0);
    ASSERT_TRUE(parse({"--bench", "--json", "b.json"}, bench, error)) << error;
    EXPECT_EQ(bench.from, 0.0);
    EXPECT_EQ(bench.to, kShowEnd);
}

// The file tried before loading is the first one the run writes.
TEST(CaptureOptions, TheFirstOutputOfEachKindOfRun) {
    // One case per kind of run; "2.50" is kept as typed and is the first --at, not the earliest
    // time; a range folder starts with frame index 0; --bench without --json writes nothing, so
    // the path is empty.
    const struct {
        std::vector<const char*> args;
        const char* path;
    } cases[] = {
        {{"--at", "5"}, "capture.png"},
        {{"--at", "5", "--out", "f.png"}, "f.png"},
        {{"--at", "5", "--out", "shots/"}, "shots/5.png"},
        {{"--at", "2.50", "--at", "1", "--out", "shots/"}, "shots/2.50.png"},
        {{"--from", "1", "--to", "2", "--out", "range/"}, "range/frame000000.png"},
        {{"--scene", "ink", "--video", "ink.mp4"}, "ink.mp4"},
        {{"--bench", "--json", "b.json"}, "b.json"},
        {{"--bench"}, ""},
    };
    for (const auto& c : cases) {
        CaptureOptions o;
        std::string error;
        ASSERT_TRUE(parse(c.args, o, error)) << error;
        EXPECT_EQ(firstOutputPath(o), c.path) << c.args[0] << " " << c.args[1];
    }
    // The frame index is padded to six digits: 1234 becomes "frame001234".
    EXPECT_EQ(rangeFrameName(1234), "frame001234");
}

// error is a fragment looked up with find, so the full message may say more around it.
struct BadArgs {
    std::vector<const char*> args;
    const char* error;
};

class CaptureOptionErrors : public testing::TestWithParam<BadArgs> {};

// Only the refusal and its reason are checked, not what o holds afterwards.
TEST_P(CaptureOptionErrors, AreRefusedWithAReason) {
    CaptureOptions o;
    std::string error;
    EXPECT_FALSE(parse(GetParam().args, o, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

// No kind of run, or two of them, gives "choose one"; a value that is missing or unreadable names
// its option; --to before --from names --to; a range written to a single file asks for --video.
INSTANTIATE_TEST_SUITE_P(
    Args, CaptureOptionErrors,
    testing::Values(BadArgs{{}, "choose one"}, BadArgs{{"--at", "x"}, "--at"}, BadArgs{{"--at"}, "--at"},
                    BadArgs{{"--size", "1280"}, "--size"}, BadArgs{{"--size", "0x0", "--at", "1"}, "--size"},
                    BadArgs{{"--at", "1", "--bench"}, "choose one"},
                    BadArgs{{"--from", "5", "--to", "4", "--out", "d/"}, "--to"},
                    BadArgs{{"--from", "1", "--to", "2", "--out", "file.png"}, "--video"},
                    BadArgs{{"--bench", "--fps", "0"}, "--fps"}, BadArgs{{"--frobnicate"}, "unknown"}));

// Times the show never reaches, and values no frame can be made from, stop
// the tool before it loads anything.
INSTANTIATE_TEST_SUITE_P(
    Values, CaptureOptionErrors,
    testing::Values(BadArgs{{"--at", "1e30"}, "--at"}, BadArgs{{"--at", "inf"}, "--at"},
                    BadArgs{{"--at", "nan"}, "--at"}, BadArgs{{"--at", "-0.5"}, "--at"},
                    BadArgs{{"--at", "1", "--at", "-1e-9"}, "--at"},
                    BadArgs{{"--from", "-1", "--to", "2", "--out", "d/"}, "--from"},
                    BadArgs{{"--from", "1", "--to", "1e300", "--out", "d/"}, "--to"},
                    BadArgs{{"--from", "3", "--to", "3", "--out", "d/"}, "--to"},
                    BadArgs{{"--bench", "--fps", "-30"}, "--fps"}, BadArgs{{"--bench", "--fps", "1e9"}, "--fps"},
                    BadArgs{{"--bench", "--fps", "nan"}, "--fps"},
                    BadArgs{{"--size", "-1280x720", "--at", "1"}, "--size"},
                    BadArgs{{"--size", "1280x-720", "--at", "1"}, "--size"},
                    BadArgs{{"--size", "99999999999999999999x720", "--at", "1"}, "--size"},
                    BadArgs{{"--scene", "nowhere", "--out", "d/"}, "forever"},
                    BadArgs{{"--scene", "park", "--from", "60", "--out", "d/"}, "--scene"},
                    BadArgs{{"--scene"}, "--scene"}));

// An output option the run would not use is refused, not silently dropped.
INSTANTIATE_TEST_SUITE_P(
    Outputs, CaptureOptionErrors,
    testing::Values(BadArgs{{"--at", "1", "--video", "v.mp4"}, "--video goes with a range"},
                    BadArgs{{"--at", "1", "--json", "j.json"}, "--json goes with --bench"},
                    BadArgs{{"--from", "0", "--to", "1", "--out", "d/", "--json", "j.json"}, "--json"},
                    BadArgs{{"--bench", "--video", "v.mp4"}, "--video"},
                    BadArgs{{"--bench", "--out", "d/"}, "--out"},
                    BadArgs{{"--from", "0", "--to", "1", "--video", "v.mp4", "--out", "d/"}, "--out"},
                    // Numbers past what a double holds are refused, never thrown.
                    BadArgs{{"--at", "1e400"}, "--at"}, BadArgs{{"--at", "-1e400"}, "--at"},
                    BadArgs{{"--bench", "--fps", "1e400"}, "--fps"},
                    BadArgs{{"--scene", "pic", "--out", "d/"}, "unknown scene pic"}));

// Times too small for a double read as the nearest one it holds, so a frame
// can be drawn from what the check accepted.
TEST(CaptureOptions, TinyTimesAreReadAsTheNearestNumber) {
    // Each text is given as the second --at, after "3", with a folder output.
    struct Case {
        const char* text;
        double seconds;
    };
    // 1e-310 and 4.9e-324 are below the normal range but are still held exactly; 1e-400 underflows
    // to 0.0 and is accepted, while 1e400 in the Outputs table is refused.
    for (const Case& c : {Case{"1e-310", 1e-310}, Case{"4.9e-324", 4.9e-324}, Case{"1e-400", 0.0},
                          Case{"0.01", 0.01}}) {
        CaptureOptions o;
        std::string error;
        ASSERT_TRUE(parse({"--at", "3", "--at", c.text, "--out", "d/"}, o, error)) << c.text << ": " << error;
        ASSERT_EQ(o.atSeconds.size(), 2u);
        EXPECT_EQ(o.atSeconds[0], 3.0);
        EXPECT_EQ(o.atSeconds[1], c.seconds) << c.text;
        // The typed text stays beside the number, so the frame's file name uses the text.
        EXPECT_EQ(o.at[1], c.text);
        // A clock of 193 s must take both times, the tiny one included, so what the parser
        // accepted also passes the later check.
        EXPECT_TRUE(fitTimesToClock(o, 193.0, error)) << error;
    }
}

// The show's names for the scenes work here too: the aliases, in any case.
TEST(CaptureOptions, SceneNamesAsTheShowTakesThem) {
    // Every spelling that sceneSpellings gives for each scheduled scene, alias and case variants
    // included, must reach the same window; the window's fields are widened to double to compare
    // them with the option fields.
    for (const ScheduledScene& scene : kSchedule) {
        for (const std::string& name : sceneSpellings(scene)) {
            CaptureOptions o;
            std::string error;
            ASSERT_TRUE(parse({"--scene", name.c_str(), "--out", "d/"}, o, error)) << name << ": " << error;
            EXPECT_EQ(o.from, static_cast<double>(sceneWindow(scene).start)) << name;
            EXPECT_EQ(o.to, static_cast<double>(sceneWindow(scene).end)) << name;
        }
    }
}

// --list-scenes hands the scripts the show's windows: each time reads back as
// the very float the show holds, and the last line is the show's end.
TEST(CaptureOptions, TheSceneListReadsBackAsTheTimeline) {
    // Each line reads as "scene name start end" in timeline order; comparing through strtof means
    // a start printed with too few digits would read back as a different float and fail.
    std::istringstream lines(sceneListText());
    for (const SceneWindow& w : kTimeline) {
        std::string word, name, start, end;
        ASSERT_TRUE(lines >> word >> name >> start >> end) << "no line for " << w.name;
        EXPECT_EQ(word, "scene");
        EXPECT_EQ(name, w.name);
        EXPECT_EQ(std::strtof(start.c_str(), nullptr), w.start) << w.name << " starts at " << start;
        EXPECT_EQ(std::strtof(end.c_str(), nullptr), w.end) << w.name << " ends at " << end;
    }
    std::string word, start, end, rest;
    // After the scenes comes one line "show 0 end", whose end must read back as kShowEndTime.
    ASSERT_TRUE(lines >> word >> start >> end) << "no line for the show";
    EXPECT_EQ(word + " " + start, "show 0");
    EXPECT_EQ(std::strtof(end.c_str(), nullptr), kShowEndTime);
    // Nothing may follow, so a script that reads to the end gets the show's end last.
    EXPECT_FALSE(lines >> rest) << "more after the show's end: " << rest;
    CaptureOptions o;
    std::string error;
    // --list-scenes alone is a complete command line: it needs no frames, range or bench.
    EXPECT_TRUE(parse({"--list-scenes"}, o, error) && o.listScenes) << error;
}

// Both usage texts name every scene with its alias, as the options take them.
TEST(CommandLines, BothUsageTextsListEveryScene) {
    for (const ScheduledScene& s : kSchedule) {
        // An alias is written as "name (or alias)"; the leading space in the search means the
        // entry has to start a word in the usage text.
        const std::string entry = s.alias ? std::string(s.name) + " (or " + s.alias + ")" : s.name;
        for (const std::string& usage : {showUsage(), captureUsage()}) {
            EXPECT_NE(usage.find(" " + entry), std::string::npos) << entry << " is not in\n" << usage;
        }
    }
}

// --scene is the scene's window from the time line, as a range.
TEST(CaptureOptions, ASceneNameStandsForItsWindow) {
    // Every timeline window, looked up by name, becomes a range with exactly that window's start
    // and end.
    for (const SceneWindow& w : kTimeline) {
        CaptureOptions o;
        std::string error;
        ASSERT_TRUE(parse({"--scene", w.name, "--out", "d/"}, o, error)) << w.name << ": " << error;
        EXPECT_TRUE(o.range);
        EXPECT_EQ(o.from, static_cast<double>(w.start)) << w.name;
        EXPECT_EQ(o.to, static_cast<double>(w.end)) << w.name;
    }
    CaptureOptions bench;
    std::string error;
    // With --bench, --scene limits the timing to that window instead of the whole show.
    const SceneWindow forever = sceneWindow(SceneId::Forever);
    ASSERT_TRUE(parse({"--bench", "--scene", forever.name}, bench, error)) << error;
    EXPECT_EQ(bench.from, static_cast<double>(forever.start));
    EXPECT_EQ(bench.to, static_cast<double>(forever.end));
}

// The show and the capture tool read a scene name or a number alike: what one
// takes, the other takes, and to the same time.
TEST(CommandLines, TheShowAndTheCaptureToolAgree) {
    // Besides every real spelling, a few other texts are tried, the empty name among them; the
    // Outputs table shows the capture tool refuses "pic", so the show has to refuse it as well.
    std::vector<std::string> names = {"intro", "", "pic", "lazer"};
    for (const ScheduledScene& scene : kSchedule) {
        for (const std::string& name : sceneSpellings(scene)) names.push_back(name);
    }
    for (const std::string& text : names) {
        const char* name = text.c_str();
        ShowOptions show;
        CaptureOptions capture;
        std::string error;
        const char* showArgs[] = {"veldmarch", "--scene", name};
        const bool shown = parseShowOptions(3, showArgs, show, error);
        // The one error string is reused by both parses; only the two verdicts are compared.
        EXPECT_EQ(parse({"--scene", name, "--out", "d/"}, capture, error), shown) << name;
        if (shown) {
            // The show's start is compared with the capture range's start.
            EXPECT_EQ(capture.from, static_cast<double>(show.start)) << name;
        }
    }
    // Hex, exponents, surrounding spaces, a unit suffix, an empty text, nan, inf, overflow and
    // signs: the test does not fix which of these are accepted, only that both parsers decide the
    // same way.
    for (const char* number : {"0", "12.5", "1e-310", "4.9e-324", "1e-400", "0x10", "1e2", " 5", "5 ", "5s", "",
                               "nan", "inf", "1e400", "-0", "+3"}) {
        ShowOptions show;
        CaptureOptions capture;
        std::string error;
        const char* showArgs[] = {"veldmarch", "--start", number};
        const bool shown = parseShowOptions(3, showArgs, show, error);
        EXPECT_EQ(parse({"--at", number}, capture, error), shown) << "'" << number << "'";
        if (shown) {
            // The show holds its start as a float, so the capture tool's double is narrowed before
            // the two are compared.
            EXPECT_EQ(static_cast<float>(capture.atSeconds[0]), show.start) << number;
        }
    }
}

// After loading, the times meet the clock: the track's length, or the wall
// clock's end of the show.
struct ClockCase {
    // Arguments parsed first, then fitted to a clock whose last second is latest.
    std::vector<const char*> args;
    double latest;
    const char* error;  // empty when the times fit
    double to;          // the range's end after fitting
};

class FitToClock : public testing::TestWithParam<ClockCase> {};

// Parsing must succeed in every case, so any refusal here comes from fitTimesToClock.
TEST_P(FitToClock, RefusesWhatTheClockCannotReach) {
    const ClockCase& c = GetParam();
    CaptureOptions o;
    std::string error;
    ASSERT_TRUE(parse(c.args, o, error)) << error;
    const bool fits = fitTimesToClock(o, c.latest, error);
    // On success the error must stay empty and the range's end must equal the expected value.
    if (*c.error == '\0') {
        EXPECT_TRUE(fits);
        EXPECT_EQ(error, "");
        EXPECT_EQ(o.to, c.to);
    } else {
        EXPECT_FALSE(fits);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

// An --at past latest is refused and named, as "--at 200" against 193; an --at exactly at latest
// fits; a range ending past the clock is refused; a bench without times ends at the smaller of
// latest and kShowEnd, 96.5 or kShowEnd; a bench starting past latest is refused; --from alone
// ends at latest.
INSTANTIATE_TEST_SUITE_P(
    Clocks, FitToClock,
    testing::Values(ClockCase{{"--at", "100", "--at", "200"}, 193.0, "--at 200", kShowEnd},
                    ClockCase{{"--at", "150"}, 96.5, "--at 150", kShowEnd},
                    ClockCase{{"--at", "96.5", "--at", "0"}, 96.5, "", 96.5},
                    ClockCase{{"--from", "90", "--to", "100", "--out", "d/"}, 96.5, "range ends at 100", 100.0},
                    ClockCase{{"--scene", kSchedule[kSceneCount - 1].name, "--out", "d/"}, 1.0, "range ends at", 0.0},
                    ClockCase{{"--bench"}, 96.5, "", 96.5}, ClockCase{{"--bench"}, kShowEnd + 2.2, "", kShowEnd},
                    ClockCase{{"--bench", "--from", "100"}, 96.5, "starts at 100", 96.5},
                    ClockCase{{"--from", "10", "--out", "d/"}, 96.5, "", 96.5}));

// The counts give frames done and frames in total, elapsed gives seconds, and line is the text
// expected.
struct ProgressCase {
    size_t done, total;
    double elapsed;
    const char* line;
};

// Rate is done/elapsed and time left is rounded up: 120/5 gives 24.0 fps and 1810/24 ≈ 75.4 s
// shows 76; 4 frames at 3 fps ≈ 1.33 s shows 2; zero elapsed shows "--" rather than dividing by
// zero.
TEST(CaptureProgress, SaysFramesRateAndTimeLeft) {
    char line[120];
    for (const ProgressCase& c : {ProgressCase{120, 1930, 5.0, "120 / 1930 frames, 24.0 fps, 76 s left"},
                                  ProgressCase{1930, 1930, 80.0, "1930 / 1930 frames, 24.1 fps, 0 s left"},
                                  ProgressCase{1, 3, 0.0, "1 / 3 frames, -- fps, -- left"},
                                  ProgressCase{3, 7, 1.0, "3 / 7 frames, 3.0 fps, 2 s left"}}) {
        formatProgress(line, sizeof line, c.done, c.total, c.elapsed);
        EXPECT_STREQ(line, c.line);
    }
}

// A log gets a line when each tenth is done, the last at the last frame, and
// never the same tenth twice.
TEST(CaptureProgress, ALogGetsALineEachTenth) {
    struct Case {
        size_t total;
        std::vector<size_t> lines;
    };
    // Without a terminal, a line falls on the first frame at or past each tenth, that is
    // ceil(k·total/10): for 19 the tenths 1.9, 3.8 … 17.1 give 2, 4 … 18, then 19; for 3 frames
    // each frame passes a new tenth and gets one line.
    for (const Case& c : {Case{1930, {193, 386, 579, 772, 965, 1158, 1351, 1544, 1737, 1930}},
                          Case{19, {2, 4, 6, 8, 10, 12, 14, 16, 18, 19}}, Case{3, {1, 2, 3}}, Case{1, {1}}}) {
        std::vector<size_t> due;
        for (size_t done = 1; done <= c.total; ++done) {
            if (progressLineDue(done, c.total, false)) due.push_back(done);
            // Passing true, as for a terminal, makes every frame due.
            EXPECT_TRUE(progressLineDue(done, c.total, true)) << "a terminal misses frame " << done;
        }
        EXPECT_EQ(due, c.lines) << c.total << " frames";
    }
}

// t[i] comes from the start plus i steps rather than a running sum; the end is left out, giving
// 600 times and not 601, and an empty range gives none.
TEST(RangeTimes, StepsFromTheStartWithoutDrift) {
    const std::vector<double> t = rangeTimes(100.0, 110.0, 60.0);
    ASSERT_EQ(t.size(), 600u);
    EXPECT_EQ(t.front(), 100.0);
    EXPECT_DOUBLE_EQ(t[599], 100.0 + 599.0 / 60.0);
    EXPECT_TRUE(rangeTimes(3.0, 3.0, 60.0).empty());
}

// By nearest rank on sorted values: an empty list gives 0, {4,1,3,2} at 0.5 gives rank 2, so 2,
// and 100…1 at 0.95 gives 95, whatever the input order.
TEST(BenchFigures, QuantilesByNearestRank) {
    EXPECT_EQ(quantile({}, 0.5), 0.0);
    EXPECT_EQ(quantile({5.0}, 0.95), 5.0);
    EXPECT_EQ(quantile({4, 1, 3, 2}, 0.5), 2.0);
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) hundred.push_back(i);
    EXPECT_EQ(quantile(hundred, 0.95), 95.0);
    EXPECT_EQ(quantile(hundred, 0.5), 50.0);
}

TEST(BenchFigures, JsonCarriesEveryScenesFiguresAndTheBaseline) {
    BenchFigures figures;
    figures.scenes = {{"ink", {1.0, 3.0, 2.0}, {0.5, 0.7, 0.6}}, {"park", {}, {}}};
    figures.loadingMs = 1234.5;
    figures.baselineMs = 1.5;
    const std::string json = benchJson(figures);
    EXPECT_NE(json.find("\"loading_ms\": 1234.500"), std::string::npos) << json;
    EXPECT_NE(json.find("\"baseline_ms\": 1.500"), std::string::npos) << json;
    EXPECT_NE(json.find("{\"name\": \"ink\", \"frames\": 3, \"median_ms\": 2.000, \"p95_ms\": 3.000, "
                        "\"p95_baselines\": 2.000, \"median_cpu_ms\": 0.600, \"p95_cpu_ms\": 0.700}"),
              std::string::npos)
        << json;
    EXPECT_NE(json.find("{\"name\": \"park\", \"frames\": 0"), std::string::npos) << json;
}

// 30 / 1.5 is 20, and a zero baseline gives 0 rather than a division by zero; with baselineMs left
// unset, the JSON must hold no "inf".
TEST(BenchFigures, NoBaselineGivesNoMultipleRatherThanInfinity) {
    EXPECT_EQ(inBaselines(30.0, 1.5), 20.0);
    EXPECT_EQ(inBaselines(30.0, 0.0), 0.0);
    BenchFigures figures;
    figures.scenes = {{"ink", {4.0}, {4.0}}};
    EXPECT_EQ(benchJson(figures).find("inf"), std::string::npos) << benchJson(figures);
    EXPECT_NE(benchTable(figures).find("baseline"), std::string::npos) << benchTable(figures);
}

}  // namespace

/*
 * Tests command-line parsing into ShowOptions: the defaults with no arguments, each option landing
 * in its field, and scene names turned into their start times. A table of argument lists must each
 * be refused with a non-empty error. The parse helper supplies the program name as argv[0], so
 * each case lists only its options.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/show_options.h"
#include "scenes/timeline.h"
#include "scene_spellings.h"

namespace {

// args is taken by value, so putting the program name in front leaves the caller's list alone.
bool parse(std::vector<const char*> args, ShowOptions& o, std::string& error) {
    args.insert(args.begin(), "veldmarch");
    return parseShowOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(ShowOptions, NoOptionsIsTheFullscreenShowFromTheStart) {
    ShowOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error)) << error;
    // With no options: fullscreen, monitor -1, from time 0, no looping, vsync on, no watching.
    EXPECT_FALSE(o.windowed);
    EXPECT_EQ(o.monitor, -1);
    EXPECT_EQ(o.start, 0.0f);
    EXPECT_FALSE(o.loop);
    EXPECT_TRUE(o.vsync);
    EXPECT_FALSE(o.watch);
}

TEST(ShowOptions, EveryOptionLandsInItsField) {
    ShowOptions o;
    std::string error;
    // --help and --version only set their flags here; parsing still accepts every other option
    // alongside them.
    ASSERT_TRUE(parse({"--window", "--size", "640x360", "--monitor", "1", "--start", "110.5", "--loop",
                       "--no-vsync", "--watch", "--help", "--version"},
                      o, error))
        << error;
    EXPECT_TRUE(o.windowed);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    EXPECT_EQ(o.monitor, 1);
    EXPECT_EQ(o.start, 110.5f);
    EXPECT_TRUE(o.loop);
    EXPECT_FALSE(o.vsync);
    EXPECT_TRUE(o.watch);
    EXPECT_TRUE(o.help);
    EXPECT_TRUE(o.version);
}

TEST(ShowOptions, AWindowWithoutASizeIs1280By720) {
    ShowOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--window"}, o, error)) << error;
    // --window alone gets 1280 by 720.
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
}

// Every scene's name and alias, in any case, begins where its window begins.
TEST(ShowOptions, ASceneBeginsWhereItsWindowBegins) {
    for (const ScheduledScene& scene : kSchedule) {
        for (const std::string& name : sceneSpellings(scene)) {
            ShowOptions o;
            std::string error;
            ASSERT_TRUE(parse({"--scene", name.c_str()}, o, error)) << name << ": " << error;
            // Each spelling from sceneSpellings must set start to that scene window's start.
            EXPECT_EQ(o.start, sceneWindow(scene).start) << name;
        }
    }
}

// The show's end as the command line writes it: the first time it refuses.
const std::string kEndText = std::to_string(kShowEnd);

struct BadCase {
    const char* what;
    std::vector<const char*> args;
};

class BadOptions : public testing::TestWithParam<BadCase> {};

TEST_P(BadOptions, AreRefusedWithAReason) {
    ShowOptions o;
    std::string error;
    EXPECT_FALSE(parse(GetParam().args, o, error)) << GetParam().what;
    // Refusal means false and a message; the fields of o are not checked.
    EXPECT_FALSE(error.empty()) << GetParam().what;
}

// Start must be a finite number from 0 up to, but not including, kShowEnd, given once and not
// together with --scene. --size needs --window and two large enough positive numbers joined by one
// x. --monitor needs a non-negative number even though -1 is its default.
INSTANTIATE_TEST_SUITE_P(
    Table, BadOptions,
    testing::Values(BadCase{"unknown option", {"--fullscreen"}}, BadCase{"bare word", {"110"}},
                    BadCase{"missing start value", {"--start"}}, BadCase{"start not a number", {"--start", "soon"}},
                    BadCase{"start with trailing text", {"--start", "12s"}},
                    BadCase{"start not finite", {"--start", "inf"}}, BadCase{"start nan", {"--start", "nan"}},
                    BadCase{"negative start", {"--start", "-1"}}, BadCase{"start at the end", {"--start", kEndText.c_str()}},
                    BadCase{"start past the end", {"--start", "1e6"}},
                    BadCase{"unknown scene", {"--scene", "intro"}}, BadCase{"empty scene", {"--scene", ""}},
                    BadCase{"start and scene", {"--start", "3", "--scene", "ink"}},
                    BadCase{"two starts", {"--start", "3", "--start", "4"}},
                    BadCase{"size without x", {"--window", "--size", "640"}},
                    BadCase{"size with junk", {"--window", "--size", "640x360x2"}},
                    BadCase{"size too small", {"--window", "--size", "8x8"}},
                    BadCase{"negative size", {"--window", "--size", "-640x360"}},
                    BadCase{"size without window", {"--size", "640x360"}},
                    BadCase{"negative monitor", {"--monitor", "-1"}},
                    BadCase{"monitor not a number", {"--monitor", "left"}},
                    BadCase{"missing monitor", {"--monitor"}}));

}  // namespace

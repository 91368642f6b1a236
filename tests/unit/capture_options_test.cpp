#include <gtest/gtest.h>

#include <vector>

#include "options.h"
#include "stats.h"

namespace {

bool parse(std::vector<const char*> args, CaptureOptions& o, std::string& error) {
    args.insert(args.begin(), "veldmarch-capture");
    return parseCaptureOptions(static_cast<int>(args.size()), args.data(), o, error);
}

TEST(CaptureOptions, OneFrameDefaultsToA1280By720Png) {
    CaptureOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--at", "0.5"}, o, error)) << error;
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.out, "capture.png");
    EXPECT_EQ(framePath(o.out, o.at[0], true), "capture.png");
}

TEST(CaptureOptions, SeveralFramesGoIntoAFolderNamedByTheirTimes) {
    CaptureOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--at", "1", "--at", "112.9", "--size", "1920x1080", "--out", "shots/"}, o, error)) << error;
    EXPECT_EQ(o.width, 1920);
    EXPECT_EQ(framePath(o.out, o.at[1], false), "shots/112.9.png");
    EXPECT_EQ(framePath("shots/", "3", true), "shots/3.png");
}

TEST(CaptureOptions, RangesAndBenchmarks) {
    CaptureOptions video, bench;
    std::string error;
    ASSERT_TRUE(parse({"--from", "10", "--to", "12", "--fps", "30", "--video", "part.mp4"}, video, error)) << error;
    EXPECT_TRUE(video.range);
    EXPECT_EQ(video.fps, 30.0);
    ASSERT_TRUE(parse({"--bench", "--json", "b.json"}, bench, error)) << error;
    EXPECT_EQ(bench.from, 0.0);
    EXPECT_EQ(bench.to, 193.0);
}

struct BadArgs {
    std::vector<const char*> args;
    const char* error;
};

class CaptureOptionErrors : public testing::TestWithParam<BadArgs> {};

TEST_P(CaptureOptionErrors, AreRefusedWithAReason) {
    CaptureOptions o;
    std::string error;
    EXPECT_FALSE(parse(GetParam().args, o, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Args, CaptureOptionErrors,
    testing::Values(BadArgs{{}, "choose one"}, BadArgs{{"--at", "x"}, "--at"}, BadArgs{{"--at"}, "--at"},
                    BadArgs{{"--size", "1280"}, "--size"}, BadArgs{{"--size", "0x0", "--at", "1"}, "--size"},
                    BadArgs{{"--at", "1", "--bench"}, "choose one"},
                    BadArgs{{"--from", "5", "--to", "4", "--out", "d/"}, "--to"},
                    BadArgs{{"--from", "1", "--to", "2", "--out", "file.png"}, "--video"},
                    BadArgs{{"--bench", "--fps", "0"}, "--fps"}, BadArgs{{"--frobnicate"}, "unknown"}));

TEST(RangeTimes, StepsFromTheStartWithoutDrift) {
    const std::vector<double> t = rangeTimes(100.0, 110.0, 60.0);
    ASSERT_EQ(t.size(), 600u);
    EXPECT_EQ(t.front(), 100.0);
    EXPECT_DOUBLE_EQ(t[599], 100.0 + 599.0 / 60.0);
    EXPECT_TRUE(rangeTimes(3.0, 3.0, 60.0).empty());
}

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

TEST(BenchFigures, NoBaselineGivesNoMultipleRatherThanInfinity) {
    EXPECT_EQ(inBaselines(30.0, 1.5), 20.0);
    EXPECT_EQ(inBaselines(30.0, 0.0), 0.0);
    BenchFigures figures;
    figures.scenes = {{"ink", {4.0}, {4.0}}};
    EXPECT_EQ(benchJson(figures).find("inf"), std::string::npos) << benchJson(figures);
    EXPECT_NE(benchTable(figures).find("baseline"), std::string::npos) << benchTable(figures);
}

}  // namespace

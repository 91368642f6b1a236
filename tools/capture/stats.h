// Frame-time figures for the benchmark.
#pragma once

#include <string>
#include <vector>

struct SceneTimes {
    std::string name;
    std::vector<double> frameMs;  // every frame in which the scene drew, wall clock
    // The processor time the same frames took, summed over the renderer's
    // threads: on a machine busy with other work it grows far less than the
    // wall clock, so it shows what a change saved even then.
    std::vector<double> cpuMs;
};

// What a run measured: the scenes' frames, the loading time, and the
// baseline, the median cost of a frame that only clears and reads back at
// the same size. A p95 given in baselines compares across machines, where
// milliseconds do not.
struct BenchFigures {
    std::vector<SceneTimes> scenes;
    double loadingMs = 0.0;
    double baselineMs = 0.0;
};

// The q-quantile (0..1) by nearest rank of the sorted values; 0 when empty.
double quantile(std::vector<double> values, double q);

// ms as a multiple of the baseline; 0 when there is no baseline to divide by.
double inBaselines(double ms, double baselineMs);

// The table printed at the end of a benchmark run.
std::string benchTable(const BenchFigures& figures);
// The same figures as JSON: {"loading_ms", "baseline_ms", "scenes": [{"name",
// "frames", "median_ms", "p95_ms", "p95_baselines", "median_cpu_ms",
// "p95_cpu_ms"}, ...]}.
std::string benchJson(const BenchFigures& figures);

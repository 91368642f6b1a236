// Frame-time figures for the benchmark.
#pragma once

#include <string>
#include <vector>

struct SceneTimes {
    std::string name;
    std::vector<double> frameMs;  // every frame in which the scene drew
};

// The q-quantile (0..1) by nearest rank of the sorted values; 0 when empty.
double quantile(std::vector<double> values, double q);

// The table printed at the end of a benchmark run.
std::string benchTable(const std::vector<SceneTimes>& scenes, double loadingMs);
// The same figures as JSON: {"loading_ms": x, "scenes": [{"name", "frames", "median_ms", "p95_ms"}, ...]}.
std::string benchJson(const std::vector<SceneTimes>& scenes, double loadingMs);

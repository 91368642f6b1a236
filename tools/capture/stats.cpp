/*
 * Reduces per-frame timings to medians and 95th percentiles by nearest rank, and lays the same
 * figures out either as an aligned text table or as JSON. Both outputs call quantile afresh for
 * each column, and give the p95 frame time also as a multiple of the baseline through inBaselines.
 */
#include "stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Takes the values by copy, so sorting leaves the caller's vector in its own order.
double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    // Nearest rank on 10 values: q = 0.5 gives rank 5 and index 4; q = 0.95 gives rank 9.5,
    // rounded up to 10, index 9, the largest; q = 0 lands on index 0.
    const double rank = std::ceil(q * static_cast<double>(values.size()));
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

double inBaselines(double ms, double baselineMs) { return baselineMs > 0.0 ? ms / baselineMs : 0.0; }

std::string benchTable(const BenchFigures& figures) {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%-10s %8s %11s %11s %13s %11s %11s\n", "scene", "frames", "median ms",
                  "p95 ms", "p95 baselines", "median cpu", "p95 cpu");
    out += line;
    for (const SceneTimes& s : figures.scenes) {
        const double p95 = quantile(s.frameMs, 0.95);
        std::snprintf(line, sizeof line, "%-10s %8zu %11.2f %11.2f %13.1f %11.2f %11.2f\n", s.name.c_str(),
                      s.frameMs.size(), quantile(s.frameMs, 0.5), p95, inBaselines(p95, figures.baselineMs),
                      quantile(s.cpuMs, 0.5), quantile(s.cpuMs, 0.95));
        out += line;
    }
    std::snprintf(line, sizeof line, "baseline   %.2f ms (clear and read back only)\nloading    %.0f ms\n",
                  figures.baselineMs, figures.loadingMs);
    return out + line;
}

std::string benchJson(const BenchFigures& figures) {
    std::string out;
    char part[256];
    std::snprintf(part, sizeof part, "{\n  \"loading_ms\": %.3f,\n  \"baseline_ms\": %.3f,\n  \"scenes\": [",
                  figures.loadingMs, figures.baselineMs);
    out += part;
    // The comma goes before every entry but the first, so a run with no scenes gives an empty
    // array.
    for (size_t i = 0; i < figures.scenes.size(); ++i) {
        const SceneTimes& s = figures.scenes[i];
        const double p95 = quantile(s.frameMs, 0.95);
        std::snprintf(part, sizeof part,
                      "%s\n    {\"name\": \"%s\", \"frames\": %zu, \"median_ms\": %.3f, \"p95_ms\": %.3f, "
                      "\"p95_baselines\": %.3f, \"median_cpu_ms\": %.3f, \"p95_cpu_ms\": %.3f}",
                      i ? "," : "", s.name.c_str(), s.frameMs.size(), quantile(s.frameMs, 0.5), p95,
                      inBaselines(p95, figures.baselineMs), quantile(s.cpuMs, 0.5), quantile(s.cpuMs, 0.95));
        out += part;
    }
    return out + "\n  ]\n}\n";
}

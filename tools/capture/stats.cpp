#include "stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

double quantile(std::vector<double> values, double q) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const double rank = std::ceil(q * static_cast<double>(values.size()));
    const size_t index = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return values[std::min(index, values.size() - 1)];
}

std::string benchTable(const std::vector<SceneTimes>& scenes, double loadingMs) {
    std::string out;
    char line[160];
    std::snprintf(line, sizeof line, "%-10s %8s %11s %11s\n", "scene", "frames", "median ms", "p95 ms");
    out += line;
    for (const SceneTimes& s : scenes) {
        std::snprintf(line, sizeof line, "%-10s %8zu %11.2f %11.2f\n", s.name.c_str(), s.frameMs.size(),
                      quantile(s.frameMs, 0.5), quantile(s.frameMs, 0.95));
        out += line;
    }
    std::snprintf(line, sizeof line, "loading    %.0f ms\n", loadingMs);
    return out + line;
}

std::string benchJson(const std::vector<SceneTimes>& scenes, double loadingMs) {
    std::string out;
    char part[256];
    std::snprintf(part, sizeof part, "{\n  \"loading_ms\": %.3f,\n  \"scenes\": [", loadingMs);
    out += part;
    for (size_t i = 0; i < scenes.size(); ++i) {
        const SceneTimes& s = scenes[i];
        std::snprintf(part, sizeof part, "%s\n    {\"name\": \"%s\", \"frames\": %zu, \"median_ms\": %.3f, \"p95_ms\": %.3f}",
                      i ? "," : "", s.name.c_str(), s.frameMs.size(), quantile(s.frameMs, 0.5),
                      quantile(s.frameMs, 0.95));
        out += part;
    }
    return out + "\n  ]\n}\n";
}

/*
 * Parses command-line values with strtod and strtol, accepting a value only when the whole text is
 * consumed, and looks scenes up in kSchedule and kTimeline by a shared index. Each parser leaves
 * its output untouched when it refuses.
 */
#include "player/option_values.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <strings.h>
#include <string>

#include "scenes/timeline.h"

bool parseNumber(const char* text, double& value) {
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text, &end);
    if (end == text || *end != '\0') return false;
    // ERANGE with a finite result is an underflow: the nearest value stands.
    if (!std::isfinite(read) || (errno == ERANGE && std::fabs(read) >= 1.0)) return false;
    value = read;
    return true;
}

bool parseCount(const char* text, long most, long& value) {
    // The leading digit test refuses a sign or a space that strtol would accept, so "-1" and " 5"
    // both fail.
    if (*text < '0' || *text > '9') return false;
    char* end = nullptr;
    errno = 0;
    const long read = std::strtol(text, &end, 10);
    if (*end != '\0' || errno == ERANGE || read > most) return false;
    value = read;
    return true;
}

bool parseSize(const char* text, int& width, int& height) {
    char* end = nullptr;
    const long w = std::strtol(text, &end, 10);
    if (end == text || (*end != 'x' && *end != 'X')) return false;
    const char* rest = end + 1;
    const long h = std::strtol(rest, &end, 10);
    // Both sides are range-checked as longs before the int casts, so a huge side is refused rather
    // than cut.
    if (end == rest || *end != '\0' || w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

const SceneWindow* findScene(const char* name) {
    for (int i = 0; i < kSceneCount; ++i) {
        const ScheduledScene& s = kSchedule[i];
        // The timeline entry at the schedule's index is returned, so this relies on kTimeline
        // listing scenes in kSchedule's order.
        if (strcasecmp(name, s.name) == 0 || (s.alias && strcasecmp(name, s.alias) == 0)) return &kTimeline[i];
    }
    return nullptr;
}

std::string sceneNames(size_t column, size_t indent) {
    std::string names;
    for (const ScheduledScene& s : kSchedule) {
        std::string entry = s.name;
        if (s.alias) entry += std::string(" (or ") + s.alias + ")";
        const size_t lineStart = names.rfind('\n') == std::string::npos ? 0 : names.rfind('\n') + 1;
        // Only the first line starts at column: with column 10 and "ink" placed, at = 3 + 10 = 13,
        // and an 80-character entry gives 13 + 1 + 80 = 94 > 88, so it starts a new line.
        const size_t at = names.size() - lineStart + (lineStart == 0 ? column : 0);
        if (!names.empty() && at + 1 + entry.size() > kUsageWidth) names += "\n" + std::string(indent, ' ');
        else if (!names.empty()) names += ' ';
        names += entry;
    }
    return names;
}

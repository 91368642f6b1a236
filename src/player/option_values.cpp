#include "player/option_values.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <strings.h>

#include "runtime/timeline.h"

const char* const kSceneNames =
    "ink park forever pics (or pictures) outstorm rocket cubewall end laz0r (or lazor)";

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
    if (end == rest || *end != '\0' || w < kMinSide || h < kMinSide || w > kMaxSide || h > kMaxSide) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {
// The names people say for the two scenes whose list names are spelt otherwise.
const char* listName(const char* name) {
    if (strcasecmp(name, "pictures") == 0) return "pics";
    if (strcasecmp(name, "lazor") == 0) return "laz0r";
    return name;
}
}  // namespace

const SceneWindow* findScene(const char* given) {
    const char* name = listName(given);
    for (const SceneWindow& w : kTimeline) {
        if (strcasecmp(name, w.name) == 0) return &w;
    }
    return nullptr;
}

// The values the show's and the capture tool's command lines have in common:
// numbers, window or frame sizes and scene names. Both programs read them
// here, so a value one accepts the other accepts too. Nothing here throws.
#pragma once

#include <cstddef>
#include <string>

struct SceneWindow;

// The whole text as a finite number. A value too small to represent reads
// as the nearest one the machine holds (so 1e-400 is 0); a value too large,
// infinity, "nan", an empty text or trailing characters are refused.
bool parseNumber(const char* text, double& value);

// A whole non-negative number from 0 to most, in decimal digits.
bool parseCount(const char* text, long most, long& value);

// "WxH" (or "WXH"), each side from kMinSide to kMaxSide pixels.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;
bool parseSize(const char* text, int& width, int& height);

// The scene of the time line with this name or its alias in the schedule, in
// any case. Null for any other name.
const SceneWindow* findScene(const char* name);

// The scene names as the usage texts list them: "ink park ... pics (or
// pictures) ...", in drawing order. The first line continues a line at this
// column; a name that would pass kUsageWidth starts a new line after indent spaces.
constexpr size_t kUsageWidth = 88;
std::string sceneNames(size_t column = 0, size_t indent = 0);

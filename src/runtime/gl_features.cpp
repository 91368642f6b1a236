/*
 * Parses the driver's GLSL version string into a number and lists by name which required features
 * are absent.
 */
#include "runtime/gl_features.h"

#include <cctype>
#include <cstdlib>

namespace {
constexpr int kGlslNeeded = 330;

// Appends name only when its feature is absent, with a comma after any earlier name.
void add(std::string& list, bool present, const char* name) {
    if (present) return;
    if (!list.empty()) list += ", ";
    list += name;
}
}  // namespace

int parseGlslVersion(const char* text) {
    if (!text || !std::isdigit(static_cast<unsigned char>(text[0]))) return 0;
    char* end = nullptr;
    const long major = std::strtol(text, &end, 10);
    // Digits, a dot, then at least one digit are required: "4" or "4.x" yields 0.
    if (*end != '.' || !std::isdigit(static_cast<unsigned char>(end[1]))) return 0;
    const char* minorText = end + 1;
    const long minor = std::strtol(minorText, &end, 10);
    // "3.3" and "3.30" are the same version.
    const long scaledMinor = end - minorText == 1 ? minor * 10 : minor;
    // Capping both parts keeps major * 100 + minor inside int and keeps versions from overlapping;
    // "3.100" would otherwise read as 400.
    if (major > 99 || scaledMinor > 99) return 0;
    return static_cast<int>(major * 100 + scaledMinor);
}

std::string missingGlFeatures(const GlFeatures& features) {
    std::string missing;
    add(missing, features.framebufferObjects, "framebuffer objects");
    add(missing, features.textureStorage, "glTexStorage2D");
    add(missing, features.instancedDrawing, "instanced drawing");
    add(missing, features.glslVersion >= kGlslNeeded, "GLSL 3.30 (explicit attribute locations)");
    return missing;
}

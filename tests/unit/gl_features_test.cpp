/*
 * Checks how the GL context's abilities are judged: parseGlslVersion reads a desktop GLSL version
 * string as major·100 plus minor, and missingGlFeatures lists by name, in a fixed order, what a
 * GlFeatures value lacks.
 */
#include <gtest/gtest.h>

#include "runtime/gl_features.h"

namespace {

TEST(GlslVersion, ReadsTheLeadingNumber) {
    // A one-digit minor counts as tens, so "1.2" is 120 and "4.6" is 460; a missing minor, a
    // leading non-digit, an empty text or null give 0.
    const std::pair<const char*, int> table[] = {
        {"4.50", 450}, {"3.30 NVIDIA via Cg compiler", 330}, {"1.20", 120}, {"1.2", 120}, {"4.6", 460},
        {"OpenGL ES GLSL ES 3.00", 0},  // not a desktop version
        {"", 0}, {nullptr, 0}, {"3.", 0}, {"3", 0}, {"x3.30", 0}};
    for (const auto& [text, version] : table) EXPECT_EQ(parseGlslVersion(text), version) << (text ? text : "null");
}

struct FeatureCase {
    GlFeatures features;
    const char* missing;
};

TEST(GlFeatures, NamesWhatIsMissingInAFixedOrder) {
    // The fields are framebuffer objects, glTexStorage2D, instanced drawing and the GLSL version;
    // 330 is the least accepted, and what is missing is joined with ", ".
    const FeatureCase table[] = {
        {{true, true, true, 330}, ""},
        {{true, true, true, 460}, ""},
        {{true, true, true, 329}, "GLSL 3.30 (explicit attribute locations)"},
        {{true, false, true, 450}, "glTexStorage2D"},
        {{false, true, true, 0}, "framebuffer objects, GLSL 3.30 (explicit attribute locations)"},
        {{true, false, false, 130}, "glTexStorage2D, instanced drawing, GLSL 3.30 (explicit attribute locations)"},
        {{false, false, false, 0},
         "framebuffer objects, glTexStorage2D, instanced drawing, GLSL 3.30 (explicit attribute locations)"},
    };
    for (const FeatureCase& c : table) EXPECT_EQ(missingGlFeatures(c.features), c.missing);
}

}  // namespace

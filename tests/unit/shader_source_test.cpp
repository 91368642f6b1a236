#include <gtest/gtest.h>

#include <string>

#include "platform.h"
#include "shader.h"
#include "temp_files.h"

namespace {

struct SplitCase {
    const char* what;
    const char* text;
    ShaderSources::Status status;
    const char* vertex;
    const char* fragment;
};

class ShaderSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(ShaderSplit, SplitsAtTheFirstFragmentMarker) {
    const SplitCase& c = GetParam();
    std::string text = c.text;
    const ShaderSources s = splitShaderSource(text.data());
    EXPECT_EQ(s.status, c.status) << c.what;
    if (c.status != ShaderSources::kOk) return;
    EXPECT_STREQ(s.vertex, c.vertex) << c.what;
    EXPECT_STREQ(s.fragment, c.fragment) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Files, ShaderSplit,
    testing::Values(
        SplitCase{"usual", "vs\n//__FRAGMENT_SHADER__\nfs\n", ShaderSources::kOk, "vs\n", "\nfs\n"},
        SplitCase{"marker first", "//__FRAGMENT_SHADER__\nfs", ShaderSources::kOk, "", "\nfs"},
        SplitCase{"code on the marker line", "vs\n//__FRAGMENT_SHADER__void main(){}", ShaderSources::kOk, "vs\n",
                  "void main(){}"},
        SplitCase{"a second marker is fragment text", "a//__FRAGMENT_SHADER__b//__FRAGMENT_SHADER__c",
                  ShaderSources::kOk, "a", "b//__FRAGMENT_SHADER__c"},
        SplitCase{"no marker", "vs only\n", ShaderSources::kNoFragmentMarker, nullptr, nullptr},
        SplitCase{"geometry marker", "vs\n//__GEOMETRY_SHADER__\ngs\n//__FRAGMENT_SHADER__\nfs",
                  ShaderSources::kGeometryMarker, nullptr, nullptr},
        SplitCase{"geometry marker inside a comment", "vs /* //__GEOMETRY_SHADER */\n//__FRAGMENT_SHADER__\n",
                  ShaderSources::kGeometryMarker, nullptr, nullptr}));

TEST(FileBuffer, HoldsTheBytesAndATerminatingNul) {
    const std::string path = writeTestFile("buffer.txt", std::string("ab\0c", 4));
    FileBuffer file(path.c_str());
    ASSERT_NE(file.data, nullptr);
    EXPECT_EQ(file.size, 5);
    EXPECT_EQ(file.data[3], 'c');
    EXPECT_EQ(file.data[4], '\0');
}

TEST(FileBuffer, AMissingFileIsFatalWithTheSystemsText) {
    setFatalMessageBoxEnabled(false);
    EXPECT_EXIT(FileBuffer("no/such/shader.glsl"), testing::ExitedWithCode(1),
                "^open failed: No such file or directory\n");
}

}  // namespace

/*
 * Builds ShaderPrograms from single files whose text splits at a "//__FRAGMENT_SHADER__" line into
 * vertex and fragment sources. Uniform lookups that miss are kept in missingUniforms and reported
 * as loading steps through the step function given to startLoadingWith. Broken files end the
 * process with exit code 1 and a message on stderr, which death tests check by running the
 * construction in a child.
 */
#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "runtime/loading.h"
#include "runtime/shader.h"
#include "temp_files.h"

namespace {

const char* kVertex = "#version 330\nlayout(location = 0) in vec3 position;\nvoid main() { gl_Position = vec4(position, 1.0); }\n";
const char* kFragment = "#version 330\nuniform vec4 u_color;\nout vec4 c;\nvoid main() { c = u_color; }\n";

std::string program(const std::string& vertex, const std::string& fragment) {
    // Puts the marker line between the two stages.
    return vertex + "//__FRAGMENT_SHADER__\n" + fragment;
}

int steps = 0;
// Step function for startLoadingWith that only counts its calls.
void countStep(GLFWwindow*, float) { ++steps; }

TEST(ShaderProgram, BuildsTheSharedProgramsAndFindsTheirUniforms) {
    ShaderProgram flat(dataPath("glsl/flat.glsl").c_str());
    ShaderProgram textured(dataPath("glsl/flat+t.glsl").c_str());
    EXPECT_NE(flat.program, 0u);
    EXPECT_GE(flat.uniform("u_matrix"), 0);
    EXPECT_GE(flat.uniform("u_color"), 0);
    EXPECT_GE(textured.uniform("u_alpha"), 0);
    EXPECT_GE(textured.uniform("tex"), 0);
    EXPECT_TRUE(flat.missingUniforms.empty());
}

TEST(ShaderProgram, AlphaDefaultsToOneWhenNeverSet) {
    ShaderProgram textured(dataPath("glsl/flat+t.glsl").c_str());
    float alpha = 0.0f;
    // Reads 1.0 although nothing in the test set u_alpha.
    glGetUniformfv(textured.program, textured.uniform("u_alpha"), &alpha);
    EXPECT_EQ(alpha, 1.0f);
}

TEST(ShaderProgram, EachMissingNameReportsOneStepPerProgram) {
    const std::string path = writeTestFile("plain.glsl", program(kVertex, kFragment));
    steps = 0;
    startLoadingWith(nullptr, countStep);
    ShaderProgram a(path.c_str());
    ShaderProgram b(path.c_str());
    // startLoadingWith gives the first step, and each of the two constructions adds one.
    EXPECT_EQ(steps, 3);  // the first frame and one step per program
    EXPECT_EQ(a.uniform("u_nothing"), -1);
    EXPECT_EQ(a.uniform("u_nothing"), -1);
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(b.uniform("u_nothing"), -1);
    // A miss counts one step the first time each program meets the name: a's repeat adds nothing,
    // b's first miss adds one, and a found name adds none.
    EXPECT_EQ(steps, 5);
    EXPECT_GE(a.uniform("u_color"), 0);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(a.missingUniforms.size(), 1u);
    endLoading();
}

struct BrokenProgram {
    const char* what;
    std::string text;
    const char* message;
};

class BrokenPrograms : public testing::TestWithParam<BrokenProgram> {};

TEST_P(BrokenPrograms, EndTheProgramWithTheDriversWords) {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // Parameterised test names contain '/', which cannot be part of a file name.
    for (char& c : name) c = c == '/' ? '_' : c;
    const std::string path = writeTestFile(name + ".glsl", GetParam().text);
    // Constructing must exit with code 1 and write text matching the row's regular expression to
    // stderr.
    EXPECT_EXIT(ShaderProgram(path.c_str()), testing::ExitedWithCode(1), GetParam().message) << GetParam().what;
}

// A marker first leaves an empty vertex stage; when both stages are bad only the vertex error is
// expected; fragment and link errors are followed by the file's path, matched as a path starting
// with '/'.
INSTANTIATE_TEST_SUITE_P(
    Files, BrokenPrograms,
    testing::Values(
        BrokenProgram{"marker first", std::string("//__FRAGMENT_SHADER__\n") + kFragment,
                      "^Error compiling vertex shader:\n"},
        BrokenProgram{"bad vertex", program("#version 330\nvoid main() { nope; }\n", kFragment),
                      "^Error compiling vertex shader:\n.+"},
        BrokenProgram{"bad fragment", program(kVertex, "#version 330\nvoid main() { nope; }\n"),
                      "^Error compiling fragment shader:\n/.*\\.glsl\n.+"},
        BrokenProgram{"both bad: the vertex stage reports", program("#version 330\nbad\n", "#version 330\nbad\n"),
                      "^Error compiling vertex shader:"},
        BrokenProgram{"stages that do not link",
                      program("#version 330\nout vec2 v;\nvoid main() { v = vec2(1.0); gl_Position = vec4(0.0); }\n",
                              "#version 330\nin vec3 v;\nout vec4 c;\nvoid main() { c = vec4(v, 1.0); }\n"),
                      "^Error linking program:\n/.*\\.glsl\n"},
        BrokenProgram{"geometry marker", program(kVertex, std::string("// //__GEOMETRY_SHADER\n") + kFragment),
                      "^No Geometry Shader support yet, poo.\n"},
        // messages that name no file are followed by the file's path
        BrokenProgram{"no fragment marker", kVertex, "^No Fragment Shader found\n/.*\\.glsl\n"}));

TEST(ShaderProgramFile, AMissingFileIsFatal) {
    // The message joins "open failed: " with the system's text for a missing file.
    EXPECT_EXIT(ShaderProgram("data/glsl/no-such.glsl"), testing::ExitedWithCode(1),
                "^open failed: No such file or directory\n");
}

}  // namespace

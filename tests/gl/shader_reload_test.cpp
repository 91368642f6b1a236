#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "runtime/shader.h"
#include "player/shader_reload.h"
#include "player/shader_watch.h"
#include "temp_files.h"

namespace {

const char* kVertex =
    "#version 330\nlayout(location = 0) in vec3 position;\nuniform mat4 u_matrix;\n"
    "void main() { gl_Position = u_matrix * vec4(position, 1.0); }\n";

std::string withFragment(const std::string& fragment) { return std::string(kVertex) + "//__FRAGMENT_SHADER__\n" + fragment; }

const char* kOld =
    "#version 330\nuniform vec4 u_color;\nuniform sampler2D noise;\nuniform float u_gone;\nout vec4 c;\n"
    "void main() { c = u_color * texture(noise, vec2(0.5)) * u_gone; }\n";
const char* kNew =
    "#version 330\nuniform vec4 u_color;\nuniform sampler2D noise;\nuniform float u_weights[3];\nout vec4 c;\n"
    "void main() { c = u_color * texture(noise, vec2(0.5)) * (u_weights[0] + u_weights[2]); }\n";

// A program whose uniforms were set once, as scenes do at load.
class Reload : public testing::Test {
protected:
    void SetUp() override {
        path_ = writeTestFile("reload.glsl", withFragment(kOld));
        program_ = new ShaderProgram(path_.c_str());
        glUseProgram(program_->program);
        glUniform4f(program_->uniform("u_color"), 0.25f, 0.5f, 0.75f, 1.0f);
        glUniform1i(program_->uniform("noise"), 1);
        const float matrix[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1};
        glUniformMatrix4fv(program_->uniform("u_matrix"), 1, GL_FALSE, matrix);
        glUseProgram(0);
        EXPECT_EQ(program_->uniform("u_missing"), -1);
    }
    void TearDown() override { delete program_; }
    std::string path_;
    ShaderProgram* program_ = nullptr;
};

TEST_F(Reload, SwapsInTheNewProgramWithTheValuesSetBefore) {
    const GLuint old = program_->program;
    std::string log;
    ASSERT_TRUE(reloadShaderProgram(*program_, withFragment(kNew), log)) << log;
    EXPECT_NE(program_->program, old);
    GLfloat color[4] = {};
    glGetUniformfv(program_->program, program_->uniform("u_color"), color);
    EXPECT_EQ(color[2], 0.75f);
    GLint unit = 0;
    glGetUniformiv(program_->program, program_->uniform("noise"), &unit);
    EXPECT_EQ(unit, 1);
    GLfloat matrix[16] = {};
    glGetUniformfv(program_->program, program_->uniform("u_matrix"), matrix);
    EXPECT_EQ(matrix[5], 3.0f);
    EXPECT_EQ(matrix[14], 3.0f);
    // Names are looked up in the new program; the old misses are forgotten.
    EXPECT_GE(program_->uniform("u_weights[2]"), 0);
    EXPECT_EQ(program_->uniform("u_gone"), -1);
    EXPECT_EQ(program_->missingUniforms.count("u_missing"), 0u);
    EXPECT_EQ(program_->missingUniforms.count("u_gone"), 1u);
}

// Every element of an array comes across; a uniform whose type changed
// starts from its default instead of taking bits meant for another type.
TEST_F(Reload, CopiesWholeArraysAndSkipsUniformsWhoseTypeChanged) {
    std::string log;
    ASSERT_TRUE(reloadShaderProgram(*program_, withFragment(kNew), log)) << log;
    glUseProgram(program_->program);
    const float weights[3] = {0.5f, 1.5f, 2.5f};
    glUniform1fv(program_->uniform("u_weights[0]"), 3, weights);
    glUseProgram(0);
    const std::string retyped =
        "#version 330\nuniform vec3 u_color;\nuniform float u_weights[3];\nout vec4 c;\n"
        "void main() { c = vec4(u_color, u_weights[1] + u_weights[2]); }\n";
    ASSERT_TRUE(reloadShaderProgram(*program_, withFragment(retyped), log)) << log;
    for (int k = 0; k < 3; ++k) {
        GLfloat v = 0.0f;
        glGetUniformfv(program_->program, program_->uniform(("u_weights[" + std::to_string(k) + "]").c_str()), &v);
        EXPECT_EQ(v, weights[k]) << "element " << k;
    }
    GLfloat color[3] = {9.0f, 9.0f, 9.0f};
    glGetUniformfv(program_->program, program_->uniform("u_color"), color);
    EXPECT_EQ(color[0], 0.0f);
    EXPECT_EQ(color[2], 0.0f);
}

struct BrokenCase {
    const char* what;
    std::string text;
    const char* logStart;
};

void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

class BrokenEdits : public Reload, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenEdits, KeepTheOldProgramAndReportTheDriversLog) {
    const GLuint old = program_->program;
    std::string log;
    EXPECT_FALSE(reloadShaderProgram(*program_, GetParam().text, log));
    EXPECT_EQ(log.rfind(GetParam().logStart, 0), 0u) << log;
    EXPECT_EQ(program_->program, old);
    GLint linked = GL_FALSE;
    glGetProgramiv(old, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    GLfloat color[4] = {};
    glGetUniformfv(old, program_->uniform("u_color"), color);
    EXPECT_EQ(color[1], 0.5f);
    EXPECT_EQ(program_->missingUniforms.count("u_missing"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BrokenEdits,
    testing::Values(
        BrokenCase{"fragment typo", withFragment("#version 330\nout vec4 c;\nvoid main() { c = vec4(1.0) +; }\n"),
                   "Error compiling fragment shader:\n0"},
        BrokenCase{"vertex typo", std::string("#version 330\nvoid main() { gl_Position = ; }\n//__FRAGMENT_SHADER__\n") + kOld,
                   "Error compiling vertex shader:\n0"},
        BrokenCase{"stages that do not link",
                   withFragment("#version 330\nout vec4 c;\nvec4 shade();\nvoid main() { c = shade(); }\n"),
                   "Error linking program:\n"},
        BrokenCase{"marker lost mid-save", std::string(kVertex), "No Fragment Shader found"},
        BrokenCase{"geometry marker", withFragment(kOld) + "//__GEOMETRY_SHADER\n", "No Geometry Shader support"}));

TEST(FileStamps, ChangeWithTheContentAndAreMissingForNoFile) {
    const std::string path = writeTestFile("stamp.glsl", "one");
    const FileStamp first = fileStamp(path.c_str());
    EXPECT_GE(first.seconds, 0);
    EXPECT_EQ(fileStamp(path.c_str()), first);
    writeTestFile("stamp.glsl", "three");  // another size, whatever the clock's resolution
    EXPECT_NE(fileStamp(path.c_str()), first);
    EXPECT_EQ(fileStamp((path + ".gone").c_str()).seconds, -1);
}

}  // namespace

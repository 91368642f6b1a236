/*
 * Checks hot reloading of shader programs. reloadShaderProgram builds new text beside a live
 * ShaderProgram: on success it swaps the new program in, carries over uniform values whose name
 * and type still match, and looks names up afresh; on failure it keeps the old program and its
 * lookups and leaves the driver's message in log. reloadShaderPrograms does the same for several
 * programs from one file, all or none, with the build step passed in so one build can be made to
 * fail. fileStamp is checked to change with a file's content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gl_fixture.h"
#include "runtime/shader.h"
#include "player/shader_reload.h"
#include "player/shader_watch.h"
#include "runtime/platform.h"
#include "temp_files.h"

namespace {

// u_matrix is used in the vertex stage of every program here, so it stays active across each
// fragment edit.
const char* kVertex =
    "#version 330\nlayout(location = 0) in vec3 position;\nuniform mat4 u_matrix;\n"
    "void main() { gl_Position = u_matrix * vec4(position, 1.0); }\n";

std::string withFragment(const std::string& fragment) { return std::string(kVertex) + "//__FRAGMENT_SHADER__\n" + fragment; }

// u_gone multiplies into the output, which keeps it active in the old program.
const char* kOld =
    "#version 330\nuniform vec4 u_color;\nuniform sampler2D noise;\nuniform float u_gone;\nout vec4 c;\n"
    "void main() { c = u_color * texture(noise, vec2(0.5)) * u_gone; }\n";
// The new text drops u_gone and adds u_weights, using elements 0 and 2 so the array stays active.
const char* kNew =
    "#version 330\nuniform vec4 u_color;\nuniform sampler2D noise;\nuniform float u_weights[3];\nout vec4 c;\n"
    "void main() { c = u_color * texture(noise, vec2(0.5)) * (u_weights[0] + u_weights[2]); }\n";

// A program whose uniforms were set once, as scenes do at load.
class Reload : public testing::Test {
protected:
    void SetUp() override {
        path_ = writeTestFile("reload.glsl", withFragment(kOld));
        program_ = new ShaderProgram(path_.c_str());
        // Values are set with the program current, since glUniform calls act on the program in
        // use.
        glUseProgram(program_->program);
        glUniform4f(program_->uniform("u_color"), 0.25f, 0.5f, 0.75f, 1.0f);
        glUniform1i(program_->uniform("noise"), 1);
        // Column-major: a diagonal of 2, 3, 4 and a translation of 1, 2, 3 in elements 12 to 14.
        const float matrix[16] = {2, 0, 0, 0, 0, 3, 0, 0, 0, 0, 4, 0, 1, 2, 3, 1};
        glUniformMatrix4fv(program_->uniform("u_matrix"), 1, GL_FALSE, matrix);
        glUseProgram(0);
        // A lookup that misses, so missingUniforms holds u_missing before any reload.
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
    // A successful reload replaces the GL program name.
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
    // Element 5 is the matrix's second diagonal value, 3, and element 14 its z translation, also
    // 3.
    EXPECT_EQ(matrix[14], 3.0f);
    // Names are looked up in the new program; the old misses are forgotten.
    EXPECT_GE(program_->uniform("u_weights[2]"), 0);
    EXPECT_EQ(program_->uniform("u_gone"), -1);
    EXPECT_EQ(program_->missingUniforms.count("u_missing"), 0u);
    // u_gone was found in the old program but misses in the new one, so it enters the cache while
    // u_missing leaves it.
    EXPECT_EQ(program_->missingUniforms.count("u_gone"), 1u);
}

// Every element of an array comes across; a uniform whose type changed
// starts from its default instead of taking bits meant for another type.
TEST_F(Reload, CopiesWholeArraysAndSkipsUniformsWhoseTypeChanged) {
    std::string log;
    ASSERT_TRUE(reloadShaderProgram(*program_, withFragment(kNew), log)) << log;
    glUseProgram(program_->program);
    const float weights[3] = {0.5f, 1.5f, 2.5f};
    // The weights are set in the program the first reload made, so the second reload must copy
    // them from there.
    glUniform1fv(program_->uniform("u_weights[0]"), 3, weights);
    glUseProgram(0);
    const std::string retyped =
        "#version 330\nuniform vec3 u_color;\nuniform float u_weights[3];\nout vec4 c;\n"
        "void main() { c = vec4(u_color, u_weights[1] + u_weights[2]); }\n";
    // In this text u_color becomes a vec3 and noise is gone.
    ASSERT_TRUE(reloadShaderProgram(*program_, withFragment(retyped), log)) << log;
    for (int k = 0; k < 3; ++k) {
        GLfloat v = 0.0f;
        glGetUniformfv(program_->program, program_->uniform(("u_weights[" + std::to_string(k) + "]").c_str()), &v);
        EXPECT_EQ(v, weights[k]) << "element " << k;
    }
    // Filled with 9, so zeros show that a value was read rather than an untouched buffer.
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

// Lets gtest print a row by its description.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.what; }

// Reuses Reload's set-up, so each broken edit meets a program with set values and a recorded miss.
class BrokenEdits : public Reload, public testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenEdits, KeepTheOldProgramAndReportTheDriversLog) {
    const GLuint old = program_->program;
    std::string log;
    EXPECT_FALSE(reloadShaderProgram(*program_, GetParam().text, log));
    // rfind from position 0 returns 0 only when log begins with the expected text.
    EXPECT_EQ(log.rfind(GetParam().logStart, 0), 0u) << log;
    EXPECT_EQ(program_->program, old);
    GLint linked = GL_FALSE;
    glGetProgramiv(old, GL_LINK_STATUS, &linked);
    EXPECT_EQ(linked, GL_TRUE);
    GLfloat color[4] = {};
    glGetUniformfv(old, program_->uniform("u_color"), color);
    EXPECT_EQ(color[1], 0.5f);
    // A failed reload leaves the old program linked, its u_color green still 0.5 and the
    // missing-name cache as it was.
    EXPECT_EQ(program_->missingUniforms.count("u_missing"), 1u);
}

// The typo rows expect the driver's log to follow the heading; "marker lost mid-save" is vertex
// text alone, as a partly written file would be; the unlinkable row declares shade() but never
// defines it, so both stages compile and only linking fails.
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
    // An unchanged file gives an equal stamp.
    EXPECT_EQ(fileStamp(path.c_str()), first);
    writeTestFile("stamp.glsl", "three");  // another size, whatever the clock's resolution
    EXPECT_NE(fileStamp(path.c_str()), first);
    // A path with no file gives seconds of -1.
    EXPECT_EQ(fileStamp((path + ".gone").c_str()).seconds, -1);
}

// Every uniform type comes across with the calls of its own kind and size:
// a value set once at load survives an edit, and no GL error is left behind.
enum class Kind { kFloat, kInt, kUint, kDouble };

// Describes one uniform type: how to declare and use it, how to set and read it back, how many
// scalar components it holds, and whether it needs GLSL 4.00.
struct TypeCase {
    const char* type;   // the GLSL declaration's type
    const char* use;    // an expression of u_v that keeps it active
    Kind kind;
    int components;
    void (*set)(GLint location, const void* values);
    bool doubles;       // needs GLSL 4.00
};

void PrintTo(const TypeCase& c, std::ostream* os) { *os << c.type; }

// Gives 2, 3, up to n + 1: no component is the zero a fresh uniform starts with, and no two
// components are equal.
template <typename T>
std::vector<T> ramp(int n) {
    std::vector<T> v;
    for (int i = 0; i < n; ++i) v.push_back(static_cast<T>(i + 2));
    return v;
}

// Makes a program whose fragment stage declares u_v and writes float(use) into its colour, so u_v
// stays active; double types need version 400.
std::string typeProgram(const TypeCase& c) {
    const std::string version = c.doubles ? "#version 400\n" : "#version 330\n";
    const std::string vertex = version + "layout(location = 0) in vec3 position;\n"
                                         "void main() { gl_Position = vec4(position, 1.0); }\n";
    return vertex + "//__FRAGMENT_SHADER__\n" + version + "uniform " + c.type + " u_v;\nout vec4 c;\n" +
           "void main() { c = vec4(float(" + c.use + ")); }\n";
}

// The value as the driver holds it, read with the call of its kind into a
// buffer larger than any type.
std::vector<double> readBack(GLuint program, const TypeCase& c) {
    // Looks the location up directly in GL, not through the program's cache.
    const GLint at = glGetUniformLocation(program, "u_v");
    std::vector<double> out;
    if (c.kind == Kind::kFloat) {
        // 16 components fit the largest types in the table, mat4 and dmat4.
        GLfloat v[16] = {};
        glGetUniformfv(program, at, v);
        out.assign(v, v + c.components);
    } else if (c.kind == Kind::kInt) {
        GLint v[16] = {};
        glGetUniformiv(program, at, v);
        out.assign(v, v + c.components);
    } else if (c.kind == Kind::kUint) {
        GLuint v[16] = {};
        glGetUniformuiv(program, at, v);
        out.assign(v, v + c.components);
    } else {
        GLdouble v[16] = {};
        glGetUniformdv(program, at, v);
        out.assign(v, v + c.components);
    }
    return out;
}

class UniformTypes : public testing::TestWithParam<TypeCase> {};

TEST_P(UniformTypes, KeepTheirValuesAcrossAnEdit) {
    const TypeCase& c = GetParam();
    // Rows with doubles are skipped where GL 4.0 is missing.
    if (c.doubles && !GLEW_VERSION_4_0) GTEST_SKIP() << "no GL 4.0 here";
    clearGlErrors();
    const std::string text = typeProgram(c);
    ShaderProgram program(writeTestFile(std::string("types-") + c.type + ".glsl", text).c_str());
    glUseProgram(program.program);
    const GLint at = program.uniform("u_v");
    ASSERT_GE(at, 0) << "u_v is not active";
    const std::vector<double> set = ramp<double>(c.components);
    const std::vector<float> floats(set.begin(), set.end());
    const std::vector<GLint> ints(set.begin(), set.end());
    const std::vector<GLuint> uints(set.begin(), set.end());
    // The ramp is converted into buffers of each kind, and the one matching the row's kind is
    // handed to its setter.
    c.set(at, c.kind == Kind::kFloat ? static_cast<const void*>(floats.data())
              : c.kind == Kind::kInt ? static_cast<const void*>(ints.data())
              : c.kind == Kind::kUint ? static_cast<const void*>(uints.data()) : static_cast<const void*>(set.data()));
    glUseProgram(0);
    // Errors are checked here first, so a fault in the test's own set-up is not blamed on the
    // reload.
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR)) << "the test's own set-up";
    std::string log;
    // Twice: the second edit copies from a program the first one made.
    ASSERT_TRUE(reloadShaderProgram(program, text + "\n", log)) << log;
    // The texts differ only by trailing newlines, so both builds succeed and declare the same
    // uniforms.
    ASSERT_TRUE(reloadShaderProgram(program, text + "\n\n", log)) << log;
    EXPECT_EQ(log, "");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    // The values read back must equal the ramp exactly after two copies.
    EXPECT_EQ(readBack(program.program, c), set);
}

// Wraps a set call in a lambda taking a location and an untyped pointer; F, I, U and D are the
// pointer types the calls cast it to.
#define SETTER(call) [](GLint at, const void* v) { call; }
using F = const GLfloat*;
using I = const GLint*;
using U = const GLuint*;
using D = const GLdouble*;

// Samplers, usampler2D included, are set with integer calls, so that row is Kind::kInt with
// glUniform1iv and its value names a texture unit.
INSTANTIATE_TEST_SUITE_P(
    Table, UniformTypes,
    testing::Values(
        TypeCase{"uint", "u_v", Kind::kUint, 1, SETTER(glUniform1uiv(at, 1, static_cast<U>(v))), false},
        TypeCase{"uvec2", "u_v.y", Kind::kUint, 2, SETTER(glUniform2uiv(at, 1, static_cast<U>(v))), false},
        TypeCase{"uvec3", "u_v.z", Kind::kUint, 3, SETTER(glUniform3uiv(at, 1, static_cast<U>(v))), false},
        TypeCase{"uvec4", "u_v.w", Kind::kUint, 4, SETTER(glUniform4uiv(at, 1, static_cast<U>(v))), false},
        TypeCase{"int", "u_v", Kind::kInt, 1, SETTER(glUniform1iv(at, 1, static_cast<I>(v))), false},
        TypeCase{"ivec3", "u_v.z", Kind::kInt, 3, SETTER(glUniform3iv(at, 1, static_cast<I>(v))), false},
        TypeCase{"vec3", "u_v.z", Kind::kFloat, 3, SETTER(glUniform3fv(at, 1, static_cast<F>(v))), false},
        TypeCase{"mat2", "u_v[1][1]", Kind::kFloat, 4, SETTER(glUniformMatrix2fv(at, 1, GL_FALSE, static_cast<F>(v))),
                 false},
        TypeCase{"mat3", "u_v[2][2]", Kind::kFloat, 9, SETTER(glUniformMatrix3fv(at, 1, GL_FALSE, static_cast<F>(v))),
                 false},
        TypeCase{"mat2x3", "u_v[1][2]", Kind::kFloat, 6,
                 SETTER(glUniformMatrix2x3fv(at, 1, GL_FALSE, static_cast<F>(v))), false},
        TypeCase{"mat2x4", "u_v[1][3]", Kind::kFloat, 8,
                 SETTER(glUniformMatrix2x4fv(at, 1, GL_FALSE, static_cast<F>(v))), false},
        TypeCase{"mat3x2", "u_v[2][1]", Kind::kFloat, 6,
                 SETTER(glUniformMatrix3x2fv(at, 1, GL_FALSE, static_cast<F>(v))), false},
        TypeCase{"mat3x4", "u_v[2][3]", Kind::kFloat, 12,
                 SETTER(glUniformMatrix3x4fv(at, 1, GL_FALSE, static_cast<F>(v))), false},
        TypeCase{"mat4x2", "u_v[3][1]", Kind::kFloat, 8,
                 SETTER(glUniformMatrix4x2fv(at, 1, GL_FALSE, static_cast<F>(v))), false},
        TypeCase{"mat4x3", "u_v[3][2]", Kind::kFloat, 12,
                 SETTER(glUniformMatrix4x3fv(at, 1, GL_FALSE, static_cast<F>(v))), false},
        TypeCase{"mat4", "u_v[3][3]", Kind::kFloat, 16, SETTER(glUniformMatrix4fv(at, 1, GL_FALSE, static_cast<F>(v))),
                 false},
        TypeCase{"usampler2D", "texture(u_v, vec2(0.5)).x", Kind::kInt, 1,
                 SETTER(glUniform1iv(at, 1, static_cast<I>(v))), false},
        TypeCase{"double", "u_v", Kind::kDouble, 1, SETTER(glUniform1dv(at, 1, static_cast<D>(v))), true},
        TypeCase{"dvec4", "u_v.w", Kind::kDouble, 4, SETTER(glUniform4dv(at, 1, static_cast<D>(v))), true},
        TypeCase{"dmat3x4", "u_v[2][3]", Kind::kDouble, 12,
                 SETTER(glUniformMatrix3x4dv(at, 1, GL_FALSE, static_cast<D>(v))), true},
        TypeCase{"dmat4", "u_v[3][3]", Kind::kDouble, 16,
                 SETTER(glUniformMatrix4dv(at, 1, GL_FALSE, static_cast<D>(v))), true}),
    // Named by type, so a log shows which rows ran and which were skipped.
    [](const testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.type); });
#undef SETTER

// A file from which several programs are built changes all of them or none:
// when the second build fails, the first program built is thrown away and
// every program in use stays.
int buildsSoFar = 0;
GLuint firstBuilt = 0;
// Build step for reloadShaderPrograms: the second call fails with a fixed link message; otherwise
// buildProgram does the work and firstBuilt records the program it made.
bool secondBuildFails(const std::string& text, BuiltProgram& built, std::string& log) {
    if (++buildsSoFar == 2) {
        log = "Error linking program:\nout of resources";
        return false;
    }
    const bool ok = buildProgram(text, built, log);
    firstBuilt = built.program;
    return ok;
}

TEST_F(Reload, AFileOfSeveralProgramsReloadsAllOrNothing) {
    // A second ShaderProgram from the same file, so the reload covers two programs.
    ShaderProgram second(path_.c_str());
    const GLuint before[2] = {program_->program, second.program};
    std::string log;
    buildsSoFar = 0;
    // The injected step lets the first build succeed and makes the second fail.
    EXPECT_FALSE(reloadShaderPrograms({program_, &second}, withFragment(kNew), log, secondBuildFails));
    EXPECT_EQ(log, "Error linking program:\nout of resources");
    EXPECT_EQ(program_->program, before[0]) << "the first program changed while the second failed";
    EXPECT_EQ(second.program, before[1]);
    // The failed reload also leaves the first program's missing-name cache as it was.
    EXPECT_EQ(program_->missingUniforms.count("u_missing"), 1u);
    ASSERT_NE(firstBuilt, 0u);
    // The program built for the first must no longer exist.
    EXPECT_EQ(glIsProgram(firstBuilt), GL_FALSE) << "the program built for the first was kept";
    // And both change when both build.
    ASSERT_TRUE(reloadShaderPrograms({program_, &second}, withFragment(kNew), log)) << log;
    EXPECT_NE(program_->program, before[0]);
    EXPECT_NE(second.program, before[1]);
}

}  // namespace

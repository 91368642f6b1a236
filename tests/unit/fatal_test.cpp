/*
 * Checks the fatal error path, each test in a child process that must exit with code 1 and print
 * the expected text. fatalError formats its message, cuts it to 999 characters and ends it with a
 * newline. fatalFileError puts the file's absolute path on the message's second line. glErrorName
 * maps GL error codes to names. Every test turns the message box off first, so the text only goes
 * to the stream that EXPECT_EXIT matches.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runtime/fatal.h"
#include "runtime/platform.h"

namespace {

TEST(FatalError, PrintsTheFormattedMessageAndExitsWithOne) {
    setFatalMessageBoxEnabled(false);
    EXPECT_EXIT(fatalError("Failed to open %s: %s\n", "x.obj", "gone"), testing::ExitedWithCode(1),
                "^Failed to open x.obj: gone\n");
}

TEST(FatalError, CutsALongMessageTo999Characters) {
    setFatalMessageBoxEnabled(false);
    const std::string longText(1500, 'x');
    // The regex asks for exactly 999 x's followed by the end or another character, so a 1000th x
    // would fail it.
    EXPECT_EXIT(fatalError("%s", longText.c_str()), testing::ExitedWithCode(1), "^x{999}($|[^x])");
}

TEST(FatalError, EndsEveryMessageWithANewline) {
    setFatalMessageBoxEnabled(false);
    // The format has no newline of its own, and one is added.
    EXPECT_EXIT(fatalError("%s holds no points", "a.obj"), testing::ExitedWithCode(1), "^a.obj holds no points\n");
}

// The path goes on the second line, made absolute so the viewer can find the
// file whatever folder the show runs in; the message's own text stays whole.
struct FileMessageCase {
    const char* what;
    const char* path;
    const char* message;
    std::string expected;
};

TEST(FatalFileError, PutsTheFullPathOnTheSecondLine) {
    setFatalMessageBoxEnabled(false);
    const std::string cwd = std::filesystem::current_path().string();
    // Expected texts are regexes, hence "\\?"; a relative path is joined to the current folder, an
    // absolute one is kept, and a message with more lines gets the path after its first line.
    const FileMessageCase table[] = {
        {"one line", "data/glsl/x.glsl", "open failed: gone\n", "open failed: gone\n" + cwd + "/data/glsl/x.glsl\n"},
        {"absolute", "/srv/x.glsl", "wat?\n", "wat\\?\n/srv/x.glsl\n"},
        {"no line break", "/srv/x.glsl", "wat?", "wat\\?\n/srv/x.glsl\n"},
        {"driver log below", "/srv/x.glsl", "Error compiling vertex shader:\n0:1: error\n\n",
         "Error compiling vertex shader:\n/srv/x.glsl\n0:1: error\n\n"},
    };
    for (const FileMessageCase& c : table) {
        EXPECT_EXIT(fatalFileError(c.path, "%s", c.message), testing::ExitedWithCode(1), "^" + c.expected)
            << c.what;
    }
}

TEST(GlErrorName, NamesTheSevenErrorsAndNothingElse) {
    const std::pair<unsigned, const char*> table[] = {
        {0x0500, "GL_INVALID_ENUM"},       {0x0501, "GL_INVALID_VALUE"},  {0x0502, "GL_INVALID_OPERATION"},
        {0x0503, "GL_STACK_OVERFLOW"},     {0x0504, "GL_STACK_UNDERFLOW"}, {0x0505, "GL_OUT_OF_MEMORY"},
        {0x0506, "GL_INVALID_FRAMEBUFFER_OPERATION"}, {0x0507, "???"},    {0, "???"}};
    for (const auto& [code, name] : table) EXPECT_STREQ(glErrorName(code), name) << code;
}

}  // namespace

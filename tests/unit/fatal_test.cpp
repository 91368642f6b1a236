#include <gtest/gtest.h>

#include <string>

#include "fatal.h"
#include "platform.h"

namespace {

TEST(FatalError, PrintsTheFormattedMessageAndExitsWithOne) {
    setFatalMessageBoxEnabled(false);
    EXPECT_EXIT(fatalError("Failed to open %s: %s\n", "x.obj", "gone"), testing::ExitedWithCode(1),
                "^Failed to open x.obj: gone\n");
}

TEST(FatalError, CutsALongMessageTo999Characters) {
    setFatalMessageBoxEnabled(false);
    const std::string longText(1500, 'x');
    EXPECT_EXIT(fatalError("%s", longText.c_str()), testing::ExitedWithCode(1), "^x{999}($|[^x])");
}

TEST(GlErrorName, NamesTheSevenErrorsAndNothingElse) {
    const std::pair<unsigned, const char*> table[] = {
        {0x0500, "GL_INVALID_ENUM"},       {0x0501, "GL_INVALID_VALUE"},  {0x0502, "GL_INVALID_OPERATION"},
        {0x0503, "GL_STACK_OVERFLOW"},     {0x0504, "GL_STACK_UNDERFLOW"}, {0x0505, "GL_OUT_OF_MEMORY"},
        {0x0506, "GL_INVALID_FRAMEBUFFER_OPERATION"}, {0x0507, "???"},    {0, "???"}};
    for (const auto& [code, name] : table) EXPECT_STREQ(glErrorName(code), name) << code;
}

}  // namespace

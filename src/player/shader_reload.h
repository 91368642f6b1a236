// Rebuilding a program from its edited file while the show runs. Unlike
// loading, a failure is not fatal: the driver's log comes back and the
// program in use stays as it was.
#pragma once

#include <string>

class ShaderProgram;

// Builds a new GL program from text (the whole single-file source), carries
// over the values of the uniforms both programs have, and swaps it into
// program, forgetting the names it had found missing. On failure returns
// false with the reason and the driver's log in log, and changes nothing.
bool reloadShaderProgram(ShaderProgram& program, const std::string& text, std::string& log);

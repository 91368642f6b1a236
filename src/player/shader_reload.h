// Rebuilding a program from its edited file while the show runs. Unlike
// loading, a failure is not fatal: the driver's log comes back and the
// program in use stays as it was.
#pragma once

#include <string>
#include <vector>

#include "runtime/shader.h"

// How an edit becomes a program not yet swapped in: buildProgram, which
// loading uses too, or a test's stand-in.
using ProgramBuilder = bool (*)(const std::string& text, BuiltProgram& built, std::string& log);

// Builds a new GL program from text, carries over the values of the
// uniforms both programs have, and swaps it into program, forgetting the
// names it had found missing. On failure returns false with the reason and
// the driver's log in log, and changes nothing. On success log lists the
// uniforms whose values could not be carried over, one a line, or is empty.
bool reloadShaderProgram(ShaderProgram& program, const std::string& text, std::string& log);

// The same for every program built from one file, all or nothing: each is
// built before any is swapped in, so that when one fails none changes.
bool reloadShaderPrograms(const std::vector<ShaderProgram*>& programs, const std::string& text, std::string& log,
                          ProgramBuilder build = buildProgram);

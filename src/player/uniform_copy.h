// Carrying a uniform's value from one GL program to another, whatever its
// GLSL type, with the read and write calls of that type and a buffer of its
// size.
#pragma once

#include <string>

#include "runtime/gl.h"

// Copies one element (name is a plain name or "name[k]") from the program
// from into the current program to, which must be current. False when the
// value could not be carried over: a type the driver cannot set here (double
// precision without its entry points, or a type unknown to the table).
bool copyUniformValue(GLuint from, GLuint to, const char* name, GLenum type);

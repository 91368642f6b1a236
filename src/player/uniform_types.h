// How a uniform of each GLSL type is read and written: the kind of its
// components and their count. Reading a uniform into a buffer smaller than
// its type lets the driver write past the buffer, and setting it with the
// call of another kind is an error, so every type is spelt out here.
#pragma once

#include "runtime/gl.h"

enum class UniformKind { kNone, kFloat, kDouble, kInt, kUint, kFloatMatrix, kDoubleMatrix };

struct UniformLayout {
    UniformKind kind = UniformKind::kNone;  // kNone: a type this table does not know
    int columns = 1;                        // matrices: columns x rows
    int rows = 1;                           // vectors: components; scalars and samplers 1
};

// The most components any uniform type has (a 4x4 matrix).
constexpr int kMostUniformComponents = 16;

UniformLayout uniformLayout(GLenum type);

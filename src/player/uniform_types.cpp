/*
 * Maps a GL uniform type enum to the kind and shape used to read and set its value. uniformLayout
 * tries the scalar and vector table first, then the opaque sampler and image types, which are
 * handled as a single int, and last the matrix table. A type in none of them yields the default
 * layout with kind kNone, which callers treat as unsupported. The three sets of enums do not
 * overlap, so the lookup order decides only how soon a type is found, not which layout it gets.
 */
#include "player/uniform_types.h"

namespace {
// Arguments are kind, columns, rows, in the struct's field order.
UniformLayout layout(UniformKind kind, int columns, int rows) { return UniformLayout{kind, columns, rows}; }

// Scalars and vectors have columns 1 and rows as the component count, so the copier picks the 1 to
// 4 component call from rows alone.
UniformLayout vectorLayout(GLenum type) {
    switch (type) {
    case GL_FLOAT: return layout(UniformKind::kFloat, 1, 1);
    case GL_FLOAT_VEC2: return layout(UniformKind::kFloat, 1, 2);
    case GL_FLOAT_VEC3: return layout(UniformKind::kFloat, 1, 3);
    case GL_FLOAT_VEC4: return layout(UniformKind::kFloat, 1, 4);
    case GL_DOUBLE: return layout(UniformKind::kDouble, 1, 1);
    case GL_DOUBLE_VEC2: return layout(UniformKind::kDouble, 1, 2);
    case GL_DOUBLE_VEC3: return layout(UniformKind::kDouble, 1, 3);
    case GL_DOUBLE_VEC4: return layout(UniformKind::kDouble, 1, 4);
    // A bool is set and read as an int.
    case GL_INT: case GL_BOOL: return layout(UniformKind::kInt, 1, 1);
    // Bool vectors share the int layouts: a bvec3 is read and set as three ints.
    case GL_INT_VEC2: case GL_BOOL_VEC2: return layout(UniformKind::kInt, 1, 2);
    case GL_INT_VEC3: case GL_BOOL_VEC3: return layout(UniformKind::kInt, 1, 3);
    case GL_INT_VEC4: case GL_BOOL_VEC4: return layout(UniformKind::kInt, 1, 4);
    // Unsigned types keep a kind of their own because they go through the ui getter and setters,
    // not the int ones.
    case GL_UNSIGNED_INT: return layout(UniformKind::kUint, 1, 1);
    case GL_UNSIGNED_INT_VEC2: return layout(UniformKind::kUint, 1, 2);
    case GL_UNSIGNED_INT_VEC3: return layout(UniformKind::kUint, 1, 3);
    case GL_UNSIGNED_INT_VEC4: return layout(UniformKind::kUint, 1, 4);
    // The default layout has kind kNone; uniformLayout checks for it before trying the next table.
    default: return UniformLayout{};
    }
}

// Columns and rows follow GLSL's matCxR naming: GL_FLOAT_MAT2x3 has 2 columns and 3 rows, which is
// 6 components. Square types give equal counts, such as 3 and 3 for mat3.
UniformLayout matrixLayout(GLenum type) {
    switch (type) {
    case GL_FLOAT_MAT2: return layout(UniformKind::kFloatMatrix, 2, 2);
    case GL_FLOAT_MAT3: return layout(UniformKind::kFloatMatrix, 3, 3);
    case GL_FLOAT_MAT4: return layout(UniformKind::kFloatMatrix, 4, 4);
    case GL_FLOAT_MAT2x3: return layout(UniformKind::kFloatMatrix, 2, 3);
    case GL_FLOAT_MAT2x4: return layout(UniformKind::kFloatMatrix, 2, 4);
    case GL_FLOAT_MAT3x2: return layout(UniformKind::kFloatMatrix, 3, 2);
    case GL_FLOAT_MAT3x4: return layout(UniformKind::kFloatMatrix, 3, 4);
    case GL_FLOAT_MAT4x2: return layout(UniformKind::kFloatMatrix, 4, 2);
    case GL_FLOAT_MAT4x3: return layout(UniformKind::kFloatMatrix, 4, 3);
    // The double matrices mirror the float ones; whether the driver can set them is checked by the
    // copier, not here.
    case GL_DOUBLE_MAT2: return layout(UniformKind::kDoubleMatrix, 2, 2);
    case GL_DOUBLE_MAT3: return layout(UniformKind::kDoubleMatrix, 3, 3);
    case GL_DOUBLE_MAT4: return layout(UniformKind::kDoubleMatrix, 4, 4);
    case GL_DOUBLE_MAT2x3: return layout(UniformKind::kDoubleMatrix, 2, 3);
    case GL_DOUBLE_MAT2x4: return layout(UniformKind::kDoubleMatrix, 2, 4);
    case GL_DOUBLE_MAT3x2: return layout(UniformKind::kDoubleMatrix, 3, 2);
    case GL_DOUBLE_MAT3x4: return layout(UniformKind::kDoubleMatrix, 3, 4);
    case GL_DOUBLE_MAT4x2: return layout(UniformKind::kDoubleMatrix, 4, 2);
    case GL_DOUBLE_MAT4x3: return layout(UniformKind::kDoubleMatrix, 4, 3);
    default: return UniformLayout{};
    }
}

// Samplers and images hold one int: the unit they read.
bool isOpaque(GLenum type) {
    // Every listed sampler and image variant answers true, across float, int and uint and
    // including shadow, array, multisample, buffer, rect and cube-array forms.
    switch (type) {
    case GL_SAMPLER_1D: case GL_SAMPLER_2D: case GL_SAMPLER_3D: case GL_SAMPLER_CUBE:
    case GL_SAMPLER_1D_SHADOW: case GL_SAMPLER_2D_SHADOW: case GL_SAMPLER_1D_ARRAY: case GL_SAMPLER_2D_ARRAY:
    case GL_SAMPLER_1D_ARRAY_SHADOW: case GL_SAMPLER_2D_ARRAY_SHADOW: case GL_SAMPLER_2D_MULTISAMPLE:
    case GL_SAMPLER_2D_MULTISAMPLE_ARRAY: case GL_SAMPLER_CUBE_SHADOW: case GL_SAMPLER_BUFFER:
    case GL_SAMPLER_2D_RECT: case GL_SAMPLER_2D_RECT_SHADOW: case GL_SAMPLER_CUBE_MAP_ARRAY:
    case GL_SAMPLER_CUBE_MAP_ARRAY_SHADOW:
    case GL_INT_SAMPLER_1D: case GL_INT_SAMPLER_2D: case GL_INT_SAMPLER_3D: case GL_INT_SAMPLER_CUBE:
    case GL_INT_SAMPLER_1D_ARRAY: case GL_INT_SAMPLER_2D_ARRAY: case GL_INT_SAMPLER_2D_MULTISAMPLE:
    case GL_INT_SAMPLER_2D_MULTISAMPLE_ARRAY: case GL_INT_SAMPLER_BUFFER: case GL_INT_SAMPLER_2D_RECT:
    case GL_INT_SAMPLER_CUBE_MAP_ARRAY:
    case GL_UNSIGNED_INT_SAMPLER_1D: case GL_UNSIGNED_INT_SAMPLER_2D: case GL_UNSIGNED_INT_SAMPLER_3D:
    case GL_UNSIGNED_INT_SAMPLER_CUBE: case GL_UNSIGNED_INT_SAMPLER_1D_ARRAY:
    case GL_UNSIGNED_INT_SAMPLER_2D_ARRAY: case GL_UNSIGNED_INT_SAMPLER_2D_MULTISAMPLE:
    case GL_UNSIGNED_INT_SAMPLER_2D_MULTISAMPLE_ARRAY: case GL_UNSIGNED_INT_SAMPLER_BUFFER:
    case GL_UNSIGNED_INT_SAMPLER_2D_RECT: case GL_UNSIGNED_INT_SAMPLER_CUBE_MAP_ARRAY:
    case GL_IMAGE_1D: case GL_IMAGE_2D: case GL_IMAGE_3D: case GL_IMAGE_2D_RECT: case GL_IMAGE_CUBE:
    case GL_IMAGE_BUFFER: case GL_IMAGE_1D_ARRAY: case GL_IMAGE_2D_ARRAY: case GL_IMAGE_CUBE_MAP_ARRAY:
    case GL_IMAGE_2D_MULTISAMPLE: case GL_IMAGE_2D_MULTISAMPLE_ARRAY:
    case GL_INT_IMAGE_1D: case GL_INT_IMAGE_2D: case GL_INT_IMAGE_3D: case GL_INT_IMAGE_2D_RECT:
    case GL_INT_IMAGE_CUBE: case GL_INT_IMAGE_BUFFER: case GL_INT_IMAGE_1D_ARRAY: case GL_INT_IMAGE_2D_ARRAY:
    case GL_INT_IMAGE_CUBE_MAP_ARRAY: case GL_INT_IMAGE_2D_MULTISAMPLE: case GL_INT_IMAGE_2D_MULTISAMPLE_ARRAY:
    case GL_UNSIGNED_INT_IMAGE_1D: case GL_UNSIGNED_INT_IMAGE_2D: case GL_UNSIGNED_INT_IMAGE_3D:
    case GL_UNSIGNED_INT_IMAGE_2D_RECT: case GL_UNSIGNED_INT_IMAGE_CUBE: case GL_UNSIGNED_INT_IMAGE_BUFFER:
    case GL_UNSIGNED_INT_IMAGE_1D_ARRAY: case GL_UNSIGNED_INT_IMAGE_2D_ARRAY:
    case GL_UNSIGNED_INT_IMAGE_CUBE_MAP_ARRAY: case GL_UNSIGNED_INT_IMAGE_2D_MULTISAMPLE:
    case GL_UNSIGNED_INT_IMAGE_2D_MULTISAMPLE_ARRAY: return true;
    // A false here sends the type on to the matrix table.
    default: return false;
    }
}
}  // namespace

// For example, GL_FLOAT_VEC2 is found in the first table, GL_SAMPLER_2D becomes kInt 1x1 (read
// with glGetUniformiv and set with glUniform1iv), and GL_DOUBLE_MAT3 reaches the matrix table.
UniformLayout uniformLayout(GLenum type) {
    const UniformLayout vector = vectorLayout(type);
    if (vector.kind != UniformKind::kNone) return vector;
    if (isOpaque(type)) return layout(UniformKind::kInt, 1, 1);
    return matrixLayout(type);
}

/*
 * Copies one uniform's value between GL programs. copyUniformValue looks up the type's layout,
 * refuses types it cannot handle, and resolves the name in both programs. copyValue then reads the
 * value into a zeroed buffer with the getter for the layout's kind, and writes it with the setter
 * chosen by component count or matrix shape. The glUniform* setters act on the program currently
 * in use, so to must be bound first; from is only read through glGetUniform*, which names its
 * program explicitly.
 */
#include "player/uniform_copy.h"

#include "player/uniform_types.h"

namespace {
// n is the layout's component count, and any value above 3 takes the 4-component call. Each setter
// sets a single element (count 1), so arrays are carried one named element at a time.
void setFloats(GLint at, int n, const GLfloat* v) {
    switch (n) {
    case 1: glUniform1fv(at, 1, v); break;
    case 2: glUniform2fv(at, 1, v); break;
    case 3: glUniform3fv(at, 1, v); break;
    default: glUniform4fv(at, 1, v); break;
    }
}

void setInts(GLint at, int n, const GLint* v) {
    switch (n) {
    case 1: glUniform1iv(at, 1, v); break;
    case 2: glUniform2iv(at, 1, v); break;
    case 3: glUniform3iv(at, 1, v); break;
    default: glUniform4iv(at, 1, v); break;
    }
}

void setUints(GLint at, int n, const GLuint* v) {
    switch (n) {
    case 1: glUniform1uiv(at, 1, v); break;
    case 2: glUniform2uiv(at, 1, v); break;
    case 3: glUniform3uiv(at, 1, v); break;
    default: glUniform4uiv(at, 1, v); break;
    }
}

void setDoubles(GLint at, int n, const GLdouble* v) {
    switch (n) {
    case 1: glUniform1dv(at, 1, v); break;
    case 2: glUniform2dv(at, 1, v); break;
    case 3: glUniform3dv(at, 1, v); break;
    default: glUniform4dv(at, 1, v); break;
    }
}

// Matrices by columns x rows; the key is 10 * columns + rows.
void setFloatMatrix(GLint at, const UniformLayout& l, const GLfloat* v) {
    // A mat2x3 (2 columns, 3 rows) gives key 23. A mat4 has no case of its own and takes the
    // default.
    switch (10 * l.columns + l.rows) {
    case 22: glUniformMatrix2fv(at, 1, GL_FALSE, v); break;
    case 33: glUniformMatrix3fv(at, 1, GL_FALSE, v); break;
    case 23: glUniformMatrix2x3fv(at, 1, GL_FALSE, v); break;
    case 24: glUniformMatrix2x4fv(at, 1, GL_FALSE, v); break;
    case 32: glUniformMatrix3x2fv(at, 1, GL_FALSE, v); break;
    case 34: glUniformMatrix3x4fv(at, 1, GL_FALSE, v); break;
    case 42: glUniformMatrix4x2fv(at, 1, GL_FALSE, v); break;
    case 43: glUniformMatrix4x3fv(at, 1, GL_FALSE, v); break;
    default: glUniformMatrix4fv(at, 1, GL_FALSE, v); break;
    }
}

void setDoubleMatrix(GLint at, const UniformLayout& l, const GLdouble* v) {
    switch (10 * l.columns + l.rows) {
    case 22: glUniformMatrix2dv(at, 1, GL_FALSE, v); break;
    case 33: glUniformMatrix3dv(at, 1, GL_FALSE, v); break;
    case 23: glUniformMatrix2x3dv(at, 1, GL_FALSE, v); break;
    case 24: glUniformMatrix2x4dv(at, 1, GL_FALSE, v); break;
    case 32: glUniformMatrix3x2dv(at, 1, GL_FALSE, v); break;
    case 34: glUniformMatrix3x4dv(at, 1, GL_FALSE, v); break;
    case 42: glUniformMatrix4x2dv(at, 1, GL_FALSE, v); break;
    case 43: glUniformMatrix4x3dv(at, 1, GL_FALSE, v); break;
    default: glUniformMatrix4dv(at, 1, GL_FALSE, v); break;
    }
}

// Double precision needs GL 4.0; a driver without it never lists such a
// uniform, but the entry points are checked rather than trusted.
bool doublesSupported() {
    // GLEW leaves a pointer null when the driver lacks that entry point, and any single null
    // refuses every double type.
    return glGetUniformdv && glUniform1dv && glUniform2dv && glUniform3dv && glUniform4dv && glUniformMatrix2dv &&
           glUniformMatrix3dv && glUniformMatrix4dv && glUniformMatrix2x3dv && glUniformMatrix2x4dv &&
           glUniformMatrix3x2dv && glUniformMatrix3x4dv && glUniformMatrix4x2dv && glUniformMatrix4x3dv;
}

void copyValue(GLuint from, GLint source, GLint target, const UniformLayout& l) {
    // Every buffer holds the largest type, whatever the type at hand.
    switch (l.kind) {
    case UniformKind::kFloat: case UniformKind::kFloatMatrix: {
        // Zero-filled so that components the getter does not write stay defined. Sixteen elements
        // cover a mat4, the largest layout.
        GLfloat v[kMostUniformComponents] = {};
        glGetUniformfv(from, source, v);
        // For vectors, rows holds the component count: a vec3 reads three floats and sets them
        // with glUniform3fv.
        if (l.kind == UniformKind::kFloat) setFloats(target, l.rows, v);
        else setFloatMatrix(target, l, v);
        break;
    }
    case UniformKind::kDouble: case UniformKind::kDoubleMatrix: {
        GLdouble v[kMostUniformComponents] = {};
        glGetUniformdv(from, source, v);
        if (l.kind == UniformKind::kDouble) setDoubles(target, l.rows, v);
        else setDoubleMatrix(target, l, v);
        break;
    }
    // Bools, samplers and images arrive here as kInt, so a sampler's texture unit is carried over
    // as well.
    case UniformKind::kInt: {
        GLint v[kMostUniformComponents] = {};
        glGetUniformiv(from, source, v);
        setInts(target, l.rows, v);
        break;
    }
    case UniformKind::kUint: {
        GLuint v[kMostUniformComponents] = {};
        glGetUniformuiv(from, source, v);
        setUints(target, l.rows, v);
        break;
    }
    // copyUniformValue returns before reaching this for kNone, so this case does nothing.
    case UniformKind::kNone: break;
    }
}
}  // namespace

bool copyUniformValue(GLuint from, GLuint to, const char* name, GLenum type) {
    const UniformLayout l = uniformLayout(type);
    if (l.kind == UniformKind::kNone) return false;
    const bool doubles = l.kind == UniformKind::kDouble || l.kind == UniformKind::kDoubleMatrix;
    // Returning false tells the caller the value was lost; an unknown type does the same.
    if (doubles && !doublesSupported()) return false;
    const GLint source = glGetUniformLocation(from, name);
    const GLint target = glGetUniformLocation(to, name);
    // A uniform that is inactive or absent in either program is not a failure, because there is
    // nothing to copy.
    if (source < 0 || target < 0) return true;  // nothing to carry
    copyValue(from, source, target, l);
    return true;
}

#include "player/shader_reload.h"

#include <string>
#include <vector>

#include "runtime/shader.h"

namespace {
bool isFloatType(GLenum type) {
    switch (type) {
    case GL_FLOAT: case GL_FLOAT_VEC2: case GL_FLOAT_VEC3: case GL_FLOAT_VEC4:
    case GL_FLOAT_MAT2: case GL_FLOAT_MAT3: case GL_FLOAT_MAT4: return true;
    default: return false;
    }
}

// Sets one uniform of the current program from values read off the old one.
void setFloats(GLint location, GLenum type, const GLfloat* v) {
    switch (type) {
    case GL_FLOAT: glUniform1fv(location, 1, v); break;
    case GL_FLOAT_VEC2: glUniform2fv(location, 1, v); break;
    case GL_FLOAT_VEC3: glUniform3fv(location, 1, v); break;
    case GL_FLOAT_VEC4: glUniform4fv(location, 1, v); break;
    case GL_FLOAT_MAT2: glUniformMatrix2fv(location, 1, GL_FALSE, v); break;
    case GL_FLOAT_MAT3: glUniformMatrix3fv(location, 1, GL_FALSE, v); break;
    default: glUniformMatrix4fv(location, 1, GL_FALSE, v); break;
    }
}

void setInts(GLint location, GLenum type, const GLint* v) {
    switch (type) {
    case GL_INT_VEC2: case GL_BOOL_VEC2: glUniform2iv(location, 1, v); break;
    case GL_INT_VEC3: case GL_BOOL_VEC3: glUniform3iv(location, 1, v); break;
    case GL_INT_VEC4: case GL_BOOL_VEC4: glUniform4iv(location, 1, v); break;
    default: glUniform1iv(location, 1, v); break;  // int, bool and every sampler
    }
}

struct ActiveUniform {
    std::string name;  // arrays as "name[0]"
    GLint size;
    GLenum type;
};

std::vector<ActiveUniform> activeUniforms(GLuint program) {
    GLint count = 0;
    glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
    std::vector<ActiveUniform> list;
    char name[256];
    for (GLint i = 0; i < count; ++i) {
        GLint size = 0;
        GLenum type = 0;
        GLsizei length = 0;
        glGetActiveUniform(program, static_cast<GLuint>(i), sizeof name, &length, &size, &type, name);
        list.push_back({std::string(name, static_cast<size_t>(length)), size, type});
    }
    return list;
}

GLenum typeOf(const std::vector<ActiveUniform>& list, const std::string& name) {
    for (const ActiveUniform& u : list) {
        if (u.name == name) return u.type;
    }
    return 0;
}

// One element: name is a plain name or "name[k]".
void copyUniform(GLuint from, GLuint to, const char* name, GLenum type) {
    const GLint source = glGetUniformLocation(from, name);
    const GLint target = glGetUniformLocation(to, name);
    if (source < 0 || target < 0) return;
    if (isFloatType(type)) {
        GLfloat v[16] = {};
        glGetUniformfv(from, source, v);
        setFloats(target, type, v);
    } else {
        GLint v[4] = {};
        glGetUniformiv(from, source, v);
        setInts(target, type, v);
    }
}

// Uniforms a scene set once at load (a sampler's unit, a constant colour)
// would otherwise fall back to their defaults in the new program.
void copyUniforms(GLuint from, GLuint to) {
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(to);
    const std::vector<ActiveUniform> targets = activeUniforms(to);
    for (const ActiveUniform& u : activeUniforms(from)) {
        // Only what the new program declares alike; a changed type keeps its default.
        if (typeOf(targets, u.name) != u.type) continue;
        std::string base = u.name;
        if (base.size() > 3 && base.compare(base.size() - 3, 3, "[0]") == 0) base.resize(base.size() - 3);
        if (u.size == 1) {
            copyUniform(from, to, base.c_str(), u.type);
            continue;
        }
        for (GLint k = 0; k < u.size; ++k) {
            copyUniform(from, to, (base + "[" + std::to_string(k) + "]").c_str(), u.type);
        }
    }
    glUseProgram(static_cast<GLuint>(current));
}

void deleteProgram(GLuint program, GLuint vertex, GLuint fragment) {
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    glDeleteProgram(program);
}
}  // namespace

bool reloadShaderProgram(ShaderProgram& target, const std::string& text, std::string& log) {
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    const ShaderSources sources = splitShaderSource(buffer.data());
    if (sources.status == ShaderSources::kGeometryMarker) {
        log = "No Geometry Shader support yet, poo.";
        return false;
    }
    if (sources.status == ShaderSources::kNoFragmentMarker) {
        log = "No Fragment Shader found";
        return false;
    }
    const GLuint program = glCreateProgram();
    const GLuint vertex = glCreateShader(GL_VERTEX_SHADER);
    const GLuint fragment = glCreateShader(GL_FRAGMENT_SHADER);
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    if (!compileStage(vertex, sources.vertex, GL_VERTEX_SHADER, log) ||
        !compileStage(fragment, sources.fragment, GL_FRAGMENT_SHADER, log) || !linkStages(program, log)) {
        deleteProgram(program, vertex, fragment);
        return false;
    }
    copyUniforms(target.program, program);
    deleteProgram(target.program, target.vertexShader, target.fragmentShader);
    target.program = program;
    target.vertexShader = vertex;
    target.fragmentShader = fragment;
    target.missingUniforms.clear();
    return true;
}

#include "player/shader_reload.h"

#include <string>
#include <vector>

#include "runtime/shader.h"
#include "player/uniform_copy.h"

namespace {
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

// Every element of one uniform; false when its type cannot be carried over.
bool copyElements(GLuint from, GLuint to, const ActiveUniform& u) {
    std::string base = u.name;
    if (base.size() > 3 && base.compare(base.size() - 3, 3, "[0]") == 0) base.resize(base.size() - 3);
    if (u.size == 1) return copyUniformValue(from, to, base.c_str(), u.type);
    for (GLint k = 0; k < u.size; ++k) {
        if (!copyUniformValue(from, to, (base + "[" + std::to_string(k) + "]").c_str(), u.type)) return false;
    }
    return true;
}

// Uniforms a scene set once at load (a sampler's unit, a constant colour)
// would otherwise fall back to their defaults in the new program. Returns
// the lines for the uniforms that keep their defaults for want of a way to
// copy them.
std::string copyUniforms(GLuint from, GLuint to) {
    GLint current = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    glUseProgram(to);
    const std::vector<ActiveUniform> targets = activeUniforms(to);
    std::string notes;
    for (const ActiveUniform& u : activeUniforms(from)) {
        // Only what the new program declares alike; a changed type keeps its default.
        if (typeOf(targets, u.name) != u.type) continue;
        if (!copyElements(from, to, u)) {
            notes += u.name + ": its value is not carried over (GL type " + std::to_string(u.type) +
                     "), it starts from its default\n";
        }
    }
    glUseProgram(static_cast<GLuint>(current));
    return notes;
}

std::string install(ShaderProgram& target, const BuiltProgram& built) {
    std::string notes = copyUniforms(target.program, built.program);
    deleteProgram({target.program, target.vertexShader, target.fragmentShader});
    target.program = built.program;
    target.vertexShader = built.vertex;
    target.fragmentShader = built.fragment;
    target.missingUniforms.clear();
    return notes;
}
}  // namespace

bool reloadShaderProgram(ShaderProgram& target, const std::string& text, std::string& log) {
    return reloadShaderPrograms({&target}, text, log);
}

bool reloadShaderPrograms(const std::vector<ShaderProgram*>& programs, const std::string& text, std::string& log,
                          ProgramBuilder build) {
    std::vector<BuiltProgram> built(programs.size());
    for (size_t i = 0; i < programs.size(); ++i) {
        if (build(text, built[i], log)) continue;
        for (size_t k = 0; k < i; ++k) deleteProgram(built[k]);
        return false;
    }
    log.clear();
    for (size_t i = 0; i < programs.size(); ++i) log += install(*programs[i], built[i]);
    return true;
}

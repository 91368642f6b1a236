/*
 * Draws a mesh group by group, each with its own program and texture.
 */
#include "scenes/textured_set.h"

#include "runtime/gl.h"
#include "runtime/mesh.h"
#include "runtime/shader.h"
#include "runtime/texture.h"

// programs and textures must each hold count entries; with count 0 only the depth state is set.
void drawTexturedGroups(const Mesh& mesh, ShaderProgram* const* programs, Texture* const* textures, int count,
                        const Mat4& projection, const Mat4& view) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // The product is computed once, before the loop, for every group.
    const Mat4 pv = projection * view;
    for (int i = 0; i < count; ++i) {
        ShaderProgram& p = *programs[i];
        glUseProgram(p.program);
        glUniformMatrix4fv(p.uniform("u_matrix"), 1, GL_FALSE, pv.m);
        glUniformMatrix4fv(p.uniform("u_modelview"), 1, GL_FALSE, view.m);
        glUniformMatrix4fv(p.uniform("u_projection"), 1, GL_FALSE, projection.m);
        glUniform1f(p.uniform("u_alpha"), 1.0f);
        glActiveTexture(GL_TEXTURE0);
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, textures[i]->id);
        // The sampler is set per group, since each program has its own.
        glUniform1i(p.uniform("tex"), 0);
        mesh.drawGroup(i);
        // No program stays bound once the call returns.
        glUseProgram(0);
    }
}

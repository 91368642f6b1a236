/*
 * Draws from client-side arrays bound to the fixed attribute slots, builds and draws textured
 * quads, and turns blend mode numbers into GL blend functions. Each draw enables only the slots it
 * uses, issues one draw call, then disables those slots again, so no slot stays on between draws.
 */
#include "runtime/draw.h"

void drawVertexArrays(GLenum mode, const void* positions, const Vec3* normals, const Vec2* uvs,
                      const Vec4* colors, int count, int instances, int positionComponents) {
    // Position is the one slot always set; its arrays are tightly packed (stride 0) with
    // positionComponents floats per vertex.
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, positionComponents, GL_FLOAT, GL_FALSE, 0, positions);
    if (normals) {
        glEnableVertexAttribArray(kSlotNormal);
        glVertexAttribPointer(kSlotNormal, 3, GL_FLOAT, GL_FALSE, 0, normals);
    }
    if (uvs) {
        glEnableVertexAttribArray(kSlotTexCoord);
        glVertexAttribPointer(kSlotTexCoord, 2, GL_FLOAT, GL_FALSE, 0, uvs);
    }
    if (colors) {
        glEnableVertexAttribArray(kSlotColor);
        glVertexAttribPointer(kSlotColor, 4, GL_FLOAT, GL_FALSE, 0, colors);
    }
    // Exactly one instance takes the plain call; any other count, including 0, goes through the
    // instanced one.
    if (instances == 1) {
        glDrawArrays(mode, 0, count);
    } else {
        glDrawArraysInstanced(mode, 0, count, instances);
    }
    // Disabling just the slots enabled above leaves every slot off again, so a later draw without
    // normals, uvs or colors never reads the pointers set here.
    glDisableVertexAttribArray(kSlotPosition);
    if (normals) glDisableVertexAttribArray(kSlotNormal);
    if (uvs) glDisableVertexAttribArray(kSlotTexCoord);
    if (colors) glDisableVertexAttribArray(kSlotColor);
}

QuadVertices quadVertices(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 t0, Vec2 t1) {
    // Worked example for drawUnitQuad: t0 (0, 0) and t1 (1, 1) give uvs (0.001, -0.001), (0.999,
    // -0.001), (0.999, 1.001), (0.001, 1.001), with u pulled inward and v outward because t0.y <
    // t1.y.
    constexpr float e = kQuadUvPull;
    return QuadVertices{
        {p0.x, p0.y, 0.0f, p1.x, p1.y, 0.0f, p3.x, p3.y, 0.0f, p2.x, p2.y, 0.0f},
        {t0.x + e, t0.y - e, t1.x - e, t0.y - e, t1.x - e, t1.y + e, t0.x + e, t1.y + e},
    };
}

void drawQuad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, Vec2 t0, Vec2 t1) {
    const QuadVertices quad = quadVertices(p0, p1, p2, p3, t0, t1);
    glEnableVertexAttribArray(kSlotPosition);
    glVertexAttribPointer(kSlotPosition, 3, GL_FLOAT, GL_FALSE, 0, quad.positions);
    glEnableVertexAttribArray(kSlotTexCoord);
    glVertexAttribPointer(kSlotTexCoord, 2, GL_FLOAT, GL_FALSE, 0, quad.uvs);
    // GL_QUADS exists only in a compatibility context; the four vertices come in the loop order
    // quadVertices built.
    glDrawArrays(GL_QUADS, 0, 4);
    glDisableVertexAttribArray(kSlotPosition);
    glDisableVertexAttribArray(kSlotTexCoord);
}

void drawUnitQuad() {
    // Corners go in as bottom left, bottom right, top left, top right, which unitQuadUv and
    // unitQuadPoint in the header assume.
    drawQuad({-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {1.0f, 1.0f});
}

void setBlendMode(int mode) {
    switch (mode) {
    case kBlendOff:
        glDisable(GL_BLEND);
        break;
    case kBlendAlpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case kBlendInverseAlpha:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE_MINUS_SRC_ALPHA, GL_SRC_ALPHA);
        break;
    case kBlendAdd:
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        break;
    case kBlendPremultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    default:
        break;
    }
}

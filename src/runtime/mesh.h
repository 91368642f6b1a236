// Triangle meshes and point paths from a subset of the OBJ text format, with
// one extension: a "Kd r g b" line colours the vertices that follow it.
// Faces are de-indexed into flat arrays (three entries per triangle corner);
// a file without faces keeps its raw vertex list, used as a path of points.
#pragma once

#include <vector>

#include "runtime/math3d.h"

struct MeshGroup {
    int first;  // first vertex
    int count;  // number of vertices
};

class Mesh {
public:
    // scale applies to positions; toZUp turns (x, y, z) into (x, -z, y) so the
    // file's +y points along +z; useMaterials starts a group at each "usemtl".
    // Reports one loading step; an unreadable or inconsistent file is fatal.
    // A file with no vertices at all makes an empty mesh.
    Mesh(const char* path, float scale, bool toZUp, bool useMaterials);

    // Draws one group as triangles; the caller has set program and uniforms.
    // A group the mesh does not have (any group of an empty mesh) draws nothing.
    void drawGroup(int index) const;

    std::vector<Vec3> positions;
    std::vector<Vec4> colors;   // empty, or one per position
    std::vector<Vec2> uvs;      // empty, or one per position
    std::vector<Vec3> normals;  // empty, or one per position
    std::vector<MeshGroup> groups;
};

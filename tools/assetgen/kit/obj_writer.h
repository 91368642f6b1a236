// Writes meshes and point paths in the OBJ subset the show reads: "v", "vt",
// "vn", "f" in any of its four forms, "usemtl" groups and "Kd" colours.
#pragma once

#include <array>
#include <string>
#include <vector>

struct V3 {
    float x = 0, y = 0, z = 0;
};
V3 operator+(V3 a, V3 b);
V3 operator-(V3 a, V3 b);
V3 operator*(V3 a, float k);
V3 crossV(V3 a, V3 b);
float dotV(V3 a, V3 b);
V3 normalisedV(V3 a);

// A mesh being written: every vertex has a position and optionally a
// texture coordinate, normal and colour. When any vertex has a colour, a
// "Kd" line precedes each colour change, so the file's colours are per vertex.
class ObjBuilder {
public:
    // Indices are 0-based here and written 1-based.
    int vertex(V3 p);
    int texCoord(float u, float v);
    int normal(V3 n);
    void color(float r, float g, float b);  // colours the vertices added after it
    void material(const std::string& name);   // starts a group
    // A triangle from vertex, texture and normal indices (-1 = absent).
    void triangle(std::array<int, 3> v, std::array<int, 3> t = {-1, -1, -1}, std::array<int, 3> n = {-1, -1, -1});
    void comment(const std::string& text);

    void save(const std::string& path) const;

private:
    std::vector<std::string> lines_;
    int vertices_ = 0, texCoords_ = 0, normals_ = 0;
    std::string pendingColor_;
};

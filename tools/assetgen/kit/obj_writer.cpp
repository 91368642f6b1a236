/*
 * Provides small vector helpers and an ObjBuilder that collects OBJ text lines in memory. It
 * counts each kind of element so it can hand back indices, and writes every line at save.
 */
#include "obj_writer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "image.h"

V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
V3 crossV(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
float dotV(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
V3 normalisedV(V3 a) {
    const float l = std::sqrt(dotV(a, a));
    // A zero-length vector comes back as +z instead of dividing by zero.
    return l > 0 ? a * (1.0f / l) : V3{0, 0, 1};
}

namespace {
std::string format(const char* fmt, double a, double b, double c) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, fmt, a, b, c);
    return buffer;
}
}  // namespace

int ObjBuilder::vertex(V3 p) {
    // The colour from color() is written just before the next vertex, so two calls with no vertex
    // between them keep only the last.
    if (!pendingColor_.empty()) {
        lines_.push_back(pendingColor_);
        pendingColor_.clear();
    }
    lines_.push_back(format("v %.5f %.5f %.5f", p.x, p.y, p.z));
    // Returns the new vertex's 0-based index, then counts it.
    return vertices_++;
}

int ObjBuilder::texCoord(float u, float v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "vt %.5f %.5f", u, v);
    lines_.push_back(buffer);
    return texCoords_++;
}

int ObjBuilder::normal(V3 n) {
    lines_.push_back(format("vn %.4f %.4f %.4f", n.x, n.y, n.z));
    return normals_++;
}

void ObjBuilder::color(float r, float g, float b) { pendingColor_ = format("Kd %.4f %.4f %.4f", r, g, b); }

void ObjBuilder::material(const std::string& name) { lines_.push_back("usemtl " + name); }

void ObjBuilder::comment(const std::string& text) { lines_.push_back("# " + text); }

void ObjBuilder::triangle(std::array<int, 3> v, std::array<int, 3> t, std::array<int, 3> n) {
    std::string line = "f";
    for (int i = 0; i < 3; ++i) {
        // OBJ counts from 1: v {0,1,2} with n {3,3,3} and no texture coordinates gives f 1//4 2//4
        // 3//4.
        line += " " + std::to_string(v[i] + 1);
        if (t[i] >= 0 && n[i] >= 0) {
            line += "/" + std::to_string(t[i] + 1) + "/" + std::to_string(n[i] + 1);
        } else if (t[i] >= 0) {
            line += "/" + std::to_string(t[i] + 1);
        } else if (n[i] >= 0) {
            line += "//" + std::to_string(n[i] + 1);
        }
    }
    lines_.push_back(line);
}

void ObjBuilder::save(const std::string& path) const {
    makeParentDirs(path);
    std::ofstream out(path);
    for (const std::string& line : lines_) out << line << '\n';
    // Checked once after every line is written; a file that could not be opened also fails here.
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
}

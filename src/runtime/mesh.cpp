#include "runtime/mesh.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/absolute_path.h"
#include "runtime/draw.h"
#include "runtime/fatal.h"
#include "runtime/loading.h"
#include "runtime/obj_line.h"
#include "runtime/platform.h"
#include "runtime/viewer_notice.h"

namespace {

// The lists as the file declares them, before de-indexing.
struct RawLists {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<Vec3> normals;
    std::vector<Vec4> colors;
    bool colorsOn = false;
    size_t firstColored = 0;  // colors[i] belongs to position firstColored + i
    Vec4 color{1.0f, 1.0f, 1.0f, 1.0f};
};

class ObjReader {
public:
    ObjReader(Mesh& mesh, const char* path, float scale, bool toZUp, bool useMaterials)
        : mesh_(mesh), path_(path), scale_(scale), toZUp_(toZUp), useMaterials_(useMaterials) {}

    void readLine(const char* line, int lineNumber);
    void finish();

private:
    bool readVertexData(const char* line);
    bool readPlainVertexData(const char* line);
    bool readFace(const char* line);
    void addPosition(float x, float y, float z);
    void addNormal(float x, float y, float z);
    void setColor(float r, float g, float b);
    void addFace(const ObjCorner (&corners)[3]);
    void addCorner(const ObjCorner& corner);
    void closeGroup();
    void noteUnusable();
    void sayUnusableLines() const;

    Mesh& mesh_;
    const char* path_;
    float scale_;
    bool toZUp_;
    bool useMaterials_;
    RawLists raw_;
    int groupStart_ = 0;
    int lineNumber_ = 0;
    int unusableLines_ = 0;
    int firstUnusableLine_ = 0;
};

void ObjReader::addPosition(float x, float y, float z) {
    const Vec3 p = toZUp_ ? Vec3{x * scale_, -z * scale_, y * scale_} : Vec3{x * scale_, y * scale_, z * scale_};
    raw_.positions.push_back(p);
    if (raw_.colorsOn) raw_.colors.push_back(raw_.color);
}

void ObjReader::addNormal(float x, float y, float z) {
    raw_.normals.push_back(toZUp_ ? Vec3{x, -z, y} : Vec3{x, y, z});
}

void ObjReader::setColor(float r, float g, float b) {
    raw_.color = {r, g, b, 1.0f};
    if (!raw_.colorsOn) raw_.firstColored = raw_.positions.size();
    raw_.colorsOn = true;
}

// The generator's own spelling, read without scanf; false for anything else.
bool ObjReader::readPlainVertexData(const char* line) {
    float v[3];
    if (readPlainNumbers(line, "v", 3, v)) {
        addPosition(v[0], v[1], v[2]);
    } else if (readPlainNumbers(line, "vt", 2, v)) {
        raw_.uvs.push_back({v[0], v[1]});
    } else if (readPlainNumbers(line, "vn", 3, v)) {
        addNormal(v[0], v[1], v[2]);
    } else if (readPlainNumbers(line, "Kd", 3, v)) {
        setColor(v[0], v[1], v[2]);
    } else {
        return false;
    }
    return true;
}

bool ObjReader::readVertexData(const char* line) {
    if (readPlainVertexData(line)) return true;
    float x, y, z;
    if (std::sscanf(line, "v %f %f %f", &x, &y, &z) == 3) {
        addPosition(x, y, z);
        return true;
    }
    if (std::sscanf(line, "vt %f %f", &x, &y) == 2) {
        raw_.uvs.push_back({x, y});
        return true;
    }
    if (std::sscanf(line, "vn %f %f %f", &x, &y, &z) == 3) {
        addNormal(x, y, z);
        return true;
    }
    if (std::sscanf(line, "Kd %f %f %f", &x, &y, &z) == 3) {
        setColor(x, y, z);
        return true;
    }
    return false;
}

bool ObjReader::readFace(const char* line) {
    ObjCorner c[3]{};
    if (readPlainFace(line, c) ||
        std::sscanf(line, "f %llu %llu %llu", &c[0].position, &c[1].position, &c[2].position) == 3 ||
        std::sscanf(line, "f %llu//%llu  %llu//%llu  %llu//%llu", &c[0].position, &c[0].normal, &c[1].position,
                    &c[1].normal, &c[2].position, &c[2].normal) == 6 ||
        std::sscanf(line, "f %llu/%llu  %llu/%llu  %llu/%llu", &c[0].position, &c[0].uv, &c[1].position, &c[1].uv,
                    &c[2].position, &c[2].uv) == 6 ||
        std::sscanf(line, "f %llu/%llu/%llu  %llu/%llu/%llu  %llu/%llu/%llu", &c[0].position, &c[0].uv, &c[0].normal,
                    &c[1].position, &c[1].uv, &c[1].normal, &c[2].position, &c[2].uv, &c[2].normal) == 9) {
        addFace(c);
        return true;
    }
    return false;
}

void ObjReader::addFace(const ObjCorner (&corners)[3]) {
    // Indices must name entries read so far; a broken file ends the program
    // with its name and line instead of reading outside the lists.
    for (const ObjCorner& c : corners) {
        if (c.position < 1 || c.position > raw_.positions.size() || c.uv > raw_.uvs.size() ||
            c.normal > raw_.normals.size()) {
            fatalError("OBJ index out of range in %s, line %d\n", path_, lineNumber_);
        }
    }
    for (const ObjCorner& c : corners) addCorner(c);
}

void ObjReader::addCorner(const ObjCorner& c) {
    mesh_.positions.push_back(raw_.positions[c.position - 1]);
    // A vertex declared before the first Kd has no colour of its own; leaving
    // it out lets the count check below report the file.
    if (raw_.colorsOn && c.position > raw_.firstColored) {
        mesh_.colors.push_back(raw_.colors[c.position - 1 - raw_.firstColored]);
    }
    if (c.uv != 0) mesh_.uvs.push_back(raw_.uvs[c.uv - 1]);
    if (c.normal != 0) mesh_.normals.push_back(raw_.normals[c.normal - 1]);
}

void ObjReader::closeGroup() {
    const int length = static_cast<int>(mesh_.positions.size());
    if (length != groupStart_) {
        mesh_.groups.push_back({groupStart_, length - groupStart_});
        groupStart_ = length;
    }
}

void ObjReader::readLine(const char* line, int lineNumber) {
    lineNumber_ = lineNumber;
    if (!objLineMatchesNoStatement(line) && (readVertexData(line) || readFace(line))) return;
    char name[1000];
    if (useMaterials_ && std::sscanf(line, "usemtl %999s", name) == 1) {
        closeGroup();
    } else if (!objLineIsUnusedStatement(line)) {
        noteUnusable();
    }
}

void ObjReader::noteUnusable() {
    if (unusableLines_++ == 0) firstUnusableLine_ = lineNumber_;
}

// A damaged file (cut short, or not an OBJ at all) draws what its readable
// lines make, maybe nothing: one line says so, whatever the count.
void ObjReader::sayUnusableLines() const {
    if (unusableLines_ == 0) return;
    softWarning("a mesh skips the lines it cannot read: %s: %d line%s, the first is line %d",
                 absolutePath(path_).c_str(), unusableLines_, unusableLines_ == 1 ? "" : "s", firstUnusableLine_);
}

void ObjReader::finish() {
    sayUnusableLines();
    if (mesh_.positions.empty() && !raw_.positions.empty()) {
        mesh_.positions = raw_.positions;
        mesh_.normals = raw_.normals;
        mesh_.uvs = raw_.uvs;
        mesh_.colors = raw_.colors;
    }
    closeGroup();
    const size_t n = mesh_.positions.size();
    if ((!mesh_.colors.empty() && mesh_.colors.size() != n) || (!mesh_.uvs.empty() && mesh_.uvs.size() != n) ||
        (!mesh_.normals.empty() && mesh_.normals.size() != n)) {
        fatalFileError(path_, "OBJ count mismatch - %u verts, %u colors, %u uvs, %u normals\n",
                       static_cast<unsigned>(n), static_cast<unsigned>(mesh_.colors.size()),
                       static_cast<unsigned>(mesh_.uvs.size()), static_cast<unsigned>(mesh_.normals.size()));
    }
}

}  // namespace

Mesh::Mesh(const char* path, float scale, bool toZUp, bool useMaterials) {
    reportLoadProgress();
    FILE* file = std::fopen(path, "r");
    if (!file) fatalError("Failed to open %s: %s\n", path, std::strerror(errno));
    ObjReader reader(*this, path, scale, toZUp, useMaterials);
    // Whole lines, however long: a fixed buffer would cut a long line into
    // pieces, read the text past the cut (even inside a comment) as
    // statements and make the line numbers in messages drift.
    char* line = nullptr;
    size_t capacity = 0;
    int lineNumber = 0;
    while (readWholeLine(&line, &capacity, file) != -1) reader.readLine(line, ++lineNumber);
    // A folder opens like a file but cannot be read.
    if (std::ferror(file)) fatalError("Failed to read %s: %s\n", path, std::strerror(errno));
    std::free(line);
    reader.finish();
    std::fclose(file);
}

void Mesh::drawGroup(int index) const {
    // An empty mesh (an empty file, or one of comments only) has no groups
    // and draws nothing.
    if (index < 0 || static_cast<size_t>(index) >= groups.size()) return;
    const MeshGroup& g = groups[static_cast<size_t>(index)];
    const size_t first = static_cast<size_t>(g.first);
    drawVertexArrays(GL_TRIANGLES, &positions[first], normals.empty() ? nullptr : &normals[first],
                     uvs.empty() ? nullptr : &uvs[first], colors.empty() ? nullptr : &colors[first], g.count, 1, 3);
}

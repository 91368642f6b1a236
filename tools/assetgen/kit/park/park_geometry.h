// Building blocks for the park set: triangles with texture coordinates in a
// region of a texture atlas, and the few shapes the set is made of. A builder
// can also set the same pieces down elsewhere, turned and moved as one.
#pragma once

#include <functional>

#include "obj_writer.h"

namespace park {

// A rectangle of a texture: (u0, v0) maps to local (0, 0), (u1, v1) to (1, 1).
struct Region {
    float u0, v0, u1, v1;
    float u(float s) const { return u0 + (u1 - u0) * s; }
    float v(float t) const { return v0 + (v1 - v0) * t; }
};

struct Corner {
    V3 p;
    float s, t;  // local coordinates inside the region
};

// A rigid move of the whole set: turned by yaw (radians about y) around
// pivot, then pivot carried to to.
struct Placement {
    float yaw;
    V3 pivot, to;
    V3 apply(V3 p) const;
    V3 undo(V3 p) const;  // the point of the unmoved set that apply takes to p
};

class SetBuilder {
public:
    explicit SetBuilder(ObjBuilder& obj) : obj_(obj) {}
    SetBuilder(ObjBuilder& obj, const Placement& placement) : obj_(obj), placement_(placement), placed_(true) {}

    void triangle(const Corner& a, const Corner& b, const Corner& c, const Region& r);
    // a b c d counter-clockwise seen from the front.
    void quad(const Corner& a, const Corner& b, const Corner& c, const Corner& d, const Region& r);
    // An axis-aligned box from min to max; every face shows the whole region.
    void box(V3 lo, V3 hi, const Region& r);
    // A box turned by yaw (radians about y) around its bottom centre.
    void turnedBox(V3 base, V3 size, float yaw, const Region& r);
    // A cylinder between two points; s runs around, t along.
    void tube(V3 a, V3 b, float radius, int sides, const Region& r);
    // A surface from a function of (s, t) in 0..1, on a grid.
    void sheet(int across, int along, const std::function<V3(float, float)>& at, const Region& r);

private:
    V3 placed(V3 p) const;
    ObjBuilder& obj_;
    Placement placement_ = {};
    bool placed_ = false;  // unplaced pieces are written exactly as given
};

}  // namespace park

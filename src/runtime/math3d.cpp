/*
 * Implements the header's vectors and column-major matrices: the matrix product, and the view,
 * rotation, translation, scale and projection builders, all reading and writing through
 * Mat4::at(column, row).
 */
#include "runtime/math3d.h"

#include <cmath>

Mat4::Mat4() : m{} {}

Mat4::Mat4(float diagonal) : m{} {
    for (int i = 0; i < 4; ++i) at(i, i) = diagonal;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            // Entry (c, row) of a * b is the row of a dotted with column c of b, so b's transform
            // applies first.
            r.at(c, row) = a.at(0, row) * b.at(c, 0) + a.at(1, row) * b.at(c, 1) + a.at(2, row) * b.at(c, 2) +
                           a.at(3, row) * b.at(c, 3);
        }
    }
    return r;
}

Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

Vec3 normalise(const Vec3& v) {
    const float sum = v.x * v.x + v.y * v.y + v.z * v.z;
    // A zero vector gives length 0 and an infinite inverse, which turns every component into NaN.
    const float length = static_cast<float>(std::sqrt(static_cast<double>(sum)));
    const float inverse = 1.0f / length;
    return {v.x * inverse, v.y * inverse, v.z * inverse};
}

Mat4 lookAt(const Vec3& eye, const Vec3& center, const Vec3& up) {
    const Vec3 f = normalise(center - eye);
    const Vec3 u0 = normalise(up);
    // up must not be parallel to the view direction, or this cross product is zero; recomputing u
    // from s and f makes the three axes perpendicular even when up is not.
    const Vec3 s = normalise(cross(f, u0));
    const Vec3 u = cross(s, f);
    Mat4 r(1.0f);
    r.at(0, 0) = s.x; r.at(0, 1) = u.x; r.at(0, 2) = -f.x;
    r.at(1, 0) = s.y; r.at(1, 1) = u.y; r.at(1, 2) = -f.y;
    r.at(2, 0) = s.z; r.at(2, 1) = u.z; r.at(2, 2) = -f.z;
    r.at(3, 0) = -dot(s, eye);
    r.at(3, 1) = -dot(u, eye);
    // The rows hold s, u and -f, so each translation term is minus that axis dotted with eye; for
    // -f it comes out as +f · eye.
    r.at(3, 2) = dot(f, eye);
    return r;
}

Mat4 rotate(const Mat4& m, float angleDegrees, const Vec3& axis) {
    const float a = angleDegrees * 0.017453292f;
    const float c = static_cast<float>(std::cos(static_cast<double>(a)));
    const float s = static_cast<float>(std::sin(static_cast<double>(a)));
    const Vec3 n = normalise(axis);
    const Vec3 t = {(1.0f - c) * n.x, (1.0f - c) * n.y, (1.0f - c) * n.z};
    const float rot[3][3] = {
        {c + t.x * n.x, t.x * n.y + s * n.z, t.x * n.z - s * n.y},
        {t.y * n.x - s * n.z, c + t.y * n.y, t.y * n.z + s * n.x},
        {t.z * n.x + s * n.y, t.z * n.y - s * n.x, c + t.z * n.z},
    };
    Mat4 r = m;
    for (int j = 0; j < 3; ++j) {
        for (int row = 0; row < 4; ++row) {
            // Only columns 0 to 2 change, each becoming m times a column of the rotation; column
            // 3, the translation, is kept from m.
            r.at(j, row) = m.at(0, row) * rot[j][0] + m.at(1, row) * rot[j][1] + m.at(2, row) * rot[j][2];
        }
    }
    return r;
}

Mat4 translate(const Mat4& m, const Vec3& v) {
    Mat4 r = m;
    for (int row = 0; row < 4; ++row) {
        r.at(3, row) = m.at(0, row) * v.x + m.at(1, row) * v.y + m.at(2, row) * v.z + m.at(3, row);
    }
    return r;
}

Mat4 scale(const Mat4& m, const Vec3& v) {
    Mat4 r = m;
    for (int row = 0; row < 4; ++row) {
        r.at(0, row) = m.at(0, row) * v.x;
        r.at(1, row) = m.at(1, row) * v.y;
        r.at(2, row) = m.at(2, row) * v.z;
    }
    return r;
}

Mat4 perspective(float xScale, float yScale, float depthScale, float depthOffset) {
    Mat4 p;
    p.at(0, 0) = xScale;
    p.at(1, 1) = yScale;
    p.at(2, 2) = depthScale;
    p.at(2, 3) = -1.0f;
    p.at(3, 2) = depthOffset;
    return p;
}

Mat4 nearHalfFrustum(float top, float aspect) {
    const float right = top * aspect;
    // Example: top 0.5, aspect 2 gives right 1, xScale 0.5 and yScale 1; the depth terms are -(far
    // + near) / (far - near) and -2 far near / (far - near) for near 0.5 and far 1000.
    return perspective(1.0f / (right - (-right)), 1.0f / (top - (-top)), -1.0010005f, -1.0005002f);
}

Vec4 transform(const Mat4& m, const Vec4& p) {
    auto row = [&](int r) { return m.at(0, r) * p.x + m.at(1, r) * p.y + m.at(2, r) * p.z + m.at(3, r) * p.w; };
    return {row(0), row(1), row(2), row(3)};
}

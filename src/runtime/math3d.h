// Vectors and 4 x 4 matrices, with no GL in sight.
//
// Conventions: single precision throughout, except where a comment names a
// double step; Mat4 is column-major (element = column * 4 + row), the layout
// glUniformMatrix4fv takes untransposed; a point p maps to M * (p, 1), so in
// A * B the transform B applies first; angles are degrees.
#pragma once

constexpr float kPi = 3.1415927f;

struct Vec2 {
    float x, y;
};

struct Vec3 {
    float x, y, z;
};

struct Vec4 {
    float x, y, z, w;
};

struct Mat4 {
    float m[16];

    Mat4();  // the zero matrix
    explicit Mat4(float diagonal);
    explicit Mat4(double diagonal) : Mat4(static_cast<float>(diagonal)) {}
    explicit Mat4(int diagonal) : Mat4(static_cast<float>(diagonal)) {}

    float& at(int column, int row) { return m[column * 4 + row]; }
    float at(int column, int row) const { return m[column * 4 + row]; }
};

Mat4 operator*(const Mat4& a, const Mat4& b);

Vec3 operator-(const Vec3& a, const Vec3& b);
float dot(const Vec3& a, const Vec3& b);
Vec3 cross(const Vec3& a, const Vec3& b);
// Divides by the length: the square root is taken in double of the
// single-precision sum of squares, and its reciprocal is multiplied in.
Vec3 normalise(const Vec3& v);

// The right-handed view matrix: eye at the origin looking down -z.
Mat4 lookAt(const Vec3& eye, const Vec3& center, const Vec3& up);
// m * R, R the counter-clockwise rotation by angle about axis (normalised).
Mat4 rotate(const Mat4& m, float angleDegrees, const Vec3& axis);
Mat4 translate(const Mat4& m, const Vec3& v);
Mat4 scale(const Mat4& m, const Vec3& v);

// The perspective matrix of a symmetric frustum from its four terms:
// x' = xScale x, y' = yScale y, z' = depthScale z + depthOffset, w' = -z.
// Each caller works the terms out in its own precision, which its frames
// depend on.
Mat4 perspective(float xScale, float yScale, float depthScale, float depthOffset);

// The projection of a symmetric frustum with near plane 0.5 and far plane
// 1000 whose near rectangle spans +-top vertically and +-top * aspect
// across (so 2 * near / width is 1 / width).
Mat4 nearHalfFrustum(float top, float aspect);

// M * (x, y, z, w): a convenience for placements and tests.
Vec4 transform(const Mat4& m, const Vec4& p);

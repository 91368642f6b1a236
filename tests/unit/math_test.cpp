/*
 * Checks the Mat4 helpers and the random generator. Matrices are compared element by element over
 * m[0..15], and the expected arrays put the translation in elements 12 to 14, one column after
 * another. translate, scale and rotate multiply onto the right of the matrix they are given, and
 * transform applies a matrix to a Vec4. The random tests pin the sequence from a known seed and
 * check the variant that runs on a state the caller owns.
 */
#include <gtest/gtest.h>

#include "runtime/math3d.h"
#include "runtime/random.h"

namespace {

// With the default tolerance of 0, EXPECT_NEAR demands exact equality.
void expectMatrix(const Mat4& m, const float (&expected)[16], float tolerance = 0.0f) {
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(m.m[i], expected[i], tolerance) << "element " << i;
}

TEST(Mat4, ConstructorsFillTheDiagonal) {
    expectMatrix(Mat4(), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    expectMatrix(Mat4(1), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1});
    expectMatrix(Mat4(2.5), {2.5f, 0, 0, 0, 0, 2.5f, 0, 0, 0, 0, 2.5f, 0, 0, 0, 0, 2.5f});
}

// moved * grown on (1, 1, 1, 1) scales to (2, 2, 2) and then moves to (3, 4, 5); grown * moved
// moves to (2, 3, 4) and then scales to (4, 6, 8).
TEST(Mat4, ProductAppliesTheRightOperandFirst) {
    // Translate then scale: the point is scaled first, then moved.
    const Mat4 moved = translate(Mat4(1.0f), {1, 2, 3});
    const Mat4 grown = scale(Mat4(1.0f), {2, 2, 2});
    const Vec4 p = transform(moved * grown, {1, 1, 1, 1});
    EXPECT_EQ(p.x, 3.0f);
    EXPECT_EQ(p.y, 4.0f);
    EXPECT_EQ(p.z, 5.0f);
    EXPECT_EQ(p.w, 1.0f);
    const Vec4 q = transform(grown * moved, {1, 1, 1, 1});
    EXPECT_EQ(q.x, 4.0f);
    EXPECT_EQ(q.z, 8.0f);
}

TEST(Mat4, TranslateAndScaleMultiplyOnTheRight) {
    const Mat4 m = scale(translate(Mat4(2.0f), {1, 0, 0}), {3, 4, 5});
    // column 0 scaled by 3, column 3 = 2 * (1, 0, 0) + (0, 0, 0, 2)
    expectMatrix(m, {6, 0, 0, 0, 0, 8, 0, 0, 0, 0, 10, 0, 2, 0, 0, 2});
}

TEST(LookAt, EyeOnPlusZLookingAtOriginIsAShiftAlongZ) {
    // From z = 1 looking at the origin the result is the identity with -1 in element 14, moving
    // every point one unit along -z.
    expectMatrix(lookAt({0, 0, 1}, {0, 0, 0}, {0, 1, 0}), {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, -1, 1});
}

TEST(LookAt, PutsTheCenterOnTheNegativeZAxis) {
    const Vec3 eye{3, 2, 5}, center{-1, 0.5f, 1};
    const Vec4 c = transform(lookAt(eye, center, {0, 1, 0}), {center.x, center.y, center.z, 1});
    EXPECT_NEAR(c.x, 0.0f, 1e-5f);
    EXPECT_NEAR(c.y, 0.0f, 1e-5f);
    EXPECT_LT(c.z, 0.0f);
}

TEST(Rotate, QuarterTurnAboutAnUnnormalisedZAxisTakesXToY) {
    const Vec4 p = transform(rotate(Mat4(1.0f), 90.0f, {0, 0, 2}), {1, 0, 0, 1});
    EXPECT_NEAR(p.x, 0.0f, 1e-6f);
    EXPECT_NEAR(p.y, 1.0f, 1e-6f);
    EXPECT_NEAR(p.z, 0.0f, 1e-6f);
}

TEST(Rotate, KeepsTheTranslationColumnAndComposesOnTheRight) {
    // A move by 5 followed by a half turn about y: (1, 0, 0) turns to (-1, 0, 0) and then moves to
    // x = 4, while at(3, 0) still holds the 5 of the move.
    const Mat4 m = rotate(translate(Mat4(1.0f), {5, 0, 0}), 180.0f, {0, 1, 0});
    const Vec4 p = transform(m, {1, 0, 0, 1});
    EXPECT_NEAR(p.x, 4.0f, 1e-6f);
    EXPECT_EQ(m.at(3, 0), 5.0f);
}

TEST(Normalise, TakesTheRootOfTheSinglePrecisionSum) {
    const Vec3 n = normalise({3, 0, 4});
    // The expected value is written as a multiplication by 1/5 in float, so the test demands
    // exactly that rounding.
    EXPECT_EQ(n.x, 3.0f * (1.0f / 5.0f));
    EXPECT_EQ(n.z, 4.0f * (1.0f / 5.0f));
}

TEST(NextRandom, FollowsTheLinearCongruentialSequence) {
    randomState = 1;
    // The first five values from seed 1.
    const int expected[] = {41, 18467, 6334, 26500, 19169};
    for (int v : expected) EXPECT_EQ(nextRandom(), v);
}

TEST(NextRandom, AnOwnStateRunsTheSameRecurrenceWithoutTouchingTheShared) {
    randomState = 77;
    uint32_t own = 1;
    EXPECT_EQ(nextRandomFrom(own), 41);
    EXPECT_EQ(nextRandomFrom(own), 18467);
    EXPECT_EQ(randomState, 77u);
    own = 0xFFFFFFFFu;  // wraps modulo 2^32
    const int v = nextRandomFrom(own);
    // The state steps as state * 214013 + 2531011 modulo 2^32, and the value returned stays in
    // 0..32767.
    EXPECT_EQ(own, 0xFFFFFFFFu * 214013u + 2531011u);
    EXPECT_GE(v, 0);
    EXPECT_LE(v, 32767);
}

}  // namespace

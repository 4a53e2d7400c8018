/*
 * Pins down the conventions of the maths types: which way rotations turn, the order of factors in
 * a product, and the ranges of angles and converted numbers. Results are compared exactly where
 * rounding may not show, and through IsNear elsewhere.
 */
#include "core/math/matrix.h"
#include "tests/support/archive_bytes.h"

#include <climits>

namespace {

testing::AssertionResult IsNear(const SVector& actual, const SVector& expected)
{
    if (actual.Distance(expected) < 1e-3f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.Format() << " is not " << expected.Format();
}

constexpr SVector kX{1, 0, 0};
constexpr SVector kY{0, 1, 0};
constexpr SVector kZ{0, 0, 1};

} // namespace

TEST(Maths, FloatToIntTruncatesAndSaturates)
{
    const std::pair<float, int> cases[] = {{1.9f, 1}, {-1.9f, -1}, {3e9f, INT_MAX}, {-INFINITY, INT_MIN}, {NAN, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(FloatToInt(value), expected) << value;
}

TEST(Maths, EveryAngleNormalizesIntoOneTurn)
{
    // Adding 360 to -0.00001 rounds to 360 in a float, which lies outside the range, so it must
    // come out as 0. 2 to the power 40 leaves 16 after whole turns.
    const std::pair<float, float> cases[] = {
        {-90, 270}, {720, 0}, {359.5f, 359.5f}, {-0.00001f, 0}, {0x1p40f, 16}, {INFINITY, 0}, {NAN, 0},
    };
    for (const auto& [angle, expected] : cases)
        EXPECT_EQ(NormalizeDegrees(angle), expected) << angle;
    // Negative zero compares equal to zero, so only the sign bit can tell them apart.
    EXPECT_FALSE(std::signbit(NormalizeDegrees(-360)));
}

TEST(Matrix, RotationsTurnTheAgreedWay)
{
    const auto [s, c] = SinCos(0.5f);
    EXPECT_TRUE(IsNear(kZ.TransformBy(SMatrix::RotationX(0.5f)), {0, s, c}));
    EXPECT_TRUE(IsNear(kZ.TransformBy(SMatrix::RotationY(0.5f)), {-s, 0, c}));
    EXPECT_TRUE(IsNear(kX.TransformBy(SMatrix::RotationZ(0.5f)), {c, -s, 0}));
}

TEST(Matrix, AProductAppliesItsRightFactorFirst)
{
    // Scaling comes first: 1 * 10 + 1 is 11, while the other order would give 20.
    const SMatrix product = SMatrix::Translation(1, 2, 3) * SMatrix::Scaling(10);
    EXPECT_EQ(kX.TransformBy(product), (SVector{11, 2, 3}));
    EXPECT_EQ(product.TransformDirection(kX), (SVector{10, 0, 0}));
    EXPECT_EQ(product.Data()[13], 2.0f);
    EXPECT_TRUE(IsNear(product.Inverted().TransformPoint({11, 2, 3}), kX));
}

TEST(Matrix, TheCameraLooksWhereAnObjectOfItsAnglesFaces)
{
    const SVector angles{25, 130, 40};
    const SVector r = angles * kRadiansPerDegree;
    // The object takes the x angle as it is and negates the other two; the view negates x and z.
    // The assertions fail if either set of signs is changed alone.
    const SMatrix object = SMatrix::ObjectRotation(r.x, -r.y, -r.z);
    const SVector ahead = angles.AnglesToDirection();
    EXPECT_TRUE(IsNear(kZ.TransformBy(object), ahead));
    EXPECT_TRUE(IsNear(ahead.TransformBy(object.Transposed()), kZ));
    EXPECT_TRUE(IsNear(ahead.TransformBy(SMatrix::ViewRotation(-r.x, r.y, -r.z)), kZ));
}

TEST(Vector, DirectionsAndAnglesConvertBothWays)
{
    const std::pair<SVector, SVector> cases[] = {
        {kZ, {0, 0, 0}},         {kX, {0, 90, 0}},          {-kX, {0, 270, 0}},
        {{0, 5, 0}, {90, 0, 0}}, {{0, -5, 0}, {270, 0, 0}}, {{0, -1, 1}, {315, 0, 0}},
    };
    for (const auto& [direction, angles] : cases) {
        EXPECT_EQ(direction.GetAngles(), angles) << direction.Format();
        EXPECT_TRUE(IsNear(angles.AnglesToDirection(), direction.Normalized()));
    }
}

TEST(Vector, RotationsAddToItsAngles)
{
    // RotateLocal takes degrees and adds 30 and 15; RotateY takes radians, so half of pi adds 90.
    // The length of 2 survives SetDirection, as kY * 2 shows.
    SVector v = SVector{10, 200, 0}.AnglesToDirection() * 2;
    v.RotateLocal({30, 15, 0});
    EXPECT_TRUE(IsNear(v.GetAngles(), {40, 215, 0}));
    v.RotateY(kHalfPi);
    EXPECT_TRUE(IsNear(v.GetAngles(), {40, 305, 0}));
    v.SetDirection({});
    v.RotateX(kHalfPi);
    EXPECT_TRUE(IsNear(v, kY * 2));
    v.RotateZ(kHalfPi);
    EXPECT_TRUE(IsNear(v, kX * -2));
}

TEST(Vector, ZeroMeansEveryComponent)
{
    // The components add up to zero, so a test of their sum would fail here.
    EXPECT_TRUE((SVector{1, -1, 0}).IsNonZero());
    SVector zero;
    zero.SetLength(5);
    EXPECT_FALSE(zero.IsNonZero());
}

TEST(Vector, TextAndStoredForms)
{
    const SVector v = kX.Cross(kY) * 3 + SVector{1, -2.5f, 0};
    EXPECT_EQ(v.Format(), "[   1.00000,   -2.50000,    3.00000]");
    EXPECT_EQ(StoreToBytes(v), StoreToBytes(1.0f, -2.5f, 3.0f));
}

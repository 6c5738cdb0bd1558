#include "analysis/hip/HipAngles.h"

#include <array>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

constexpr double kDeg = 180.0 / std::numbers::pi;
constexpr double kRad = std::numbers::pi / 180.0;

using Vec = std::array<double, 3>;

Vec Cross(const Vec& a, const Vec& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// Angle of a direction to the horizontal, degrees.
double Elevation(const Vec& v) { return std::atan2(std::abs(v[2]), std::hypot(v[0], v[1])) * kDeg; }

// Roof side A rises from its eaves x = 0 (z = x·tan α_A), side B from y = 0; their
// normals and the line where they meet, found as a cross product.
Vec NormalA(double SlopeA) { return {-std::tan(SlopeA * kRad), 0, 1}; }
Vec NormalB(double SlopeB) { return {0, -std::tan(SlopeB * kRad), 1}; }
Vec HipLine(double SlopeA, double SlopeB) { return Cross(NormalA(SlopeA), NormalB(SlopeB)); }

struct TSlopes {
    double A, B;
};

class HipSlopeTest : public ::testing::TestWithParam<TSlopes> {};

} // namespace

// The slope of the hip line is the elevation of the intersection of the two roof planes.
TEST_P(HipSlopeTest, MatchesIntersectionOfRoofPlanes)
{
    const TSlopes s = GetParam();
    const double Expected = Elevation(HipLine(s.A, s.B));
    EXPECT_NEAR(KatNachyleniaNaroza2(s.B, s.A), Expected, 1e-10);
    EXPECT_NEAR(KatNachyleniaNaroza2(s.A, s.B), Expected, 1e-10);
    if (s.A == s.B) {
        EXPECT_NEAR(KatNachyleniaNaroza(s.A), Expected, 1e-10);
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, HipSlopeTest,
                         ::testing::Values(TSlopes{45, 45}, TSlopes{30, 30}, TSlopes{30, 45},
                                           TSlopes{20, 60}, TSlopes{5, 85}, TSlopes{27.5, 27.5}));

// The bevel angle: the plane perpendicular to a hip of equal slopes cuts roof plane A in
// a line; its angle to the section's width axis (horizontal and perpendicular to the hip)
// is the angle of the bevelled top face.
TEST(HipBevelAngle, MatchesSectionOfRoofPlanePerpendicularToHip)
{
    for (double Slope : {45.0, 30.0, 27.5, 10.0, 60.0, 80.0}) {
        const Vec Hip = HipLine(Slope, Slope);
        const Vec Trace = Cross(NormalA(Slope), Hip); // in roof A and perpendicular to the hip
        const Vec WidthAxis = Cross(Hip, Vec{0, 0, 1});
        const double Dot =
            std::abs(Trace[0] * WidthAxis[0] + Trace[1] * WidthAxis[1] + Trace[2] * WidthAxis[2]);
        const double Norms = std::hypot(Trace[0], Trace[1], Trace[2]) *
                             std::hypot(WidthAxis[0], WidthAxis[1], WidthAxis[2]);
        EXPECT_NEAR(KatPomocniczyNaroza(Slope), std::acos(Dot / Norms) * kDeg, 1e-9) << Slope;
    }
}

// Values to four decimals from the closed forms: atan(1/√2) = 35.2644°, atan(0.5)
// = 26.5651° for 30°/45° (cot² 30° + cot² 45° = 4), θ(45°) = atan(sin 35.2644°) =
// atan(1/√3) = 30°.
TEST(HipAngles, TabulatedValuesAndFlatRoof)
{
    EXPECT_NEAR(KatNachyleniaNaroza(45), 35.2644, 5e-5);
    EXPECT_NEAR(KatNachyleniaNaroza(30), 22.2077, 5e-5);
    EXPECT_NEAR(KatNachyleniaNaroza2(30, 45), 26.5651, 5e-5);
    EXPECT_NEAR(KatPomocniczyNaroza(45), 30.0, 1e-12);
    EXPECT_NEAR(KatPomocniczyNaroza(30), 20.7048, 5e-5);
    EXPECT_NEAR(KatPomocniczyNaroza(27.5), 19.0568, 5e-5);
    EXPECT_EQ(KatNachyleniaNaroza(0), 0.0);
    EXPECT_EQ(KatPomocniczyNaroza(0), 0.0);
    // A flat side: the planes meet in the other side's eaves line, which is level.
    EXPECT_EQ(KatNachyleniaNaroza2(0, 40), 0.0);
    EXPECT_EQ(KatNachyleniaNaroza2(40, 0), 0.0);
}

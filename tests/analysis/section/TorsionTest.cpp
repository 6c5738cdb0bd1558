#include "analysis/section/Torsion.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = std::numbers::pi;

TEST(TorsionTable, TablePointsAndInterpolation)
{
    // Square: first row of the table.
    EXPECT_DOUBLE_EQ(TorsionAlfa(0.1, 0.1), 0.208);
    EXPECT_DOUBLE_EQ(TorsionBeta(0.1, 0.1), 0.141);
    EXPECT_NEAR(TorsionConstRect(0.1, 0.1), 0.141e-4, 1e-15);
    // Ratio 2 is a table point, in either order of the sides.
    EXPECT_DOUBLE_EQ(TorsionAlfa(0.2, 0.1), 0.246);
    EXPECT_DOUBLE_EQ(TorsionBeta(0.1, 0.2), 0.229);
    // Ratio 1.25, halfway between 1 and 1.5: 0.208 + 0.5*0.023, 0.141 + 0.5*0.055.
    EXPECT_NEAR(TorsionAlfa(0.08, 0.1), 0.2195, 1e-12);
    EXPECT_NEAR(TorsionBeta(0.08, 0.1), 0.1685, 1e-12);
    // A 1 x 20 strip interpolates towards the 1e38 row: 0.313, not 0.333.
    EXPECT_NEAR(TorsionAlfa(1, 20), 0.313, 1e-9);
    EXPECT_NEAR(TorsionBeta(20, 1), 0.313, 1e-9);
}

TEST(TorsionTable, ZeroSideIsZeroSection)
{
    EXPECT_EQ(TorsionAlfa(0, 0.1), 0);
    EXPECT_EQ(TorsionConstRect(0.1, 0), 0);
    EXPECT_EQ(TorsionModulusRects(0, 0.1, 0, 0, 0, 0, 0, 0, 0, 0), 0);
}

TEST(TorsionTable, InterpolujTablice)
{
    const double X[] = {0, 1, 3};
    const double Y[] = {10, 20, 0};
    double y = -1;
    ASSERT_TRUE(InterpolujTablice(X, 2, Y, 2, y));
    EXPECT_DOUBLE_EQ(y, 10);
    y = -1;
    EXPECT_FALSE(InterpolujTablice(X, 2, Y, 3.5, y));
    EXPECT_EQ(y, -1);
    EXPECT_DOUBLE_EQ(InterpolujLiniowo(2, 4, 2, 8, 5), 6); // x1 == x0
}

TEST(TorsionRects, SumsAndSmallestModulus)
{
    // Rectangle 1 alone equals TorsionConstRect; a rectangle with a zero side adds nothing.
    const double one = TorsionConstRect(0.05, 0.2);
    EXPECT_DOUBLE_EQ(TorsionConstRects(0.05, 0.2, 0, 0, 0, 0, 0, 0, 0, 0), one);
    EXPECT_DOUBLE_EQ(TorsionConstRects(0.05, 0.2, 0.1, 0, 0, 0.3, 0, 0, 0, 0), one);
    // Single rectangle 0.05 x 0.2 (ratio 4): W_t = alpha*h*b^2 = 0.282*0.2*0.05^2.
    EXPECT_NEAR(TorsionModulusRects(0.05, 0.2, 0, 0, 0, 0, 0, 0, 0, 0), 0.282 * 0.2 * 0.0025,
                1e-15);
    // T of web 0.05 x 0.2 (alpha 0.282, beta 0.281) and flange 0.1 x 0.05 (ratio 2:
    // 0.246, 0.229). I_t = 0.281*0.2*0.05^3 + 0.229*0.1*0.05^3 = 9.8875e-6 m4.
    // W_t = min(I_t*0.282/(0.281*0.05), I_t*0.246/(0.229*0.05)) = 1.98454e-4 m3 (web).
    EXPECT_NEAR(TorsionConstRects(0.05, 0.2, 0.1, 0.05, 0, 0, 0, 0, 0, 0), 9.8875e-6, 1e-12);
    EXPECT_NEAR(TorsionModulusRects(0.05, 0.2, 0.1, 0.05, 0, 0, 0, 0, 0, 0), 1.98454e-4, 1e-9);
}

TEST(TorsionRound, OneFlat)
{
    const double D = 0.3;
    // No flat: W_t = 0.2 D^3, I_t = 0.1 D^4 (the formulas with d = D).
    EXPECT_NEAR(TorsionModulusRound(false, D, 0), 0.2 * D * D * D, 1e-15);
    EXPECT_NEAR(TorsionConstRound(false, D, 0), 0.1 * D * D * D * D, 1e-15);
    // Half round.
    EXPECT_NEAR(TorsionModulusRound(false, D, D / 2), D * D * D / 22.8, 1e-15);
    EXPECT_NEAR(TorsionConstRound(false, D, D / 2), D * D * D * D / 53.7, 1e-15);
    // d = 0.3 D remains: W_t = D^3 0.6^2.82 / 22.9, I_t = 0.0185 D^4 0.6^3.35.
    EXPECT_NEAR(TorsionModulusRound(false, D, 0.7 * D), D * D * D * std::pow(0.6, 2.82) / 22.9,
                1e-15);
    EXPECT_NEAR(TorsionConstRound(false, D, 0.7 * D), 0.0185 * D * D * D * D * std::pow(0.6, 3.35),
                1e-15);
    // d = 0.8 D: W_t = D^3 (2.6*0.8 - 1) D / (8 (0.24 + 0.7) D) = 1.08/7.52 D^3.
    EXPECT_NEAR(TorsionModulusRound(false, D, 0.2 * D), 1.08 / 7.52 * D * D * D, 1e-15);
    EXPECT_EQ(TorsionConstRound(false, D, D), 0); // nothing left
}

TEST(TorsionRound, TwoFlatsSwitchFromEllipseToRectangle)
{
    const double D = 1.0;
    // e/D = 0.53: ellipse with semi-axes 0.5 and 0.265.
    EXPECT_NEAR(TorsionModulusRound(true, D, 0.235), kPi * 0.5 * 0.265 * 0.265 / 2, 1e-12);
    EXPECT_NEAR(TorsionConstRound(true, D, 0.235),
                kPi * 0.125 * std::pow(0.265, 3) / (0.25 + 0.265 * 0.265), 1e-12);
    // e/D = 0.52: rectangle e x c, c = sqrt(1 - 0.52^2) = 0.854166 (flat width);
    // c/e = 1.64263: alpha = 0.231 + 0.008*0.57052 = 0.235564,
    // beta = 0.196 + 0.018*0.57052 = 0.206269. W = alpha c e^2, I = beta c e^3.
    const double c = std::sqrt(1 - 0.52 * 0.52);
    const double t = (c / 0.52 - 1.5) / 0.25;
    const double alpha = 0.231 + 0.008 * t, beta = 0.196 + 0.018 * t;
    EXPECT_NEAR(TorsionModulusRound(true, D, 0.24), alpha * c * 0.52 * 0.52, 1e-12);
    EXPECT_NEAR(TorsionConstRound(true, D, 0.24), beta * c * std::pow(0.52, 3), 1e-12);
    EXPECT_NEAR(alpha * c * 0.52 * 0.52, 0.054407, 1e-6);
}

TEST(CutRoundArea, EdgesHalfAndQuarter)
{
    const double D = 0.2;
    EXPECT_NEAR(PolePrzekrojuOkraglego(D, D), kPi * D * D / 4, 1e-15);
    EXPECT_NEAR(PolePrzekrojuOkraglego(D, D / 2), kPi * D * D / 8, 1e-15);
    EXPECT_EQ(PolePrzekrojuOkraglego(D, 0), 0);
    // Height D/4 from the edge: segment of central angle 2*pi/3,
    // A = R^2 (theta - sin theta)/2 = 0.01 * (2.094395 - 0.866025)/2 = 6.14185e-3.
    EXPECT_NEAR(PolePrzekrojuOkraglego(D, D / 4), 6.14185e-3, 1e-8);
    // Three quarters: the circle less that segment.
    EXPECT_NEAR(PolePrzekrojuOkraglego(D, 0.75 * D), kPi * D * D / 4 - 6.14185e-3, 1e-8);
}

} // namespace

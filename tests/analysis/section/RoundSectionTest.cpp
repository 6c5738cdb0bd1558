#include "analysis/section/RoundSection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "analysis/section/CircleStrip.h"

namespace {

constexpr double kPi = std::numbers::pi;

TEST(RoundSection, WholeCircle)
{
    TRoundSection s;
    ASSERT_TRUE(RoundSectionProps(0.2, 0, 0, 10000, 5000, s));
    EXPECT_NEAR(s.A, 0.0314159, 1e-7);
    EXPECT_NEAR(s.Iy, 7.854e-5, 1e-8);
    EXPECT_NEAR(s.Iz, 7.854e-5, 1e-8);
    EXPECT_NEAR(s.Wy, kPi * 0.008 / 32, 1e-12);
    EXPECT_NEAR(s.Sy, 6.667e-4, 1e-7);
    EXPECT_NEAR(s.U, kPi * 0.2, 1e-12);
    // Largest shear stress of a circle: 4V/(3A).
    EXPECT_NEAR(s.tau1, 10000 * 4.0 / 3 / s.A, 1e-6);
    EXPECT_NEAR(s.tau2, 5000 * 4.0 / 3 / s.A, 1e-6);
}

// Each case's routine passes arguments of another case on: any of the four gives the
// circle's area pi D^2/4 whole, and the same section as the chooser with flats.
TEST(RoundSection, EveryEntryPassesOtherCasesOn)
{
    using Entry = bool (*)(double, double, double, double, double, TRoundSection&);
    TRoundSection ref;
    ASSERT_TRUE(RoundSectionProps(0.2, 0.03, 0.05, 1000, 500, ref));
    for (const Entry f : {&RoundSectionWhole, &RoundSectionOneFlat, &RoundSectionTwoFlats}) {
        TRoundSection whole, flats;
        ASSERT_TRUE(f(0.2, 0, 0, 1000, 500, whole));
        EXPECT_NEAR(whole.A, kPi * 0.04 / 4, 1e-12);
        ASSERT_TRUE(f(0.2, 0.03, 0.05, 1000, 500, flats));
        EXPECT_EQ(flats.A, ref.A);
        EXPECT_EQ(flats.Iy, ref.Iy);
        EXPECT_EQ(flats.tau1, ref.tau1);
        EXPECT_FALSE(f(0.2, 0.12, 0.1, 0, 0, flats)); // the flats leave no section
    }
}

struct FlatCase {
    const char* name;
    double a1, a2; // top and bottom flat, D = 0.2
};

class RoundFlats : public ::testing::TestWithParam<FlatCase> {};

// Every case against numerical integration of the remaining part of the circle.
TEST_P(RoundFlats, MatchIntegration)
{
    const FlatCase c = GetParam();
    const double D = 0.2, R = 0.1, V = 12000;
    const CircleStrip ref = IntegrateCircleStrip(R, -R + c.a2, R - c.a1);
    TRoundSection s;
    ASSERT_TRUE(RoundSectionProps(D, c.a1, c.a2, V, V, s));
    EXPECT_NEAR(s.A / ref.A, 1, 1e-9);
    EXPECT_NEAR(s.Iy / ref.Iy, 1, 1e-7);
    EXPECT_NEAR(s.Iz / ref.Iz, 1, 1e-7);
    EXPECT_NEAR(s.U / ref.U, 1, 1e-9);
    const double top = (R - c.a1) - ref.yc, bottom = ref.yc - (-R + c.a2);
    EXPECT_NEAR(s.Wy / (ref.Iy / std::max(top, bottom)), 1, 1e-7);
    EXPECT_NEAR(s.Sy / ref.Sy, 1, 1e-7);
    EXPECT_NEAR(s.by / ref.by, 1, 1e-9);
    EXPECT_NEAR(s.tau1 / (V * ref.Sy / (ref.by * ref.Iy)), 1, 1e-6);
    EXPECT_NEAR(s.hz, D - c.a1 - c.a2, 1e-12);
    // S_z is summed over 50 strips: within 2 % of the exact first moment.
    EXPECT_NEAR(s.Sz / ref.Sz, 1, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundFlats,
                         ::testing::Values(FlatCase{"OneFlatShortOfCentre", 0.05, 0},
                                           FlatCase{"OneFlatBottom", 0, 0.03},
                                           FlatCase{"HalfRound", 0.1, 0},
                                           FlatCase{"OneFlatPastCentre", 0.14, 0},
                                           FlatCase{"TwoEqualFlats", 0.03, 0.03},
                                           FlatCase{"TwoFlatsShortOfCentre", 0.03, 0.06},
                                           FlatCase{"TwoFlatsOnePastCentre", 0.12, 0.02},
                                           FlatCase{"TwoFlatsBottomPastCentre", 0.01, 0.13}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RoundSection, HalfRoundConstant)
{
    TRoundSection s;
    ASSERT_TRUE(RoundSectionProps(0.2, 0.1, 0, 0, 0, s));
    // Half disc about its centroidal axis: (pi/8 - 8/(9 pi)) R^4.
    EXPECT_NEAR(s.Iy, (kPi / 8 - 8 / (9 * kPi)) * 1e-4, 1e-15);
}

TEST(RoundSection, FlatsThatLeaveNoSectionFail)
{
    TRoundSection s;
    s.A = 99;
    EXPECT_FALSE(RoundSectionProps(0.2, 0.2, 0, 1, 1, s));     // one flat = D
    EXPECT_EQ(s.A, 0);                                         // zeroed, no stale value
    EXPECT_FALSE(RoundSectionProps(0.2, 0, 0.25, 1, 1, s));    // one flat > D
    EXPECT_FALSE(RoundSectionProps(0.2, 0.12, 0.08, 1, 1, s)); // a1 + a2 = D
    EXPECT_FALSE(RoundSectionProps(0.2, 0.1, 0.1, 1, 1, s));   // equal flats at the centre
    EXPECT_FALSE(RoundSectionProps(0, 0, 0, 1, 1, s));
    // Negative flats count as 0.
    ASSERT_TRUE(RoundSectionProps(0.2, -0.05, -1, 1, 1, s));
    EXPECT_NEAR(s.A, kPi * 0.01, 1e-12);
}

TEST(RoundSection, FlatsEqualToSevenDecimalsAreOnePair)
{
    // 0.0300000001 and 0.03 are one pair of equal flats: the width at y is D.
    TRoundSection s;
    ASSERT_TRUE(RoundSectionProps(0.2, 0.0300000001, 0.03, 1, 1, s));
    EXPECT_DOUBLE_EQ(s.by, 0.2);
    // 0.0300001 and 0.03 are two different flats: the width is the chord at the
    // (slightly shifted) centroid, just below D.
    ASSERT_TRUE(RoundSectionProps(0.2, 0.0300001, 0.03, 1, 1, s));
    EXPECT_LT(s.by, 0.2);
}

TEST(CircularSegment, HalfDisc)
{
    // theta = pi: A = pi R^2/2, centroid 4R/(3 pi) from the chord, chord D,
    // I about its own centroid (pi/8 - 8/(9 pi)) R^4, I_z = pi R^4/8.
    const TCircularSegment s = CircularSegmentProps(0.2, 0.1);
    EXPECT_NEAR(s.A, kPi * 0.01 / 2, 1e-15);
    EXPECT_NEAR(s.e, 0.4 / (3 * kPi), 1e-15);
    EXPECT_NEAR(s.c, 0.2, 1e-15);
    EXPECT_NEAR(s.I, (kPi / 8 - 8 / (9 * kPi)) * 1e-4, 1e-15);
    EXPECT_NEAR(s.Iz, kPi * 1e-4 / 8, 1e-15);
    EXPECT_EQ(CircularSegmentProps(0.2, 0).A, 0);
}

TEST(RoundFlatSection, AgreesWithIntegration)
{
    const double D = 0.2, R = 0.1;
    TRoundFlat f;
    // No flat: whole circle.
    ASSERT_TRUE(RoundFlatSectionProps(false, D, 0, f));
    EXPECT_NEAR(f.A, kPi * D * D / 4, 1e-15);
    EXPECT_NEAR(f.Iy, kPi * std::pow(D, 4) / 64, 1e-15);
    EXPECT_NEAR(f.Wy, kPi * std::pow(D, 3) / 32, 1e-15);
    EXPECT_NEAR(f.e, R, 1e-15);
    // One flat of 0.04 at the top: centroid from the bottom edge, W_y to the far edge.
    ASSERT_TRUE(RoundFlatSectionProps(false, D, 0.04, f));
    CircleStrip ref = IntegrateCircleStrip(R, -R, R - 0.04);
    EXPECT_NEAR(f.A / ref.A, 1, 1e-9);
    EXPECT_NEAR(f.e, ref.yc + R, 1e-9);
    EXPECT_NEAR(f.Iy / ref.Iy, 1, 1e-7);
    EXPECT_NEAR(f.Iz / ref.Iz, 1, 1e-7);
    EXPECT_NEAR(f.Wy / (ref.Iy / (ref.yc + R)), 1, 1e-7);
    EXPECT_NEAR(f.Wz / (ref.Iz / R), 1, 1e-7);
    // Flat past the centre: W_z uses half the flat's width.
    ASSERT_TRUE(RoundFlatSectionProps(false, D, 0.15, f));
    ref = IntegrateCircleStrip(R, -R, R - 0.15);
    EXPECT_NEAR(f.Iy / ref.Iy, 1, 1e-7);
    EXPECT_NEAR(f.Wz / (ref.Iz / std::sqrt(R * R - 0.05 * 0.05)), 1, 1e-7);
    // A remainder only 0.02 mm deep is a thin parabolic segment (chord
    // c = 2*sqrt(hr*(D - hr)) = 3.99970 mm): A = (2/3)*c*hr, I_y = (8/175)*c*hr^3, both to
    // within hr/D; subtracting the cap from the circle would leave I_y negative.
    const double hr = 2e-5, chord = 2 * std::sqrt(hr * (D - hr));
    ASSERT_TRUE(RoundFlatSectionProps(false, D, D - hr, f));
    EXPECT_NEAR(f.A / (2.0 / 3 * chord * hr), 1, 1e-3);
    EXPECT_NEAR(f.Iy / (8.0 / 175 * chord * hr * hr * hr), 1, 1e-3);
    EXPECT_NEAR(f.Wy / (f.Iy / (0.6 * hr)), 1, 1e-3); // centroid 2/5 hr from the flat
    // Two flats of 0.03.
    ASSERT_TRUE(RoundFlatSectionProps(true, D, 0.03, f));
    ref = IntegrateCircleStrip(R, -R + 0.03, R - 0.03);
    EXPECT_NEAR(f.A / ref.A, 1, 1e-9);
    EXPECT_NEAR(f.Iy / ref.Iy, 1, 1e-7);
    EXPECT_NEAR(f.Wy / (ref.Iy / 0.07), 1, 1e-7);
    // Flats that leave nothing.
    EXPECT_FALSE(RoundFlatSectionProps(false, D, D, f));
    EXPECT_FALSE(RoundFlatSectionProps(true, D, R, f));
    EXPECT_EQ(f.A, 0);
}

} // namespace

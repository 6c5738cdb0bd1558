#include "analysis/section/SectionShapes.h"

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kE = 8e9; // E_0,05, Pa
constexpr double kK = 1e6; // slip modulus, N/m (1000 N/mm)
constexpr double kRigid = 1e18;

TSectionProps Props(const TSectionGeometry& g, double K = kK)
{
    TSectionProps p;
    std::string reason;
    EXPECT_TRUE(ComputeSectionProps(g, kE, K, p, reason)) << reason;
    return p;
}

TSectionGeometry Rect(int shape, double b, double h)
{
    TSectionGeometry g;
    g.Shape = shape;
    g.b = b;
    g.h = h;
    return g;
}

TEST(SectionShapes, RectangleAndDouble)
{
    const TSectionProps p = Props(Rect(kShapeRect, 0.05, 0.10));
    EXPECT_NEAR(p.A, 0.005, 1e-15);
    EXPECT_NEAR(p.Iy, 4.16667e-6, 1e-11);
    EXPECT_NEAR(p.Iz, 1.04167e-6, 1e-11);
    EXPECT_NEAR(p.Wy, 8.3333e-5, 1e-9);
    EXPECT_NEAR(p.Wz, 4.16667e-5, 1e-10);
    EXPECT_NEAR(p.Depth, 0.10, 1e-15);
    EXPECT_FALSE(p.BuiltUp);
    // Ratio 2: I_t = 0.229*0.1*0.05^3, W_t = 0.246*0.1*0.05^2, eta = 1/(3*0.246).
    EXPECT_NEAR(p.Jtor, 2.8625e-6, 1e-15);
    EXPECT_NEAR(p.Wtor, 6.15e-5, 1e-15);
    EXPECT_NEAR(p.Eta, 1 / 0.738, 1e-12);
    // Two members, not joined: twice everything (the bending stress about y halves).
    const TSectionProps d = Props(Rect(kShapeDouble, 0.05, 0.10));
    EXPECT_NEAR(d.A, 2 * p.A, 1e-15);
    EXPECT_NEAR(d.Wy, 2 * p.Wy, 1e-15);
    EXPECT_NEAR(d.Iz, 2 * p.Iz, 1e-15);
    EXPECT_NEAR(d.Jtor, 2 * p.Jtor, 1e-15);
    EXPECT_NEAR(d.Wtor, 2 * p.Wtor, 1e-15);
}

TEST(SectionShapes, SpacedMemberAboutZ)
{
    TSectionGeometry g = Rect(kShapeSpaced, 0.05, 0.20);
    g.a = 0.05;
    g.l1 = 1.0;
    g.l = 4.0;
    // gamma = 1/(1 + pi^2*8e9*0.01*1/(16*1e6)) = 0.0198618;
    // I_z,ef = 2*(gamma*0.01*0.05^2 + 0.2*0.05^3/12) = 5.15975e-6 m4; W_z = I/(a/2 + b).
    TSectionProps p = Props(g);
    EXPECT_TRUE(p.BuiltUp);
    EXPECT_NEAR(p.PartsZ.gamma[0], 0.0198618, 1e-7);
    EXPECT_NEAR(p.Iz, 5.15975e-6, 1e-11);
    EXPECT_NEAR(p.Wz, 6.87967e-5, 1e-10);
    EXPECT_NEAR(p.Iy, 2 * 0.05 * 0.008 / 12, 1e-15);
    // Rigid packings: parallel-axis value of two members 0.05 apart at 0.05 centres each side.
    p = Props(g, kRigid);
    const double rigid = 2 * (0.2 * std::pow(0.05, 3) / 12 + 0.01 * 0.05 * 0.05);
    EXPECT_NEAR(p.Iz / rigid, 1, 1e-9);
    // Torsion: two rectangles 0.05 x 0.2 (ratio 4).
    EXPECT_NEAR(p.Jtor, 2 * 0.281 * 0.2 * std::pow(0.05, 3), 1e-15);
    EXPECT_NEAR(p.Wtor, 2 * 0.282 * 0.2 * 0.05 * 0.05, 1e-15);
}

TSectionGeometry BuiltUp(int shape)
{
    TSectionGeometry g = Rect(shape, 0.05, 0.20);
    g.b1 = 0.15;
    g.h1 = 0.05;
    g.b3 = 0.12;
    g.h3 = 0.04;
    g.s = 0.1;
    g.l = 4.0;
    return g;
}

TEST(SectionShapes, TeeGammaMethod)
{
    // gamma1 = 1/(1 + pi^2*8e9*0.0075*0.1/(16*1e6)) = 1/4.7011 = 0.212716;
    // a2 = gamma1*A1*(h1 + h)/(2*(gamma1*A1 + A2)) = 17.198 mm; a1 = 107.802 mm;
    // I_y,ef = gamma1*A1*a1^2 + I1 + A2*a2^2 + I2 = 5.63938e-5 m4.
    TSectionProps p = Props(BuiltUp(kShapeTee));
    EXPECT_NEAR(p.PartsY.gamma[0], 0.212716, 1e-6);
    EXPECT_EQ(p.PartsY.gamma[1], 1);
    EXPECT_NEAR(p.a2, 0.0171984, 1e-7);
    EXPECT_NEAR(p.PartsY.a[0], 0.1078016, 1e-7);
    EXPECT_NEAR(p.Iy, 5.63938e-5, 1e-10);
    EXPECT_NEAR(p.A, 0.0175, 1e-15);
    EXPECT_NEAR(p.Depth, 0.25, 1e-15);
    EXPECT_FALSE(p.HasWy);
    const double Iz = 0.2 * std::pow(0.05, 3) / 12 + 0.05 * std::pow(0.15, 3) / 12;
    EXPECT_NEAR(p.Iz, Iz, 1e-15);
    EXPECT_NEAR(p.Wz, Iz / 0.075, 1e-12);
    EXPECT_NEAR(p.Jtor, 0.281 * 0.2 * std::pow(0.05, 3) + 0.263 * 0.15 * std::pow(0.05, 3), 1e-15);
    // Rigid joint: the composite section, centroid 0.0535714 above the web's centroid.
    p = Props(BuiltUp(kShapeTee), kRigid);
    const double y = 0.0075 * 0.125 / 0.0175;
    const double rigid = 0.15 * std::pow(0.05, 3) / 12 + 0.0075 * std::pow(0.125 - y, 2) +
                         0.05 * 0.008 / 12 + 0.01 * y * y;
    EXPECT_NEAR(p.Iy / rigid, 1, 1e-9);
    // Very soft joint: the members' own second moments.
    p = Props(BuiltUp(kShapeTee), 1e-9);
    EXPECT_NEAR(p.Iy / (0.15 * std::pow(0.05, 3) / 12 + 0.05 * 0.008 / 12), 1, 1e-9);
}

TEST(SectionShapes, ITypeOneGammaMethod)
{
    // gamma1 = 0.212716, gamma3 = 1/(1 + pi^2*8e9*0.0048*0.1/16e6) = 0.296850;
    // a2 = (g1*A1*0.25 - g3*A3*0.24)/(2*(g1*A1 + A2 + g3*A3)) = 2.18396 mm;
    // a1 = 122.816 mm, a3 = 122.184 mm; I_y,ef = 8.09197e-5 m4.
    const TSectionProps p = Props(BuiltUp(kShapeI1));
    EXPECT_NEAR(p.PartsY.gamma[2], 0.296850, 1e-6);
    EXPECT_NEAR(p.a2, 0.00218396, 1e-8);
    EXPECT_NEAR(p.PartsY.a[0], 0.122816, 1e-6);
    EXPECT_NEAR(p.PartsY.a[2], 0.122184, 1e-6);
    EXPECT_NEAR(p.Iy, 8.09197e-5, 1e-10);
    EXPECT_NEAR(p.Depth, 0.29, 1e-15);
    EXPECT_NEAR(p.A, 0.01 + 0.0075 + 0.0048, 1e-15);
    EXPECT_NEAR(p.Wz, p.Iz / 0.075, 1e-12);
}

TEST(SectionShapes, ITypeTwoSidePiecesFollowTheirGeometry)
{
    // Web 0.05 x 0.2; upper side pieces 0.04 x 0.06 flush with the top, lower side
    // pieces 0.03 x 0.05 flush with the bottom. Rigid joint: the pairs' centroids lie
    // +0.07 and -0.075 from the web's centroid; composite centroid
    // (0.0048*0.07 - 0.003*0.075)/0.0178 = +6.236 mm.
    TSectionGeometry g = Rect(kShapeI2, 0.05, 0.20);
    g.b1 = 0.04;
    g.h1 = 0.06;
    g.b3 = 0.03;
    g.h3 = 0.05;
    g.s = 0.1;
    g.l = 4.0;
    TSectionProps p = Props(g, kRigid);
    const double A1 = 0.0048, A2 = 0.01, A3 = 0.003;
    const double y = (A1 * 0.07 - A3 * 0.075) / (A1 + A2 + A3);
    EXPECT_NEAR(p.a2, y, 1e-9);
    const double rigid = 2 * 0.04 * std::pow(0.06, 3) / 12 + A1 * std::pow(0.07 - y, 2) +
                         0.05 * 0.008 / 12 + A2 * y * y + 2 * 0.03 * std::pow(0.05, 3) / 12 +
                         A3 * std::pow(0.075 + y, 2);
    EXPECT_NEAR(p.Iy / rigid, 1, 1e-9);
    // About z, rigid: each side piece at (b1 + b)/2 and (b3 + b)/2 from the axis.
    const double rigidZ = 2 * (0.06 * std::pow(0.04, 3) / 12 + 0.0024 * 0.045 * 0.045) +
                          0.2 * std::pow(0.05, 3) / 12 +
                          2 * (0.05 * std::pow(0.03, 3) / 12 + 0.0015 * 0.04 * 0.04);
    EXPECT_NEAR(p.Iz / rigidZ, 1, 1e-9);
    EXPECT_FALSE(p.HasWy);
    EXPECT_FALSE(p.HasWz);
    EXPECT_NEAR(p.Depth, 0.2, 1e-15);
    EXPECT_NEAR(p.A, 0.0178, 1e-15);
}

TEST(SectionShapes, RoundShapes)
{
    const double D = 0.2;
    TSectionGeometry g = Rect(kShapeRound, 0.05, D);
    TSectionProps p = Props(g);
    EXPECT_NEAR(p.A, kPi * D * D / 4, 1e-15);
    EXPECT_NEAR(p.Wy, kPi * D * D * D / 32, 1e-15);
    EXPECT_NEAR(p.Jtor, kPi * std::pow(D, 4) / 32, 1e-15);
    EXPECT_NEAR(p.Wtor, kPi * D * D * D / 16, 1e-15);
    g.Shape = kShapeHalfRound;
    p = Props(g);
    EXPECT_NEAR(p.A, kPi * D * D / 8, 1e-15);
    EXPECT_NEAR(p.Iy, (kPi / 8 - 8 / (9 * kPi)) * 1e-4, 1e-12);
    EXPECT_NEAR(p.Depth, D / 2, 1e-15);
    EXPECT_NEAR(p.Wtor, D * D * D / 22.8, 1e-15);
    g.Shape = kShapeOneFlat;
    g.c = 0.03;
    p = Props(g);
    EXPECT_NEAR(p.Depth, D - 0.03, 1e-15);
    g.Shape = kShapeTwoFlats;
    p = Props(g);
    EXPECT_NEAR(p.Depth, D - 0.06, 1e-15);
    EXPECT_NEAR(p.Wy, p.Iy / (D / 2 - 0.03), 1e-15);
}

struct BadCase {
    const char* name;
    TSectionGeometry g;
    double K;
    const char* why; // part of the reason
};

// Named rather than dumped byte by byte: the case record has padding.
void PrintTo(const BadCase& C, std::ostream* Os) { *Os << C.name; }

class SectionShapesBad : public ::testing::TestWithParam<BadCase> {};

TEST_P(SectionShapesBad, RefusedWithReason)
{
    TSectionProps p;
    std::string reason;
    EXPECT_FALSE(ComputeSectionProps(GetParam().g, kE, GetParam().K, p, reason));
    EXPECT_NE(reason.find(GetParam().why), std::string::npos) << reason;
}

TSectionGeometry With(TSectionGeometry g, double TSectionGeometry::*field, double v)
{
    g.*field = v;
    return g;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionShapesBad,
    ::testing::Values(
        BadCase{"ZeroWidth", Rect(kShapeRect, 0, 0.1), kK, "Wymiary przekroju"},
        BadCase{"NegativeHeight", Rect(kShapeDouble, 0.05, -0.1), kK, "Wymiary przekroju"},
        BadCase{"UnknownShape", Rect(11, 0.05, 0.1), kK, "kształt przekroju"},
        BadCase{"ZeroDiameter", Rect(kShapeRound, 0.05, 0), kK, "Wymiary przekroju"},
        BadCase{"FlatAsDeepAsDiameter",
                With(Rect(kShapeOneFlat, 0.05, 0.2), &TSectionGeometry::c, 0.2), kK,
                "Wysokość ścięcia"},
        BadCase{"TwoFlatsMeet", With(Rect(kShapeTwoFlats, 0.05, 0.2), &TSectionGeometry::c, 0.1),
                kK, "Suma wysokości ścięć"},
        BadCase{"ZeroSpan", With(BuiltUp(kShapeTee), &TSectionGeometry::l, 0), kK,
                "Rozpiętość przęsła"},
        BadCase{"ZeroSlipModulus", BuiltUp(kShapeI1), 0, "Ku"},
        BadCase{"ZeroLowerMember", With(BuiltUp(kShapeI1), &TSectionGeometry::h3, 0), kK,
                "Wymiary przekroju"},
        BadCase{"SidePiecesOverlap", With(BuiltUp(kShapeI2), &TSectionGeometry::h1, 0.17), kK,
                "Nakładki boczne"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

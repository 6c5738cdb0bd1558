// Section design: shear with the notched support, torsion, the combined shear ratios
// and the deflection.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/section/CircleStrip.h"
#include "analysis/section/SectionFixture.h"

namespace {

constexpr double kFvd = 2.5e6 * kKmod; // C24: 1.53846 MPa

TEST(PrzekrojShear, RectangleNotchedAndNot)
{
    // 5 x 10 cm, V = 10 kN: 1.5*10000/0.005 = 3.00 MPa; notched to h_e = 8 cm: 3.75 MPa.
    TParametryObliczen p = BaseParams(5, 10, 7);
    p.V = 10;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.ShearStress, 3e6, 1e-6);
    EXPECT_EQ(run.r.Kv, 1);
    EXPECT_NEAR(run.r.Fvd, kFvd, 1e-3);
    EXPECT_TRUE(run.Has("Ścinanie:"));
    EXPECT_TRUE(run.Has("  tau_y= 3,00 MPa"));
    p.NotchedSupport = 1;
    p.EffectiveHeight = 8;
    run = Calc(p);
    EXPECT_NEAR(run.r.ShearStress, 3.75e6, 1e-6);
    // Tension edge, no chamfer, x = 10 cm: alpha = 0.8, k_v = 5/(sqrt(100)*(sqrt(0.16) +
    // 0.8*1*sqrt(1/0.8 - 0.64))) = 0.487891; 3.75 > 0.4879*1.538 = 0.75 MPa: exceeded.
    EXPECT_NEAR(run.r.Kv, 0.487891, 1e-6);
    EXPECT_TRUE(run.Has("  k_v = 0,488"));
    EXPECT_GT(run.r.ShearStress, run.r.Kv * run.r.Fvd);
    // A notch on the compression edge leaves k_v = 1.
    p.NotchOnTensionEdge = 0;
    EXPECT_EQ(Calc(p).r.Kv, 1);
    // Two members (shape 2) and a spaced member (shape 3) share the force: 0.75 V/(b h).
    p = BaseParams(5, 10, 7);
    p.V = 10;
    p.SectionShape = 3;
    EXPECT_NEAR(Calc(p).r.ShearStress, 1.5e6, 1e-6);
}

TEST(PrzekrojShear, BuiltUpAtNotchedSupportIsNotAvailable)
{
    TParametryObliczen p = BaseParams(5, 20, 7);
    p.SectionShape = 5;
    p.UpperWidth = p.LowerWidth = 10;
    p.UpperHeight = p.LowerHeight = 5;
    p.NotchedSupport = 1;
    p.V = 10;
    SectionRun run;
    run.r.ShearStress = 42;
    run.status = ObliczPrzekroj(&run.trace, p, BaseExtra(), run.r, BuiltInTimber());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.trace.Lines().back(), "Obliczenia nie są wykonywane dla tego typu przekroju.");
    EXPECT_NEAR(run.r.Area, 0.02, 1e-12); // the section stage was done
    EXPECT_EQ(run.r.ShearStress, 42);     // nothing further
}

// Round D = 20 cm, V = 10 kN; expected tau_1 = V*S_y/(b_y*I_y) of the remaining part of
// the circle by numerical integration.
double RoundTau(double topFlat, double bottomFlat)
{
    const double R = 0.1;
    const CircleStrip s = IntegrateCircleStrip(R, -R + bottomFlat, R - topFlat);
    return 10000 * s.Sy / (s.by * s.Iy);
}

TEST(PrzekrojShear, RoundSections)
{
    TParametryObliczen p = BaseParams(5, 20, 7);
    p.V = 10;
    p.SectionShape = 7;
    SectionRun run = Calc(p);
    EXPECT_NEAR(run.r.ShearStress, 4.0 / 3 * 10000 / (std::numbers::pi * 0.01), 1);
    EXPECT_TRUE(run.Has("  S_y= 666,67 cm3"));
    // Shape 10, c = 3 cm: flats (3, 3).
    p.SectionShape = 10;
    p.FlatCut = 3;
    run = Calc(p);
    EXPECT_NEAR(run.r.ShearStress / RoundTau(0.03, 0.03), 1, 1e-6);
    const double plain = run.r.ShearStress;
    // Notched on the compression edge to h_e = 12 cm: flats (20 - 12 - 3, 3) = (5, 3).
    p.NotchedSupport = 1;
    p.NotchOnTensionEdge = 0;
    p.EffectiveHeight = 12;
    run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.ShearStress / RoundTau(0.05, 0.03), 1, 1e-6);
    EXPECT_EQ(run.r.Kv, 1);
    // h_e = 15 cm is shallower than the section's own flat: nothing is gained back.
    p.EffectiveHeight = 15;
    EXPECT_NEAR(Calc(p).r.ShearStress, plain, 1e-6);
    // Shape 7 notched on the tension edge to 15 cm: bottom flat 5 cm.
    p.SectionShape = 7;
    p.NotchOnTensionEdge = 1;
    run = Calc(p);
    EXPECT_NEAR(run.r.ShearStress / RoundTau(0, 0.05), 1, 1e-6);
    EXPECT_LT(run.r.Kv, 1);
}

TEST(PrzekrojTorsion, Rectangle)
{
    // 5 x 10 cm (ratio 2): W_t = 0.246*0.1*0.05^2 = 6.15e-5 m3, M_tor = 0.1 kNm:
    // tau_tor = 1.62602 MPa > f_v,d = 1.53846 (ratio 1.0569); 0.05 kNm: 0.52846.
    TParametryObliczen p = BaseParams(5, 10, 8);
    p.Mtor = 0.1;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.TorsionStress, 1.626016e6, 1);
    EXPECT_NEAR(run.r.RatioTorsion, 1.626016 / 1.538462, 1e-5);
    EXPECT_TRUE(run.Has("Skręcanie:"));
    EXPECT_TRUE(run.Has("  eta =1,36"));
    EXPECT_TRUE(run.Has("  alfa =0,246"));
    EXPECT_TRUE(run.Has("  beta =0,229"));
    EXPECT_TRUE(run.Has("  J_tor = 286,25 cm4"));
    EXPECT_TRUE(run.Has("  W_tor = 61,50 cm3"));
    EXPECT_TRUE(run.Has("  tau_tor = 1,63 MPa"));
    // With shear: M_tor = 0.05 kNm, V = 5 kN (1.5 MPa):
    // 0.813008/1.538462 + (1.5/1.538462)^2 = 0.528455 + 0.950625 = 1.479080.
    p.CheckKind = 9;
    p.Mtor = 0.05;
    p.V = 5;
    run = Calc(p);
    EXPECT_NEAR(run.r.RatioTorsion, 0.528455, 1e-6);
    EXPECT_NEAR(run.r.RatioShearSquared, 0.950625, 1e-6);
    EXPECT_NEAR(run.r.RatioTorsionShear, 1.479080, 1e-6);
    EXPECT_TRUE(run.Has("Ścinanie:"));
}

TEST(PrzekrojDeflection, LimitAndNetDeflection)
{
    // 10 x 20 cm, l_eff = 4 m, M_y,k = 5 kNm, alpha_k = 1, k_def(2, 0) = 0.25:
    // u = 16*5/48*5000/(11e9*6.6667e-5)*1.25 = 14.2045 mm; limit l/250 = 16 mm.
    TParametryObliczen p = BaseParams(10, 20, 11);
    p.EffectiveSpan = 4;
    TDaneDodatkowe x = BaseExtra();
    x.Myk = 5;
    SectionRun run = Calc(p, x);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.DeflGov, 14.20455, 1e-4);
    EXPECT_NEAR(run.r.DeflGovLimit, 16, 1e-9);
    EXPECT_TRUE(run.Has("   u_net,fin = 16,000 mm"));
    EXPECT_TRUE(run.Has("  u,net =14,20 mm"));
    x.Myk = 6; // 17.045 mm > 16
    EXPECT_GT(Calc(p, x).r.DeflGov, 16);
    // Renovated building: 1.5 times the limit.
    p.Renovation = 1;
    EXPECT_NEAR(Calc(p, x).r.DeflGovLimit, 24, 1e-9);
    // M_z,k = 1 kNm about the weak axis (I_z = 1.6667e-5): u_z = 11.3636 mm.
    x.Myk = 5;
    x.Mzk = 1;
    EXPECT_NEAR(Calc(p, x).r.DeflGov, std::hypot(14.20455, 11.36364), 1e-4);
}

} // namespace

// Section design: tension, strengths across the grain, buckling and compression.

#include <cmath>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/section/SectionFixture.h"

namespace {

TEST(PrzekrojTension, RatioAndWidthAsSizeFactor)
{
    // 5 x 10 cm, N_t = 30 kN: sigma = 30000/0.005 = 6 MPa; f_t,0,d = 14*0.8/1.3 = 8.615.
    TParametryObliczen p = BaseParams(5, 10, 0);
    p.Nt = 30;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.SigmaT0d, 6e6, 1e-6);
    EXPECT_NEAR(run.r.Ft0d, 14e6 * kKmod, 1e-3);
    EXPECT_NEAR(run.r.RatioTension0, 6 / (14 * kKmod), 1e-12); // 0.696: holds
    EXPECT_EQ(run.r.RatioTension0b, run.r.RatioTension0);
    EXPECT_EQ(run.trace[0], "Obliczenia wytrzymałościowe przekroju drewnianego");
    EXPECT_EQ(run.trace[1], "drewno klasy C24");
    EXPECT_TRUE(run.Has("  Wyliczono sigma_y,0,d =6,00 MPa"));
    p.Nt = 50; // 10 MPa > 8.615: exceeded
    EXPECT_GT(Calc(p).r.RatioTension0, 1);
    // The size factor is taken with the width b = 5 cm: k_h = min(3^0.2, 1.3) = 1.24573.
    p.StrengthIncrease = 1;
    EXPECT_NEAR(Calc(p).r.Ft0d, 14e6 * kKmod * std::pow(3.0, 0.2), 1e-3);
}

TEST(PrzekrojTension90, GlulamVolumeFactorAppliedOnce)
{
    // GL24h, b = 10, h = 30 cm: V = h^2 b = 0.009 m3, (0.01/V)^0.2 = 1.021295;
    // f_t,90,d = 0.4*0.8/1.3 * 1.021295 = 0.251396 MPa, k_vol = 0.9^0.2 = 0.979148.
    TParametryObliczen p = BaseParams(10, 30, 10);
    p.TimberClass.Set("GL24h");
    p.TauD = 1.0;
    p.SigmaT90d = 0.1;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    const double ft90 = 0.4e6 * kKmod * std::pow(0.01 / 0.009, 0.2);
    EXPECT_NEAR(run.r.Ft90d, ft90, 1e-6);
    EXPECT_NEAR(run.r.Kvol, std::pow(0.9, 0.2), 1e-12);
    // (1/1.661538)^2 + 0.1/0.251396 = 0.362222 + 0.397779: the factor once, not k_vol^2.
    EXPECT_NEAR(run.r.RatioShearTyped, std::pow(1 / (2.7 * kKmod), 2), 1e-12);
    EXPECT_NEAR(run.r.RatioTension90, 0.1e6 / ft90, 1e-12);
    EXPECT_NEAR(run.r.RatioShearTension90, 0.362222 + 0.397779, 1e-5);
    // h^2 b = 0.01 m3 leaves f_t,90,d unchanged and k_vol = 1.
    p.Height = std::sqrt(0.1) * 100;
    run = Calc(p);
    EXPECT_NEAR(run.r.Ft90d, 0.4e6 * kKmod, 1e-6);
    EXPECT_NEAR(run.r.Kvol, 1, 1e-12);
    // Solid timber: no volume factor.
    p.TimberClass.Set("C24");
    run = Calc(p);
    EXPECT_NEAR(run.r.Ft90d, 0.5e6 * kKmod, 1e-6);
    EXPECT_EQ(run.r.Kvol, 1);
}

struct BucklingCase {
    const char* cls;
    double le; // m, both axes, 10 x 10 cm section
    double lambdaRel;
    double kc; // hand calculation, see the comment below
};

class PrzekrojBuckling : public ::testing::TestWithParam<BucklingCase> {};

// lambda = l_e/(h/sqrt(12)); sigma_crit = pi^2 E_0,05/lambda^2; lambda_rel =
// sqrt(f_c,0,k/sigma_crit); k = 0.5(1 + beta_c(lambda_rel - 0.5) + lambda_rel^2);
// k_c = 1/(k + sqrt(k^2 - lambda_rel^2)), beta_c 0.2 solid, 0.1 glued.
// C24: f_c,0,k 21 MPa, E_0,05 7.4 GPa; GL24h: 24 MPa, 9.4 GPa.
TEST_P(PrzekrojBuckling, FactorKc)
{
    const BucklingCase c = GetParam();
    TParametryObliczen p = BaseParams(10, 10, 2);
    p.TimberClass.Set(c.cls);
    p.BucklingLengthY = p.BucklingLengthZ = c.le;
    p.Nc = 30;
    const SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.LambdaY, c.le / (0.1 / std::sqrt(12.0)), 1e-9);
    EXPECT_NEAR(run.r.KcY, c.kc, 1e-6);
    EXPECT_NEAR(run.r.KcZ, c.kc, 1e-6);
    EXPECT_EQ(run.r.SlenderY, c.lambdaRel > 0.5 ? 1 : 0);
    EXPECT_NEAR(run.r.SigmaC0dByKcY * c.kc / 3e6, 1, 1e-5);
    EXPECT_NEAR(run.r.LambdaYRatio, run.r.LambdaY / 150, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrzekrojBuckling,
                         ::testing::Values(BucklingCase{"C24", 1, 0.587401, 0.974343},
                                           BucklingCase{"C24", 2, 1.174802, 0.586090},
                                           BucklingCase{"C24", 3, 1.762202, 0.288984},
                                           BucklingCase{"C24", 5, 2.937004, 0.109015},
                                           BucklingCase{"GL24h", 1, 0.557163, 0.991808},
                                           BucklingCase{"GL24h", 2, 1.114326, 0.693429},
                                           BucklingCase{"GL24h", 3, 1.671490, 0.336646},
                                           BucklingCase{"GL24h", 5, 2.785816, 0.124659},
                                           // lambda_rel = 0: k = 0.45, k_c = 1.11 capped at 1.
                                           BucklingCase{"C24", 0, 0, 1.0}));

TEST(PrzekrojCompression, PassFailAndTrace)
{
    // C24 10 x 10, l_e = 3 m: k_c = 0.288984; f_c,0,d = 21*0.8/1.3 = 12.923 MPa.
    TParametryObliczen p = BaseParams(10, 10, 2);
    p.BucklingLengthY = p.BucklingLengthZ = 3;
    p.Nc = 30; // 3 MPa / 0.289 = 10.38 MPa < 12.92
    SectionRun run = Calc(p);
    EXPECT_LT(run.r.SigmaC0dByKcY, run.r.Fc0d);
    EXPECT_NEAR(run.r.CompressionTermY, 3 / (0.288984 * 21 * kKmod), 1e-5);
    EXPECT_TRUE(run.Has("Ściskanie równoległe do włókien:"));
    EXPECT_TRUE(run.Has("  lambda y = 103,92"));
    EXPECT_TRUE(run.Has("  lambda_rel,y = 1,762"));
    EXPECT_TRUE(run.Has("  k_c,z = 0,289"));
    p.Nc = 40; // 13.84 MPa > 12.92
    EXPECT_GT(Calc(p).r.SigmaC0dByKcY, Calc(p).r.Fc0d);
    // Other check kinds store the buckling values without writing their lines.
    p.CheckKind = 4;
    run = Calc(p);
    EXPECT_NEAR(run.r.KcY, 0.288984, 1e-6);
    EXPECT_FALSE(run.HasPrefix("  lambda y = "));
}

TEST(PrzekrojCompression, WeakenedSection)
{
    // A = 100 cm2; case 1 with A_n = 50 cm2: A_d = 4/3 * 50 = 66.67 cm2; A_n = 80 cm2:
    // A_d = A; case 0 with A_n = 50: A_d = 50; case 2: A_d = A_n.
    struct Case {
        int weakCase;
        double An, Ad;
    } cases[] = {{1, 50, 200.0 / 3}, {1, 80, 100}, {0, 50, 50}, {0, 75, 100}, {2, 80, 80}};
    for (const Case& c : cases) {
        TParametryObliczen p = BaseParams(10, 10, 2);
        p.Nc = 20;
        p.SectionWeakening = 1;
        p.WeakeningCase = c.weakCase;
        p.NetArea = c.An;
        const SectionRun run = Calc(p);
        ASSERT_EQ(run.status, 0);
        EXPECT_NEAR(run.r.DesignArea, c.Ad / 1e4, 1e-12) << c.weakCase << " " << c.An;
        EXPECT_NEAR(run.r.SigmaC0d, 20000 / (c.Ad / 1e4), 1e-3);
    }
    // Without weakening the design area is not written.
    TParametryObliczen p = BaseParams(10, 10, 2);
    p.Nc = 20;
    SectionRun run;
    run.r.DesignArea = 123;
    run.status = ObliczPrzekroj(&run.trace, p, BaseExtra(), run.r, BuiltInTimber());
    EXPECT_EQ(run.r.DesignArea, 123);
    EXPECT_NEAR(run.r.SigmaC0d, 2e6, 1e-6);
}

TEST(PrzekrojCompression, SpacedMemberSlenderness)
{
    // Two 5 x 20 cm members at a 5 cm gap, packings every 100 cm, nails (eta: duration 2
    // with fasteners other than bolts = 3.0). l_ez = 3 m:
    // I = ((2*0.05 + 0.05)^3 - 0.05^3)*0.2/12 = 5.41667e-5, A' = 0.02,
    // lambda = 3/sqrt(I/A') = 57.6461; lambda1 = 1*sqrt(12)/0.05 = 69.282;
    // lambda_ef = sqrt(57.6461^2 + 3*69.282^2) = 133.1280.
    TParametryObliczen p = BaseParams(5, 20, 2);
    p.SectionShape = 3;
    p.BucklingLengthY = p.BucklingLengthZ = 3;
    p.Nc = 10;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.LambdaZ, 133.1280, 1e-3);
    EXPECT_TRUE(run.Has(" smukłość pręta wg 6.4.5.a"));
    EXPECT_TRUE(run.Has("     przyjęto eta = 3,00"));
    EXPECT_TRUE(run.Has("     lambda z = lambda_ef = 133,13"));
    // Packings every 20 cm: lambda1 = 0.2*sqrt(12)/0.05 = 13.86, raised to 30.
    p.PackingSpacing = 20;
    run = Calc(p);
    EXPECT_TRUE(run.Has("     lambda1 = 30,00"));
    EXPECT_NEAR(run.r.LambdaZ, std::sqrt(57.6461 * 57.6461 + 3 * 900.0), 1e-3);
}

TEST(PrzekrojBearing, PerpendicularAndOblique)
{
    TParametryObliczen p = BaseParams(10, 10, 3);
    p.SigmaC90d = 1.0;
    p.BearingPerpendicular = 1;
    p.BearingEdgeDistance = 50;
    p.BearingLength = 10;
    p.BearingSpacing = 200;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.Kc90, 1.4, 1e-12); // a < 100, l < 15: 1 + 50/125
    EXPECT_NEAR(run.r.Fc90d, 2.5e6 * kKmod, 1e-3);
    EXPECT_TRUE(run.Has("Ściskanie prostopadłe:"));
    EXPECT_TRUE(run.Has("  k_c_90 = 1,400"));
    // 45 degrees: f_c,alpha,d = 12.923/(8.4*0.5 + 0.5) = 2.74959 MPa.
    p.BearingPerpendicular = 0;
    run = Calc(p);
    EXPECT_NEAR(run.r.FcAlphad, 21e6 * kKmod / 4.7, 1e-3);
    EXPECT_TRUE(run.Has("Ściskanie skośne:"));
}

TEST(Przekroj, WithoutTraceSameResults)
{
    TParametryObliczen p = BaseParams(8, 16, 6);
    p.My = 2;
    p.Mz = 0.5;
    p.Nc = 40;
    p.BucklingLengthY = 2;
    p.BucklingLengthZ = 1.5;
    p.CheckStability = 1;
    SectionRun withTrace = Calc(p);
    TWynikiObliczen bare;
    EXPECT_EQ(ObliczPrzekroj(nullptr, p, BaseExtra(), bare, BuiltInTimber()), withTrace.status);
    EXPECT_EQ(bare, withTrace.r);
}

} // namespace

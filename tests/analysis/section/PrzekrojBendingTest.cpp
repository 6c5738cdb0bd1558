// Section design: bending, built-up part checks, lateral-torsional stability and the
// combined ratios.

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/section/SectionFixture.h"

namespace {

constexpr double kFmd = 24e6 * kKmod;  // f_m,d of C24 = 14.769 MPa
constexpr double kFt0d = 14e6 * kKmod; // 8.615 MPa
constexpr double kFc0d = 21e6 * kKmod; // 12.923 MPa

TEST(PrzekrojBending, RectangleRatiosWithKm)
{
    // 5 x 10 cm, M_y = 1 kNm: sigma = 6*1000/(0.05*0.01) = 12 MPa.
    // r1 = 0.7*12/14.769 = 0.56875, r2 = 12/14.769 = 0.8125 (holds).
    TParametryObliczen p = BaseParams(5, 10, 4);
    p.My = 1;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.SigmaMyd, 12e6, 1e-6);
    EXPECT_NEAR(run.r.FmYd, kFmd, 1e-3);
    EXPECT_EQ(run.r.Km, 0.7);
    EXPECT_NEAR(run.r.RatioBending1, 0.56875, 1e-9);
    EXPECT_NEAR(run.r.RatioBending2, 0.8125, 1e-9);
    EXPECT_EQ(run.r.Bending1Axial, 0);
    EXPECT_TRUE(run.Has("Zginanie:"));
    EXPECT_TRUE(run.Has("  Wyliczono sigma_m,y,d =12,00 MPa"));
    EXPECT_TRUE(run.Has("  Przyjęto k_m = 0,7"));
    // M_y = 1.5 kNm: 18 MPa, r2 = 1.219 (exceeded). Both moments: M_z = 0.2 kNm gives
    // 6*200/(0.1*0.0025) = 4.8 MPa, r1 = 0.7*18/f + 4.8/f = 1.17813.
    p.My = 1.5;
    p.Mz = 0.2;
    run = Calc(p);
    EXPECT_NEAR(run.r.SigmaMzd, 4.8e6, 1e-6);
    EXPECT_NEAR(run.r.RatioBending1, (0.7 * 18 + 4.8) / 14.769231, 1e-6);
    EXPECT_NEAR(run.r.RatioBending2, (18 + 0.7 * 4.8) / 14.769231, 1e-6);
    EXPECT_GT(run.r.RatioBending2, 1);
}

TEST(PrzekrojBending, RoundAndDoubleSections)
{
    // Round D = 20 cm, M_y = 2 kNm: sigma = 2000/(pi*0.008/32) = 2.54648 MPa, k_m = 1.
    TParametryObliczen p = BaseParams(5, 20, 4);
    p.SectionShape = 7;
    p.My = 2;
    SectionRun run = Calc(p);
    EXPECT_NEAR(run.r.SigmaMyd, 2000 / (std::numbers::pi * 0.008 / 32), 1e-3);
    EXPECT_EQ(run.r.Km, 1.0);
    EXPECT_DOUBLE_EQ(run.r.RatioBending1, run.r.RatioBending2);
    // A round section has no width of its own: both size factors take the diameter,
    // whatever width the element still holds. D = 10 cm: k_h = (0.15/0.10)^0.2 = 1.08447,
    // f_m,d = 24*1.08447*0.8/1.3 = 16.017 MPa (a 1 cm width would give the cap 1.3).
    p.Height = 10;
    p.Width = 1;
    p.StrengthIncrease = 1;
    run = Calc(p);
    EXPECT_NEAR(run.r.FmZd, 24e6 * std::pow(1.5, 0.2) * kKmod, 1);
    EXPECT_EQ(run.r.FmZd, run.r.FmYd);
    // Two members side by side carry half the stress of one.
    p = BaseParams(5, 10, 4);
    p.My = 1;
    p.SectionShape = 2;
    EXPECT_NEAR(Calc(p).r.SigmaMyd, 6e6, 1e-6);
}

// T section: web 5 x 20, flange 15 x 5 cm, nails d = 4 mm (K_u = (2/3)*350^1.5*4^0.8/25
// = 529.32 N/mm) at 100 mm, span 4 m, E_0,05 = 7.4 GPa:
// gamma1 = 0.133909, a2 = 11.408 mm, a1 = 113.592 mm, I_y,ef = 4915.61 cm4.
// M_y = 5 kNm: sg1 = gamma1*a1*M/I = 1.54721 MPa (compressed), sg_m1 = 2.54292,
// sg2 = a2*M/I = 1.16041 (tension), sg_m2 = 10.17168; sigma_m,y = 11.33208 MPa.
TParametryObliczen TeeParams(int check)
{
    TParametryObliczen p = BaseParams(5, 20, check);
    p.SectionShape = 4;
    p.UpperWidth = 15;
    p.UpperHeight = 5;
    p.FastenerKind = 4;
    p.FastenerDiameter = 4;
    p.FastenerSpacing = 100;
    p.Span = 4;
    return p;
}

TEST(PrzekrojBuiltUp, TeePartsUnderBending)
{
    TParametryObliczen p = TeeParams(4);
    p.My = 5;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.InertiaY, 4915.6105e-8, 1e-11);
    EXPECT_NEAR(run.r.OffsetA2, 0.0114082, 1e-7);
    EXPECT_NEAR(run.r.SigmaMyd, 11.33208e6, 10);
    EXPECT_TRUE(run.Has("  Ku = 529,321"));
    EXPECT_TRUE(run.Has("  gamma1 = 0,134;  gamma2 = 1,0"));
    EXPECT_TRUE(run.Has("  a1 = 113,59 mm;  a2 = 11,41 mm"));
    EXPECT_TRUE(run.Has("  Iy,ef = 4915,61 cm4"));
    EXPECT_TRUE(run.Has("  sg1 = 1,55 MPa (ściskanie)"));
    EXPECT_TRUE(run.Has("  sg1 = 1,55 MPa   <   f_c,0,d = 12,92 MPa"));
    EXPECT_TRUE(run.Has("  sg2 = 1,16 MPa (rozciąganie)"));
    EXPECT_TRUE(run.Has("  sg2 = 1,16 MPa   <   f_t,0,d = 8,62 MPa"));
    EXPECT_TRUE(run.Has("  sg_m2 =10,17 MPa"));
    // Governing part: the web, 1.16041/8.61538 = 0.134690 > 1.54721/12.92308 = 0.119725.
    EXPECT_EQ(run.r.GoverningPart, 2);
    EXPECT_NEAR(run.r.GoverningPartRatio, 0.134690, 1e-6);
    EXPECT_NEAR(run.r.GoverningPartStress, -1.16041e6, 10);
    EXPECT_EQ(run.r.GoverningPartStrength, run.r.Ft0d);
    EXPECT_EQ(run.r.PartExceeded, 0);
    // Web shear: V*((h/2 + a2)^2*b/2)/(b*I) = 10 kN -> 1.26249 MPa.
    p.CheckKind = 7;
    p.V = 10;
    EXPECT_NEAR(Calc(p).r.ShearStress, 1.262487e6, 10);
}

// Moments, shear and torsion come signed from a frame analysis: a section symmetric about
// the axis gives the same result for -M as for M (5 x 10 cm, M_y = -1 kNm: 12 MPa,
// r2 = 12/14.769 = 0.8125 as above; V = -5 kN: 1.5·5000/(0.05·0.1) = 1.5 MPa).
TEST(PrzekrojBending, SignedForcesOfSymmetricSectionsAsMagnitudes)
{
    for (int shape : {1, 2, 3, 7, 10}) {
        for (int check : {4, 5, 6, 7, 8, 9}) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " check " << check);
            TParametryObliczen p = BaseParams(8, 20, check);
            p.SectionShape = shape;
            p.FlatCut = 2;
            p.Nt = 5;
            p.Nc = 8;
            p.My = 2;
            p.Mz = 0.5;
            p.V = 6;
            p.Mtor = 0.1;
            const SectionRun plus = Calc(p);
            ASSERT_EQ(plus.status, 0);
            p.My = -2;
            p.Mz = -0.5;
            p.V = -6;
            p.Mtor = -0.1;
            const SectionRun minus = Calc(p);
            ASSERT_EQ(minus.status, 0);
            EXPECT_EQ(minus.r, plus.r);
            EXPECT_EQ(minus.trace.Lines(), plus.trace.Lines());
        }
    }
    TParametryObliczen p = BaseParams(5, 10, 4);
    p.My = -1;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.SigmaMyd, 12e6, 1e-6);
    EXPECT_NEAR(run.r.RatioBending2, 0.8125, 1e-9);
    p.CheckKind = 7;
    p.V = -5;
    run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.ShearStress, 1.5e6, 1e-6);
}

// The T section above under M_y = -5 kNm: the same part stresses in the other sense. The
// flange is in tension, 1.54721/8.61538 = 0.179587, the web compressed,
// 1.16041/12.92308 = 0.089793: the flange governs. σ_m,y,d stays 11.33208 MPa.
TEST(PrzekrojBuiltUp, NegativeMomentTurnsThePartsOfATee)
{
    TParametryObliczen p = TeeParams(4);
    p.My = -5;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.SigmaMyd, 11.33208e6, 10);
    EXPECT_TRUE(run.Has("  sg1 = 1,55 MPa (rozciąganie)"));
    EXPECT_TRUE(run.Has("  sg1 = 1,55 MPa   <   f_t,0,d = 8,62 MPa"));
    EXPECT_TRUE(run.Has("  sg2 = 1,16 MPa (ściskanie)"));
    EXPECT_TRUE(run.Has("  sg2 = 1,16 MPa   <   f_c,0,d = 12,92 MPa"));
    EXPECT_EQ(run.r.GoverningPart, 1);
    EXPECT_NEAR(run.r.GoverningPartRatio, 0.179587, 1e-6);
    EXPECT_NEAR(run.r.GoverningPartStress, -1.54721e6, 10);
    EXPECT_EQ(run.r.GoverningPartStrength, run.r.Ft0d);
    // With the compression of check 6 (N_c = 10 kN over A = 175 cm²: 0.571 MPa) the
    // compressed web takes 1.16041 + 0.57143 = 1.73184 MPa, the flange in tension
    // 1.54721 - 0.57143 = 0.97578 MPa: ratios 0.134011 and 0.113259.
    p.CheckKind = 6;
    p.Nc = 10;
    run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.r.GoverningPart, 2);
    EXPECT_NEAR(run.r.GoverningPartStress, 1.73184e6, 20);
    EXPECT_NEAR(run.r.GoverningPartRatio, 1.73184 / 12.92308, 2e-6);
}

TEST(PrzekrojBuiltUp, CompressedPartExceeds)
{
    // N_c = 200 kN on A = 175 cm2: 11.428571 MPa; part 1: W = 1.547209 + 11.428571 =
    // 12.975781 > 12.923077: exceeded, governing with W/f_c,0,d = 1.004078.
    TParametryObliczen p = TeeParams(6);
    p.My = 5;
    p.Nc = 200;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.r.PartExceeded, 1);
    EXPECT_EQ(run.r.GoverningPart, 1);
    EXPECT_NEAR(run.r.GoverningPartRatio, 1.004078, 1e-5);
    EXPECT_EQ(run.r.GoverningPartStrength, run.r.Fc0d);
    EXPECT_TRUE(run.Has("  sg1 + sigma_y,0,c = 12,98 MPa   >   f_c,0,d = 12,92 MPa"));
}

// The T section's web in tension beyond f_t,0,d = 8.615385 MPa; per 1 kNm the parts take
// sg1 = gamma1*a1/I = 0.309442 MPa (compressed) and sg2 = a2/I = 0.232081 MPa (tension).
//   Kind 5, M_y = 5 kNm, N_t = 140 kN on A = 175 cm2: sigma_t = 8 MPa; web
//   W = -1.160407 - 8 = -9.160407, ratio 9.160407/8.615385 = 1.063262; flange
//   W = 1.547209 - 8 = -6.452791, ratio 0.748985.
//   Kind 4, M_y = 40 kNm: web 9.283256/8.615385 = 1.077521; flange compressed
//   12.377674/12.923077 = 0.957796.
TEST(PrzekrojBuiltUp, PartInTensionExceeds)
{
    struct Row {
        int check;
        double my, nt;
        double ratio;
        const char* part; // the web's own line
        const char* line; // its check
    };
    const Row rows[] = {
        {5, 5, 140, 1.063262, "  sg2 = 1,16 MPa (rozciąganie)",
         "  sg2 + sigma_y,0,d = 9,16 MPa   >   f_t,0,d = 8,62 MPa"},
        {4, 40, 0, 1.077521, "  sg2 = 9,28 MPa (rozciąganie)",
         "  sg2 = 9,28 MPa   >   f_t,0,d = 8,62 MPa"},
    };
    for (const Row& w : rows) {
        SCOPED_TRACE(testing::Message() << "check " << w.check);
        TParametryObliczen p = TeeParams(w.check);
        p.My = w.my;
        p.Nt = w.nt;
        SectionRun run = Calc(p);
        ASSERT_EQ(run.status, 0);
        EXPECT_EQ(run.r.PartExceeded, 1);
        EXPECT_EQ(run.r.GoverningPart, 2);
        EXPECT_NEAR(run.r.GoverningPartRatio, w.ratio, 1e-6);
        EXPECT_NEAR(run.r.GoverningPartStress, -w.ratio * kFt0d, 10);
        EXPECT_EQ(run.r.GoverningPartStrength, run.r.Ft0d);
        EXPECT_TRUE(run.Has(w.part));
        EXPECT_TRUE(run.Has(w.line));
    }
}

TEST(PrzekrojBuiltUp, WebAboveTheNeutralAxisIsCompressed)
{
    // I section type 1: upper 10 x 4, web 5 x 20, lower 15 x 6 cm, nails as above:
    // gamma1 = 1/(1 + pi^2*7.4e9*0.004*0.1/(16*529321)) = 0.224746, gamma3 = 0.114138;
    // a2 = (g1*A1*0.24 - g3*A3*0.26)/(2*(g1*A1 + A2 + g3*A3)) = -2.15187 mm, so the
    // neutral axis lies below the web's centroid; a1 = 122.152, a3 = 127.848 mm,
    // I_y,ef = 6681.7208 cm4. M_y = 5 kNm: web sg2 = |a2|*M/I = 0.16103 MPa (compressed),
    // sg_m2 = 0.1*M/I = 7.48310 MPa; its top fibre, (h/2 - a2)*M/I = 7.64413 MPa,
    // governs sigma_m,y (flange 1: 2.05434 + 1.49662, flange 3: 1.09196 + 2.24493).
    TParametryObliczen p = TeeParams(4);
    p.SectionShape = 5;
    p.UpperWidth = 10;
    p.UpperHeight = 4;
    p.LowerWidth = 15;
    p.LowerHeight = 6;
    p.My = 5;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.OffsetA2, -0.00215187, 1e-8);
    EXPECT_NEAR(run.r.InertiaY, 6681.7208e-8, 1e-11);
    EXPECT_NEAR(run.r.SigmaMyd, 7.64413e6, 10);
    EXPECT_TRUE(run.Has("  sg2 = 0,16 MPa (ściskanie)"));
    EXPECT_TRUE(run.Has("  sg2 = 0,16 MPa   <   f_c,0,d = 12,92 MPa"));
    // With N_c = 100 kN on A = 230 cm2 (4.34783 MPa) the web's compression adds to it:
    // W = 0.16103 + 4.34783 = 4.50886 MPa against f_c,0,d.
    p.CheckKind = 6;
    p.Nc = 100;
    run = Calc(p);
    EXPECT_TRUE(run.Has("  sg2 + sigma_y,0,c = 4,51 MPa   <   f_c,0,d = 12,92 MPa"));
}

TEST(PrzekrojBuiltUp, NoMomentLeavesGoverningPartAlone)
{
    // M_y = 0: W = 0 in every part, compared with f_t,0,d; the ratio 0 never governs.
    TParametryObliczen p = TeeParams(4);
    SectionRun run;
    run.r.GoverningPart = 7;
    run.r.GoverningPartRatio = 5;
    run.status = ObliczPrzekroj(&run.trace, p, BaseExtra(), run.r, BuiltInTimber());
    EXPECT_EQ(run.r.GoverningPart, 7);
    EXPECT_EQ(run.r.GoverningPartRatio, 0); // cleared at the start
    EXPECT_TRUE(run.Has("  sg1 = 0,00 MPa   <   f_t,0,d = 8,62 MPa"));
}

TEST(PrzekrojBuiltUp, ModuliKeptForBuiltUpShapes)
{
    TParametryObliczen p = TeeParams(4);
    p.SectionShape = 6;
    p.LowerWidth = 10;
    p.LowerHeight = 5;
    p.UpperHeight = 5;
    SectionRun run;
    run.r.ModulusY = 11;
    run.r.ModulusZ = 22;
    run.status = ObliczPrzekroj(&run.trace, p, BaseExtra(), run.r, BuiltInTimber());
    ASSERT_EQ(run.status, 0);
    EXPECT_EQ(run.r.ModulusY, 11);
    EXPECT_EQ(run.r.ModulusZ, 22);
    EXPECT_EQ(run.r.BuiltUp, 1);
    EXPECT_TRUE(run.HasPrefix("  Iz,ef = "));
}

TEST(PrzekrojSpaced, GapCarriesNoStress)
{
    // Two 5 x 20 members at a 10 cm gap: the gap's "own bending" 0.5*a*M/I would exceed
    // the members' stress; sigma_m,z is the members' gamma*a1*M/I + 0.5*b*M/I.
    TParametryObliczen p = BaseParams(5, 20, 4);
    p.SectionShape = 3;
    p.PackingThickness = 10;
    p.Mz = 1;
    SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    const double K = 2.0 / 3 * std::pow(350, 1.5) * std::pow(4, 0.8) / 25 * 1000;
    const double A = 0.01, pi2 = std::numbers::pi * std::numbers::pi;
    const double gamma = 1 / (1 + pi2 * 7.4e9 * A * 1.0 / (16 * K));
    const double a1 = 0.075, I = 2 * (gamma * A * a1 * a1 + 0.2 * std::pow(0.05, 3) / 12);
    EXPECT_NEAR(run.r.InertiaZ, I, 1e-12);
    EXPECT_NEAR(run.r.SigmaMzd, (gamma * a1 + 0.025) * 1000 / I, 1e-3);
}

struct KcritCase {
    double ld;        // m; shape 1, 5 x 20 cm, C24, load on the axis
    double lambdaRel; // general method
    double kcrit;
};

class PrzekrojKcrit : public ::testing::TestWithParam<KcritCase> {};

// c = f_m,k/f_m,d = 1.625; M_crit,y = pi/l_d*sqrt(E_0,05*c*I_z*G*J), J = 0.281*0.2*0.05^3;
// l_d = 3: M_crit = 11.5398 kNm, sigma_crit = M/W_y = 34.619 MPa,
// lambda = sqrt(24/34.619) = 0.83262, k_crit = 1.56 - 0.75*0.83262 = 0.93554.
// k_crit: 1 up to 0.75, 1.56 - 0.75 lambda up to 1.4, 1/lambda^2 beyond.
TEST_P(PrzekrojKcrit, ThreeRanges)
{
    const KcritCase c = GetParam();
    TParametryObliczen p = BaseParams(5, 20, 4);
    p.My = 1;
    p.CheckStability = 1;
    p.LateralLength = c.ld;
    const SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 0);
    EXPECT_NEAR(run.r.LambdaRelMY, c.lambdaRel, 1e-5);
    EXPECT_NEAR(run.r.KcritY, c.kcrit, 1e-5);
    EXPECT_EQ(run.r.KcritZ, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrzekrojKcrit,
                         ::testing::Values(KcritCase{1, 0.480712, 1},
                                           KcritCase{3, 0.832618, 0.935536},
                                           KcritCase{12, 1.665236, 0.360619}));

TEST(PrzekrojStability, TraceAndLoadLevel)
{
    TParametryObliczen p = BaseParams(5, 20, 4);
    p.My = 1;
    p.CheckStability = 1;
    p.LateralLength = 2.6;
    p.LoadLevel = 0.5; // top surface: l_d + 2*0.2 = 3.00 m
    SectionRun run = Calc(p);
    EXPECT_TRUE(run.Has("Stateczność:"));
    EXPECT_TRUE(run.Has("  przyjęto ld =3,00 m"));
    EXPECT_TRUE(run.Has("wg normy"));
    EXPECT_TRUE(run.Has("  M_crit,y = 11,54 kNm"));
    EXPECT_TRUE(run.Has("  kcrit,y =0,94"));
    EXPECT_NEAR(run.r.KcritY, 0.935536, 1e-5);
    p.LoadLevel = 0.499; // unchanged
    EXPECT_TRUE(Calc(p).Has("  przyjęto ld =2,60 m"));
    p.LoadLevel = -0.5; // bottom surface: l_d - 0.5*0.2
    EXPECT_TRUE(Calc(p).Has("  przyjęto ld =2,50 m"));
    // Switched off: computed from the typed l_d, no lines.
    p.CheckStability = 0;
    p.LateralLength = 3;
    run = Calc(p);
    EXPECT_FALSE(run.Has("Stateczność:"));
    EXPECT_NEAR(run.r.KcritY, 0.935536, 1e-5);
}

TEST(PrzekrojCombined, TensionAndCompressionWithBending)
{
    // 10 x 10 cm, M_y = 1 kNm: 6 MPa; N_t = 40 kN: 4 MPa.
    TParametryObliczen p = BaseParams(10, 10, 5);
    p.My = 1;
    p.Nt = 40;
    SectionRun run = Calc(p);
    EXPECT_NEAR(run.r.RatioTensionBending1, 4e6 / kFt0d + 6e6 / kFmd, 1e-9);
    EXPECT_NEAR(run.r.RatioTensionBending2, 4e6 / kFt0d + 0.7 * 6e6 / kFmd, 1e-9);
    // Compression with one moment: no k_m; l_e = 0 keeps lambda_rel = 0, so the
    // compression term is (sigma_c/f_c,0,d)^2.
    p.CheckKind = 6;
    p.Nt = 0;
    p.Nc = 80; // 8 MPa
    run = Calc(p);
    const double c2 = std::pow(8e6 / kFc0d, 2);
    EXPECT_NEAR(run.r.CompressionTermY, c2, 1e-12);
    EXPECT_NEAR(run.r.RatioCompressionBending1, c2 + 6e6 / kFmd, 1e-9);
    EXPECT_NEAR(run.r.RatioCompressionBending2, c2 + 6e6 / kFmd, 1e-9);
    // Both moments: k_m on the z term of the first and the y term of the second.
    // M_z = 0.5 kNm: 3 MPa.
    p.Mz = 0.5;
    run = Calc(p);
    EXPECT_NEAR(run.r.RatioCompressionBending1, c2 + 6e6 / kFmd + 0.7 * 3e6 / kFmd, 1e-9);
    EXPECT_NEAR(run.r.RatioCompressionBending2, c2 + 0.7 * 6e6 / kFmd + 3e6 / kFmd, 1e-9);
    // Slender: l_e = 3 m, k_c = 0.288984 -> sigma/(k_c f_c,0,d).
    p.BucklingLengthY = 3;
    run = Calc(p);
    EXPECT_NEAR(run.r.CompressionTermY, 8e6 / (0.288984 * kFc0d), 1e-5);
    EXPECT_GT(run.r.RatioCompressionBending1, 1);
}

} // namespace

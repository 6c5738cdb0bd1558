#include "analysis/fastener/FastenerFormulas.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/fastener/FastenerMaterial.h"

#include "LacznikFixture.h"

namespace {

class Formulas : public ::testing::Test {
protected:
    CommaSeparator comma;
    CalcTrace t;
};

// β = 1, t1 = t2 = 40 mm, d = 12 mm, f_h = 20 MPa, M_y,d = 60 N·m:
//  a = b = 20e6·0.04·0.012 = 9600 N;
//  c = 9600/2·[√(1 + 2·3 + 1) − 2] = 4800·0.828427 = 3976.45 N;
//  d = e = 1.1·9600/3·[√(4 + 12·60/384) − 1] = 3520·(√5.875 − 1) = 5011.9 N;
//  f = 1.1·√(2·60·20e6·0.012) = 1.1·5366.56 = 5903.2 N. Mode c governs.
TEST_F(Formulas, SingleShearWithEqualMembersGivesSymmetricModes)
{
    const double R = NosnoscDrewnoDrewno1(t, 20e6, 0.04, 20e6, 0.04, 0.012, 60);
    EXPECT_NEAR(R, 3976.45, 0.01);
    EXPECT_EQ(t.Lines(),
              (std::vector<std::string>{"Rd = 9,60 kN (wg 7.3.1.a)", "Rd = 9,60 kN (wg 7.3.1.b)",
                                        "Rd = 3,98 kN (wg 7.3.1.c)", "Rd = 5,01 kN (wg 7.3.1.d)",
                                        "Rd = 5,01 kN (wg 7.3.1.e)", "Rd = 5,90 kN (wg 7.3.1.f)"}));
}

// Members of different strength, β = 0.5, t1 = 40 mm, t2 = 60 mm, d = 12 mm,
// f_h,1,d = 20 MPa, M_y,d = 60 N·m:
//  g = 20e6·0.04·0.012 = 9600; h = 0.5·20e6·0.06·0.012·0.5 = 3600;
//  j = 1.1·9600/2.5·[√(2·0.5·1.5 + 4·0.5·2.5·60/(20e6·0.012·0.0016)) − 0.5]
//    = 4224·(√(1.5 + 0.78125) − 0.5) = 4224·1.010381 = 4267.9;
//  k = 1.1·√(1/1.5)·5366.56 = 4820.0. Mode h governs.
TEST_F(Formulas, DoubleShearTakesTheSmallestOfFourModes)
{
    const double R = NosnoscDrewnoDrewno2(t, 20e6, 0.04, 10e6, 0.06, 0.012, 60);
    EXPECT_NEAR(R, 3600, 1e-6);
    EXPECT_EQ(t.Lines(),
              (std::vector<std::string>{"Rd = 9,60 kN (wg 7.3.1.g)", "Rd = 3,60 kN (wg 7.3.1.h)",
                                        "Rd = 4,27 kN (wg 7.3.1.j)", "Rd = 4,82 kN (wg 7.3.1.k)"}));
}

// Steel plates, f_h,d = 20 MPa, t1 = 40 mm, d = 12 mm, M_y,d = 60 N·m (√(2·M·f·d) = 5366.56):
//  a 0.4·9600 = 3840; b 1.1·5366.56 = 5903.2;
//  c = f 1.1·9600·(√(2 + 4·60/384) − 1) = 10560·0.620185 = 6549.2; d = g 1.5·5366.56 = 8049.8;
//  e 1.1·9600 = 10560; h = k 0.5·9600 = 4800; j 5903.2; l 8049.8.
TEST_F(Formulas, SteelPlateModesInOrder)
{
    struct Case {
        double (*f)(CalcTrace&, double, double, double, double);
        double expected;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {NosnoscStalDrewnoCienka, 3840, {"Rd = 3,84 kN (wg 7.3.2.a)", "Rd = 5,90 kN (wg 7.3.2.b)"}},
        {NosnoscStalDrewnoGruba,
         6549.2,
         {"Rd = 6,55 kN (wg 7.3.2.c)", "Rd = 8,05 kN (wg 7.3.2.d)"}},
        {NosnoscStalDrewnoWewn,
         6549.2,
         {"Rd = 10,56 kN (wg 7.3.2.e)", "Rd = 6,55 kN (wg 7.3.2.f)", "Rd = 8,05 kN (wg 7.3.2.g)"}},
        {NosnoscStalDrewnoDwieCienkie,
         4800,
         {"Rd = 4,80 kN (wg 7.3.2.h)", "Rd = 5,90 kN (wg 7.3.2.j)"}},
        {NosnoscStalDrewnoDwieGrube,
         4800,
         {"Rd = 4,80 kN (wg 7.3.2.k)", "Rd = 8,05 kN (wg 7.3.2.l)"}},
    };
    for (const Case& c : cases) {
        CalcTrace local;
        EXPECT_NEAR(c.f(local, 20e6, 0.04, 0.012, 60), c.expected, 0.1);
        EXPECT_EQ(local.Lines(), c.lines);
    }
}

// Withdrawal, f1,d = 1 MPa, f2,d = 20 MPa, d = 4 mm, l_ef = 50 mm, t = 25 mm:
//  a = 1e6·0.004·0.05 = 200 N; b = 20e6·16e-6 + 1e6·0.004·0.025 = 320 + 100 = 420 N;
//  c = 320 N. Screw f3,d = 60 N/mm = 60000 N/m, l_ef = 50 mm, d = 6 mm: 60000·0.044 = 2640 N.
TEST_F(Formulas, AxialModes)
{
    EXPECT_NEAR(NosnoscOsiowaA(t, 1e6, 0.004, 0.05), 200, 1e-9);
    EXPECT_NEAR(NosnoscOsiowaAB(t, 1e6, 20e6, 0.004, 0.05, 0.025), 200, 1e-9);
    EXPECT_NEAR(NosnoscOsiowaAC(t, 1e6, 5e6, 0.004, 0.05), 80, 1e-9); // c = 5e6·16e-6
    EXPECT_NEAR(NosnoscOsiowaWkretu(t, 60000, 0.05, 0.006), 2640, 1e-9);
    EXPECT_EQ(t.Lines(),
              (std::vector<std::string>{"Rd = 0,20 kN (wg 7.4.3.a)", "Rd = 0,20 kN (wg 7.4.3.a)",
                                        "Rd = 0,42 kN (wg 7.4.3.b)", "Rd = 0,20 kN (wg 7.4.3.a)",
                                        "Rd = 0,08 kN (wg 7.4.3.c)", "Rd = 2,64 kN (wg 7.8.3.a)"}));
}

TEST_F(Formulas, BoltStressAreasAndClasses)
{
    const std::pair<double, double> areas[] = {{0.010, 58},  {0.012, 84.3}, {0.016, 157},
                                               {0.020, 245}, {0.024, 353},  {0.030, 561}};
    for (auto [d, mm2] : areas) {
        EXPECT_DOUBLE_EQ(PoleCzynneSruby(d), mm2 * 1e-6) << d;
        EXPECT_TRUE(BoltStressAreaKnown(d));
    }
    EXPECT_DOUBLE_EQ(PoleCzynneSruby(0.01201), 84.3e-6); // nominal diameter in whole mm
    for (double d : {0.014, 0.0, -0.012}) {
        EXPECT_EQ(PoleCzynneSruby(d), -1) << d;
        EXPECT_FALSE(BoltStressAreaKnown(d));
    }
    EXPECT_STREQ(BoltClassText(6), "6.8");
    EXPECT_EQ(BoltRe(6), 480e6);
    EXPECT_EQ(BoltRm(4), 520e6);
    for (int outside : {0, 7, -1}) { // class 3.6
        EXPECT_EQ(BoltRm(outside), 330e6);
        EXPECT_EQ(BoltRe(outside), 190e6);
    }
    EXPECT_FALSE(BoltClassValid(7));
}

// M12 of class 4.6: 0.65·400·84.3 = 21918 N, 0.85·240·84.3 = 17197.2 N (governs).
TEST_F(Formulas, BoltTensionTakesTheSmallerOfTheTwoLimits)
{
    EXPECT_NEAR(NosnoscSrubyNaRozciaganie(t, 1, 0.012), 17197.2, 1e-6);
    EXPECT_EQ(t.Lines(),
              (std::vector<std::string>{"SRt = 0.65*Rm*As = 21,92 kN (wg PN-90/B-03200)",
                                        "SRt = 0.85*Re*As = 17,20 kN (wg PN-90/B-03200)"}));
}

// Characteristic material values, ρ = 350 kg/m³:
//  bolt d 12: 0.082·0.88·350 = 25.256 MPa; at 90° with k90 1.53: /1.53 = 16.507;
//  at 45°: /((1.53 + 1)/2) = 19.965;
//  screw d 8: 0.082·0.92·350 = 26.404 (no k90 whatever the angle);
//  nail d 4 pre-drilled: 0.082·0.96·350 = 27.552; without: 0.082·350·4^-0.3 = 18.935.
TEST(FastenerMaterial, EmbeddingStrengths)
{
    struct Case {
        int kind;
        double d, alpha, expectedMPa;
    };
    const Case cases[] = {{1, 12, 0, 25.256}, {1, 12, 90, 16.5072}, {1, 12, 45, 19.9652},
                          {2, 8, 90, 26.404}, {3, 4, 0, 27.552},    {5, 4, 0, 27.552},
                          {4, 4, 0, 18.9349}, {6, 4, 90, 18.9349},  {0, 4, 0, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(EmbeddingStrengthK(c.kind, c.d, 350, 1.53, c.alpha) / 1e6, c.expectedMPa, 1e-4)
            << c.kind << " " << c.d << " " << c.alpha;
}

// k90: hardwood 0.90 + 0.015·12 = 1.08, other kinds 1.35 + 0.18 = 1.53.
// M_y,k: bolt M12 4.6: 0.8·400e6·0.012³/6 = 92.16 N·m, 6.8: 0.8·600e6·1.728e-6/6 = 138.24;
// screw d 8: 0.8·300e6·0.008³/6 = 20.48; screw d 7: 180·6.3^2.6/1000 = 21.5555;
// nail d 3.2: 180·3.2^2.6/1000 = 3.70393.
TEST(FastenerMaterial, K90AndYieldMoments)
{
    EXPECT_NEAR(FastenerK90(1, 12), 1.08, 1e-12);
    EXPECT_NEAR(FastenerK90(0, 12), 1.53, 1e-12);
    EXPECT_NEAR(FastenerK90(2, 12), 1.53, 1e-12);
    EXPECT_NEAR(YieldMomentK(1, 1, 12), 92.16, 1e-9);
    EXPECT_NEAR(YieldMomentK(1, 6, 12), 138.24, 1e-9);
    EXPECT_NEAR(YieldMomentK(2, 0, 8), 20.48, 1e-9);
    EXPECT_NEAR(YieldMomentK(2, 0, 7), 21.5555, 1e-4);
    EXPECT_NEAR(YieldMomentK(4, 0, 3.2), 3.70393, 1e-5);
    EXPECT_EQ(YieldMomentK(0, 0, 3.2), 0);
}

TEST(FastenerMaterial, MinimumAnchorage)
{
    // kind, lateral, axial (× d)
    const int table[][3] = {{1, 0, 0}, {2, 4, 4}, {3, 8, 12}, {4, 8, 12}, {5, 6, 8}, {6, 6, 8}};
    for (const auto& row : table) {
        EXPECT_EQ(MinAnchorage(row[0], false, 2.5), row[1] * 2.5) << row[0];
        EXPECT_EQ(MinAnchorage(row[0], true, 2.5), row[2] * 2.5) << row[0];
    }
}

// A mode that is not finite is named in its line and makes the formula give NaN, whatever
// the other modes hold:
//  t1 = 2.2e-310 m: t2/t1 = ∞, so mode c is ∞ − ∞ = NaN (the third of six modes);
//  t1 = 1e-200 m: t1² = 0, so mode c of the thick plate is ∞ while mode d stays finite.
TEST_F(Formulas, ModeThatIsNotFiniteGivesNaN)
{
    EXPECT_TRUE(std::isnan(NosnoscDrewnoDrewno1(t, 20e6, 2.2e-310, 20e6, 0.04, 0.012, 60)));
    EXPECT_EQ(t[2], "Rd nie jest liczbą skończoną (wg 7.3.1.c)");
    EXPECT_EQ(t[0], "Rd = 0,00 kN (wg 7.3.1.a)");
    t.Clear();
    EXPECT_TRUE(std::isnan(NosnoscStalDrewnoGruba(t, 20e6, 1e-200, 0.012, 60)));
    EXPECT_EQ(t.Lines(), (std::vector<std::string>{"Rd nie jest liczbą skończoną (wg 7.3.2.c)",
                                                   "Rd = 8,05 kN (wg 7.3.2.d)"}));
}

} // namespace

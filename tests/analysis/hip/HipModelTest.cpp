#include "analysis/hip/HipModel.h"

#include <ostream>

#include <gtest/gtest.h>

#include "analysis/statics/StaticsTypes.h"

namespace {

struct TReactionCase {
    const char* Name;
    std::uint8_t Folded, TopFree;
    double Lw, Ld, Lg;
    double Q0;         // uniform over the whole length
    THipEnds Q;        // linear on each segment
    double R1, R2, R3; // kN, by hand
};

// Named rather than dumped byte by byte: the case record has padding.
void PrintTo(const TReactionCase& C, std::ostream* Os) { *Os << C.Name; }

class HipReactionTest : public ::testing::TestWithParam<TReactionCase> {};

} // namespace

TEST_P(HipReactionTest, MatchesStatics)
{
    const TReactionCase& c = GetParam();
    double R1 = -1, R2 = -1, R3 = -1;
    ReakcjeKrokwiKoszowej(c.Folded, c.TopFree, c.Lw, c.Ld, c.Lg, c.Q0, c.Q[0], c.Q[1], c.Q[2],
                          c.Q[3], c.Q[4], c.Q[5], R1, R2, R3);
    EXPECT_NEAR(R1, c.R1, 1e-9) << c.Name;
    EXPECT_NEAR(R2, c.R2, 1e-9) << c.Name;
    EXPECT_NEAR(R3, c.R3, 1e-9) << c.Name;
}

// Q = 1000 N/m unless stated; reactions in kN.
INSTANTIATE_TEST_SUITE_P(
    Cases, HipReactionTest,
    ::testing::Values(
        // Simple span of 3 m, triangle 1000 → 0: R1 = qL/3, R2 = qL/6.
        TReactionCase{"triangle", 0, 0, 0, 3, 0, 0, {0, 0, 1000, 0, 0, 0}, 1.0, 0.5, 0},
        // Cantilever 1 m and span 3 m, uniform: R2 = q(Ld² − Lw²)/(2Ld) = 4/3, R1 = 4 − R2.
        TReactionCase{"cantilever", 0, 0, 1, 3, 0, 1000, {}, 4.0 - 4.0 / 3, 4.0 / 3, 0},
        // Free upper cantilever of 2 m: R1 = q((Lw + Ld)² − Lg²)/(2Ld) = 2, R2 = 6 − 2.
        TReactionCase{"upper free", 0, 1, 1, 3, 2, 1000, {}, 2.0, 4.0, 0},
        // Folded: the hinge over the purlin splits the rafter; the upper span takes qLg/2
        // at each end whatever TopFree says.
        TReactionCase{"folded", 1, 0, 1, 3, 2, 1000, {}, 4.0 - 4.0 / 3, 4.0 / 3 + 1, 1},
        TReactionCase{"folded, top free", 1, 1, 1, 3, 2, 1000, {}, 4.0 - 4.0 / 3, 4.0 / 3 + 1, 1},
        // Loads on the segments only: cantilever 0 → 600 (resultant 300 N at 1/3 m from
        // the wall plate), span 0 → 900 over 3 m, upper segment left unloaded.
        //   moments about the purlin: R1·3 = 300·(3 + 1/3) + 1350·1 → R1 = 783.33 N.
        TReactionCase{"segment loads",
                      0,
                      1,
                      1,
                      3,
                      2,
                      0,
                      {0, 600, 0, 900, 0, 0},
                      (300.0 * (3 + 1.0 / 3) + 1350.0) / 3 / 1000,
                      (1650.0 - (300.0 * (3 + 1.0 / 3) + 1350.0) / 3) / 1000,
                      0},
        // No length at all: nothing is built.
        TReactionCase{"no rafter", 0, 0, 0, 0, 0, 1000, {}, 0, 0, 0}));

// Uniform Q on a simple span: midspan sample 45 holds QL²/8 and 5QL⁴/(384EJ), the latter in
// mm divided by the divisor; the supports carry no moment and no deflection.
TEST(HipSeries, SimpleSpanClosedForm)
{
    const double Q = 2000, L = 4, EJ = 1.5e6, Divisor = 1.25;
    TRafterSeries S{};
    SeriaKrokwiKoszowej(0, 0, 0, L, 0, Q, 0, 0, 0, 0, 0, 0, Divisor, EJ, S);
    EXPECT_NEAR(S[45].M, Q * L * L / 8, 1e-6);
    EXPECT_NEAR(S[45].U, 5 * Q * L * L * L * L / (384 * EJ) * 1000 / Divisor, 1e-9);
    EXPECT_NEAR(S[30].M, 0, 1e-9);
    EXPECT_NEAR(S[30].U, 0, 1e-12);
    EXPECT_NEAR(S[90].U, 0, 1e-12);
    // Without a cantilever all its samples lie on the wall plate.
    EXPECT_NEAR(S[0].U, 0, 1e-12);
}

TEST(HipSeries, UpperCantileverTip)
{
    // Span 3 m, free upper cantilever 1.5 m under a 1000 N/m load on the cantilever only:
    // tip deflection qa⁴/(8EJ) + θ·a with the purlin rotation θ = (qa²/2)·L/(3EJ).
    const double q = 1000, L = 3, a = 1.5, EJ = 1e6;
    TRafterSeries S{};
    SeriaKrokwiKoszowej(0, 1, 0, L, a, 0, 0, 0, 0, 0, q, q, 1.0, EJ, S);
    const double Tip = q * a * a * a * a / (8 * EJ) + q * a * a / 2 * L / (3 * EJ) * a;
    EXPECT_NEAR(S[90].U, 1000 * Tip, 1e-9);
    EXPECT_NEAR(S[60].M, -q * a * a / 2, 1e-6);
}

TEST(HipSeries, RefusesImpossibleInput)
{
    TRafterSeries S{};
    EXPECT_THROW(SeriaKrokwiKoszowej(0, 0, 1, 0, 1, 100, 0, 0, 0, 0, 0, 0, 1, 1e6, S),
                 TStaticsError); // middle segment 0
    EXPECT_THROW(SeriaKrokwiKoszowej(0, 0, -1, 3, 1, 100, 0, 0, 0, 0, 0, 0, 1, 1e6, S),
                 TStaticsError);
    EXPECT_THROW(SeriaKrokwiKoszowej(0, 0, 1, 3, 1, 100, 0, 0, 0, 0, 0, 0, 0, 1e6, S),
                 TStaticsError); // divisor 0
}

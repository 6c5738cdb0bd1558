// The three-segment rafter model against closed-form beam statics.
#include "analysis/rafter/RafterSeries.h"

#include <cmath>

#include <gtest/gtest.h>

#include "analysis/statics/StaticsTypes.h"

namespace {

constexpr double q = 2000;   // N/m
constexpr double EJ = 1.2e6; // N·m²

double M(const TRafterSeries& S, int i) { return S[static_cast<std::size_t>(i)].M; }
double U(const TRafterSeries& S, int i) { return S[static_cast<std::size_t>(i)].U; }

// Simple span L (no cantilever, no upper segment): M = qL²/8 and u = 5qL⁴/(384EJ) at
// midspan (sample 45), reactions qL/2; every cantilever sample sits on the wall plate.
TEST(RafterSeries, SimpleSpanMatchesBeamTables)
{
    const double L = 4;
    TRafterSeries S;
    SeriaKrokwi(0, S, 0, L, 0, q, 1, EJ);
    EXPECT_NEAR(M(S, 45), q * L * L / 8, 1e-6);
    EXPECT_NEAR(U(S, 45), 1000 * 5 * q * std::pow(L, 4) / (384 * EJ), 1e-9);
    for (int i = 0; i <= 30; ++i) {
        EXPECT_DOUBLE_EQ(RafterSampleX(i, 0, L, 0), 0.0);
        EXPECT_NEAR(M(S, i), 0, 1e-9);
        EXPECT_NEAR(U(S, i), 0, 1e-12);
    }
    for (int i = 60; i <= 90; ++i) EXPECT_DOUBLE_EQ(RafterSampleX(i, 0, L, 0), L);
    double R1, R2, R3;
    ReakcjeKrokwi(0, R1, R2, R3, 0, L, 0, q);
    EXPECT_NEAR(R1, q * L / 2000, 1e-12);
    EXPECT_NEAR(R2, q * L / 2000, 1e-12);
    EXPECT_EQ(R3, 0);
}

// A cantilever of at most 1 mm is left out, so the wall plate reaction is exactly qL/2 and
// sample 30 lies on the support.
TEST(RafterSeries, TinyCantileverIsLeftOut)
{
    double R1, R2, R3;
    ReakcjeKrokwi(0, R1, R2, R3, 0.001, 4, 0, q);
    EXPECT_NEAR(R1, 4.0, 1e-12);
    EXPECT_DOUBLE_EQ(RafterSampleX(30, 0.001, 4, 0), 0.0);
}

// Overhanging beam a + L under q: support moment −qa²/2, reactions q(L+a)²/(2L) and
// q(L²−a²)/(2L), tip deflection qa(3a³ + 4a²L − L³)/(24EJ).
TEST(RafterSeries, EavesCantileverOverSimpleSpan)
{
    const double a = 0.8, L = 4;
    TRafterSeries S;
    SeriaKrokwi(0, S, a, L, 0, q, 2, EJ); // divisor 2 halves the deflections
    EXPECT_NEAR(M(S, 30), -q * a * a / 2, 1e-6);
    EXPECT_NEAR(U(S, 0), 1000 * q * a * (3 * a * a * a + 4 * a * a * L - L * L * L) / (24 * EJ) / 2,
                1e-9);
    EXPECT_NEAR(U(S, 30), 0, 1e-12);
    double R1, R2, R3;
    ReakcjeKrokwi(0, R1, R2, R3, a, L, 0, q);
    EXPECT_NEAR(R1, q * (L + a) * (L + a) / (2 * L) / 1000, 1e-12);
    EXPECT_NEAR(R2, q * (L * L - a * a) / (2 * L) / 1000, 1e-12);
}

// Two equal spans (three-moment equation): both loaded M_purlin = −qL²/8, reactions 3/8,
// 5/4, 3/8 qL; only the upper one loaded M_purlin = −qL²/16.
TEST(RafterSeries, TwoSpansOverThePurlin)
{
    const double L = 3;
    TRafterSeries S;
    SeriaKrokwi(0, S, 0, L, L, q, 1, EJ);
    EXPECT_NEAR(M(S, 60), -q * L * L / 8, 1e-6);
    double R1, R2, R3;
    ReakcjeKrokwi(0, R1, R2, R3, 0, L, L, q);
    EXPECT_NEAR(R1, 3 * q * L / 8000, 1e-12);
    EXPECT_NEAR(R2, 5 * q * L / 4000, 1e-12);
    EXPECT_NEAR(R3, 3 * q * L / 8000, 1e-12);

    SeriaKrokwiZakres(RafterLoadUpper, 0, S, 0, L, L, q, 1, EJ, 0, 0);
    EXPECT_NEAR(M(S, 60), -q * L * L / 16, 1e-6);
}

// Upper end free: the upper segment is a cantilever, no ridge reaction.
TEST(RafterSeries, UpperCantilever)
{
    const double L = 4, c = 1.2;
    TRafterSeries S;
    SeriaKrokwi(1, S, 0, L, c, q, 1, EJ);
    EXPECT_NEAR(M(S, 60), -q * c * c / 2, 1e-6);
    EXPECT_NEAR(M(S, 90), 0, 1e-9);
    double R1, R2, R3;
    ReakcjeKrokwi(1, R1, R2, R3, 0, L, c, q);
    EXPECT_EQ(R3, 0);
    EXPECT_NEAR(R1 + R2, q * (L + c) / 1000, 1e-12);
    EXPECT_NEAR(R1, q * (L * L - c * c) / (2 * L) / 1000, 1e-12);
}

// Placements: the middle segment alone on an overhanging beam leaves the cantilever
// unloaded (M = 0 at the wall plate, qL²/8 at midspan); a range 0..1 is the whole rafter;
// a reversed range carries nothing.
TEST(RafterSeries, Placements)
{
    const double a = 0.8, L = 4, g = 2;
    TRafterSeries S, W;
    SeriaKrokwiZakres(RafterLoadMiddle, 0, S, a, L, 0, q, 1, EJ, 0, 0);
    EXPECT_NEAR(M(S, 30), 0, 1e-9);
    EXPECT_NEAR(M(S, 45), q * L * L / 8, 1e-6);

    SeriaKrokwi(0, W, a, L, g, q, 1, EJ);
    SeriaKrokwiZakres(RafterLoadRange, 0, S, a, L, g, q, 1, EJ, 0, 1);
    for (int i = 0; i <= 90; ++i) {
        EXPECT_NEAR(M(S, i), M(W, i), 1e-6) << i;
        EXPECT_NEAR(U(S, i), U(W, i), 1e-9) << i;
    }
    SeriaKrokwiZakres(RafterLoadRange, 0, S, a, L, g, q, 1, EJ, 0.7, 0.2);
    for (int i = 0; i <= 90; ++i) EXPECT_EQ(M(S, i), 0) << i;

    // Without the cantilever: wall plate and purlin carry half of the middle segment each.
    double R1, R2, R3;
    ReakcjeKrokwiZakres(RafterLoadNoCantilever, 0, R1, R2, R3, a, L, 0, q, 0, 0);
    EXPECT_NEAR(R1, q * L / 2000, 1e-12);
}

TEST(RafterSeries, ImpossibleModelsThrow)
{
    TRafterSeries S;
    EXPECT_THROW(SeriaKrokwi(0, S, 0.5, 0, 3, q, 1, EJ), TStaticsError);
    EXPECT_THROW(SeriaKrokwi(0, S, -0.5, 3, 3, q, 1, EJ), TStaticsError);
    EXPECT_THROW(SeriaKrokwi(0, S, 0.5, 3, 3, q, 0, EJ), TStaticsError);
    EXPECT_THROW(SeriaKrokwiZakres(7, 0, S, 0.5, 3, 3, q, 1, EJ, 0, 1), TStaticsError);
}

} // namespace

// The scheme solver against closed-form statics (EI = 1 unless stated).

#include "analysis/statics/BeamScheme.h"

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/statics/PreparedBeam.h"

#include "StaticsTestUtil.h"

namespace {

constexpr double q = 10;
constexpr double kTol = 1e-9;

struct Pair {
    double X, Right, Left;
};
struct Defl {
    double X, Up; // upward deflection times EI
};

struct SchemeCase {
    std::string Name;
    TBeamPointList List;
    std::vector<TReaction> Reactions;
    std::vector<Pair> Moments;
    std::vector<Pair> Shears;
    std::vector<Defl> Deflections;
};

std::ostream& operator<<(std::ostream& os, const SchemeCase& c) { return os << c.Name; }

std::vector<SchemeCase> Cases()
{
    return {
        // R = qL/2, M(L/2) = qL^2/8, f = 5qL^4/384.
        {"SimplySupportedUniform",
         MakeList({{1, 0, 0, q}, {1, 4, q, 0}}),
         {{20, 0}, {20, 0}},
         {{0, 0, 0}, {2, 20, 20}, {4, 0, 0}},
         {{0, 20, 0}, {2, 0, 0}, {4, 0, -20}},
         {{2, -5 * q * 256 / 384}}},
        // Two spans L = 4: M_B = -qL^2/8, R = 3qL/8, 5qL/4, 3qL/8, f(L/2) = qL^4/192.
        {"TwoEqualSpansUniform",
         MakeList({{1, 0, 0, q}, {1, 4, q, q}, {1, 8, q, 0}}),
         {{15, 0}, {50, 0}, {15, 0}},
         {{4, -20, -20}, {1.5, 15 * 1.5 - q * 1.5 * 1.5 / 2, 15 * 1.5 - q * 1.5 * 1.5 / 2}},
         {{4, 25, -25}},
         {{2, -q * 256 / 192}, {6, -q * 256 / 192}}},
        // Three spans L = 2: M_B = M_C = -qL^2/10, R = 0.4qL, 1.1qL; M mid = qL^2/40.
        {"ThreeEqualSpansUniform",
         MakeList({{1, 0, 0, q}, {1, 2, q, q}, {1, 4, q, q}, {1, 6, q, 0}}),
         {{8, 0}, {22, 0}, {22, 0}, {8, 0}},
         {{2, -4, -4}, {4, -4, -4}, {3, 1, 1}},
         {{2, 10, -12}},
         {}},
        // Clamped at 0, force P = 5 at the free end L = 3: M = -PL at the clamp, f = PL^3/3.
        {"ClampedCantileverEndForce",
         MakeList({{3, 0}, {0, 3, 0, 0, 5}}),
         {{5, -15}},
         {{0, -15, -15}, {3, 0, 0}, {1, -10, -10}},
         {{0, 5, 0}, {3, 0, 5}},
         {{3, -45}}},
        // The same with a clockwise moment m = 4 on the clamp itself: the clamp takes it
        // (rotation held), the beam never feels it; the clamp's moment, clockwise,
        // balances both: -(PL + m) = -19.
        {"ClampTakesItsOwnPointMoment",
         MakeList({{3, 0, 0, 0, 0, 4}, {0, 3, 0, 0, 5}}),
         {{5, -19}},
         {{0, -15, -15}, {1, -10, -10}},
         {{3, 0, 5}},
         {{3, -45}}},
        // Mirrored: force P = 5 at the free start, clamp at 3 with m = 4. The loads turn
        // the beam by P·3 = 15 counter-clockwise and m = 4 clockwise about the clamp, so
        // the clamp's clockwise moment is 15 - 4 = 11.
        {"ClampedEndTakesItsOwnPointMoment",
         MakeList({{0, 0, 0, 0, 5}, {4, 3, 0, 0, 0, 4}}),
         {{5, 11}},
         {{3, -15, -15}, {1, -5, -5}},
         {{0, -5, 0}},
         {{0, -45}}},
        // Clamped cantilever under q, L = 3: R = qL, M = -qL^2/2, f = qL^4/8.
        {"ClampedCantileverUniform",
         MakeList({{3, 0, 0, q}, {0, 3, q, 0}}),
         {{30, -45}},
         {{0, -45, -45}},
         {},
         {{3, -q * 81 / 8}}},
        // Free end at 0 with F = 5, supports at a = 1 and 4: V just right of the free end
        // is -F, M just left of the first support -F·a; R_A·3 = F·4.
        {"FreeEndForceBeforeSupports",
         MakeList({{0, 0, 0, 0, 5}, {1, 1}, {1, 4}}),
         {{20.0 / 3, 0}, {5 - 20.0 / 3, 0}},
         {{1, -5, -5}, {0, 0, 0}},
         {{0, -5, 0}, {0.5, -5, -5}},
         {}},
        // Span l = 4 with overhang a = 1 under q: R_A = q(l^2 - a^2)/2l, R_B = q(l + a)^2/2l,
        // M_B = -qa^2/2, tip deflection qa(4a^2 l - l^3 + 3a^3)/24 (upward here).
        {"OverhangUniform",
         MakeList({{1, 0, 0, q}, {1, 4, q, q}, {0, 5, q, 0}}),
         {{18.75, 0}, {31.25, 0}},
         {{4, -5, -5}, {5, 0, 0}},
         {{4, 10, -21.25}, {5, 0, -0.0}},
         {{5, 18.75}}},
        // Clamp at 0, hinge at 2, support at 5, q: the right part carries q·3/2 to the
        // hinge; clamp R = 2q + 15, M = -(q·2^2/2 + 15·2); hinge deflection
        // q·2^4/8 + 15·2^3/3.
        {"InternalHinge",
         MakeList({{3, 0, 0, q}, {10, 2, q, q}, {1, 5, q, 0}}),
         {{35, -50}, {15, 0}},
         {{2, 0, 0}, {3.5, 11.25, 11.25}, {0, -50, -50}},
         {{2, 15, 15}},
         {{2, -60}}},
        // P = 8 at a = 1 on a span of 4: R = Pb/L, Pa/L, M = Pab/L, f(a) = Pa^2 b^2/3L.
        {"PointForce",
         MakeList({{1, 0}, {0, 1, 0, 0, 8}, {1, 4}}),
         {{6, 0}, {2, 0}},
         {{1, 6, 6}},
         {{1, -2, 6}},
         {{1, -8.0 * 9 / 12}}},
        // Clockwise M0 = 8 at a = 1: R_A = -M0/L, the moment jumps by M0 there.
        {"PointMoment",
         MakeList({{1, 0}, {0, 1, 0, 0, 0, 8}, {1, 4}}),
         {{-2, 0}, {2, 0}},
         {{1, 6, -2}, {2, 4, 4}},
         {{2, -2, -2}},
         {}},
        // A support with hinge splits two spans into simple spans.
        {"SupportWithHinge",
         MakeList({{1, 0, 0, q}, {11, 4, q, q}, {1, 8, q, 0}}),
         {{20, 0}, {40, 0}, {20, 0}},
         {{4, 0, 0}, {2, 20, 20}, {6, 20, 20}},
         {{4, 20, -20}},
         {{2, -5 * q * 256 / 384}}},
        // A force on a support goes to its reaction only.
        {"ForceOnSupport",
         MakeList({{1, 0, 0, q}, {1, 4, q, 0, 7}}),
         {{20, 0}, {27, 0}},
         {{2, 20, 20}},
         {{4, 0, -20}},
         {}},
        // Clamped both ends: M = -qL^2/12 at the ends, qL^2/24 at midspan, f = qL^4/384.
        {"ClampedBothEndsUniform",
         MakeList({{3, 0, 0, q}, {4, 4, q, 0}}),
         {{20, -160.0 / 12}, {20, 160.0 / 12}},
         {{0, -160.0 / 12, -160.0 / 12},
          {4, -160.0 / 12, -160.0 / 12},
          {2, 160.0 / 24, 160.0 / 24}},
         {},
         {{2, -q * 256 / 384}}},
        // Load from +q at 0 to -q at 4: no resultant but a couple qL^2/6, so R_A = qL/6;
        // M(1) = R_A - q(1/2 - 1/12).
        {"LoadChangingSign",
         MakeList({{1, 0, 0, q}, {1, 4, -q, 0}}),
         {{q * 4 / 6, 0}, {-q * 4 / 6, 0}},
         {{1, q * 4 / 6 - q * (0.5 - 1.0 / 12), q * 4 / 6 - q * (0.5 - 1.0 / 12)}, {2, 0, 0}},
         {},
         {}},
    };
}

class ClosedForm : public ::testing::TestWithParam<SchemeCase> {};

TEST_P(ClosedForm, ReactionsForcesAndDeflections)
{
    const SchemeCase& c = GetParam();
    TBeamSolution s;
    SolveBeamScheme(c.List, s);
    ASSERT_EQ(s.SupportCount, static_cast<int>(c.Reactions.size()));
    for (int i = 0; i < s.SupportCount; ++i) {
        EXPECT_NEAR(s.Reactions[i + 1].Force, c.Reactions[i].Force, kTol) << "support " << i + 1;
        EXPECT_NEAR(s.Reactions[i + 1].Moment, c.Reactions[i].Moment, kTol) << "support " << i + 1;
    }
    for (const Pair& p : c.Moments) {
        TXValue v;
        SchemeMomentAt(c.List, s, v, p.X);
        EXPECT_NEAR(v.X, p.Right, kTol) << "M right of " << p.X;
        EXPECT_NEAR(v.Value, p.Left, kTol) << "M left of " << p.X;
    }
    for (const Pair& p : c.Shears) {
        TXValue v;
        SchemeShearAt(c.List, s, v, p.X);
        EXPECT_NEAR(v.X, p.Right, kTol) << "V right of " << p.X;
        EXPECT_NEAR(v.Value, p.Left, kTol) << "V left of " << p.X;
    }
    for (const Defl& d : c.Deflections)
        EXPECT_NEAR(SchemeDeflectionAt(c.List, s, d.X, 1), d.Up, kTol) << "f at " << d.X;
}

INSTANTIATE_TEST_SUITE_P(Statics, ClosedForm, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.Name; });

bool SameBits(double A, double B) { return std::memcmp(&A, &B, sizeof A) == 0; }

// The three values of a point at once, and one value at many positions at once: bit for
// bit what the single evaluations give, at the points (jumps, ends, clamps, hinges),
// between them and outside the beam.
TEST(SchemeSolver, ValuesTogetherAreTheSingleOnes)
{
    std::vector<TBeamPointList> lists;
    for (const SchemeCase& c : Cases()) lists.push_back(c.List);
    lists.push_back(MakeList({{1, 0, 0, q},
                              {1, 1, q, q, 5},
                              {10, 2.5, q, q, 3, 2},
                              {1, 4, q, q, 0, -4},
                              {0, 4.5, q, 0, 2},
                              {2, 6}}));
    for (const TBeamPointList& l : lists) {
        statics_detail::TPreparedBeam beam(l);
        TBeamSolution s;
        beam.Solve(s);
        std::vector<double> xs = {-1, 1e9};
        for (int i = 1; i <= l.Count; ++i)
            for (double d : {-0.3, 0.0, 1e-7, 0.3}) xs.push_back(l.Points[i].X + d);
        for (double x : xs) {
            TXValue m, v;
            double w;
            beam.ValuesAt(x, m, v, w);
            const TXValue m1 = beam.MomentAt(x), v1 = beam.ShearAt(x);
            EXPECT_TRUE(SameBits(m.X, m1.X) && SameBits(m.Value, m1.Value)) << x;
            EXPECT_TRUE(SameBits(v.X, v1.X) && SameBits(v.Value, v1.Value)) << x;
            EXPECT_TRUE(SameBits(w, beam.DeflectionAt(x))) << x;
        }
        // Many positions at once: each as the single evaluation gives it.
        const int n = static_cast<int>(xs.size());
        std::vector<TXValue> pairs(xs.size());
        std::vector<double> defl(xs.size()), none(xs.size(), 1);
        SchemeMomentsAt(l, s, xs.data(), n, pairs.data());
        SchemeDeflectionsAt(l, s, xs.data(), n, 7.5, defl.data());
        SchemeDeflectionsAt(l, s, xs.data(), n, 0, none.data());
        for (int i = 0; i < n; ++i) {
            TXValue m;
            SchemeMomentAt(l, s, m, xs[i]);
            EXPECT_TRUE(SameBits(pairs[i].X, m.X) && SameBits(pairs[i].Value, m.Value));
            EXPECT_TRUE(SameBits(defl[i], SchemeDeflectionAt(l, s, xs[i], 7.5)));
            EXPECT_EQ(none[i], 0);
        }
    }
    // A solution of another list: refused before anything is written.
    const TBeamPointList three = MakeList({{1, 0}, {1, 2}, {1, 4}, {1, 6}});
    TBeamSolution s;
    SolveBeamScheme(lists.front(), s);
    const double x[2] = {1, 2};
    TXValue pairs[2] = {{5, 5}, {5, 5}};
    double defl[2] = {5, 5};
    EXPECT_THROW(SchemeMomentsAt(three, s, x, 2, pairs), TStaticsError);
    EXPECT_THROW(SchemeDeflectionsAt(three, s, x, 2, 1, defl), TStaticsError);
    EXPECT_EQ(pairs[1], (TXValue{5, 5}));
    EXPECT_EQ(defl[1], 5);
}

TEST(SchemeSolver, DeflectionScalesWithStiffness)
{
    const TBeamPointList l = MakeList({{1, 0, 0, q}, {1, 4, q, 0}});
    TBeamSolution s;
    SolveBeamScheme(l, s);
    EXPECT_NEAR(SchemeDeflectionAt(l, s, 2, 250), -5 * q * 256 / 384 / 250, kTol);
    EXPECT_EQ(SchemeDeflectionAt(l, s, 2, 0), 0);
}

TEST(SchemeSolver, FixedEndForcesOfOneSegment)
{
    // Uniform q: V = qL/2, M1 = qL^2/12, M2 = -qL^2/12. Triangle 0 -> q:
    // V1 = 3qL/20, V2 = 7qL/20, M1 = qL^2/30, M2 = -qL^2/20.
    std::array<double, 4> f{};
    SolveSegment(MakeList({{3, 0, 0, q}, {4, 3, q, 0}}), {0, 0, 0, 0}, f);
    EXPECT_NEAR(f[0], 15, kTol);
    EXPECT_NEAR(f[1], 7.5, kTol);
    EXPECT_NEAR(f[2], 15, kTol);
    EXPECT_NEAR(f[3], -7.5, kTol);
    SolveSegment(MakeList({{3, 0, 0, 0}, {4, 3, q, 0}}), {0, 0, 0, 0}, f);
    EXPECT_NEAR(f[0], 3 * q * 3 / 20, kTol);
    EXPECT_NEAR(f[1], q * 9 / 30, kTol);
    EXPECT_NEAR(f[2], 7 * q * 3 / 20, kTol);
    EXPECT_NEAR(f[3], -q * 9 / 20, kTol);
    // An end rotation alone: M1 = -4θ/L, M2 = -2θ/L (the far-end moment is half).
    SolveSegment(MakeList({{3, 0}, {4, 2}}), {0, 1, 0, 0}, f);
    EXPECT_NEAR(f[1], -2, kTol);
    EXPECT_NEAR(f[3], -1, kTol);
}

TEST(SchemeSolver, SegmentsAndSupports)
{
    const TBeamPointList l = MakeList({{0, 0}, {1, 1}, {0, 2}, {10, 3}, {1, 5}, {11, 6}, {1, 8}});
    EXPECT_EQ(CountSegments(l), 5);
    EXPECT_EQ(CountSupports(l), 4);
    // Free start 2, support 1, hinge 3, support 1, support with hinge 2, end support 1.
    EXPECT_EQ(CountDofs(l), 10);
    int first = 0, last = 0;
    SegmentNodeRange(l, 2, first, last);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(last, 4);
    EXPECT_EQ(FindSegmentAt(l, 1.0), 1); // at a cut: the segment left of it
    EXPECT_EQ(FindSegmentAt(l, 1.01), 2);
    TBeamPointList seg;
    ExtractSegment(MakeList({{1, 0, 0, q}, {1, 4, q, q, 3}, {0, 6, q, 0, 2}}), 2, seg);
    ASSERT_EQ(seg.Count, 2);
    EXPECT_EQ(seg.Points[1].Kind, 3);
    EXPECT_EQ(seg.Points[2].Kind, 4);
    EXPECT_EQ(seg.Points[2].X, 2);
    EXPECT_EQ(seg.Points[1].Force, 0);
    EXPECT_EQ(seg.Points[2].Force, 0);
    EXPECT_EQ(seg.Points[1].QRight, q);
    EXPECT_DOUBLE_EQ(LoadIntensityAt(MakeList({{1, 0, 0, 2}, {1, 4, 6, 0}}), 1), 3);
}

TEST(SchemeSolver, ShortCantileverBesideLongSpansIsNotAMechanism)
{
    // A rafter whose eaves cantilever is 1 mm long.
    const TBeamPointList l = MakeList({{0, 0, 0, q}, {1, 0.001, q, q}, {1, 5, q, q}, {1, 8, q, 0}});
    TBeamSolution s;
    ASSERT_NO_THROW(SolveBeamScheme(l, s));
    double sum = 0;
    for (int i = 1; i <= s.SupportCount; ++i) sum += s.Reactions[i].Force;
    EXPECT_NEAR(sum, q * 8, 1e-7);
}

TEST(SchemeSolver, MechanismsAreReported)
{
    const std::vector<TBeamPointList> lists = {
        MakeList({{1, 0, 0, q}, {0, 0.001, q, 0}}), // one support, any length
        MakeList({{1, 0, 0, q}, {0, 1, q, 0}}),
        MakeList({{1, 0, 0, q}, {0, 1000, q, 0}}),
        MakeList({{1, 0}, {0, 4}}), // unloaded: still a mechanism
        MakeList({{0, 0}, {0, 4}}),
        MakeList({{1, 0, 0, q}, {10, 1, q, q}, {10, 2, q, q}, {1, 3, q, 0}}),
        MakeList({{3, 0, 0, q}, {11, 2, q, q}, {0, 4, q, 0}}),
    };
    for (const TBeamPointList& l : lists) {
        TBeamSolution s;
        EXPECT_THROW(SolveBeamScheme(l, s), TStaticsError) << "length " << l.Points[l.Count].X;
    }
}

TEST(SchemeSolver, ListsThatAreNoBeamAreRefused)
{
    TBeamPointList tooMany = MakeList({{1, 0}, {1, 4}});
    tooMany.Count = 51;
    const std::vector<TBeamPointList> lists = {
        MakeList({{1, 0}}),
        tooMany,
        MakeList({{1, 0}, {1, 4}, {1, 3}}), // positions decreasing
        MakeList({{1, 0}, {1, 4}, {1, 4}}), // a segment of no length
        MakeList({{1, 0}, {3, 4}}),         // clamped start at the end
        MakeList({{1, 0}, {4, 2}, {1, 4}}), // clamped end inside
        MakeList({{1, 0}, {7, 2}, {1, 4}}), // unknown kind
        MakeList({{1, 0}, {0, 2, 0, 0, std::nan("")}, {1, 4}}),
    };
    for (const TBeamPointList& l : lists) {
        TBeamSolution s;
        EXPECT_THROW(SolveBeamScheme(l, s), TStaticsError);
    }
    // More than 30 segments.
    TBeamPointList many;
    for (int i = 1; i <= 32; ++i) MakeBeamPoint(1, many.Points[i], i, 0, 0, 0, 0);
    many.Count = 32;
    TBeamSolution s;
    EXPECT_THROW(SolveBeamScheme(many, s), TStaticsError);
}

TEST(SchemeSolver, EvaluationNeedsTheSolutionOfItsList)
{
    const TBeamPointList two = MakeList({{1, 0, 0, q}, {1, 4, q, q}, {1, 8, q, 0}});
    const TBeamPointList three = MakeList({{1, 0}, {1, 2}, {1, 4}, {1, 6}});
    TBeamSolution s;
    SolveBeamScheme(two, s);
    TXValue v;
    EXPECT_THROW(SchemeMomentAt(three, s, v, 1), TStaticsError);
}

TEST(SchemeSolver, PositionsOutsideTheBeamAreItsEnds)
{
    const TBeamPointList l = MakeList({{1, 0, 0, q}, {1, 4, q, q}, {0, 5, q, 0}});
    TBeamSolution s;
    SolveBeamScheme(l, s);
    TXValue a, b;
    SchemeShearAt(l, s, a, -1);
    SchemeShearAt(l, s, b, 0);
    EXPECT_EQ(a, b);
    EXPECT_EQ(SchemeDeflectionAt(l, s, 7, 1), SchemeDeflectionAt(l, s, 5, 1));
}

} // namespace

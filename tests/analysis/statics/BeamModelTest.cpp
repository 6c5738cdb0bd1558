// Point lists, the position comparison, trapezoidal loads, the linear solver and the
// numeric helpers.

#include "analysis/statics/BeamModel.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "analysis/statics/GaussSolve.h"

#include "StaticsTestUtil.h"

namespace {

struct SameCase {
    double A, B;
    bool Same;
};

TEST(SameValue5, ComparesTheFiveDecimalText)
{
    const SameCase cases[] = {
        {2.000004, 2.0000041, true}, // both 2.00000
        {2.00001, 2.00002, false},
        {1.000005, 1.00001, true},  // stored a hair above the half: 1.00001
        {2.000005, 2.0, true},      // stored a hair below the half: 2.00000
        {0.015625, 0.015630, true}, // exact binary tie: half away from zero -> 0.01563
        {-0.015625, -0.01563, true},
        {-0.000001, 0.0, true}, // "-0.00000" and "0.00000" are one point
        {3.0, 3.00001, false},
        {1e-300, 0.0, true},
    };
    for (const auto& c : cases) EXPECT_EQ(SameValue5(c.A, c.B), c.Same) << c.A << " vs " << c.B;
    EXPECT_FALSE(SameValue5(std::nan(""), std::nan("")));
}

TEST(MakeXValue, StoresThePositionFirst)
{
    TXValue v;
    MakeXValue(v, 7.5, 2.0);
    EXPECT_EQ(v.X, 2.0);
    EXPECT_EQ(v.Value, 7.5);
}

TEST(AddTrapezoidLoad, WholeBeamAddsToTheEndOrdinatesOnly)
{
    TBeamPointList l = MakeList({{1, 0}, {1, 4}});
    AddTrapezoidLoad(l, 0, 4, 3, 5);
    ASSERT_EQ(l.Count, 2);
    EXPECT_EQ(l.Points[1].QRight, 3);
    EXPECT_EQ(l.Points[1].QLeft, 0);
    EXPECT_EQ(l.Points[2].QLeft, 5);
    EXPECT_EQ(l.Points[2].QRight, 0);
}

TEST(AddTrapezoidLoad, InsertsEndPointsOnTheExistingLoad)
{
    // After a load rising from 0 at x = 0 to 4 at x = 4, the existing load is x itself.
    TBeamPointList l = MakeList({{1, 0}, {1, 4}});
    AddTrapezoidLoad(l, 0, 4, 0, 4);
    AddTrapezoidLoad(l, 1, 2, 10, 20);
    ASSERT_EQ(l.Count, 4);
    EXPECT_EQ(l.Points[2].X, 1);
    EXPECT_EQ(l.Points[2].Kind, 0);
    EXPECT_DOUBLE_EQ(l.Points[2].QLeft, 1);
    EXPECT_DOUBLE_EQ(l.Points[2].QRight, 11);
    EXPECT_EQ(l.Points[3].X, 2);
    EXPECT_DOUBLE_EQ(l.Points[3].QLeft, 22);
    EXPECT_DOUBLE_EQ(l.Points[3].QRight, 2);
    EXPECT_DOUBLE_EQ(l.Points[4].QLeft, 4);
}

TEST(AddTrapezoidLoad, PointsInsideTheStretchGetItsOrdinateOnBothSides)
{
    TBeamPointList l = MakeList({{1, 0}, {0, 1}, {0, 3}, {1, 4}});
    AddTrapezoidLoad(l, 0, 4, 4, 0); // q(x) = 4 - x
    ASSERT_EQ(l.Count, 4);
    EXPECT_DOUBLE_EQ(l.Points[2].QLeft, 3);
    EXPECT_DOUBLE_EQ(l.Points[2].QRight, 3);
    EXPECT_DOUBLE_EQ(l.Points[3].QLeft, 1);
    EXPECT_DOUBLE_EQ(l.Points[3].QRight, 1);
}

TEST(AddTrapezoidLoad, EndsAreClampedToTheBeam)
{
    TBeamPointList a = MakeList({{1, 0}, {1, 4}});
    TBeamPointList b = a;
    AddTrapezoidLoad(a, -1, 5, 2, 2);
    AddTrapezoidLoad(b, 0, 4, 2, 2);
    ASSERT_EQ(a.Count, 2);
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(a.Points[i], b.Points[i]);
}

TEST(AddTrapezoidLoad, AddsNothingWithoutLengthOnTheBeam)
{
    const TBeamPointList orig = MakeList({{1, 0}, {1, 4}});
    struct Case {
        double X1, X2;
    };
    // Reversed ends; a stretch wholly beyond either end (clamping would otherwise put a
    // point outside the beam); a stretch of no length (it would otherwise put triangular
    // loads on both neighbouring stretches).
    for (Case c : {Case{3, 1}, Case{5, 6}, Case{-3, -1}, Case{2, 2}, Case{2, 2.000001}}) {
        TBeamPointList l = orig;
        AddTrapezoidLoad(l, c.X1, c.X2, 7, 7);
        ASSERT_EQ(l.Count, 2) << c.X1 << " " << c.X2;
        EXPECT_EQ(l.Points[1], orig.Points[1]);
        EXPECT_EQ(l.Points[2], orig.Points[2]);
    }
}

TEST(AddTrapezoidLoad, RefusesToOverfillAndLeavesTheListAsItWas)
{
    TBeamPointList l;
    for (int i = 1; i <= 49; ++i)
        MakeBeamPoint(i == 1 || i == 49 ? 1 : 0, l.Points[i], i - 1, 0, 0, 0, 0);
    l.Count = 49;
    const TBeamPointList before = l;
    EXPECT_THROW(AddTrapezoidLoad(l, 0.5, 1.5, 1, 1), TStaticsError); // needs two points
    EXPECT_EQ(l.Count, 49);
    for (int i = 1; i <= 49; ++i) EXPECT_EQ(l.Points[i], before.Points[i]);
    AddTrapezoidLoad(l, 0.5, 2, 1, 1); // one point fits
    EXPECT_EQ(l.Count, 50);
    EXPECT_THROW(AddTrapezoidLoad(l, 3.5, 4, 1, 1), TStaticsError);

    TBeamPointList bad = l;
    bad.Count = 51; // as a corrupt caller might pass it
    EXPECT_THROW(AddTrapezoidLoad(bad, 0, 1, 1, 1), TStaticsError);
    TBeamPointList ok = MakeList({{1, 0}, {1, 4}});
    EXPECT_THROW(AddTrapezoidLoad(ok, 0, 1, std::nan(""), 1), TStaticsError);
}

TEST(PointList, IndexOutsideTheArrayIsRefused)
{
    TBeamPointList l;
    EXPECT_THROW(l.Points[0], std::out_of_range);
    EXPECT_THROW(l.Points[51], std::out_of_range);
    EXPECT_NO_THROW(l.Points[50]);
}

TEST(GaussSolve, SolvesSmallSystems)
{
    TGaussMatrix a;
    TGaussVector b, x;
    a[1][1] = 4;
    b[1] = 2;
    GaussSolve(a, b, 1, x);
    EXPECT_DOUBLE_EQ(x[1], 0.5);

    // First pivot 0: the rows are exchanged. 0·x + 2y = 4, 3x + y = 5 -> x = 1, y = 2.
    a = TGaussMatrix{};
    a[1][1] = 0;
    a[1][2] = 2;
    a[2][1] = 3;
    a[2][2] = 1;
    b = TGaussVector{};
    b[1] = 4;
    b[2] = 5;
    x[3] = 99;
    GaussSolve(a, b, 2, x);
    EXPECT_DOUBLE_EQ(x[1], 1);
    EXPECT_DOUBLE_EQ(x[2], 2);
    EXPECT_EQ(x[3], 0);    // cleared beyond N
    EXPECT_EQ(a[1][1], 0); // the caller's system is untouched
    EXPECT_EQ(b[1], 4);
}

TEST(GaussSolve, ReportsSingularSystems)
{
    TGaussMatrix a;
    TGaussVector b, x;
    // A zero column.
    a[1][1] = 1;
    a[2][1] = 2;
    EXPECT_THROW(GaussSolve(a, b, 2, x), TStaticsError);
    // Dependent rows whose last pivot is rounding noise, not an exact zero.
    a = TGaussMatrix{};
    a[1][1] = 0.1;
    a[1][2] = 0.3;
    a[2][1] = 0.3;
    a[2][2] = 0.9;
    EXPECT_THROW(GaussSolve(a, b, 2, x), TStaticsError);
    EXPECT_THROW(GaussSolve(a, b, 60, x), TStaticsError);
    EXPECT_THROW(GaussSolve(a, b, -1, x), TStaticsError);
}

TEST(NumericHelpers, Table)
{
    EXPECT_EQ(Min3(3, 1, 2), 1);
    EXPECT_EQ(Max3b(1, 3, 2), 3);
    EXPECT_EQ(Max3(5, 1, 2), 5);
    EXPECT_EQ(Max3(1, 5, 2), 5);
    EXPECT_DOUBLE_EQ(ArcSin(0.5), std::acos(-1.0) / 6);
    EXPECT_DOUBLE_EQ(ArcSin(1.0), std::acos(-1.0) / 2); // no division by zero
    EXPECT_DOUBLE_EQ(ArcSin(1.5), std::acos(-1.0) / 2); // no NaN
    EXPECT_EQ(IntPlusOne(2.7), 3);
    EXPECT_EQ(IntPlusOne(-2.7), -1);
    EXPECT_EQ(IntPlusOne(1e20), std::numeric_limits<std::int32_t>::max());
}

} // namespace

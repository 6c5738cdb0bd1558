// The engine against the independent superposition solver of bench/: every scheme (its
// series, extremes per span and over the beam, support values and reactions) and the
// whole envelope agree to 1e-12 of each quantity's range, for one to eight spans.
// Where the two report an extreme at different positions (equal values within rounding)
// the engine's position must carry the extreme in the reference as well.

#include "ReferenceBeam.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "analysis/statics/ContinuousBeam.h"

namespace {

// Each case is one beam of equal spans, solved twice: by StaticsEngine and by
// reference::Calculate. The test compares the schemes first and the envelope after them, with
// Checker doing the work on series and extremes and plain expectations covering the values at
// supports. A RefQuantity lets Checker ask what the reference holds at a position the engine
// reported. Tolerances come from the reference through Scale, so one set serves the series,
// extremes and support values of a scheme. Spans count from 1 on both sides, but supports count
// from 0 in the reference and from 1 in the engine's lists.
struct TCase {
    int N;
    double L, G, GammaG, Q, GammaQ, EJ, KdefG, KdefQ;
};

// Test names must be unique within the suite, so the index is appended; the third case, with three
// spans, becomes spans3_2.
std::string Name(const ::testing::TestParamInfo<TCase>& I)
{
    return "spans" + std::to_string(I.param.N) + "_" + std::to_string(I.index);
}

// By span count: the padding bytes of the case would otherwise be printed.
void PrintTo(const TCase& C, std::ostream* Os) { *Os << C.N << " spans of " << C.L << " m"; }

// Relative to the largest magnitude of a quantity, not to the value compared: a moment peaking at
// 10 is checked to 1e-11 everywhere, also where it crosses zero.
constexpr double kRel = 1e-12;

// Takes the largest absolute value over all the series given, so quantities passed together share
// one tolerance.
double Scale(std::initializer_list<const reference::Series*> S)
{
    double r = 0;
    for (const reference::Series* s : S)
        for (double v : *s) r = std::max(r, std::fabs(v));
    // Series that are zero throughout would give a tolerance of 0; the floor leaves 1e-312, still
    // above zero, which in effect demands equal values.
    return std::max(r, 1e-300);
}

// One quantity of the reference: its grid series and its values just left and right of
// every support; a position is looked up in both.
struct RefQuantity {
    // Not owned: the reference result must outlive the quantity.
    const reference::Series* Grid;
    // Takes the support index from 0 to N and gives both one-sided values, since shear jumps at a
    // support and a grid series has a single value per position.
    std::function<reference::Side(int)> AtSupport; // may be empty (deflections)
};

// Holds the beam's geometry, needed to turn a position into a grid or support index. Its failures
// are non-fatal, so one run reports every quantity that differs.
class Checker {
public:
    Checker(const TCase& C) : c_(C), total_(C.N * C.L) {}

    void Series(const char* What, const TGridSeries& E, const reference::Series& R, double Tol)
    {
        for (int g = 0; g < reference::kGrid; ++g)
            if (std::fabs(E[g] - R[g]) > Tol) {
                // Only the first differing grid position is reported; a wrong series would
                // otherwise add a failure for nearly every point.
                ADD_FAILURE() << What << " at grid " << g << ": engine " << E[g] << ", reference "
                              << R[g];
                return;
            }
    }

    // An extreme: the value agrees, and the position is the reference's or carries the
    // same value there.
    void Extreme(const std::string& What, const TXValue& E, const reference::Extreme& R,
                 const RefQuantity& Q, double Tol)
    {
        // The value is checked before any early return, so a matching position never hides a wrong
        // extreme.
        EXPECT_NEAR(E.Value, R.Value, Tol) << What;
        // An extreme within rounding of 0 (a deflection at a support) has no position.
        if (std::fabs(E.X - R.X) <= 1e-9 * total_ || std::fabs(R.Value) <= Tol) return;
        // A symmetric beam can have equal peaks in mirrored spans, and rounding decides which one
        // a solver reports. The engine's position is therefore accepted if the reference reaches
        // its own extreme there.
        EXPECT_TRUE(Carries(Q, E.X, R.Value, Tol))
            << What << ": engine at " << E.X << ", reference at " << R.X << " (" << R.Value << ")";
    }

    // Max comes before Min and both have the same type, so swapped arguments would compile. Both
    // are looked up in the same quantity, which suits a scheme but not the envelope.
    void Range(const std::string& What, const TXValue& Max, const TXValue& Min,
               const reference::Range& R, const RefQuantity& Q, double Tol)
    {
        Extreme(What + " max", Max, R.Max, Q, Tol);
        Extreme(What + " min", Min, R.Min, Q, Tol);
    }

private:
    // Tries the grid first, then the supports. A position that is neither a grid point nor a
    // support, within 1e-9 of the beam length, is rejected.
    bool Carries(const RefQuantity& Q, double X, double V, double Tol) const
    {
        // kGrid points span the whole beam, both ends included, which leaves kGrid - 1 intervals.
        const double step = total_ / (reference::kGrid - 1);
        const long g = std::lround(X / step);
        // The index is checked before the series is read. A miss here is not final: the position
        // may be a support where the grid value belongs to the other side of a jump.
        if (g >= 0 && g < reference::kGrid && std::fabs(X - g * step) <= 1e-9 * total_ &&
            std::fabs((*Q.Grid)[g] - V) <= Tol)
            return true;
        const long j = std::lround(X / c_.L);
        // An empty AtSupport must be tested before the call, as calling an empty std::function
        // throws. With L = 2.5, X = 7.5 rounds to support 3.
        if (Q.AtSupport && j >= 0 && j <= c_.N && std::fabs(X - j * c_.L) <= 1e-9 * total_) {
            const reference::Side s = Q.AtSupport(static_cast<int>(j));
            // Either side will do, because the reported extreme does not say from which side it
            // was taken.
            return std::fabs(s.Left - V) <= Tol || std::fabs(s.Right - V) <= Tol;
        }
        return false;
    }

    TCase c_;
    double total_;
};

class ReferenceBeamTest : public ::testing::TestWithParam<TCase> {};

TEST_P(ReferenceBeamTest, EngineAgreesWithSuperpositionSolver)
{
    const TCase& c = GetParam();
    auto engine = std::make_unique<StaticsEngine>();
    auto first = std::make_unique<TSchemeResult>();
    auto env = std::make_unique<TEnvelope>();
    // Fatal, because without a successful calculation there is nothing to compare. This call fills
    // scheme 1 and the envelope directly; the other schemes are read from the engine's slots
    // later, so the engine must stay alive.
    ASSERT_TRUE(engine->ObliczStatyke(c.N, *first, c.L, c.G, c.GammaG, c.Q, c.GammaQ, c.EJ, c.KdefG,
                                      c.KdefQ, *env));
    auto ref = std::make_unique<reference::Result>();
    reference::Calculate(c.N, c.L, c.G, c.GammaG, c.Q, c.GammaQ, c.EJ, c.KdefG, c.KdefQ, *ref);
    Checker check(c);

    // Every scheme: scheme 1 is the caller's, slot 1 shows scheme N + 2.
    for (int s = 1; s <= c.N + 2; ++s) {
        SCOPED_TRACE("scheme " + std::to_string(s));
        const TSchemeResult& e = s == 1 ? *first : engine->Slot(s);
        const reference::Scheme& r = ref->Schemes[s];
        // Md and Mk share a tolerance taken from the larger of the two.
        const double tm = kRel * Scale({&r.Md, &r.Mk}), tv = kRel * Scale({&r.V});
        const double tu = kRel * Scale({&r.U, &r.UFin});
        check.Series("Md", e.MdSeries, r.Md, tm);
        check.Series("Mk", e.MkSeries, r.Mk, tm);
        // The reference has no separate Mkd: the engine's Mkd must equal Mk here, just as U3 must
        // equal U below.
        check.Series("Mkd", e.MkdSeries, r.Mk, tm);
        check.Series("V", e.VSeries, r.V, tv);
        check.Series("U", e.USeries, r.U, tu);
        check.Series("U3", e.U3Series, r.U, tu);
        check.Series("UFin", e.UFinSeries, r.UFin, tu);

        // The lambdas hold r by reference, which is valid for this pass of the loop only.
        const RefQuantity md{&r.Md, [&](int j) { return r.At[j].Md; }};
        const RefQuantity mk{&r.Mk, [&](int j) { return r.At[j].Mk; }};
        const RefQuantity v{&r.V, [&](int j) { return r.At[j].V; }};
        const RefQuantity u{&r.U, {}}, fin{&r.UFin, {}};
        ASSERT_EQ(e.Spans.SpanCount, c.N);
        for (int k = 1; k <= c.N; ++k) {
            const std::string span = "span " + std::to_string(k);
            const TSpanList& p = e.Spans;
            check.Range(span + " Md", p.MdMax[k], p.MdMin[k], r.SpanMd[k], md, tm);
            check.Range(span + " Mk", p.MkMax[k], p.MkMin[k], r.SpanMk[k], mk, tm);
            check.Range(span + " Mkd", p.MkdMax[k], p.MkdMin[k], r.SpanMk[k], mk, tm);
            check.Range(span + " V", p.VMax[k], p.VMin[k], r.SpanV[k], v, tv);
            check.Range(span + " U", p.UMax[k], p.UMin[k], r.SpanU[k], u, tu);
            check.Range(span + " U3", p.U3Max[k], p.U3Min[k], r.SpanU[k], u, tu);
            check.Range(span + " UFin", p.UFinMax[k], p.UFinMin[k], r.SpanUFin[k], fin, tu);
            // The maximum needs no fabs: if it is negative, the minimum lies at or below it and
            // its magnitude wins. A range of -8 to 5 gives 8.
            EXPECT_NEAR(p.MaxAbsM[k],
                        std::max(std::fabs(r.SpanMd[k].Min.Value), r.SpanMd[k].Max.Value), tm);
            EXPECT_NEAR(p.MaxAbsV[k],
                        std::max(std::fabs(r.SpanV[k].Min.Value), r.SpanV[k].Max.Value), tv);
            const double absU = std::max(std::fabs(r.SpanU[k].Min.Value), r.SpanU[k].Max.Value);
            EXPECT_NEAR(p.MaxAbsU[k], absU, tu);
            // The deflection is multiplied by EJ, so its tolerance is scaled by the same factor.
            EXPECT_NEAR(p.DeflectionEJ[k], absU * e.EJ, tu * e.EJ);
        }
        check.Range("Md", e.MdMax, e.MdMin, r.BeamMd, md, tm);
        check.Range("Mk", e.MkMax, e.MkMin, r.BeamMk, mk, tm);
        check.Range("Mkd", e.MkdMax, e.MkdMin, r.BeamMk, mk, tm);
        check.Range("U", e.UMax, e.UMin, r.BeamU, u, tu);
        check.Range("UFin", e.UFinMax, e.UFinMin, r.BeamUFin, fin, tu);
        // The scheme's beam-wide shear extremes are compared by value only, without a position.
        EXPECT_NEAR(e.VMaxValue, r.VMax, tv);
        EXPECT_NEAR(e.VMinValue, r.VMin, tv);

        ASSERT_EQ(e.DesignPoints.Count, c.N + 1);
        ASSERT_EQ(e.DesignSolution.SupportCount, c.N + 1);
        // Scaled by the largest reaction of the beam, since a single support may carry almost
        // nothing and leave no usable range of its own.
        double tr = 0;
        for (int j = 0; j <= c.N; ++j) tr = std::max(tr, kRel * std::fabs(r.Reaction[j]));
        for (int j = 0; j <= c.N; ++j) {
            SCOPED_TRACE("support " + std::to_string(j));
            const reference::SupportValues& a = r.At[j];
            // Support 0 of the reference is entry 1 of the engine's lists.
            const TCharPoint& d = e.DesignPoints.Points[j + 1];
            const TCharPoint& k = e.CharPoints.Points[j + 1];
            const TCharPoint& k2 = e.CharPoints2.Points[j + 1];
            EXPECT_DOUBLE_EQ(d.X, j * c.L);
            EXPECT_NEAR(d.MLeft, a.Md.Left, tm);
            EXPECT_NEAR(d.MRight, a.Md.Right, tm);
            EXPECT_NEAR(d.VLeft, a.V.Left, tv);
            EXPECT_NEAR(d.VRight, a.V.Right, tv);
            for (const TCharPoint* q : {&k, &k2}) {
                EXPECT_NEAR(q->MLeft, a.Mk.Left, tm);
                EXPECT_NEAR(q->MRight, a.Mk.Right, tm);
                EXPECT_NEAR(q->U, 0, tu);
            }
            EXPECT_NEAR(e.DesignSolution.Reactions[j + 1].Force, r.Reaction[j], tr + 1e-300);
            EXPECT_EQ(e.DesignSolution.Reactions[j + 1].Moment, 0);
        }
    }

    // The envelope.
    const reference::Envelope& r = ref->Env;
    // Maximum and minimum series share one tolerance, so a side that stays near zero is not held
    // to its own tiny range.
    const double tm = kRel * Scale({&r.MdMax, &r.MdMin, &r.MkMax, &r.MkMin});
    const double tv = kRel * Scale({&r.VMax, &r.VMin});
    const double tu = kRel * Scale({&r.UFinMax, &r.UFinMin});
    check.Series("env MdMax", env->MdMaxSeries, r.MdMax, tm);
    check.Series("env MdMin", env->MdMinSeries, r.MdMin, tm);
    check.Series("env MkMax", env->MkMaxSeries, r.MkMax, tm);
    check.Series("env MkMin", env->MkMinSeries, r.MkMin, tm);
    check.Series("env MkdMax", env->MkdMaxSeries, r.MkMax, tm);
    check.Series("env MkdMin", env->MkdMinSeries, r.MkMin, tm);
    check.Series("env VMax", env->VMaxSeries, r.VMax, tv);
    check.Series("env VMin", env->VMinSeries, r.VMin, tv);
    check.Series("env UFinMax", env->UFinMaxSeries, r.UFinMax, tu);
    check.Series("env UFinMin", env->UFinMinSeries, r.UFinMin, tu);

    // F picks Md, Mk or V from the support values. F and Max are captured by value because they
    // are parameters of q and end with its call, while the returned lambda is used afterwards.
    auto q = [&](const reference::Series& S, reference::Side reference::SupportValues::*F,
                 bool Max) {
        return RefQuantity{&S, [&, F, Max](int j) { return (Max ? r.AtMax[j] : r.AtMin[j]).*F; }};
    };
    using SV = reference::SupportValues;
    const RefQuantity mdHi = q(r.MdMax, &SV::Md, true), mdLo = q(r.MdMin, &SV::Md, false);
    const RefQuantity mkHi = q(r.MkMax, &SV::Mk, true), mkLo = q(r.MkMin, &SV::Mk, false);
    const RefQuantity vHi = q(r.VMax, &SV::V, true), vLo = q(r.VMin, &SV::V, false);
    const RefQuantity uHi{&r.UFinMax, {}}, uLo{&r.UFinMin, {}};
    for (int k = 1; k <= c.N; ++k) {
        const std::string span = "env span " + std::to_string(k);
        // Extreme is called directly instead of Range because the envelope's maximum and minimum
        // lie in different series.
        check.Extreme(span + " Md max", env->SpanMdMax[k], r.SpanMd[k].Max, mdHi, tm);
        check.Extreme(span + " Md min", env->SpanMdMin[k], r.SpanMd[k].Min, mdLo, tm);
        check.Extreme(span + " Mk max", env->SpanMkMax[k], r.SpanMk[k].Max, mkHi, tm);
        check.Extreme(span + " Mk min", env->SpanMkMin[k], r.SpanMk[k].Min, mkLo, tm);
        check.Extreme(span + " Mkd max", env->SpanMkdMax[k], r.SpanMk[k].Max, mkHi, tm);
        check.Extreme(span + " Mkd min", env->SpanMkdMin[k], r.SpanMk[k].Min, mkLo, tm);
        check.Extreme(span + " V max", env->SpanVMax[k], r.SpanV[k].Max, vHi, tv);
        check.Extreme(span + " V min", env->SpanVMin[k], r.SpanV[k].Min, vLo, tv);
        check.Extreme(span + " UFin max", env->SpanUFinMax[k], r.SpanUFin[k].Max, uHi, tu);
        check.Extreme(span + " UFin min", env->SpanUFinMin[k], r.SpanUFin[k].Min, uLo, tu);
    }
    check.Extreme("env Md max", env->MdMax, r.Md.Max, mdHi, tm);
    check.Extreme("env Md min", env->MdMin, r.Md.Min, mdLo, tm);
    check.Extreme("env Mk max", env->MkMax, r.Mk.Max, mkHi, tm);
    check.Extreme("env Mk min", env->MkMin, r.Mk.Min, mkLo, tm);
    check.Extreme("env Mkd max", env->MkdMax, r.Mk.Max, mkHi, tm);
    check.Extreme("env Mkd min", env->MkdMin, r.Mk.Min, mkLo, tm);
    check.Extreme("env V max", env->VMax, r.V.Max, vHi, tv);
    check.Extreme("env V min", env->VMin, r.V.Min, vLo, tv);
    check.Extreme("env UFin max", env->UFinMax, r.UFin.Max, uHi, tu);
    check.Extreme("env UFin min", env->UFinMin, r.UFin.Min, uLo, tu);

    ASSERT_EQ(env->MaxPoints.Count, c.N + 1);
    ASSERT_EQ(env->MinPoints.Count, c.N + 1);
    ASSERT_EQ(env->MaxReactions.SupportCount, c.N + 1);
    ASSERT_EQ(env->MinReactions.SupportCount, c.N + 1);
    double tr = 0;
    // Takes in both the largest and the smallest reactions, so the two lists are checked to the
    // same tolerance.
    for (int j = 0; j <= c.N; ++j)
        tr = std::max({tr, kRel * std::fabs(r.ReactionMax[j]), kRel * std::fabs(r.ReactionMin[j])});
    for (int j = 0; j <= c.N; ++j) {
        SCOPED_TRACE("envelope support " + std::to_string(j));
        for (bool max : {true, false}) {
            const TCharPoint& p = (max ? env->MaxPoints : env->MinPoints).Points[j + 1];
            const SV& a = max ? r.AtMax[j] : r.AtMin[j];
            EXPECT_DOUBLE_EQ(p.X, j * c.L);
            EXPECT_NEAR(p.MLeft, a.Md.Left, tm);
            EXPECT_NEAR(p.MRight, a.Md.Right, tm);
            EXPECT_NEAR(p.MkLeft, a.Mk.Left, tm);
            EXPECT_NEAR(p.MkRight, a.Mk.Right, tm);
            EXPECT_NEAR(p.MkdLeft, a.Mk.Left, tm);
            EXPECT_NEAR(p.MkdRight, a.Mk.Right, tm);
            EXPECT_NEAR(p.VLeft, a.V.Left, tv);
            EXPECT_NEAR(p.VRight, a.V.Right, tv);
            // Exactly zero here, whereas the schemes' support deflections are allowed rounding.
            EXPECT_EQ(p.U, 0);
            const TBeamSolution& rs = max ? env->MaxReactions : env->MinReactions;
            EXPECT_NEAR(rs.Reactions[j + 1].Force, max ? r.ReactionMax[j] : r.ReactionMin[j],
                        tr + 1e-300);
        }
    }
}

// One to eight spans, the benchmark's beam among them; spans that put supports between
// grid positions (3, 6, 7); a permanent factor below 0.9, no permanent load, no stiffness.
INSTANTIATE_TEST_SUITE_P(Spans, ReferenceBeamTest,
                         ::testing::Values(TCase{1, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25},
                                           TCase{2, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25},
                                           TCase{3, 3.7, 1.1, 1.35, 4.5, 1.5, 1.2e4, 0.8, 0.3},
                                           TCase{4, 5.0, 0.0, 1.1, 2.0, 1.3, 5.0e4, 0.6, 0.0},
                                           TCase{5, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25},
                                           TCase{6, 2.5, 3.2, 0.8, 1.5, 1.4, 8.0e3, 2.0, 0.5},
                                           TCase{7, 3.0, 1.0, 1.2, 6.0, 1.5, 0.0, 0.6, 0.25},
                                           TCase{8, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25}),
                         Name);

} // namespace

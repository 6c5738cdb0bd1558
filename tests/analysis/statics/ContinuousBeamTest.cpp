// The continuous-beam engine: schemes, envelope, extremes, read-outs and failures.

#include "analysis/statics/ContinuousBeam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "analysis/statics/BeamScheme.h"
#include "analysis/statics/GridMath.h"

#include "StaticsTestUtil.h"

namespace {

// One calculation's input for equal spans: N spans of length L each, permanent load G and variable
// load Q with their design factors, then the stiffness and the two creep factors. The tests fill
// it with braces and no member names, so the order of the members is part of its use: two
// exchanged doubles would still compile.
struct Beam {
    int N;
    double L, G, GammaG, Q, GammaQ, EJ, KdefG, KdefQ;
};

// Runs the engine once on construction and keeps it with both results. The default member
// initialisers create the three objects before the constructor body runs, so Again already finds
// them in place. Tests read the first scheme from First and the others from Engine->Slot.
struct EngineRun {
    std::unique_ptr<StaticsEngine> Engine = std::make_unique<StaticsEngine>();
    std::unique_ptr<TSchemeResult> First = std::make_unique<TSchemeResult>();
    std::unique_ptr<TEnvelope> Env = std::make_unique<TEnvelope>();
    bool Ok = false;

    explicit EngineRun(const Beam& b) { Again(b); }
    // Calculates into the same engine and result objects, so whatever an earlier beam left is
    // still there when the call starts. The tests on reused slots and on refused input depend on
    // this.
    void Again(const Beam& b)
    {
        Ok = Engine->ObliczStatyke(b.N, *First, b.L, b.G, b.GammaG, b.Q, b.GammaQ, b.EJ, b.KdefG,
                                   b.KdefQ, *Env);
    }
};

// The envelope as it must be: the permanent load with the worse of its two factors, plus
// every span's variable load where it acts unfavourably, each span's scheme from the
// equation of three moments.
class Reference {
public:
    // Superposition needs each load on its own, so one beam is solved for each permanent factor
    // and, for each span, one with the design and one with the characteristic variable load on
    // that span alone. The bending moments, shears and deflections are then combined by addition.
    explicit Reference(const Beam& b) : b_(b)
    {
        for (double gamma : {b.GammaG, 0.9})
            permDesign_.emplace_back(b.L, std::vector<double>(b.N, b.G * gamma));
        permChar_ = std::make_unique<ThreeMomentBeam>(b.L, std::vector<double>(b.N, b.G));
        for (int k = 0; k < b.N; ++k) {
            std::vector<double> w(b.N, 0.0);
            w[k] = b.Q * b.GammaQ;
            varDesign_.emplace_back(b.L, w);
            // Overwrites the design load in the same entry, so w still loads span k alone, now
            // without GammaQ.
            w[k] = b.Q;
            varChar_.emplace_back(b.L, w);
        }
        // A stiffness of 0 counts as 1, and deflections are divided by EJ times 1e-5. EJ = 1000
        // gives ej_ = 0.01.
        ej_ = (b.EJ > 0 ? b.EJ : 1) * 1e-5;
    }

    // Span (1-based) and local position of x, a support belonging to the span left of it.
    std::pair<int, double> Locate(double x) const
    {
        // Goes right while x lies beyond the end of span s. With L = 4 and N = 2, x = 4 is not
        // beyond 1·4, so the result is span 1 with local position 4, not span 2 with 0. Comparing
        // keys instead of raw doubles keeps a position computed as g·N·L/500 on its support
        // although its last bits may differ from s·L.
        int s = 1;
        while (s < b_.N && PositionKey5(x) > PositionKey5(s * b_.L)) ++s;
        return {s, x - (s - 1) * b_.L};
    }

    // Md and V come from the factored loads, Mk and UFin from the characteristic ones. The At
    // method picks its beams by that division.
    enum Quantity { Md, Mk, V, UFin };

    // Envelope value just left of x (V at x = 0 is 0 by definition).
    double At(Quantity q, bool max, double x) const
    {
        const auto [s, t] = Locate(x);
        // Locate puts x = 0 in span 1 at local position 0, where the shear formula gives the value
        // right of the support. The series hold the value left of a position, and nothing lies
        // left of the beam.
        if (q == V && PositionKey5(x) <= 0) return 0;
        // One beam's share of the chosen quantity at the located position. The factor enters for
        // the final deflection alone, as 1 + k_def of the load concerned; permanent and variable
        // loads have different creep factors and so cannot be scaled after adding.
        auto value = [&](const ThreeMomentBeam& m, double factor) {
            switch (q) {
            case Md:
            case Mk:
                return m.Moment(s, t);
            case V:
                return m.Shear(s, t);
            case UFin:
                return factor * m.Deflection(s, t) / ej_;
            }
            return 0.0;
        };
        const bool design = q == Md || q == V;
        // Each span may be loaded or not, independently of the others, so the extreme of the sum
        // is the sum of the extremes. With a permanent share of 3 and variable shares 2, -1 and 4
        // the maximum is 3 + 2 + 0 + 4 = 9 and the minimum 3 + 0 - 1 + 0 = 2.
        auto combine = [&](const ThreeMomentBeam& perm) {
            double v = value(perm, 1 + b_.KdefG);
            for (int k = 0; k < b_.N; ++k) {
                const double c = value(design ? varDesign_[k] : varChar_[k], 1 + b_.KdefQ);
                v += max ? std::max(c, 0.0) : std::min(c, 0.0);
            }
            return v;
        };
        // The characteristic permanent load has a single value, so one combination settles it. For
        // design values the smaller factor can govern: where G alone gives -10, the factor 1.35
        // contributes -13.5 and 0.9 only -9, so the maximum comes from 0.9.
        if (!design) return combine(*permChar_);
        const double a = combine(permDesign_[0]);
        const double c = combine(permDesign_[1]);
        return max ? std::max(a, c) : std::min(a, c);
    }

    // Extreme reaction of support i (1-based).
    double Reaction(int i, bool max) const
    {
        double best = 0;
        for (int r = 0; r < 2; ++r) {
            // The supports are counted from 1 here and in the envelope, but from 0 in
            // ThreeMomentBeam::Reaction.
            double v = permDesign_[r].Reaction(i - 1);
            for (int k = 0; k < b_.N; ++k) {
                const double c = varDesign_[k].Reaction(i - 1);
                v += max ? std::max(c, 0.0) : std::min(c, 0.0);
            }
            // The first round replaces the initial 0 instead of being compared with it. Otherwise
            // a largest reaction below 0, or a smallest one above 0, would be reported as 0.
            best = r == 0 ? v : (max ? std::max(best, v) : std::min(best, v));
        }
        return best;
    }

    // Shear of support i just right of it (i <= N).
    double ShearRight(int i, bool max) const
    {
        double best = 0;
        for (int r = 0; r < 2; ++r) {
            // The value right of support i is that at the start of span i. Support N + 1 has no
            // such span, hence the limit on i.
            double v = permDesign_[r].Shear(i, 0);
            for (int k = 0; k < b_.N; ++k) {
                const double c = varDesign_[k].Shear(i, 0);
                v += max ? std::max(c, 0.0) : std::min(c, 0.0);
            }
            best = r == 0 ? v : (max ? std::max(best, v) : std::min(best, v));
        }
        return best;
    }

    // The order of magnitude of a quantity, from which the tolerances are formed: wL^2 for
    // moments, wL for shear, wL^4/EJ for deflections. With G = 2, GammaG = 1.35, Q = 4, GammaQ =
    // 1.5 and L = 5, w is 2.7 + 6 + 1 = 9.7 and the moment scale 242.5, so 1e-10 of it allows
    // about 2.4e-8.
    double Scale(Quantity q) const
    {
        // The added 1 keeps the tolerance above 0 for a beam with hardly any load.
        const double w = b_.G * std::max(b_.GammaG, 0.9) + b_.Q * b_.GammaQ + 1;
        switch (q) {
        case Md:
        case Mk:
            return w * b_.L * b_.L;
        case V:
            return w * b_.L;
        case UFin:
            return w * (1 + b_.KdefG + b_.KdefQ) * std::pow(b_.L, 4) / ej_;
        }
        return 1;
    }

private:
    Beam b_;
    // permDesign_[0] carries GammaG and permDesign_[1] the factor 0.9. In the other two vectors
    // entry k is the beam with variable load on span k + 1 alone.
    std::vector<ThreeMomentBeam> permDesign_, varDesign_, varChar_;
    std::unique_ptr<ThreeMomentBeam> permChar_;
    double ej_;
};

// Picks the envelope series that belongs to a reference quantity and direction, so one loop can
// compare them all. UFin leaves the switch and is served by the last return, which gives the
// function a result on every path.
const TGridSeries& Series(const TEnvelope& e, Reference::Quantity q, bool max)
{
    switch (q) {
    case Reference::Md:
        return max ? e.MdMaxSeries : e.MdMinSeries;
    case Reference::Mk:
        return max ? e.MkMaxSeries : e.MkMinSeries;
    case Reference::V:
        return max ? e.VMaxSeries : e.VMinSeries;
    case Reference::UFin:
        break;
    }
    return max ? e.UFinMaxSeries : e.UFinMinSeries;
}

std::vector<Beam> RandomBeams()
{
    // A fixed seed repeats the same sequence of draws in each run, so a failing beam can be found
    // again. Adding, removing or reordering a draw below changes the beams that follow.
    std::mt19937 rng(20240611);
    auto u = [&rng](double a, double b) { return std::uniform_real_distribution<>(a, b)(rng); };
    std::vector<Beam> beams;
    for (int i = 0; i < 150; ++i) {
        Beam b;
        // The span counts go round 1 to 5, which gives 30 random beams of each.
        b.N = 1 + i % 5;
        b.L = u(0.4, 9);
        b.G = u(0, 12);
        b.GammaG = u(1.0, 1.5);
        b.Q = u(0, 15);
        b.GammaQ = u(1.0, 1.6);
        b.EJ = u(50, 5e4);
        b.KdefG = u(0, 2);
        b.KdefQ = u(0, 1);
        beams.push_back(b);
    }
    beams.push_back(Beam{2, 4, 1, 1.1, 10, 1.4, 1000, 0.6, 0.3});  // uplift governs a span
    beams.push_back(Beam{4, 2.5, 3, 1.35, 0, 1.5, 800, 0.6, 0.3}); // no variable load
    return beams;
}

// Compares the engine with a solution reached by another method, at each grid position and then at
// the supports. The tolerance follows the size of the loads and spans, since a fixed one would be
// too tight for long, heavily loaded beams and too loose for small ones.
TEST(Envelope, EqualsThePermanentLoadPlusTheUnfavourableSpans)
{
    for (const Beam& b : RandomBeams()) {
        SCOPED_TRACE("N=" + std::to_string(b.N) + " L=" + std::to_string(b.L));
        EngineRun run(b);
        ASSERT_TRUE(run.Ok);
        const Reference ref(b);
        const TEnvelope& e = *run.Env;
        for (auto q : {Reference::Md, Reference::Mk, Reference::V, Reference::UFin})
            for (bool max : {true, false}) {
                const TGridSeries& s = Series(e, q, max);
                const double tol = 1e-10 * ref.Scale(q);
                for (int g = 0; g <= kGridLast; ++g) {
                    // The grid divides the whole beam, not each span, into 500 steps. Two spans of
                    // 4 give a step of 0.016, with the middle support at position 250; with three
                    // spans the inner supports fall between positions.
                    const double x = g * b.N * b.L / kGridLast;
                    ASSERT_NEAR(s[g], ref.At(q, max, x), tol) << "quantity " << q << " g " << g;
                }
            }
        // The third list carries the characteristic loads once more.
        EXPECT_EQ(e.MkdMaxSeries, e.MkMaxSeries);
        // Supports: moments, shear and reactions.
        ASSERT_EQ(e.MaxPoints.Count, b.N + 1);
        ASSERT_EQ(e.MaxReactions.SupportCount, b.N + 1);
        for (int i = 1; i <= b.N + 1; ++i) {
            const double x = (i - 1) * b.L;
            const double tm = 1e-10 * ref.Scale(Reference::Md);
            const double tv = 1e-10 * ref.Scale(Reference::V);
            EXPECT_DOUBLE_EQ(e.MaxPoints.Points[i].X, x);
            EXPECT_NEAR(e.MaxReactions.Reactions[i].Force, ref.Reaction(i, true), tv);
            EXPECT_NEAR(e.MinReactions.Reactions[i].Force, ref.Reaction(i, false), tv);
            // The first support has no span on its left and the last none on its right, so each
            // side is compared only where a span exists.
            if (i > 1) {
                EXPECT_NEAR(e.MaxPoints.Points[i].MLeft, ref.At(Reference::Md, true, x), tm);
                EXPECT_NEAR(e.MinPoints.Points[i].MkLeft, ref.At(Reference::Mk, false, x), tm);
                EXPECT_NEAR(e.MinPoints.Points[i].VLeft, ref.At(Reference::V, false, x), tv);
            }
            if (i <= b.N) {
                EXPECT_NEAR(e.MaxPoints.Points[i].VRight, ref.ShearRight(i, true), tv);
                EXPECT_NEAR(e.MinPoints.Points[i].VRight, ref.ShearRight(i, false), tv);
            }
            EXPECT_EQ(e.MaxPoints.Points[i].U, 0);
        }
    }
}

// The envelope formed step by step from the engine's own schemes: for each of the two
// permanent schemes (GammaG, then 0.9) and each base b, scheme b in full plus the
// permanent scheme in full plus every other variable scheme only where it raises the
// maximum (lowers the minimum); then the largest (smallest) over all bases of both rounds.
class StepwiseMerge {
public:
    // Keeps pointers to the caller's schemes, so these must outlive the object and must not be
    // recalculated while it is in use. The order of the variable schemes does not matter to the
    // result, apart from rounding.
    StepwiseMerge(const TSchemeResult& PermA, const TSchemeResult& PermB,
                  std::vector<const TSchemeResult*> Var)
        : perm_{&PermA, &PermB}, var_(std::move(Var))
    {
    }

    // Applies the rule to one number that the given function reads from each scheme. With a
    // permanent value of 3 and variable values 2 and -1, the bases give maxima 5, 5 and 4 and
    // minima 2, 4 and 2, so the result is (5, 2). Taking an unfavourable scheme as base can only
    // worsen a candidate, which is why this agrees with the permanent load plus the unfavourable
    // spans.
    template <class Get>
    std::pair<double, double> MaxMin(Get value) const
    {
        double hi = -HUGE_VAL, lo = HUGE_VAL;
        for (const TSchemeResult* p : perm_) {
            std::vector<double> v{value(*p)}; // v[0]: the permanent scheme
            for (const TSchemeResult* r : var_) v.push_back(value(*r));
            for (std::size_t b = 0; b < v.size(); ++b) {
                double h = v[b], l = v[b];
                for (std::size_t j = 0; j < v.size(); ++j) {
                    if (j == b) continue;
                    // Entry 0 is the permanent load, which cannot be absent, so it is added in
                    // full whatever its sign.
                    h += j == 0 ? v[j] : std::max(v[j], 0.0);
                    l += j == 0 ? v[j] : std::min(v[j], 0.0);
                }
                hi = std::max(hi, h);
                lo = std::min(lo, l);
            }
        }
        return {hi, lo};
    }

private:
    std::array<const TSchemeResult*, 2> perm_;
    std::vector<const TSchemeResult*> var_;
};

TEST(Envelope, EqualsTheStepwiseMergeOfEveryBase)
{
    std::vector<Beam> beams = RandomBeams();
    beams.push_back(Beam{3, 5, 0.5, 1.35, 12, 1.5, 900, 0.6, 0.3}); // uplift in span 2
    for (std::size_t i = 0; i < beams.size(); i += 7) {
        const Beam& b = beams[i];
        SCOPED_TRACE("N=" + std::to_string(b.N) + " L=" + std::to_string(b.L));
        EngineRun run(b);
        ASSERT_TRUE(run.Ok);
        const StaticsEngine& eng = *run.Engine;
        std::vector<const TSchemeResult*> var;
        // Slots 2 to N + 1 hold the variable load on spans 1 to N.
        for (int s = 2; s <= b.N + 1; ++s) var.push_back(&eng.Slot(s));
        // The permanent scheme with GammaG is taken from First, because slot 1 holds the one with
        // 0.9 after a calculation, the same as slot N + 2.
        const StepwiseMerge merge(*run.First, eng.Slot(b.N + 2), var);
        const TEnvelope& e = *run.Env;
        // Only the order of the additions differs: a few units of the last place.
        auto near = [](double a, double b) {
            // Relative for large values and absolute near 0, where a purely relative limit would
            // reject harmless rounding.
            return std::fabs(a - b) <= 1e-12 * (1 + std::fabs(b));
        };

        // Pairs a series of the single schemes, given as a pointer to member so that it can be
        // read from whichever scheme the merge visits, with the two envelope series formed from
        // it.
        struct SeriesPair {
            TGridSeries TSchemeResult::*Src;
            const TGridSeries *Max, *Min;
        };
        const SeriesPair series[] = {
            {&TSchemeResult::MdSeries, &e.MdMaxSeries, &e.MdMinSeries},
            {&TSchemeResult::MkSeries, &e.MkMaxSeries, &e.MkMinSeries},
            {&TSchemeResult::MkdSeries, &e.MkdMaxSeries, &e.MkdMinSeries},
            {&TSchemeResult::VSeries, &e.VMaxSeries, &e.VMinSeries},
            {&TSchemeResult::UFinSeries, &e.UFinMaxSeries, &e.UFinMinSeries},
        };
        for (const SeriesPair& sp : series)
            for (int g = 0; g <= kGridLast; ++g) {
                const auto [hi, lo] =
                    merge.MaxMin([&](const TSchemeResult& r) { return (r.*sp.Src)[g]; });
                ASSERT_PRED2(near, (*sp.Max)[g], hi) << "g " << g;
                ASSERT_PRED2(near, (*sp.Min)[g], lo) << "g " << g;
            }

        using TField = double TCharPoint::*;
        // Source and target fields differ for the characteristic moments. A scheme keeps them as
        // MLeft and MRight of a separate point list, while an envelope point holds them beside the
        // design moments as MkLeft, MkRight, MkdLeft and MkdRight.
        struct PointValue {
            TCharPointList TSchemeResult::*List;
            TField Src, Dst;
        };
        const PointValue points[] = {
            {&TSchemeResult::DesignPoints, &TCharPoint::VLeft, &TCharPoint::VLeft},
            {&TSchemeResult::DesignPoints, &TCharPoint::VRight, &TCharPoint::VRight},
            {&TSchemeResult::DesignPoints, &TCharPoint::MLeft, &TCharPoint::MLeft},
            {&TSchemeResult::DesignPoints, &TCharPoint::MRight, &TCharPoint::MRight},
            {&TSchemeResult::CharPoints, &TCharPoint::MLeft, &TCharPoint::MkLeft},
            {&TSchemeResult::CharPoints, &TCharPoint::MRight, &TCharPoint::MkRight},
            {&TSchemeResult::CharPoints2, &TCharPoint::MLeft, &TCharPoint::MkdLeft},
            {&TSchemeResult::CharPoints2, &TCharPoint::MRight, &TCharPoint::MkdRight},
        };
        ASSERT_EQ(e.MaxPoints.Count, b.N + 1);
        ASSERT_EQ(e.MinPoints.Count, b.N + 1);
        for (int j = 1; j <= b.N + 1; ++j)
            for (const PointValue& pv : points) {
                const auto [hi, lo] = merge.MaxMin(
                    [&](const TSchemeResult& r) { return (r.*pv.List).Points[j].*pv.Src; });
                EXPECT_PRED2(near, e.MaxPoints.Points[j].*pv.Dst, hi) << "support " << j;
                EXPECT_PRED2(near, e.MinPoints.Points[j].*pv.Dst, lo) << "support " << j;
            }
        ASSERT_EQ(e.MaxReactions.SupportCount, b.N + 1);
        for (int j = 1; j <= b.N + 1; ++j) {
            const auto [hi, lo] = merge.MaxMin(
                [&](const TSchemeResult& r) { return r.DesignSolution.Reactions[j].Force; });
            EXPECT_PRED2(near, e.MaxReactions.Reactions[j].Force, hi) << "support " << j;
            EXPECT_PRED2(near, e.MinReactions.Reactions[j].Force, lo) << "support " << j;
        }
    }
}

TEST(Envelope, TwoSpansByHand)
{
    // L = 5, g = 2 (GammaG 1.35: g' = 2.7; 0.9: 1.8), q = 4 (GammaQ 1.5: q' = 6).
    // Span 1, both spans under w: M(x) = w(3Lx/8 - x^2/2); q' on span 1 alone
    // (M_B = -q'L^2/16, R_A = 7q'L/16): M(x) = q'(7Lx/16 - x^2/2); q' on span 2 alone is
    // negative in span 1. Largest: 2.7(1.875x - x^2/2) + 6(2.1875x - x^2/2)
    // = 18.1875x - 4.35x^2, vertex at x = 2.0905; grid step 0.02: x = 2.10 gives
    // 38.19375 - 19.1835 = 19.01025 (x = 2.08 gives 19.01016).
    // Support B, both spans under g' + q': -(8.7)(25)/8 = -27.1875.
    // Reactions A: largest 3/8·2.7·5 + 7/16·6·5 = 5.0625 + 13.125 = 18.1875; smallest with
    // 0.9: 3/8·1.8·5 - 6·5/16 = 3.375 - 1.875 = 1.5 (with 1.35: 3.1875). B: largest
    // 5/4·8.7·5 = 54.375, smallest 5/4·1.8·5 = 11.25.
    EngineRun run({2, 5, 2, 1.35, 4, 1.5, 1000, 0.6, 0.3});
    ASSERT_TRUE(run.Ok);
    const TEnvelope& e = *run.Env;
    // The expected value is that of the best grid position, not the vertex of the parabola, which
    // would be 18.1875^2/(4·4.35) = 19.01064. The difference of about 0.0004 is far above the
    // tolerance, so an engine that refined the extreme between positions would fail here.
    EXPECT_NEAR(e.SpanMdMax[1].Value, 19.01025, 1e-9);
    EXPECT_NEAR(e.SpanMdMax[1].X, 2.1, 1e-12);
    EXPECT_NEAR(e.MdMin.Value, -27.1875, 1e-9);
    EXPECT_DOUBLE_EQ(e.MdMin.X, 5);
    EXPECT_NEAR(e.MaxReactions.Reactions[1].Force, 18.1875, 1e-9);
    EXPECT_NEAR(e.MinReactions.Reactions[1].Force, 1.5, 1e-9);
    EXPECT_NEAR(e.MaxReactions.Reactions[2].Force, 54.375, 1e-9);
    EXPECT_NEAR(e.MinReactions.Reactions[2].Force, 11.25, 1e-9);
}

TEST(Envelope, SpanExtremesAgreeWithTheGridAndTheSupports)
{
    for (const Beam& b : RandomBeams()) {
        SCOPED_TRACE("N=" + std::to_string(b.N) + " L=" + std::to_string(b.L));
        EngineRun run(b);
        ASSERT_TRUE(run.Ok);
        const Reference ref(b);
        const TEnvelope& e = *run.Env;
        const double tol = 1e-10 * ref.Scale(Reference::Md);
        double beamMax = 0;
        for (int s = 1; s <= b.N; ++s) {
            // Largest design moment of the span over its grid positions and its two
            // supports, from the reference; never below 0 (an extreme starts at (0, 0)).
            double best = 0;
            const double x0 = (s - 1) * b.L, x1 = s * b.L;
            for (int g = 0; g <= kGridLast; ++g) {
                const double x = g * b.N * b.L / kGridLast;
                // A position on a support counts for the span left of it, as in Locate. Only the
                // start of the beam has no left span and goes to span 1.
                if (x > x0 + 1e-9 || (s == 1 && g == 0))
                    if (x < x1 + 1e-9) best = std::max(best, ref.At(Reference::Md, true, x));
            }
            // The supports are added separately because they need not be grid positions: with
            // three spans the first lies at 166.67 steps. For an inner left support the reference
            // evaluates the end of the span before, which is the same because the moment is
            // continuous there.
            best =
                std::max({best, ref.At(Reference::Md, true, x0), ref.At(Reference::Md, true, x1)});
            const TXValue& m = e.SpanMdMax[s];
            EXPECT_NEAR(m.Value, best, tol) << "span " << s;
            EXPECT_GE(m.X, x0 - 1e-9);
            EXPECT_LE(m.X, x1 + 1e-9);
            // A value of 0 can be the starting value and not a moment found at that position, so
            // the position is checked for positive values only.
            if (m.Value > 0) { // the reported position carries the reported value
                EXPECT_NEAR(ref.At(Reference::Md, true, m.X), m.Value, tol) << "span " << s;
            }
            beamMax = std::max(beamMax, m.Value);
            // A support on a grid position: the point and the series agree.
            const int g = static_cast<int>(std::lround(kGridLast * s / double(b.N)));
            // With two spans both tested supports lie on the grid, at 250 and 500. With three, 500
            // and 1000 leave a remainder on division by 3 and just the end support is compared.
            // The rounded g is exact whenever this condition holds.
            if (kGridLast * s % b.N == 0) {
                EXPECT_NEAR(e.MaxPoints.Points[s + 1].MLeft, e.MdMaxSeries[g], tol);
                EXPECT_NEAR(e.MinPoints.Points[s + 1].VLeft, e.VMinSeries[g],
                            1e-10 * ref.Scale(Reference::V));
            }
        }
        // Compared exactly, since the maximum of the beam has to be one of the span maxima and not
        // a value computed anew.
        EXPECT_EQ(e.MdMax.Value, beamMax);
    }
}

TEST(Envelope, SymmetricBeamsReportMirroredEqualExtremes)
{
    for (int n = 2; n <= 5; ++n) {
        const Beam b{n, 3.7, 2.5, 1.2, 6, 1.4, 2000, 0.8, 0.3};
        EngineRun run(b);
        ASSERT_TRUE(run.Ok);
        const TEnvelope& e = *run.Env;
        const double total = n * b.L;
        for (int s = 1; s <= n; ++s) {
            const TXValue& a = e.SpanMdMax[s];
            const TXValue& m = e.SpanMdMax[n + 1 - s];
            EXPECT_NEAR(a.Value, m.Value, 1e-9);
            // Near the top of a flat curve neighbouring grid positions give almost equal moments,
            // so rounding may choose either one. The mirrored positions may therefore differ by
            // one grid step while the values agree closely.
            EXPECT_NEAR(a.X, total - m.X, total / kGridLast + 1e-9);
            EXPECT_NEAR(e.SpanUFinMax[s].Value, e.SpanUFinMax[n + 1 - s].Value, 1e-9);
        }
        // Whichever of the equal maxima is reported, the permanent moment there is the
        // same (the beam calculation takes its duration class from it).
        TXValue here, mirror;
        SchemeMomentAt(run.First->DesignLoads, run.First->DesignSolution, here, e.MdMax.X);
        SchemeMomentAt(run.First->DesignLoads, run.First->DesignSolution, mirror,
                       total - e.MdMax.X);
        // SchemeMomentAt returns two moments, the one right of the position in X and the one left
        // of it in Value. X is thus not a position here.
        EXPECT_NEAR(here.X, mirror.X, 1e-9);
        // The smallest moment occurs at the inner supports nearest the ends. One of them bounds
        // the last span, so that span's minimum equals the minimum of the whole beam.
        EXPECT_NEAR(e.MdMin.Value, e.SpanMdMin[n].Value, 1e-9);
    }
}

TEST(Engine, OneSpan)
{
    // (2·1.1 + 3·1.4)·4^2/8 = 12.8 at midspan.
    EngineRun run({1, 4, 2, 1.1, 3, 1.4, 0, 0, 0});
    ASSERT_TRUE(run.Ok);
    EXPECT_NEAR(run.Env->MdMax.Value, 12.8, 1e-9);
    EXPECT_DOUBLE_EQ(run.Env->MdMax.X, 2);
    // L^2/8 is 2 here, so each scheme's maximum is twice its load: 2.2 gives 4.4, the permanent
    // load with 0.9 is 1.8 and gives 3.6, and the variable load 4.2 gives 8.4.
    EXPECT_NEAR(run.First->MdMax.Value, 2.2 * 2, 1e-9);              // FirstScheme: G with GammaG
    EXPECT_NEAR(run.Engine->Slot(1).MdMax.Value, 0.9 * 2 * 2, 1e-9); // slot 1: G with 0.9
    EXPECT_NEAR(run.Engine->Slot(3).MdMax.Value, 0.9 * 2 * 2, 1e-9);
    EXPECT_NEAR(run.Engine->Slot(2).MdMax.Value, 4.2 * 2, 1e-9);
    EXPECT_EQ(run.Engine->Slot(2).DeflectionUnit, "[mm/GPa]"); // no stiffness given
    const auto& lines = run.Engine->Lines().Lines();
    ASSERT_FALSE(lines.empty());
    // There are N + 2 schemes: the permanent load with GammaG, the variable load on each span in
    // turn, and the permanent load with 0.9.
    EXPECT_EQ(lines[0], "Ilość schematów obciążenia - 3");
    EXPECT_TRUE(run.Engine->FailureText().empty());
    // The trace ends with the last support, where the beam is free to rotate and both extreme
    // moments are 0. The expected texts go through FormatFloat too, so the test does not fix how
    // numbers are written.
    EXPECT_EQ(lines.back(), "x = " + FormatFloat("0.00", 4) + ";  Mmin = " +
                                FormatFloat("0.00", 0) + ";  Mmax = " + FormatFloat("0.00", 0));
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "Globalny Moment Mmax = " + FormatFloat("0.00", 12.8)),
              lines.end());
}

TEST(Engine, TwoSpansTraceAndGoverningCases)
{
    const Beam b{2, 4, 1, 1.1, 10, 1.4, 1000, 0.6, 0.3};
    EngineRun run(b);
    ASSERT_TRUE(run.Ok);
    const auto& lines = run.Engine->Lines().Lines();
    EXPECT_EQ(lines[0], "Ilość schematów obciążenia - 4");
    EXPECT_EQ(lines[1], "Lista punktów charakterystycznych z 3 schematów:");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Zerowanie obwiedni ......."), 5);
    EXPECT_EQ(
        std::count(lines.begin(), lines.end(), "Przeliczanie ze względu na schemat nr 1 ....."), 2);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Rozwiązywanie schematu nr 4 ......."), 1);

    // Both spans loaded give the support moment -(g'+q')L^2/8 at x = L.
    EXPECT_NEAR(run.Env->MdMin.Value, -(1.1 + 14) * 16 / 8, 1e-9);
    EXPECT_DOUBLE_EQ(run.Env->MdMin.X, 4);
    // Away from the support the smallest moment of span 1 comes with the permanent load
    // alone on span 1 and q' added on span 2; with g small against q' the factor 0.9
    // gives the smaller value (three moments: M_B = -(w1 + w2)L^2/16).
    const ThreeMomentBeam low(4, {0.9, 0.9 + 14});
    const ThreeMomentBeam high(4, {1.1, 1.1 + 14});
    const int g = 150; // x = 2.4
    const double x = g * 8.0 / 500;
    EXPECT_LT(low.Moment(1, x), high.Moment(1, x));
    EXPECT_NEAR(run.Env->MdMinSeries[g], low.Moment(1, x), 1e-9);
}

// Each scheme's lines carry that scheme's numbers, also when the trace is read from a copy
// of the engine or from one assigned from it. Two spans L = 4: the support moment
// is -qL^2/8 with both spans loaded and -qL^2/16 with one.
TEST(Engine, SchemeLinesCarryTheirSchemesNumbers)
{
    EngineRun run({2, 4, 2, 1.1, 3, 1.4, 0, 0, 0});
    ASSERT_TRUE(run.Ok);
    auto supportLine = [](double M) {
        return "x = " + FormatFloat("0.00", 4) + ";  M = " + FormatFloat("0.00", M);
    };
    // In scheme order: permanent with GammaG -4.4, variable on span 1 and on span 2 -4.2 each,
    // permanent with 0.9 -3.6. Lines filled from a neighbouring permanent or variable scheme would
    // show a different number.
    const std::array<double, 4> support = {-2.2 * 16 / 8, -4.2 * 16 / 16, -4.2 * 16 / 16,
                                           -1.8 * 16 / 8};
    auto check = [&](const std::vector<std::string>& lines) {
        for (int s = 1; s <= 4; ++s) {
            const auto head =
                std::find(lines.begin(), lines.end(),
                          "Rozwiązywanie schematu nr " + std::to_string(s) + " .......");
            // The checks on head come before it is indexed: a missing heading or a trace cut short
            // would otherwise be read beyond the end of the vector. A failed ASSERT leaves the
            // lambda only, so the other engines are still examined.
            ASSERT_NE(head, lines.end()) << s;
            // The extremes, then the points x = 0, 4, 8.
            ASSERT_GE(lines.end() - head, 6) << s;
            // head[0] is the heading, head[1] and head[2] are the extremes, and the points x = 0,
            // 4 and 8 follow as head[3] to head[5].
            EXPECT_EQ(head[4], supportLine(support[s - 1])) << s;
        }
    };
    check(run.Engine->Lines().Lines());
    StaticsEngine copy(*run.Engine);
    check(copy.Lines().Lines());
    StaticsEngine assigned;
    // Assignment to an engine that already exists is exercised apart from copy construction, as
    // the two are separate operations of the class.
    assigned = copy;
    check(assigned.Lines().Lines());
    EXPECT_EQ(assigned.Lines().Lines(), run.Engine->Lines().Lines());
}

TEST(Engine, SlotsAboveTheSchemesKeepOlderContents)
{
    EngineRun run({3, 4, 2, 1.1, 3, 1.4, 0, 0, 0});
    ASSERT_TRUE(run.Ok);
    // Slot 5: 0.9·g on three spans, 0.08·wL^2 in the end spans (to a grid step).
    const double old5 = run.Engine->Slot(5).MdMax.Value;
    // 0.08·1.8·16 = 2.304 holds at x = 1.6, which is no multiple of the step 12/500 = 0.024. The
    // nearest position is 1.608, where the moment is lower by 1.8·0.008^2/2, about 0.00006, hence
    // the wider tolerance.
    EXPECT_NEAR(old5, 0.08 * 1.8 * 16, 1e-4);
    // One span needs slots 1 to 3 only, so slot 5 must still show the three-span result, bit for
    // bit.
    run.Again({1, 4, 2, 1.1, 3, 1.4, 0, 0, 0});
    ASSERT_TRUE(run.Ok);
    EXPECT_EQ(run.Engine->Slot(5).MdMax.Value, old5);
    // Eight spans, the largest number used in these tests, need 8 + 2 = 10 slots, so 11 lies
    // outside.
    EXPECT_THROW(run.Engine->Slot(11), std::out_of_range);
}

// Field by field, bit for bit; the name of the first field that differs, empty when none.
// Final: the final deflection fields too.
class SchemeDiff {
public:
    // Starts by clearing the stored name, so one object can serve many comparisons. Pass Final as
    // false when one side comes straight from ObliczSchemat, because the engine adds the final
    // deflections afterwards.
    std::string Of(const TSchemeResult& A, const TSchemeResult& B, bool Final)
    {
        first_.clear();
        List("DesignLoads", A.DesignLoads, B.DesignLoads);
        List("CharLoads", A.CharLoads, B.CharLoads);
        List("CharLoads2", A.CharLoads2, B.CharLoads2);
        Solution("DesignSolution", A.DesignSolution, B.DesignSolution);
        Solution("CharSolution", A.CharSolution, B.CharSolution);
        Solution("CharSolution2", A.CharSolution2, B.CharSolution2);
        Points("DesignPoints", A.DesignPoints, B.DesignPoints);
        Points("CharPoints", A.CharPoints, B.CharPoints);
        Points("CharPoints2", A.CharPoints2, B.CharPoints2);
        X("MdMax", A.MdMax, B.MdMax);
        X("MdMin", A.MdMin, B.MdMin);
        X("MkMax", A.MkMax, B.MkMax);
        X("MkMin", A.MkMin, B.MkMin);
        X("MkdMax", A.MkdMax, B.MkdMax);
        X("MkdMin", A.MkdMin, B.MkdMin);
        X("UMax", A.UMax, B.UMax);
        X("UMin", A.UMin, B.UMin);
        D("VMaxValue", A.VMaxValue, B.VMaxValue);
        D("VMinValue", A.VMinValue, B.VMinValue);
        // The first entry spells out std::pair and so fixes the element type; the braces of the
        // other entries are converted to it. All members in one such list must therefore have the
        // same type.
        for (auto [name, f] : {std::pair{"MdSeries", &TSchemeResult::MdSeries},
                               {"MkSeries", &TSchemeResult::MkSeries},
                               {"MkdSeries", &TSchemeResult::MkdSeries},
                               {"VSeries", &TSchemeResult::VSeries},
                               {"USeries", &TSchemeResult::USeries},
                               {"U3Series", &TSchemeResult::U3Series}})
            for (int g = 0; g <= kGridLast; ++g) D(name, (A.*f)[g], (B.*f)[g]);
        const TSpanList &p = A.Spans, &q = B.Spans;
        Same("Spans.Counts", p.SpanCount == q.SpanCount && p.LeftCantilever == q.LeftCantilever &&
                                 p.RightCantilever == q.RightCantilever);
        // Runs over the full capacity and not just SpanCount, so remains of an earlier calculation
        // with more spans show up as a difference. The point lists, solutions and support points
        // below are compared in the same way.
        for (int i = 1; i <= kMaxSpans; ++i) {
            for (auto [name, f] : {std::pair{"Spans.XStart", &TSpanList::XStart},
                                   {"Spans.XEnd", &TSpanList::XEnd},
                                   {"Spans.SpanLength", &TSpanList::SpanLength},
                                   {"Spans.DeflectionEJ", &TSpanList::DeflectionEJ},
                                   {"Spans.MaxAbsM", &TSpanList::MaxAbsM},
                                   {"Spans.MaxAbsV", &TSpanList::MaxAbsV},
                                   {"Spans.MaxAbsU", &TSpanList::MaxAbsU}})
                D(name, (p.*f)[i], (q.*f)[i]);
            Same("Spans.Points", p.FirstPoint[i] == q.FirstPoint[i] &&
                                     p.LastPoint[i] == q.LastPoint[i] &&
                                     p.GridStart[i] == q.GridStart[i] &&
                                     p.GridEnd[i] == q.GridEnd[i] && p.Label[i] == q.Label[i]);
            for (auto [name, f] : {std::pair{"Spans.MdMax", &TSpanList::MdMax},
                                   {"Spans.MdMin", &TSpanList::MdMin},
                                   {"Spans.MkMax", &TSpanList::MkMax},
                                   {"Spans.MkMin", &TSpanList::MkMin},
                                   {"Spans.MkdMax", &TSpanList::MkdMax},
                                   {"Spans.MkdMin", &TSpanList::MkdMin},
                                   {"Spans.VMax", &TSpanList::VMax},
                                   {"Spans.VMin", &TSpanList::VMin},
                                   {"Spans.UMax", &TSpanList::UMax},
                                   {"Spans.UMin", &TSpanList::UMin},
                                   {"Spans.U3Max", &TSpanList::U3Max},
                                   {"Spans.U3Min", &TSpanList::U3Min}})
                X(name, (p.*f)[i], (q.*f)[i]);
            if (Final) {
                X("Spans.UFinMax", p.UFinMax[i], q.UFinMax[i]);
                X("Spans.UFinMin", p.UFinMin[i], q.UFinMin[i]);
            }
        }
        if (Final) {
            X("UFinMax", A.UFinMax, B.UFinMax);
            X("UFinMin", A.UFinMin, B.UFinMin);
            for (int g = 0; g <= kGridLast; ++g) D("UFinSeries", A.UFinSeries[g], B.UFinSeries[g]);
        }
        D("EJ", A.EJ, B.EJ);
        Same("DeflectionUnit", A.DeflectionUnit == B.DeflectionUnit);
        return first_;
    }

private:
    void Same(const char* Name, bool Equal)
    {
        // Later differences are ignored, because one wrong load usually changes many results and
        // the first name is closest to the cause.
        if (!Equal && first_.empty()) first_ = Name;
    }
    // Comparing the bytes is stricter than ==: 0.0 and -0.0 count as different, while two NaN
    // values with the same bits count as equal.
    void D(const char* Name, double A, double B) { Same(Name, std::memcmp(&A, &B, sizeof A) == 0); }
    void X(const char* Name, const TXValue& A, const TXValue& B)
    {
        D(Name, A.X, B.X);
        D(Name, A.Value, B.Value);
    }
    void List(const char* Name, const TBeamPointList& A, const TBeamPointList& B)
    {
        Same(Name, A.Count == B.Count);
        for (int i = 1; i <= kMaxBeamPoints; ++i) {
            const TBeamPoint &a = A.Points[i], &b = B.Points[i];
            Same(Name, a.Kind == b.Kind);
            for (auto f : {&TBeamPoint::X, &TBeamPoint::QLeft, &TBeamPoint::QRight,
                           &TBeamPoint::Force, &TBeamPoint::Moment})
                D(Name, a.*f, b.*f);
        }
    }
    void Solution(const char* Name, const TBeamSolution& A, const TBeamSolution& B)
    {
        Same(Name, A.SegmentCount == B.SegmentCount && A.SupportCount == B.SupportCount);
        for (int k = 1; k <= kMaxSegments; ++k)
            for (int p = 0; p < 4; ++p) {
                D(Name, A.Displacements[k][p], B.Displacements[k][p]);
                D(Name, A.EndForces[k][p], B.EndForces[k][p]);
            }
        for (int i = 1; i <= kMaxSupports; ++i) {
            D(Name, A.Reactions[i].Force, B.Reactions[i].Force);
            D(Name, A.Reactions[i].Moment, B.Reactions[i].Moment);
        }
    }
    void Points(const char* Name, const TCharPointList& A, const TCharPointList& B)
    {
        Same(Name, A.Count == B.Count);
        for (int i = 1; i <= kMaxCharPoints; ++i) {
            const TCharPoint &a = A.Points[i], &b = B.Points[i];
            Same(Name, a.Kind == b.Kind);
            for (auto f :
                 {&TCharPoint::X, &TCharPoint::VLeft, &TCharPoint::VRight, &TCharPoint::MLeft,
                  &TCharPoint::MRight, &TCharPoint::MkLeft, &TCharPoint::MkRight,
                  &TCharPoint::MkdLeft, &TCharPoint::MkdRight, &TCharPoint::U})
                D(Name, a.*f, b.*f);
        }
    }

    std::string first_;
};

// Every scheme the engine leaves is the plain evaluation of its three lists (the design
// list with the factored load, the characteristic list twice) with the final deflection
// -(1 + k_def)·U added, bit for bit, however the engine got there: the permanent scheme
// with 0.9 from scheme 1's characteristic part, slots reused after a calculation with
// more or fewer spans.
TEST(Engine, SlotsAreThePlainEvaluationsOfTheirLists)
{
    const Beam beams[] = {
        {8, 3.3, 2.4, 1.35, 3.0, 1.5, 2.9e4, 0.6, 0.25},
        {2, 4.0, 2.0, 1.1, 3.0, 1.4, 0, 0, 0},
        {5, 4.2, 2.4, 1.2, 3.0, 1.4, 100, 0.8, 0.3},
        {1, 6.0, -1.5, 0.8, 0, 1.5, 1, 0.6, 0.25},
        {3, 0.7, 0.0, 1.2, 2.5, 1.3, 5e3, 0.6, 0.25},
        {6, 5.1, 1.7, 1.15, 4.4, 1.45, 7e2, 0.5, 0.4},
    };
    // Starts with the eight-span beam, so the reused engine has had all its slots filled before it
    // goes on to beams with fewer and then again more spans.
    EngineRun reused(beams[0]);
    for (const Beam& b : beams) {
        SCOPED_TRACE("N = " + std::to_string(b.N));
        reused.Again(b);
        ASSERT_TRUE(reused.Ok);
        const EngineRun fresh(b);
        ASSERT_TRUE(fresh.Ok);
        SchemeDiff diff;
        TBeamPointList supports;
        UstawPrzesla(b.N, supports, b.L);
        for (int s = 1; s <= b.N + 2; ++s) {
            SCOPED_TRACE("scheme " + std::to_string(s));
            // Restates how the engine numbers its schemes. The first and the last carry the
            // permanent load over the whole beam, the others the variable load on span s - 1. With
            // L = 4, scheme 3 loads the stretch from 4 to 8.
            const bool perm = s == 1 || s == b.N + 2;
            const double p = perm ? b.G : b.Q;
            const double gamma = s == 1 ? b.GammaG : perm ? 0.9 : b.GammaQ;
            const double kdef = perm ? b.KdefG : b.KdefQ;
            const double x1 = perm ? 0 : (s - 2) * b.L, x2 = perm ? b.N * b.L : (s - 1) * b.L;
            TBeamPointList design = supports, chr = supports;
            AddTrapezoidLoad(design, x1, x2, p * gamma, p * gamma);
            AddTrapezoidLoad(chr, x1, x2, p, p);
            auto plain = std::make_unique<TSchemeResult>();
            bool ok = false;
            // The characteristic list is passed twice, as second and third list, which gives the
            // Mk and the Mkd results the same load.
            ObliczSchemat(design, chr, chr, b.EJ, 1, supports, *plain, ok);
            ASSERT_TRUE(ok);
            const TSchemeResult& got = s == 1 ? *fresh.First : fresh.Engine->Slot(s);
            EXPECT_EQ(diff.Of(got, *plain, false), "");
            const double f = -(1 + kdef);
            for (int g = 0; g <= kGridLast; g += 50)
                EXPECT_EQ(got.UFinSeries[g], f * plain->USeries[g] + 0.0);
            // The factor is negative, so it exchanges the extremes: the largest final deflection
            // comes from the smallest U. With k_def = 0.6 the factor is -1.6, and U = -5 becomes
            // 8.
            EXPECT_EQ(got.UFinMax.Value, f * plain->UMin.Value + 0.0);
            EXPECT_EQ(got.UFinMin.Value, f * plain->UMax.Value + 0.0);
            // The reused engine and the caller's first scheme: the same as fresh.
            const TSchemeResult& again = s == 1 ? *reused.First : reused.Engine->Slot(s);
            EXPECT_EQ(diff.Of(again, got, true), "");
        }
        // Slot 1 must end up as a full copy of the last scheme, final deflections included. The
        // permanent scheme with GammaG is then available only in the caller's First.
        EXPECT_EQ(diff.Of(fresh.Engine->Slot(1), fresh.Engine->Slot(b.N + 2), true), "");
        EXPECT_EQ(diff.Of(reused.Engine->Slot(1), fresh.Engine->Slot(1), true), "");
    }
}

TEST(Engine, RefusedInputFailsAndClearsEverything)
{
    const Beam good{2, 4, 2, 1.1, 3, 1.4, 100, 0.6, 0.3};
    const Beam bad[] = {
        {0, 4, 2, 1.1, 3, 1.4, 100, 0.6, 0.3},
        {9, 4, 2, 1.1, 3, 1.4, 100, 0.6, 0.3},
        {2, 0, 2, 1.1, 3, 1.4, 100, 0.6, 0.3},
        {2, 0.000004, 2, 1.1, 3, 1.4, 100, 0.6, 0.3},
        {2, 4, std::nan(""), 1.1, 3, 1.4, 100, 0.6, 0.3},
        {2, 4, 2, 1.1, 3, 1.4, -5, 0.6, 0.3},
        // Scheme 2 overflows: it fails after scheme 1 succeeded.
        {2, 10, 2, 1.1, 1e306, 1.4, 0, 0.6, 0.3},
        // A creep factor that takes the final deflection beyond the number range.
        {2, 4, 2, 1.1, 3, 1.4, 100, 1e308, 0.3},
    };
    for (const Beam& b : bad) {
        // A good calculation goes first so that there is something to clear. With a fresh engine
        // the checks for zeros below would pass even if nothing were reset.
        EngineRun run(good);
        ASSERT_TRUE(run.Ok);
        run.Again(b);
        EXPECT_FALSE(run.Ok);
        const auto& lines = run.Engine->Lines().Lines();
        // At least two lines are needed before the next check, since size() is unsigned and size()
        // - 2 would wrap round to a huge index.
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], "Błąd w obliczeniach");
        EXPECT_EQ(lines.back(), run.Engine->FailureText());
        EXPECT_FALSE(run.Engine->FailureText().empty());
        // Nothing of the earlier, good calculation is left to be taken for this one.
        EXPECT_EQ(run.Env->MdMax, (TXValue{}));
        // In the good calculation position 250 is the middle support, where the largest moment is
        // -0.9·2·4^2/8 = -3.6. A value left behind would therefore not pass for 0.
        EXPECT_EQ(run.Env->MdMaxSeries[250], 0);
        EXPECT_EQ(run.Env->MaxReactions.SupportCount, 0);
        EXPECT_EQ(run.First->MdMax, (TXValue{}));
        EXPECT_EQ(run.Engine->Slot(1).MdSeries[250], 0);
        EXPECT_EQ(run.Engine->Slot(2).DesignLoads.Count, 0);
    }
    EngineRun overflow({2, 10, 2, 1.1, 1e306, 1.4, 0, 0.6, 0.3});
    // The failure text has to name the scheme that failed, here the first one with variable load.
    EXPECT_NE(overflow.Engine->FailureText().find("Schemat nr 2"), std::string::npos);
}

TEST(Getters, SupportsGridAndInterpolation)
{
    const Beam b{2, 4, 2, 1.1, 3, 1.4, 500, 0.6, 0.3};
    EngineRun run(b);
    ASSERT_TRUE(run.Ok);
    const TEnvelope& e = *run.Env;
    TXValue v;
    // The getters fill a TXValue with the value right of the position in X and the value left of
    // it in Value. Both differ here because the shear jumps by the reaction.
    GetVmax(e, v, 4); // on the middle support: its own right and left values
    EXPECT_EQ(v.X, e.MaxPoints.Points[2].VRight);
    EXPECT_EQ(v.Value, e.MaxPoints.Points[2].VLeft);
    EXPECT_GT(v.X, v.Value);
    GetMmin(e, v, 4);
    EXPECT_EQ(v.Value, e.MinPoints.Points[2].MLeft);
    // Half way between grid positions 100 and 101: the same interpolated value twice.
    const double step = 8.0 / 500;
    GetMkmax(e, v, 100.5 * step);
    EXPECT_NEAR(v.X, (e.MkMaxSeries[100] + e.MkMaxSeries[101]) / 2, 1e-9);
    EXPECT_EQ(v.X, v.Value);
    // Between a support and the grid position right of it the support bounds the line.
    GetVmin(e, v, 4 + step / 4);
    // A quarter of the way from the support to position 251, so the result is three quarters of
    // the support's right value and one quarter of the series value. Position 250 of the series
    // holds the shear left of the support; using it would carry the jump into the next span.
    const double expect = e.MinPoints.Points[2].VRight +
                          (e.VMinSeries[251] - e.MinPoints.Points[2].VRight) * (step / 4) / step;
    EXPECT_NEAR(v.Value, expect, 1e-9);
    // x = 8 is the end of the beam and grid position 500, so the stored value is returned
    // unchanged. x = 2 is position 125, but that index comes from a division and is therefore
    // compared with a small tolerance.
    EXPECT_EQ(Getfmax(e, 8), e.UFinMaxSeries[500]);
    EXPECT_EQ(Getfmin(e, 8), e.UFinMinSeries[500]);
    EXPECT_NEAR(Getfmax(e, 2), e.UFinMaxSeries[125], 1e-12);

    // One scheme: its final deflection reversed; at a support its own (zero) deflection.
    const TSchemeResult& s2 = run.Engine->Slot(2);
    EXPECT_NEAR(GetfSchemat(s2, 100.5 * step), -(s2.UFinSeries[100] + s2.UFinSeries[101]) / 2,
                1e-9);
    EXPECT_NEAR(GetfSchemat(s2, 4), 0, 1e-9);
}

TEST(Getters, WorkOnAnEnvelopeNeverCalculated)
{
    auto e = std::make_unique<TEnvelope>();
    // Starts with non-zero values, so the test can tell a getter that writes zeros from one that
    // writes nothing.
    TXValue v{1, 1};
    GetMmax(*e, v, 2);
    EXPECT_EQ(v, (TXValue{}));
    ClearEnvelope(*e); // counts 1, every position 0
    e->MdMax = TXValue{3, 4};
    GetVmin(*e, v, 2);
    EXPECT_EQ(v, (TXValue{}));
    EXPECT_EQ(Getfmin(*e, 1), 0);
    EXPECT_EQ(e->MdMax, (TXValue{3, 4})); // whole-beam extremes are left alone
    EXPECT_EQ(e->MaxPoints.Count, 1);
}

TEST(UstawPrzesla, SupportsAtEqualSpacing)
{
    // Starts with four points of another kind, while two spans need three. The call has to replace
    // the first three and clear the fourth, not just lower Count.
    TBeamPointList l = MakeList({{0, 0}, {0, 1}, {0, 2}, {0, 3}});
    UstawPrzesla(2, l, 3);
    ASSERT_EQ(l.Count, 3);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(l.Points[i].Kind, 1);
        EXPECT_EQ(l.Points[i].X, (i - 1) * 3.0);
    }
    EXPECT_EQ(l.Points[4], TBeamPoint{});
    // Fifty spans need 51 points, one more than the list can hold.
    EXPECT_THROW(UstawPrzesla(50, l, 3), TStaticsError);
}

} // namespace

namespace {

// Compares the whole array at once, which also tells 0.0 from -0.0. A tolerance would hide the
// very differences the wide loops might introduce.
bool SameBits(const TGridSeries& A, const TGridSeries& B)
{
    return std::memcmp(A.data(), B.data(), sizeof(double) * A.size()) == 0;
}

bool SameBits(const TXValue& A, const TXValue& B)
{
    return std::memcmp(&A.X, &B.X, sizeof(double)) == 0 &&
           std::memcmp(&A.Value, &B.Value, sizeof(double)) == 0;
}

// Looks at the results of the calculation: series, extremes of the beam and extremes of the spans.
// Unlike SchemeDiff it stops at the spans in use, and a failure does not name the field.
void ExpectSameScheme(const TSchemeResult& A, const TSchemeResult& B)
{
    for (auto s : {&TSchemeResult::MdSeries, &TSchemeResult::MkSeries, &TSchemeResult::MkdSeries,
                   &TSchemeResult::VSeries, &TSchemeResult::USeries, &TSchemeResult::UFinSeries})
        EXPECT_TRUE(SameBits(A.*s, B.*s));
    for (auto x : {&TSchemeResult::MdMax, &TSchemeResult::MdMin, &TSchemeResult::MkMax,
                   &TSchemeResult::MkMin, &TSchemeResult::UFinMax, &TSchemeResult::UFinMin})
        EXPECT_TRUE(SameBits(A.*x, B.*x));
    for (int s = 1; s <= A.Spans.SpanCount; ++s)
        for (auto e : {&TSpanList::MdMax, &TSpanList::MdMin, &TSpanList::VMax, &TSpanList::VMin,
                       &TSpanList::UFinMax, &TSpanList::UFinMin})
            EXPECT_TRUE(SameBits((A.Spans.*e)[s], (B.Spans.*e)[s])) << "span " << s;
}

} // namespace

// The four-wide loops the engine takes on processors that have them give the very bits of
// the two-wide ones: every series, extreme and span extreme of every scheme and the envelope.
TEST(Envelope, WideAndNarrowLoopsGiveTheSameBits)
{
    // The span counts 1, 3, 5 and 8 give 3, 5, 7 and 10 schemes to merge. The second beam has
    // neither variable load nor stiffness.
    const Beam beams[] = {{1, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25},
                          {3, 3.6, 1.1, 1.35, 0.0, 1.5, 0, 0.8, 0.0},
                          {5, 2.75, 0.7, 1.1, 4.3, 1.3, 1.7e3, 0.6, 0.3},
                          {8, 5.1, 3.3, 1.2, 2.2, 1.4, 6.1e4, 0.6, 0.25}};
    for (const Beam& b : beams) {
        SCOPED_TRACE(b.N);
        // The switch must be set before the run is created, because the EngineRun constructor
        // already calculates. It is not part of the engine object, so it stays in force for later
        // calculations until set again.
        statics_detail::UseAvx(false);
        const EngineRun narrow(b);
        statics_detail::UseAvx(true);
        const EngineRun wide(b);
        ASSERT_TRUE(narrow.Ok && wide.Ok);
        // The first scheme is compared apart from the slots, since no slot keeps the permanent
        // load with GammaG.
        ExpectSameScheme(*narrow.First, *wide.First);
        for (int s = 1; s <= b.N + 2; ++s)
            ExpectSameScheme(narrow.Engine->Slot(s), wide.Engine->Slot(s));
        const TEnvelope& n = *narrow.Env;
        const TEnvelope& w = *wide.Env;
        for (auto s : {&TEnvelope::MdMaxSeries, &TEnvelope::MdMinSeries, &TEnvelope::MkMaxSeries,
                       &TEnvelope::MkMinSeries, &TEnvelope::MkdMaxSeries, &TEnvelope::MkdMinSeries,
                       &TEnvelope::VMaxSeries, &TEnvelope::VMinSeries, &TEnvelope::UFinMaxSeries,
                       &TEnvelope::UFinMinSeries})
            EXPECT_TRUE(SameBits(n.*s, w.*s));
        for (auto x :
             {&TEnvelope::MdMax, &TEnvelope::MdMin, &TEnvelope::MkMax, &TEnvelope::MkMin,
              &TEnvelope::VMax, &TEnvelope::VMin, &TEnvelope::UFinMax, &TEnvelope::UFinMin})
            EXPECT_TRUE(SameBits(n.*x, w.*x));
        for (int s = 1; s <= b.N; ++s)
            for (auto e : {&TEnvelope::SpanMdMax, &TEnvelope::SpanMdMin, &TEnvelope::SpanVMax,
                           &TEnvelope::SpanVMin, &TEnvelope::SpanUFinMax, &TEnvelope::SpanUFinMin})
                EXPECT_TRUE(SameBits((n.*e)[s], (w.*e)[s])) << "span " << s;
    }
}

// Span lists and the evaluation of one load scheme.

#include "analysis/statics/LoadScheme.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/statics/BeamScheme.h"

#include "StaticsTestUtil.h"

namespace {

struct SpanCase {
    std::string Name;
    TBeamPointList List;
    std::vector<std::string> Labels;
    std::vector<std::pair<int, int>> Grid;
    bool Left, Right;
};

TEST(BuildSpanList, LabelsGridAndCantilevers)
{
    const SpanCase cases[] = {
        {"single", MakeList({{1, 0}, {1, 5}}), {"Przęsło A - B"}, {{0, 500}}, false, false},
        {"threeEqual",
         MakeList({{1, 0}, {1, 2}, {1, 4}, {1, 6}}),
         {"Przęsło A - B", "Przęsło B - C", "Przęsło C - D"},
         {{0, 166}, {167, 333}, {334, 500}},
         false,
         false},
        {"cantilevers",
         MakeList({{0, 0}, {1, 1}, {1, 4}, {2, 5}}),
         {"Lewy wspornik", "Przęsło A - B", "Prawy wspornik"},
         {{0, 100}, {101, 400}, {401, 500}},
         true,
         true},
        // A load point inside a span ends no span; a hinge neither.
        {"innerPoints",
         MakeList({{1, 0}, {0, 1}, {10, 2}, {1, 4}, {1, 8}}),
         {"Przęsło A - B", "Przęsło B - C"},
         {{0, 250}, {251, 500}},
         false,
         false},
        // Supports on grid positions that 500·x/L only nearly reaches in floating point.
        {"roundingAtSupports",
         MakeList({{1, 0}, {1, 0.3}, {1, 0.6}, {1, 0.9}}),
         {"Przęsło A - B", "Przęsło B - C", "Przęsło C - D"},
         {{0, 166}, {167, 333}, {334, 500}},
         false,
         false},
    };
    for (const SpanCase& c : cases) {
        TSpanList s;
        BuildSpanList(c.List, s);
        ASSERT_EQ(s.SpanCount, c.Labels.size()) << c.Name;
        EXPECT_EQ(s.LeftCantilever, c.Left) << c.Name;
        EXPECT_EQ(s.RightCantilever, c.Right) << c.Name;
        for (int i = 1; i <= s.SpanCount; ++i) {
            EXPECT_EQ(s.Label[i], c.Labels[i - 1]) << c.Name;
            EXPECT_EQ(s.GridStart[i], c.Grid[i - 1].first) << c.Name << " span " << i;
            EXPECT_EQ(s.GridEnd[i], c.Grid[i - 1].second) << c.Name << " span " << i;
            EXPECT_DOUBLE_EQ(s.SpanLength[i], s.XEnd[i] - s.XStart[i]);
        }
    }
}

TEST(BuildSpanList, SupportOnAGridPositionStaysInTheSpanEndingThere)
{
    // 500·0.6/0.9 is 333.33..., but 500·0.3/1.2 = 125 must be span 1's last position
    // however the division rounds.
    TSpanList s;
    BuildSpanList(MakeList({{1, 0}, {1, 0.3}, {1, 0.6}, {1, 0.9}, {1, 1.2}}), s);
    EXPECT_EQ(s.GridEnd[1], 125);
    EXPECT_EQ(s.GridStart[2], 126);
    EXPECT_EQ(s.GridEnd[2], 250);
    EXPECT_EQ(s.GridEnd[3], 375);
}

TEST(BuildSpanList, RefusesWhatIsNoBeam)
{
    TSpanList s;
    EXPECT_THROW(BuildSpanList(MakeList({{1, 0}}), s), TStaticsError);
    EXPECT_THROW(BuildSpanList(MakeList({{1, 0}, {1, 0}}), s), TStaticsError);
    EXPECT_THROW(BuildSpanList(MakeList({{1, 0}, {1, std::nan("")}, {1, 4}}), s), TStaticsError);
}

// q = 10 on a simple span of 4 with E = 10 GPa, I = 10000 cm^4: EI = 1000 kNm^2, so
// M(L/2) = qL^2/8 = 20 kNm and f = 5qL^4/384EI = 33.33 mm.
class SimpleSpan : public ::testing::Test {
protected:
    void SetUp() override
    {
        design = MakeList({{1, 0, 0, 14}, {1, 4, 14, 0}});
        chr = MakeList({{1, 0, 0, 10}, {1, 4, 10, 0}});
        tmpl = MakeList({{1, 0}, {1, 4}});
        r = std::make_unique<TSchemeResult>();
        ObliczSchemat(design, chr, chr, 10, 10000, tmpl, *r, ok);
    }
    TBeamPointList design, chr, tmpl;
    std::unique_ptr<TSchemeResult> r;
    bool ok = false;
};

TEST_F(SimpleSpan, ExtremesAtMidspan)
{
    ASSERT_TRUE(ok);
    EXPECT_EQ(r->Spans.SpanCount, 1);
    EXPECT_EQ(r->Spans.Label[1], "Przęsło A - B");
    EXPECT_DOUBLE_EQ(r->MdMax.X, 2);
    EXPECT_NEAR(r->MdMax.Value, 14 * 16 / 8.0, 1e-9);
    EXPECT_NEAR(r->MkMax.Value, 20, 1e-9);
    EXPECT_NEAR(r->MkdMax.Value, 20, 1e-9);
    EXPECT_NEAR(r->MdSeries[250], 28, 1e-9);
    EXPECT_DOUBLE_EQ(r->UMin.X, 2);
    EXPECT_NEAR(r->UMin.Value, -5 * 10 * 256 / 384.0, 1e-9);
    EXPECT_NEAR(r->USeries[250], -5 * 10 * 256 / 384.0, 1e-9);
    EXPECT_EQ(r->DeflectionUnit, "[mm]");
    EXPECT_NEAR(r->Spans.MaxAbsU[1], 5 * 10 * 256 / 384.0, 1e-9);
    EXPECT_NEAR(r->Spans.DeflectionEJ[1], r->Spans.MaxAbsU[1] * r->EJ, 1e-12);
    // The shear extremes come from the supports: 28 just right of A, -28 just left of B.
    EXPECT_NEAR(r->VMaxValue, 28, 1e-9);
    EXPECT_NEAR(r->VMinValue, -28, 1e-9);
    EXPECT_EQ(r->Spans.VMax[1].X, 0);
    EXPECT_EQ(r->Spans.VMin[1].X, 4);
}

TEST_F(SimpleSpan, SeriesHoldTheValuesJustLeftOfEachPosition)
{
    ASSERT_TRUE(ok);
    for (int g : {0, 1, 137, 250, 499, 500}) {
        const double x = g * 4.0 / 500;
        EXPECT_NEAR(r->MdSeries[g], 28 * x - 7 * x * x, 1e-9) << g;
        EXPECT_NEAR(r->VSeries[g], g == 0 ? 0.0 : 28 - 14 * x, 1e-9) << g;
        EXPECT_NEAR(r->USeries[g],
                    -10 * x * (64 - 8 * x * x + x * x * x) / 24 / (10 * 10000 * 1e-5), 1e-9)
            << g;
    }
}

TEST_F(SimpleSpan, CharacteristicPointsAtTheSupports)
{
    ASSERT_TRUE(ok);
    ASSERT_EQ(r->DesignPoints.Count, 2);
    const TCharPoint& a = r->DesignPoints.Points[1];
    const TCharPoint& b = r->DesignPoints.Points[2];
    EXPECT_NEAR(a.VRight, 28, 1e-9);
    EXPECT_EQ(a.VLeft, 0);
    EXPECT_EQ(b.VRight, 0);
    EXPECT_NEAR(b.VLeft, -28, 1e-9);
    EXPECT_NEAR(a.U, 0, 1e-12);
    EXPECT_NEAR(r->CharPoints.Points[1].VRight, 20, 1e-9);
}

TEST(ObliczSchemat, DeflectionUnitFollowsTheGivenStiffness)
{
    struct Case {
        double E, I;
        const char* Unit;
        double EJ;
    };
    const TBeamPointList l = MakeList({{1, 0, 0, 10}, {1, 4, 10, 0}});
    for (Case c :
         {Case{2, 3, "[mm]", 6e-5}, Case{2, 0, "[mm/cm4]", 2e-5}, Case{0, 3, "[mm/GPa]", 3e-5},
          Case{0, 0, "[mm/(cm4·GPa)]", 1e-5}, Case{0, 1, "[mm/GPa]", 1e-5}}) {
        auto r = std::make_unique<TSchemeResult>();
        bool ok = false;
        ObliczSchemat(l, l, l, c.E, c.I, l, *r, ok);
        ASSERT_TRUE(ok);
        EXPECT_EQ(r->DeflectionUnit, c.Unit);
        EXPECT_DOUBLE_EQ(r->EJ, c.EJ);
        EXPECT_NEAR(r->USeries[250], -5 * 10 * 256 / 384.0 / c.EJ, 1e-6 / c.EJ);
    }
}

TEST(ObliczSchemat, ThirdListIsEvaluatedOnItsOwn)
{
    const TBeamPointList d = MakeList({{1, 0, 0, 10}, {1, 4, 10, 0}});
    const TBeamPointList k3 = MakeList({{1, 0, 0, 5}, {1, 4, 5, 0}});
    auto r = std::make_unique<TSchemeResult>();
    bool ok = false;
    ObliczSchemat(d, d, k3, 1, 1, d, *r, ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(r->MkdMax.Value, 10, 1e-9);
    EXPECT_NEAR(r->MkMax.Value, 20, 1e-9);
    EXPECT_NEAR(r->U3Series[250], r->USeries[250] / 2, 1e-9);
    EXPECT_NEAR(r->Spans.U3Min[1].Value, r->U3Series[250], 1e-9);
}

TEST(ObliczSchemat, CantileversAndSpansOfOneScheme)
{
    // Overhang a = 1.5 on a span l = 4 under q = 10: M_B = -qa^2/2 = -11.25 over the
    // support (a point value); R_A = q(l^2 - a^2)/2l = 17.1875, the span maximum at
    // x = R_A/q = 1.71875 lies between grid positions 156 and 157 (step 0.011), the
    // nearer one 156 is reported.
    const TBeamPointList l = MakeList({{1, 0, 0, 10}, {1, 4, 10, 10}, {0, 5.5, 10, 0}});
    auto r = std::make_unique<TSchemeResult>();
    bool ok = false;
    ObliczSchemat(l, l, l, 1, 1, MakeList({{1, 0}, {1, 4}}), *r, ok);
    ASSERT_TRUE(ok);
    ASSERT_EQ(r->Spans.SpanCount, 2);
    EXPECT_EQ(r->Spans.Label[1], "Przęsło A - B");
    EXPECT_EQ(r->Spans.Label[2], "Prawy wspornik");
    EXPECT_NEAR(r->Spans.MdMin[1].Value, -11.25, 1e-9);
    EXPECT_EQ(r->Spans.MdMin[1].X, 4);
    EXPECT_NEAR(r->Spans.MdMin[2].Value, -11.25, 1e-9);
    const double x = 156 * 5.5 / 500;
    EXPECT_DOUBLE_EQ(r->Spans.MdMax[1].X, x);
    EXPECT_NEAR(r->Spans.MdMax[1].Value, 17.1875 * x - 5 * x * x, 1e-9);
    // The cantilever never sags: its maximum stays at zero.
    EXPECT_NEAR(r->Spans.MdMax[2].Value, 0, 1e-9);
    EXPECT_GT(r->Spans.UMax[2].Value, 0); // the tip rises
}

TEST(ObliczSchemat, DesignListOfItsOwn)
{
    // Design: q = 10 on a span of 4 and P = 8 at x = 1, so R_A = 20 + 6 = 26,
    // M(x) = 26x - 5x^2 - 8(x - 1) right of the force. Characteristic: q = 10 alone.
    const TBeamPointList d = MakeList({{1, 0, 0, 10}, {0, 1, 10, 10, 8}, {1, 4, 10, 0}});
    const TBeamPointList k = MakeList({{1, 0, 0, 10}, {0, 1, 10, 10}, {1, 4, 10, 0}});
    auto r = std::make_unique<TSchemeResult>();
    bool ok = false;
    ObliczSchemat(d, k, k, 1, 1, MakeList({{1, 0}, {1, 4}}), *r, ok);
    ASSERT_TRUE(ok);
    for (int g : {0, 100, 125, 126, 250, 499, 500}) {
        const double x = g * 4.0 / 500;
        const double past = x > 1 + 1e-9 ? 1.0 : 0.0;
        EXPECT_NEAR(r->MdSeries[g], 26 * x - 5 * x * x - 8 * (x - 1) * past, 1e-9) << g;
        EXPECT_NEAR(r->VSeries[g], g == 0 ? 0.0 : 26 - 10 * x - 8 * past, 1e-9) << g;
        EXPECT_NEAR(r->MkSeries[g], 20 * x - 5 * x * x, 1e-9) << g;
    }
    EXPECT_NEAR(r->DesignSolution.Reactions[1].Force, 26, 1e-9);
    EXPECT_NEAR(r->CharSolution.Reactions[1].Force, 20, 1e-9);
    EXPECT_NEAR(r->DesignPoints.Points[1].VRight, 26, 1e-9);
    EXPECT_NEAR(r->Spans.VMin[1].Value, 26 - 40 - 8, 1e-9);
    // The span maximum lies right of the force, at x = (26 - 8)/10 = 1.8 (g = 225).
    EXPECT_DOUBLE_EQ(r->MdMax.X, 225 * 4.0 / 500);
    EXPECT_NEAR(r->MdMax.Value, 8 + 18 * 1.8 - 5 * 1.8 * 1.8, 1e-9);
}

TEST(ObliczSchemat, DesignFactorsDifferingPerSpanAreSolvedOnTheirOwn)
{
    // Characteristic g = 10 on two spans of 4; design 1.35·g = 13.5 on span 1 and
    // 1.5·g = 15 on span 2, so the design list is no multiple of the characteristic one.
    // Three moments: M_B = -(w1 + w2)L^2/16 = -(13.5 + 15)·16/16 = -28.5;
    // R_A = w1·L/2 + M_B/L = 27 - 7.125 = 19.875. Characteristic: M_B = -qL^2/8 = -20.
    const TBeamPointList d = MakeList({{1, 0, 0, 13.5}, {1, 4, 13.5, 15}, {1, 8, 15, 0}});
    const TBeamPointList k = MakeList({{1, 0, 0, 10}, {1, 4, 10, 10}, {1, 8, 10, 0}});
    auto r = std::make_unique<TSchemeResult>();
    bool ok = false;
    ObliczSchemat(d, k, k, 1, 1, MakeList({{1, 0}, {1, 4}, {1, 8}}), *r, ok);
    ASSERT_TRUE(ok);
    EXPECT_NEAR(r->DesignPoints.Points[2].MLeft, -28.5, 1e-9);
    EXPECT_NEAR(r->MdSeries[250], -28.5, 1e-9);
    EXPECT_NEAR(r->DesignSolution.Reactions[1].Force, 19.875, 1e-9);
    EXPECT_NEAR(r->CharPoints.Points[2].MLeft, -20, 1e-9);
    EXPECT_NEAR(r->MkSeries[250], -20, 1e-9);
}

TEST(ObliczSchemat, SingularBeamFailsAtTheReactionStage)
{
    const TBeamPointList l = MakeList({{1, 0, 0, 10}, {0, 4, 10, 0}});
    auto r = std::make_unique<TSchemeResult>();
    r->MdSeries.fill(123); // old contents must not survive
    bool ok = true;
    TSchemeFailure f;
    ObliczSchemat(l, l, l, 1, 1, l, *r, ok, &f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.Stage, "Bład w obliczaniu reakcji.");
    EXPECT_FALSE(f.Reason.empty());
    EXPECT_EQ(SchemeFailureMessage(f), "Błąd w obliczeniach\n\rBład w obliczaniu reakcji.");
    EXPECT_EQ(r->MdSeries[10], 0);
    EXPECT_EQ(r->Spans.SpanCount, 0);
}

TEST(ObliczSchemat, BadTemplateFailsAtTheInternalForcesStage)
{
    const TBeamPointList l = MakeList({{1, 0, 0, 10}, {1, 4, 10, 0}});
    TBeamPointList tmpl = l;
    tmpl.Count = 0;
    auto r = std::make_unique<TSchemeResult>();
    bool ok = true;
    TSchemeFailure f;
    ObliczSchemat(l, l, l, 1, 1, tmpl, *r, ok, &f);
    EXPECT_FALSE(ok);
    EXPECT_EQ(f.Stage, "Bład w sił wewnętrznych.");
    auto r2 = std::make_unique<TSchemeResult>();
    ObliczSchemat(l, l, l, -1, 1, l, *r2, ok, &f);
    EXPECT_FALSE(ok);
}

} // namespace

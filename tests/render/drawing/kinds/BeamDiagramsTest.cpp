// The statics diagrams against closed-form values of a two-span beam, recorded on the
// screen font (U(x) = x).
#include "render/drawing/kinds/BeamDiagrams.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "analysis/statics/ContinuousBeam.h"
#include "analysis/statics/LoadScheme.h"

#include "render/drawing/Recorder.h"

namespace {

// Two spans of L = 4 m under g = 10 kN/m (factor 1) and no variable load. Closed form:
// support moment -gL²/8 = -20 at x = 4; span maximum 9gL²/128 = 11.25 at x = 3L/8 = 1.5;
// shear 3gL/8 = 15 at A, 5gL/8 = 25 either side of B. The 0.9 scheme gives the other
// bound of the envelope (-18 over B, 22.5 either side of it).
struct TwoSpans {
    StaticsEngine Engine;
    TSchemeResult First;
    std::unique_ptr<TEnvelope> E = std::make_unique<TEnvelope>();
    TBeamPointList Points;
    TSpanList Spans;
    TwoSpans()
    {
        EXPECT_TRUE(Engine.ObliczStatyke(2, First, 4, 10, 1, 0, 1.5, 0, 0, 0, *E));
        UstawPrzesla(2, Points, 4);
        BuildSpanList(Points, Spans);
    }
};

const Recorder::Text* Find(const std::vector<Recorder::Text>& T, const std::string& S)
{
    auto it = std::find_if(T.begin(), T.end(), [&](const Recorder::Text& t) { return t.S == S; });
    return it == T.end() ? nullptr : &*it;
}

void ExpectAllCoordinatesValid(const Recorder& R)
{
    for (const TPictureOp& op : R.Ops())
        for (const TPoint& p : op.Points) {
            EXPECT_TRUE(ValidCoord(p.X) && ValidCoord(p.Y));
            EXPECT_GT(p.X, -1000);
            EXPECT_LT(p.X, 2000);
        }
}

// The statics window's frame on a 600 x 300 box: Scale 0 puts the axis from U(40) = 40
// over 600 - 80 = 520 pixels at AxisY = 300 div 2 + 10 = 160; px(x) = 40 + Round(520 x / 8).
TEST(RysujObwiednie, MomentExtremesStandAtTheirClosedFormValues)
{
    TwoSpans b;
    ASSERT_NEAR(b.E->MdMin.Value, -20, 1e-9);
    ASSERT_NEAR(b.E->MdMin.X, 4, 1e-9);
    ASSERT_NEAR(b.E->MdMax.Value, 11.25, 1e-3);
    Recorder r;
    r.C.Brush().SetStyle(TBrushStyle::bsClear);
    TDiagramRefs refs;
    RysujObwiednie(r.C, {600, 300}, {true, false, false, false, false, false}, b.Points, *b.E,
                   b.Spans, {}, refs, DefaultDrawColors());
    EXPECT_DOUBLE_EQ(refs.M, 20);
    EXPECT_DOUBLE_EQ(refs.V, 25);
    const auto texts = r.Texts();
    // The support moment, the overall minimum: bold, its bottom at y(-20) = 160 - 40 = 120.
    const auto* support = Find(texts, "-20,00");
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->P, (TPoint{300, 120 - 13}));
    EXPECT_EQ(support->Op->Font.lfWeight, 700);
    // The span maximum: at px(1.504, the grid point nearest 1.5) = 40 + Round(97.76) = 138,
    // y = 160 + Round(40 · 11.25 / 20 = 22.5) = 182 (halves to even); bold in both spans.
    int spanMax = 0;
    for (const auto& t : texts)
        if (t.S == "11,25") {
            ++spanMax;
            EXPECT_EQ(t.Op->Font.lfWeight, 700);
            EXPECT_EQ(t.P.Y, 182);
        }
    ASSERT_EQ(spanMax, 2);
    EXPECT_EQ(Find(texts, "11,25")->P.X, 40 + RoundI(520 * b.E->SpanMdMax[1].X / 8));
    EXPECT_EQ(Find(texts, "11,25")->P.X, 138);
    // Supports A, B, C on the axis, drawn with the beam.
    for (const char* s : {"A", "B", "C"}) EXPECT_NE(Find(texts, s), nullptr) << s;
    const auto* supportB = Find(texts, "B");
    ASSERT_NE(supportB, nullptr);
    EXPECT_EQ(supportB->P, (TPoint{300 + 8, 160 + 12}));
    ExpectAllCoordinatesValid(r);
}

// On a box far wider than the grid (6000 columns for 500 grid steps, as in a metafile)
// the curves are polylines with a vertex only where the direction changes, and through
// every column they pass the point the column's grid value gives:
// y(c) = 160 + Round(40 · S[Round(500 c / 6000)] / 20). The columns whose grid step holds
// a support (grid 0, 250, 500) get the end pixel alone.
TEST(RysujObwiednie, CurvesAreCompactPolylinesThroughEveryColumn)
{
    TwoSpans b;
    Recorder r;
    TDiagramRefs refs;
    RysujObwiednie(r.C, {6080, 300}, {true, false, false, false, false, false}, b.Points, *b.E,
                   b.Spans, {.DrawBeam = false}, refs, DefaultDrawColors());
    ASSERT_DOUBLE_EQ(refs.M, 20);
    std::map<int, std::vector<int>> ys; // column -> y of every curve through it
    std::size_t vertices = 0;
    for (const TPictureOp* op : r.Of(TOpKind::Polyline)) {
        vertices += op->Points.size();
        for (std::size_t k = 1; k < op->Points.size(); ++k) {
            const TPoint a = op->Points[k - 1], e = op->Points[k];
            ASSERT_LT(a.X, e.X);
            for (int x = a.X + (k > 1); x <= e.X; ++x) {
                const std::int64_t num = std::int64_t(e.Y - a.Y) * (x - a.X);
                ASSERT_EQ(num % (e.X - a.X), 0) << "a left-out vertex off the line at " << x;
                ys[x - 40].push_back(a.Y + int(num / (e.X - a.X)));
            }
        }
    }
    EXPECT_LT(vertices, 4u * 501); // two curves of at most two vertices a grid step
    int checked = 0;
    for (int c = 1; c <= 6000; ++c) {
        const int i0 = RoundI(double(c - 1) / 6000 * 500), i = RoundI(double(c) / 6000 * 500);
        if ((i0 <= 0 && 0 <= i) || (i0 <= 250 && 250 <= i) || i >= 500) continue;
        std::vector<int> want{160 + RoundI(40 * b.E->MdMaxSeries[std::size_t(i)] / 20),
                              160 + RoundI(40 * b.E->MdMinSeries[std::size_t(i)] / 20)};
        std::vector<int> got = ys[c];
        std::sort(want.begin(), want.end());
        std::sort(got.begin(), got.end());
        ASSERT_EQ(got, want) << "column " << c;
        ++checked;
    }
    EXPECT_GT(checked, 5900);
}

TEST(RysujObwiednie, ShearJumpsShowBothValuesAtTheInteriorSupport)
{
    TwoSpans b;
    Recorder r;
    r.C.Brush().SetStyle(TBrushStyle::bsClear);
    TDiagramRefs refs;
    RysujObwiednie(r.C, {600, 300}, {false, false, false, true, false, false}, b.Points, *b.E,
                   b.Spans, {}, refs, DefaultDrawColors());
    const auto texts = r.Texts();
    // Maxima at B: V_R = 25 above the axis, ending at px = 300 with its bottom at
    // 160 - 40 = 120.
    const auto* right = Find(texts, "25,00");
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->P, (TPoint{300 - r.C.TextWidth("25,00"), 120 - 13}));
    // Minima at B: V_L = -25 written at PL = (300, 160 + 40).
    const auto* left = Find(texts, "-25,00");
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->P, (TPoint{300, 200}));
    // A: the left value counts as 0, V_R = 15 at 160 - Round(40 · 15 / 25) = 136.
    const auto* a = Find(texts, "15,00");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->P, (TPoint{40 - r.C.TextWidth("15,00"), 136 - 13}));
    // Drawn in the shear colour.
    EXPECT_EQ(right->Op->TextColor, DefaultDrawColors()[csWykresSilTnacych]);
    ExpectAllCoordinatesValid(r);
}

TEST(RysujObwiednie, ReactionsAndAZeroEnvelope)
{
    TwoSpans b;
    // Reactions: A 3gL/8 = 15 (0.9 scheme 13.5), B 10gL/8 = 50 (45).
    Recorder r;
    TDiagramRefs refs;
    RysujObwiednie(r.C, {600, 300}, {false, false, false, false, false, true}, b.Points, *b.E,
                   b.Spans, {}, refs, DefaultDrawColors());
    const auto texts = r.Texts();
    for (const char* s : {"15,00", "13,50", "50,00", "45,00"})
        EXPECT_NE(Find(texts, s), nullptr) << s;
    const auto* largest = Find(texts, "50,00");
    ASSERT_NE(largest, nullptr);
    EXPECT_EQ(largest->Escapement, 900);
    // The largest reaction has the full shaft U(40) + U(4): its outline reaches
    // 160 + 14 + 12 + 44.
    bool longest = false;
    for (const TPictureOp* op : r.Of(TOpKind::Polyline))
        for (const TPoint& p : op->Points) longest |= p.X == 300 - 2 && p.Y == 160 + 14 + 12 + 44;
    EXPECT_TRUE(longest);

    // A cleared envelope draws its curves on the axis (reference 1) and no values.
    auto zero = std::make_unique<TEnvelope>();
    ClearEnvelope(*zero);
    Recorder z;
    RysujObwiednie(z.C, {600, 300}, {true, true, true, true, true, true}, b.Points, *zero, b.Spans,
                   {.DrawBeam = false}, refs, DefaultDrawColors());
    EXPECT_DOUBLE_EQ(refs.M, 1);
    EXPECT_TRUE(z.Texts().empty());
    // (one-pixel marks at the supports reach 161)
    for (const auto& l : z.Lines())
        for (const TPoint& p : l) EXPECT_TRUE(p.Y == 160 || p.Y == 161) << p.Y;
    // The curves: straight runs of two vertices on the axis, from support to support
    // (x 40, 300, 560), broken only at the supports.
    const auto curves = z.Of(TOpKind::Polyline);
    ASSERT_FALSE(curves.empty());
    for (const TPictureOp* op : curves) {
        ASSERT_EQ(op->Points.size(), 2u);
        EXPECT_EQ(op->Points[0].Y, 160);
        EXPECT_EQ(op->Points[1].Y, 160);
        EXPECT_GE(op->Points[0].X, 40);
        EXPECT_LE(op->Points[1].X, 560);
    }
}

TEST(RysujObwiednie, BrokenListsDrawNothingPastTheirCapacity)
{
    TwoSpans b;
    TBeamPointList bad = b.Points;
    bad.Count = 5000;
    TSpanList spans = b.Spans;
    spans.SpanCount = 200;
    Recorder r;
    TDiagramRefs refs;
    RysujObwiednie(r.C, {600, 300}, {true, true, true, true, true, true}, bad, *b.E, spans, {},
                   refs, DefaultDrawColors());
    ExpectAllCoordinatesValid(r);
    TBeamPointList empty;
    Recorder e;
    RysujObwiednie(e.C, {600, 300}, {true, true, true, true, true, true}, empty, *b.E, b.Spans, {},
                   refs, DefaultDrawColors());
    EXPECT_TRUE(e.Ops().empty());
}

TEST(RysujSchemat, OneSchemeWithItsReactionsAndSupportMoment)
{
    TwoSpans b;
    // Slot 1 after the calculation: the permanent load with factor 0.9: support moment
    // -0.9 gL²/8 = -18, reactions 0.9 · 15 = 13.5 and 0.9 · 50 = 45.
    const TSchemeResult& s = b.Engine.Slot(1);
    Recorder r;
    r.C.Brush().SetStyle(TBrushStyle::bsClear);
    TDiagramRefs refs;
    RysujSchemat(r.C, {600, 300}, {true, false, false, false, false, true}, s, 0, {}, refs,
                 DefaultDrawColors());
    EXPECT_NEAR(refs.M, 18, 1e-9);
    const auto texts = r.Texts();
    const auto* support = Find(texts, "-18,00");
    ASSERT_NE(support, nullptr);
    EXPECT_EQ(support->P, (TPoint{300, 120 - 13}));
    for (const char* s2 : {"13,50", "45,00", "A", "B", "C"})
        EXPECT_NE(Find(texts, s2), nullptr) << s2;
    // One value per reaction.
    EXPECT_EQ(
        std::count_if(texts.begin(), texts.end(), [](const auto& t) { return t.S == "45,00"; }), 1);

    // A caller that keeps MRef keeps the larger scale of an earlier scheme.
    TDiagramRefs keep{40, 0};
    Recorder k;
    RysujSchemat(k.C, {600, 300}, {true, false, false, false, false, false}, s, 0, {}, keep,
                 DefaultDrawColors());
    EXPECT_DOUBLE_EQ(keep.M, 40);
    // y(-18) = 160 + Round(40 · -18 / 40) = 142.
    const auto kept = k.Texts();
    const auto* keptSupport = Find(kept, "-18,00");
    ASSERT_NE(keptSupport, nullptr);
    EXPECT_EQ(keptSupport->P, (TPoint{300, 142 - 13}));
}

TEST(BeamSymbols, SupportHingeAndReactionArrow)
{
    Recorder r;
    RysujPodpore(r.C, 100, 50, 1, "A", clBlack);
    const auto poly = r.Of(TOpKind::Polyline);
    ASSERT_EQ(poly.size(), 1u);
    EXPECT_EQ(poly[0]->Points, (std::vector<TPoint>{{100, 53}, {92, 61}, {108, 61}, {100, 53}}));
    ASSERT_FALSE(r.Texts().empty());
    EXPECT_EQ(r.Texts()[0].P, (TPoint{108, 62}));

    Recorder w;
    RysujWezel(w.C, 10, 20, clBtnFace);
    ASSERT_EQ(w.Of(TOpKind::Ellipse).size(), 1u);
    EXPECT_EQ(w.Of(TOpKind::Ellipse)[0]->Points, (std::vector<TPoint>{{7, 17}, {13, 23}}));
    EXPECT_EQ(w.C.Brush().Style(), TBrushStyle::bsSolid); // the canvas's own brush back

    // A negative reaction hangs below the point, pointing down, its values made positive.
    Recorder d;
    RysujReakcje2(d.C, 50, 10, -4, -2, 1, 1, clRed);
    const auto texts = d.Texts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].S, "4,0");
    EXPECT_EQ(texts[1].S, "2,0");
    // len = 40 + 4 = 44 exceeds the texts' width: the tip at 10 + 12 + 44.
    const auto arrow = d.Of(TOpKind::Polyline);
    ASSERT_FALSE(arrow.empty());
    ASSERT_FALSE(arrow[0]->Points.empty());
    EXPECT_EQ(arrow[0]->Points[0], (TPoint{50, 66}));
}

} // namespace

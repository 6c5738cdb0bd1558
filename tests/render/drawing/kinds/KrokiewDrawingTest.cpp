// The rafter drawing, its scheme for the load-range dialog and the moment diagram, recorded
// on the screen font (TextHeight('A') = 13, so U(x) = x) and checked against hand-derived
// positions.
#include "render/drawing/kinds/KrokiewDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "render/drawing/Recorder.h"
#include "render/drawing/kinds/KrokiewDiagrams.h"

namespace {

struct TRafter {
    TParametryObliczen P{};
    TDaneDodatkowe X{};
    TWynikiObliczen R{};
    TRafter(double Lw, double Ld, double Lg, double Slope, bool InPlan = false)
    {
        P.Kind = 2;
        P.CantileverLength = Lw;
        P.MiddleLength = Ld;
        P.UpperLength = Lg;
        P.RoofSlope = Slope;
        P.DimensionsInPlan = InPlan ? 1 : 0;
    }
};

int CountTexts(const Recorder& Rec, const std::string& S)
{
    int n = 0;
    for (const auto& t : Rec.Texts()) n += t.S == S;
    return n;
}

const Recorder::Text* FindText(const Recorder& Rec, const std::string& S)
{
    static std::vector<Recorder::Text> keep;
    keep = Rec.Texts();
    for (const auto& t : keep)
        if (t.S == S) return &t;
    return nullptr;
}

// Polygons of four corners: the band and the support blocks.
std::vector<std::vector<TPoint>> Quads(const Recorder& Rec)
{
    std::vector<std::vector<TPoint>> out;
    for (const TPictureOp* op : Rec.Of(TOpKind::Polygon))
        if (op->Points.size() == 4) out.push_back(op->Points);
    return out;
}

bool HasPolylineFrom(const Recorder& Rec, TPoint P)
{
    for (const TPictureOp* op : Rec.Of(TOpKind::Polyline))
        if (!op->Points.empty() && op->Points[0] == P) return true;
    return false;
}

void ExpectInRange(const Recorder& Rec)
{
    for (const TPictureOp& op : Rec.Ops())
        for (const TPoint& p : op.Points) {
            EXPECT_GE(p.X, -32768);
            EXPECT_LE(p.X, 32767);
            EXPECT_GE(p.Y, -32768);
            EXPECT_LE(p.Y, 32767);
        }
}

} // namespace

// Flat rafter 1 + 3 + 2 m in a 676 x 400 box: L = 600 cm, e = 6 cm, the box less U(12) is
// 676 x 388; Scale = min((388 - 70)/18, (676 - 70)/606) = 1; XR = 676 - (676 - 600) div 2
// = 638; YT = (388 - 18) div 2 = 185. Dimension row at 388 - 5 = 383.
TEST(PaintKrokiew, FlatRafterGeometryAndDimensions)
{
    Recorder rec;
    TRafter r(1, 3, 2, 0);
    TRafterExtent drawn;
    PaintKrokiew(rec.C, {676, 400}, r.P, r.X, r.R, DefaultDrawColors(), {.ShowReactions = false},
                 drawn);
    EXPECT_EQ(drawn.Bounds, (TRect{38, 185, 638, 203}));

    // Band, then C at x = 0, B at 200, A at 500; each block's top at G = 18 - 3 = 15 cm.
    const auto quads = Quads(rec);
    ASSERT_EQ(quads.size(), 4u);
    EXPECT_EQ(quads[0], (std::vector<TPoint>{{638, 185}, {638, 203}, {38, 203}, {38, 185}}));
    EXPECT_EQ(quads[1], (std::vector<TPoint>{{644, 200}, {644, 214}, {632, 214}, {632, 200}}));
    EXPECT_EQ(quads[2], (std::vector<TPoint>{{444, 200}, {444, 214}, {432, 214}, {432, 200}}));
    EXPECT_EQ(quads[3], (std::vector<TPoint>{{144, 200}, {144, 214}, {132, 214}, {132, 200}}));

    // Each length once in plan and once along the slope; no angle label at 0 degrees.
    EXPECT_EQ(CountTexts(rec, "1,00"), 2);
    EXPECT_EQ(CountTexts(rec, "3,00"), 2);
    EXPECT_EQ(CountTexts(rec, "2,00"), 2);
    EXPECT_EQ(CountTexts(rec, "0,0°"), 0);
    // The plan row: the middle segment's label centred between x = 138 and 438 on y = 383.
    bool middleInRow = false;
    for (const auto& t : rec.Texts())
        if (t.S == "3,00" && t.P.Y < 383 && t.P.Y > 383 - 20) {
            const int w = rec.C.TextWidth("3,00");
            middleInRow = std::abs(t.P.X + w / 2 - 288) <= 1;
        }
    EXPECT_TRUE(middleInRow);
    EXPECT_NE(FindText(rec, "M [kNm]"), nullptr);
    EXPECT_EQ(FindText(rec, "R [kN]"), nullptr);
}

// Without cantilever and upper segment, with the upper end free: no cantilever or upper
// dimension, no block C.
TEST(PaintKrokiew, MiddleSegmentOnly)
{
    Recorder rec;
    TRafter r(0, 4, 0, 0);
    r.X.TopEndFree = 1;
    TRafterExtent drawn;
    PaintKrokiew(rec.C, {676, 400}, r.P, r.X, r.R, DefaultDrawColors(), {.ShowReactions = false},
                 drawn);
    EXPECT_EQ(Quads(rec).size(), 3u); // band, B, A
    EXPECT_EQ(CountTexts(rec, "4,00"), 2);
    EXPECT_EQ(CountTexts(rec, "0,00"), 0);
}

// 45 degrees in plan: the middle segment is 3.00 in plan and 3/cos 45 = 4.24 along the
// slope; the angle label reads 45,0°.
TEST(PaintKrokiew, PlanLengthsAtFortyFiveDegrees)
{
    Recorder rec;
    TRafter r(0.5, 3, 1, 45, true);
    TRafterExtent drawn;
    PaintKrokiew(rec.C, {800, 600}, r.P, r.X, r.R, DefaultDrawColors(), {.ShowReactions = false},
                 drawn);
    EXPECT_EQ(CountTexts(rec, "3,00"), 1);
    EXPECT_EQ(CountTexts(rec, "4,24"), 1);
    EXPECT_EQ(CountTexts(rec, "0,50"), 1);
    EXPECT_EQ(CountTexts(rec, "0,71"), 1);
    EXPECT_EQ(CountTexts(rec, "45,0°"), 1);
}

// Reactions: the box loses U(12) in height and U(10) in width. 686 x 400 leaves 676 x 376:
// Scale 1, XR = 638, YT = (376 - 18) div 2 = 179; block A's bottom middle is (138, 208),
// its ridge-side middle (144, 201): the upright arrow's tip at (138, 210), the horizontal
// one's at (146, 201).
TEST(PaintKrokiew, ReactionsAtTheSupports)
{
    Recorder rec;
    TRafter r(1, 3, 2, 0);
    r.R.ReactionVMax = {12.34, 8, 3};
    r.R.ReactionVMin = {9.87, 8, 3};
    r.R.ReactionHMax = {1.5, 0, 0};
    r.R.ReactionHMin = {1.5, 0, 0};
    TRafterExtent drawn;
    PaintKrokiew(rec.C, {686, 400}, r.P, r.X, r.R, DefaultDrawColors(), {.ShowReactions = true},
                 drawn);
    EXPECT_TRUE(HasPolylineFrom(rec, {138, 210}));
    EXPECT_TRUE(HasPolylineFrom(rec, {146, 201}));
    EXPECT_NE(FindText(rec, "12,34"), nullptr);
    EXPECT_NE(FindText(rec, "9,87"), nullptr);
    EXPECT_NE(FindText(rec, "1,50"), nullptr);
    EXPECT_NE(FindText(rec, "R [kN]"), nullptr);

    // A result the status does not vouch for shows neither reactions nor diagram.
    Recorder failed;
    r.R.Status = 3;
    PaintKrokiew(failed.C, {686, 400}, r.P, r.X, r.R, DefaultDrawColors(), {.ShowReactions = true},
                 drawn);
    EXPECT_EQ(FindText(failed, "12,34"), nullptr);
    EXPECT_EQ(FindText(failed, "R [kN]"), nullptr);
    for (const TPictureOp* op : failed.Of(TOpKind::Polygon)) EXPECT_EQ(op->Points.size(), 4u);
}

// The scheme returns the top edge's ends. Without cantilever the band runs 8 cm beyond A:
// 0 + 4 + 2 m flat, L = 600, e = 14, 684 x 400 -> Scale = (684 - 70)/614 = 1, XR = 684 -
// (684 - 600) div 2 = 642, YT = 185, L extended to 608: eaves (34, 185), ridge (642, 185).
TEST(PaintKrokiewSchemat, TopEdgeEnds)
{
    Recorder rec;
    TRafter r(0, 4, 2, 0);
    TPoint eaves, ridge, u1{7, 7}, u2{8, 8};
    PaintKrokiewSchemat(rec.C, {684, 400}, r.P, r.X, 0, DefaultDrawColors(), eaves, ridge, u1, u2);
    EXPECT_EQ(eaves, (TPoint{34, 185}));
    EXPECT_EQ(ridge, (TPoint{642, 185}));
    EXPECT_EQ(u1, (TPoint{7, 7}));
    EXPECT_EQ(u2, (TPoint{8, 8}));
    // Along the slope as entered: one dimension of each segment, no legend.
    EXPECT_EQ(CountTexts(rec, "4,00"), 1);
    EXPECT_EQ(CountTexts(rec, "2,00"), 1);
    EXPECT_EQ(FindText(rec, "M [kNm]"), nullptr);
}

TEST(PaintKrokiew, DegenerateInputsDrawWithinRange)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double Lw, Ld, Lg, Slope;
        int W, H;
    } cases[] = {{0, 0, 0, 0, 600, 400},    {0, 0, 0, 30, 600, 400},     {1, 3, 2, 89.99, 600, 400},
                 {1, 3, 2, 90, 600, 400},   {1, 3, 2, -30, 600, 400},    {nan, 3, 2, 30, 600, 400},
                 {1, inf, 2, 30, 600, 400}, {1e300, 3, 2, 30, 600, 400}, {1, 3, 2, 30, 10, 10},
                 {1, 3, 2, 30, 0, 0},       {1, 3, 2, nan, 600, 400}};
    for (const Case& c : cases) {
        for (const bool plan : {false, true}) {
            Recorder rec;
            TRafter r(c.Lw, c.Ld, c.Lg, c.Slope, plan);
            r.R.RafterEnvelopeMax[40].M = 5000;
            r.R.RafterEnvelopeMin[60].M = -1e300;
            TRafterExtent drawn;
            PaintKrokiew(rec.C, {c.W, c.H}, r.P, r.X, r.R, DefaultDrawColors(), {1, true}, drawn);
            TPoint e, g, u1, u2;
            PaintKrokiewSchemat(rec.C, {c.W, c.H}, r.P, r.X, 1, DefaultDrawColors(), e, g, u1, u2);
            ExpectInRange(rec);
        }
    }
}

// The diagram alone, flat, S = 1, XR = 600, YT = 200 in a 700 x 400 box; lw = 1, ld = 3,
// lg = 2 m. Max[44..46] = 5 kNm: at the sampled points 44 and 46 the bottom factor makes
// Sd = (400 - 200)/5 = 40, so the scale is 0.7 · 40 = 28 px per kNm. Sample 44 lies
// lg + ld - ld · 14/30 = 360 cm from the ridge: x = 240, y = 200 + 28 · 5 = 340; its value
// is written at (242, 340). Min[60] = -2 kNm over the middle support: x = 400,
// y = 200 - 56 = 144, written ending 2 pixels left of x with its bottom at y.
TEST(RysujWykresKrokwi, ScaleAndValues)
{
    TRafter r(1, 3, 2, 0);
    for (int k = 44; k <= 46; ++k) r.R.RafterEnvelopeMax[std::size_t(k)].M = 5000;
    r.R.RafterEnvelopeMin[60].M = -2000;
    Recorder pre;
    EXPECT_NEAR(SkalaWykresu(pre.C, 600, 200, 1, r.P, r.R, {700, 400}), 28, 1e-9);

    Recorder rec;
    double S = 1;
    TPoint extent;
    RysujWykresKrokwi(rec.C, {700, 400}, r.P, r.R, {600, 200}, S, DefaultDrawColors(), extent);
    const auto* max = FindText(rec, "5,00");
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->P, (TPoint{242, 340}));
    const auto* min = FindText(rec, "-2,00");
    ASSERT_NE(min, nullptr);
    EXPECT_EQ(min->P, (TPoint{400 - rec.C.TextWidth("-2,00") - 2, 144 - 13}));
    EXPECT_EQ(rec.Of(TOpKind::Polygon).size(), 1u);
    EXPECT_EQ(rec.Of(TOpKind::Polygon)[0]->Points.size(), 181u);
    EXPECT_EQ(rec.C.Pen().Color, clBlack);
    EXPECT_EQ(rec.C.Brush().Style(), TBrushStyle::bsClear);
}

// No value at the upper maximum without an upper segment; moments zero to four decimals
// and values that round to 0,00 are not written; S <= 0 draws nothing.
TEST(RysujWykresKrokwi, UpperSegmentAndZeroValues)
{
    for (const double lg : {2.0, 0.0}) {
        TRafter r(1, 3, lg, 0);
        r.R.RafterEnvelopeMax[75].M = 3000;
        r.R.RafterEnvelopeMax[45].M = 4;     // 0.004 kNm reads 0,00
        r.R.RafterEnvelopeMin[30].M = -0.01; // zero to four decimals
        Recorder rec;
        double S = 1;
        TPoint extent;
        RysujWykresKrokwi(rec.C, {700, 400}, r.P, r.R, {600, 200}, S, DefaultDrawColors(), extent);
        EXPECT_EQ(CountTexts(rec, "3,00"), lg > 0 ? 1 : 0) << lg;
        EXPECT_EQ(rec.Of(TOpKind::Text).size(), lg > 0 ? 1u : 0u) << lg;
    }
    TRafter r(1, 3, 2, 0);
    r.R.RafterEnvelopeMax[75].M = 3000;
    Recorder rec;
    double S = 0;
    TPoint extent;
    RysujWykresKrokwi(rec.C, {700, 400}, r.P, r.R, {600, 200}, S, DefaultDrawColors(), extent);
    EXPECT_TRUE(rec.Ops().empty());
    EXPECT_EQ(extent.X, 200);
}

// With plan lengths the samples are laid out along the slope: at 60 degrees a middle
// support 2 m (plan) below the ridge lies 4 m along the slope, and sample 60 (the middle
// support) is drawn at the rafter's point 400 cm along it: x = 600 - 400 · cos 60 = 400.
TEST(RysujWykresKrokwi, PlanLengthsLaidAlongTheSlope)
{
    TRafter r(0, 2, 2, 60, true);
    r.R.RafterEnvelopeMin[60].M = -0.0;
    Recorder rec;
    double S = 1;
    TPoint extent;
    RysujWykresKrokwi(rec.C, {2000, 2000}, r.P, r.R, {600, 200}, S, DefaultDrawColors(), extent);
    ASSERT_EQ(rec.Of(TOpKind::Polygon).size(), 1u);
    const auto& pts = rec.Of(TOpKind::Polygon)[0]->Points;
    EXPECT_EQ(pts[60], (TPoint{400, 200 + 346})); // 400 · sin 60 = 346.4
    EXPECT_EQ(pts[0], (TPoint{200, 200 + 693}));  // the eaves end, 800 cm along
}

TEST(PaintKrokiewWMF, MetafileSize)
{
    TRafter r(1, 3, 2, 30);
    Picture pic;
    PaintKrokiewWMF(pic, r.P, r.X, 10, 7, r.R, DefaultDrawColors(), true);
    EXPECT_EQ(pic.MMWidth(), 100000);
    EXPECT_EQ(pic.MMHeight(), 70000);
    EXPECT_FALSE(pic.Empty());
}

// The hip and valley rafter drawing recorded into a picture: the plan lengths,
// the support bands by the support bits, the load areas, the returned support
// points and the texts, against values worked out by hand.
#include "render/drawing/kinds/KrokiewKoszowaDrawing.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "render/drawing/Recorder.h"

namespace {

constexpr TColor kFill = 0x123456;
constexpr TColor kLoad = 0x654321;

TCommonColors Colours()
{
    TCommonColors c;
    for (int i = 1; i <= kCommonColorCount; ++i) c[i] = TColor(i);
    c[csDWypelnienie] = kFill;
    c[csObciazenieCiagle] = kLoad;
    return c;
}

struct THip {
    TParametryObliczen P{};
    TDaneDodatkowe X{};
    TDaneDodatkowe2 B{};
    THip(int Valley, double Slope, double lw, double ld, double lg)
    {
        P.ValleyRafter = std::uint8_t(Valley);
        P.RoofSlope = Slope;
        P.CantileverLength = lw;
        P.MiddleLength = ld;
        P.UpperLength = lg;
        P.Width = 10;
        B.SlopeB = 30;
    }
};

struct Drawn {
    Recorder Rec;
    TPoint K{-1, -1}, Pp{-1, -1}, Mp{-1, -1};
    Drawn(const THip& H, bool Full, TSize Box = {300, 300})
    {
        PaintKrokiewKoszowa(Rec.C, Box, H.P, H.X, H.B, {.Full = Full}, TWynikiObliczen{}, Colours(),
                            {K, Pp, Mp});
    }
    std::vector<const TPictureOp*> Polys(TColor Colour, TBrushStyle Style) const
    {
        std::vector<const TPictureOp*> out;
        for (const TPictureOp* op : Rec.Of(TOpKind::Polygon))
            if (op->Brush.Color() == Colour && op->Brush.Style() == Style) out.push_back(op);
        return out;
    }
    int Bands() const { return int(Polys(kFill, TBrushStyle::bsSolid).size()); }
    std::string AllText() const
    {
        std::string s;
        for (const auto& t : Rec.Texts()) s += t.S + "|";
        return s;
    }
    bool AllFinite() const
    {
        for (const TPictureOp& op : Rec.Ops())
            for (const TPoint& p : op.Points)
                if (!ValidCoord(p.X) || !ValidCoord(p.Y)) return false;
        return true;
    }
};

// 45 degrees on both sides, 0.8, 4 and 3 m along the slope: in plan each times
// cos 45°.
TEST(KrokiewKoszowaDrawing, EqualSlopesGiveASquarePlan)
{
    const THip h(0, 45, 0.8, 4, 3);
    const THipPlan p = HipPlanLengths(h.P, h.B);
    ASSERT_TRUE(p.Valid);
    EXPECT_NEAR(p.Beta, std::atan(1.0), 1e-12);
    EXPECT_NEAR(p.wA, 0.5657, 1e-4);
    EXPECT_NEAR(p.dA, 2.8284, 1e-4);
    EXPECT_NEAR(p.gA, 2.1213, 1e-4);
    EXPECT_NEAR(p.wB, p.wA, 1e-12);
    EXPECT_NEAR(p.gB, p.gA, 1e-12);
    EXPECT_NEAR(p.SA, p.SB, 1e-12);
    // Along the rafter: a plan length of √2·a rising a (45°) is √3·a.
    double w = 0, d = 0, g = 0;
    DlugosciKrokwiKoszowej(h.P, h.B, w, d, g);
    EXPECT_NEAR(w, std::sqrt(3.0) * p.wA, 1e-9);
    EXPECT_NEAR(d, std::sqrt(3.0) * p.dA, 1e-9);
    EXPECT_NEAR(g, std::sqrt(3.0) * p.gA, 1e-9);
}

TEST(KrokiewKoszowaDrawing, SteeperSideBShortensItsPlanLengths)
{
    THip h(0, 30, 1, 4, 2);
    h.P.DifferentSlopes = 1;
    h.B.SlopeB = 50;
    const THipPlan p = HipPlanLengths(h.P, h.B);
    // β = atan(tan 50° / tan 30°) = 64.15°.
    EXPECT_NEAR(p.Beta * 180 / std::acos(-1.0), 64.1519, 1e-3);
    EXPECT_NEAR(p.dA, 4 * std::cos(30 * std::acos(-1.0) / 180), 1e-12);
    EXPECT_NEAR(p.dB, p.dA / std::tan(p.Beta), 1e-12);
    EXPECT_LT(p.SB, p.SA);
    // Lengths given for side B along its slope: side B's are the given ones times
    // cos 50°.
    h.B.DimensionsSide = 1;
    const THipPlan q = HipPlanLengths(h.P, h.B);
    EXPECT_NEAR(q.dB, 4 * std::cos(50 * std::acos(-1.0) / 180), 1e-12);
    EXPECT_NEAR(q.dA, q.dB * std::tan(q.Beta), 1e-12);

    Drawn dr(h, true, {700, 350});
    const std::string t = dr.AllText();
    EXPECT_NE(t.find("połać A"), std::string::npos);
    EXPECT_NE(t.find("połać B"), std::string::npos);
    EXPECT_NE(t.find(FormatFloat("0.00", q.dA)), std::string::npos);
    // Side B's dimensions stand upright.
    int upright = 0;
    for (const auto& x : dr.Rec.Texts())
        upright += x.Escapement == 900 && x.S == FormatFloat("0.00", q.dB);
    EXPECT_EQ(upright, 1);
    EXPECT_TRUE(dr.AllFinite());
}

// Box 300 x 300 without the section: margins 15 left and top, 20 right and
// bottom, so Scale = 265 / SA = 265 / 6.015433 = 44.05335 and the plan starts
// at x = 2 · 15 = 30, y = 15. A1 = 0.565685, A2 = 3.394113, A3 = 5.515433 ->
// 25, 150, 243 pixels.
TEST(KrokiewKoszowaDrawing, SupportPointsOnTheRafterLine)
{
    {
        Drawn d(THip(0, 45, 0.8, 4, 3), false);
        EXPECT_EQ(d.Mp, (TPoint{55, 40}));
        EXPECT_EQ(d.Pp, (TPoint{180, 165}));
        EXPECT_EQ(d.K, (TPoint{273, 258}));
    }
    {
        // A valley has its eaves corner at the lower left: y = TB - B.
        Drawn d(THip(1, 45, 0.8, 4, 3), false);
        EXPECT_EQ(d.Mp, (TPoint{55, 233}));
        EXPECT_EQ(d.Pp, (TPoint{180, 108}));
        EXPECT_EQ(d.K, (TPoint{273, 15}));
    }
}

// Side A 30°, side B 50°, plan lengths 1, 4 and 2 m of side A: tan β = tan 50°
// / tan 30° = 2.06418, side B's cumulative distances 0.48445, 2.42227
// and 3.39117 m, SA = 7.5 m, SB = 3.63341 m. Box 300 x 300 without the section,
// but with the right row of side B's dimensions kept (right margin 35): Scale =
// min(250 / 7.5, 265 / 3.63341) = 33.333; X0 = 15, Y0 = (265 - Round(121.11))
// div 2 + 15 = 87: a plan wider than tall.
TEST(KrokiewKoszowaDrawing, DifferentSlopesPlanCoordinates)
{
    THip h(0, 30, 1, 4, 2);
    h.P.DifferentSlopes = 1;
    h.P.DimensionsInPlan = 1;
    h.B.SlopeB = 50;
    Drawn d(h, false);
    EXPECT_EQ(d.Mp, (TPoint{30 + 33, 87 + 16}));
    EXPECT_EQ(d.Pp, (TPoint{30 + 167, 87 + 81}));
    EXPECT_EQ(d.K, (TPoint{30 + 233, 87 + 113}));
    // The rafter's axis, pen width U(2), from the eaves corner Q0 = (30, 87) to
    // Q3.
    bool axis = false;
    for (const TPictureOp* op : d.Rec.Of(TOpKind::Line))
        axis |= op->Pen.Width == 2 && op->Points == std::vector<TPoint>{{30, 87}, {263, 200}};
    EXPECT_TRUE(axis);
    // The slope labels carry the side names and each side's angle.
    const std::string t = d.AllText();
    EXPECT_NE(t.find("połać A"), std::string::npos);
    EXPECT_NE(t.find(FormatFloat("0.0", 30) + "°"), std::string::npos);
    EXPECT_NE(t.find(FormatFloat("0.0", 50) + "°"), std::string::npos);
}

TEST(KrokiewKoszowaDrawing, SupportBandsFollowTheBits)
{
    struct Case {
        int Valley;
        double lg;
        int Bits;
        int Bands; // supports plus the rafter itself
    };
    const Case cases[] = {
        {1, 3, 0, 7},
        {1, 3, 63, 1},
        {1, 3, 0b100100, 5},
        {1, 0, 0, 5},
        // a hip always has its wall plates and ridge purlins; its purlins follow
        // the bits
        {0, 3, 0, 7},
        {0, 3, 63, 5},
        {0, 3, 0b010010, 5},
        // ... but stay when there is no upper segment
        {0, 0, 63, 5},
    };
    for (const Case& c : cases) {
        THip h(c.Valley, 45, 0.8, 4, c.lg);
        h.P.HipRafterOption = std::uint8_t(c.Bits);
        Drawn d(h, false);
        EXPECT_EQ(d.Bands(), c.Bands) << c.Valley << " " << c.lg << " " << c.Bits;
        EXPECT_TRUE(d.AllFinite());
    }
}

TEST(KrokiewKoszowaDrawing, ValleyWithoutSupportsLoadsReachTheFarEdges)
{
    THip h(1, 45, 0.8, 4, 3);
    h.P.HipRafterOption = 63;
    Drawn d(h, false);
    const auto a = d.Polys(kLoad, TBrushStyle::bsHorizontal);
    const auto b = d.Polys(kLoad, TBrushStyle::bsVertical);
    ASSERT_EQ(a.size(), 3u);
    ASSERT_EQ(b.size(), 3u);
    for (const auto* op : a) EXPECT_EQ(op->Points[2].X, 273); // x = A3
    for (const auto* op : b) EXPECT_EQ(op->Points[2].Y, 15);  // y = 0
    // With the supports present each field loads a triangle.
    h.P.HipRafterOption = 0;
    Drawn e(h, false);
    for (const auto* op : e.Polys(kLoad, TBrushStyle::bsHorizontal))
        EXPECT_EQ(op->Points.size(), 3u);
}

TEST(KrokiewKoszowaDrawing, PlanAloneHasNoTitlesOrDimensions)
{
    const THip h(0, 45, 0.8, 4, 3);
    Drawn plan(h, false);
    EXPECT_EQ(plan.AllText().find("rzut"), std::string::npos);
    EXPECT_EQ(plan.AllText().find(FormatFloat("0.00", 2.8284)), std::string::npos);
    EXPECT_EQ(plan.AllText().find("połać"), std::string::npos);
    Drawn full(h, true, {700, 350});
    const std::string t = full.AllText();
    EXPECT_NE(t.find("rzut"), std::string::npos);
    EXPECT_NE(t.find("A-A"), std::string::npos);
    // The section along the rafter at its own inclination atan(tan 45° / √2)
    // = 35.26°, with the rafter's lengths 0.98, 4.90 and 3.67 m (√3 times the
    // plan lengths of a side).
    EXPECT_NE(t.find(FormatFloat("0.0", 35.26) + "°"), std::string::npos);
    EXPECT_EQ(plan.AllText().find(FormatFloat("0.0", 35.26) + "°"), std::string::npos);
    EXPECT_NE(t.find(FormatFloat("0.00", 2.8284)), std::string::npos);
    EXPECT_EQ(t.find("połać"), std::string::npos);
    // No upright dimension with equal slopes.
    for (const auto& x : full.Rec.Texts())
        if (x.S == FormatFloat("0.00", 2.8284)) {
            EXPECT_EQ(x.Escapement, 0);
        }
}

TEST(KrokiewKoszowaDrawing, DegenerateInputs)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    {
        Drawn d(THip(0, 45, 0.8, 0, 3), true);
        EXPECT_TRUE(d.Rec.Ops().empty());
        EXPECT_EQ(d.K, (TPoint{-1, -1}));
        EXPECT_EQ(d.Mp, (TPoint{-1, -1}));
    }
    for (const double v : {nan, 0.0, 90.0, -10.0, 1e300}) {
        for (int valley : {0, 1}) {
            THip h(valley, v, 0.8, 4, 3);
            h.P.DifferentSlopes = 1;
            h.B.SlopeB = v == 0 ? 0 : 40;
            EXPECT_TRUE(Drawn(h, true, {700, 350}).AllFinite()) << v;
            THip g(valley, 30, v, 1e6, v);
            g.P.Width = v;
            EXPECT_TRUE(Drawn(g, true, {700, 350}).AllFinite()) << v;
            EXPECT_TRUE(Drawn(g, false, {0, 0}).AllFinite()) << v;
        }
    }
}

TEST(KrokiewKoszowaDrawing, MetafileForm)
{
    const THip h(1, 40, 0.6, 3, 2);
    Picture pic;
    PaintKrokiewKoszowaWMF(pic, h.P, h.X, 14, 7, h.B, TWynikiObliczen{}, Colours(), false);
    EXPECT_EQ(pic.MMWidth(), 140000);
    EXPECT_EQ(pic.MMHeight(), 70000);
    EXPECT_FALSE(pic.Empty());
}

} // namespace

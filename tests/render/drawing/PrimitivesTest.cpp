// The drawing primitives against values worked out by hand from their definitions, on the
// screen font (TextHeight('A') = 13, so U(x) = x) unless a case says otherwise.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"

#include "Recorder.h"

namespace {

using Pts = std::vector<TPoint>;

TEST(FontUnit, FollowsTheFontHeight)
{
    struct Case {
        int Height;
        int TextHeightA;
        double X;
        int Expected;
    };
    // U(x) = Round(TH · x / 13), halves to even.
    const Case cases[] = {
        {-11, 13, 5, 5},    {-11, 13, 2.5, 2},    // 13 · 2.5 / 13 = 2.5 -> 2
        {-87, 98, 5, 38},                         // 490 / 13 = 37.69
        {-87, 98, 4, 30},                         // 392 / 13 = 30.15
        {-87, 98, 12, 90},                        // 1176 / 13 = 90.46
        {-115, 130, 5, 50}, {-115, 130, 0.25, 2}, // 2.5 -> 2
    };
    MetricsCanvas c;
    for (const Case& k : cases) {
        c.Font().Height = k.Height;
        ASSERT_EQ(c.TextHeight("A"), k.TextHeightA) << k.Height;
        EXPECT_EQ(U(c, k.X), k.Expected) << k.Height << " " << k.X;
    }
    // Each U term rounds on its own: U(2.5) + U(2.5) = 4 while U(5) = 5.
    c.Font().Height = -11;
    EXPECT_EQ(U(c, 2.5) + U(c, 2.5), 4);
}

TEST(Geometry, PolarRotateMirrorAndDirection)
{
    TPoint out;
    PolarPoint({100, 100}, 10, out, 90);
    EXPECT_EQ(out, (TPoint{100, 90}));
    PolarPoint({100, 100}, 10, out, 180);
    EXPECT_EQ(out, (TPoint{90, 100}));
    RotatePoint({0, 0}, {10, 0}, out, std::numbers::pi / 2);
    EXPECT_EQ(out, (TPoint{0, -10})); // counterclockwise on the screen: right turns to up
    MirrorPointX(50, {20, 7}, out);
    EXPECT_EQ(out, (TPoint{80, 7}));
    const double pi = std::numbers::pi;
    EXPECT_DOUBLE_EQ(KatOdcinka({0, 0}, {10, 0}), 0);
    EXPECT_DOUBLE_EQ(KatOdcinka({0, 0}, {0, -10}), pi / 2);
    EXPECT_DOUBLE_EQ(KatOdcinka({0, 0}, {-10, 0}), pi);
    EXPECT_DOUBLE_EQ(KatOdcinka({0, 0}, {0, 10}), -pi / 2);
    EXPECT_NEAR(KatOdcinka({0, 0}, {-10, 10}), 5 * pi / 4, 1e-12);
    EXPECT_EQ(KatOdcinka({3, 3}, {3, 3}), 0);
    PolarPoint({0, 0}, 10, out, std::nan(""));
    EXPECT_FALSE(ValidCoord(out.X));
}

TEST(DimensionHorizontal, SpanWithItsLabelCentred)
{
    Recorder r;
    TRect R;
    const std::string label = "3,00";
    const int w = r.C.TextWidth(label);
    RysujWymiarPoziomy(r.C, {100, 200}, {300, 200}, label, 'L', R);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (Pts{{95, 200}, {305, 200}})); // U(5) past both ends
    EXPECT_EQ(lines[1], (Pts{{100, 205}, {100, 195}}));
    EXPECT_EQ(lines[2], (Pts{{97, 203}, {104, 196}})); // slash from (-3, +3) to (+4, -4)
    EXPECT_EQ(lines[3], (Pts{{300, 205}, {300, 195}}));
    EXPECT_EQ(lines[4], (Pts{{297, 203}, {304, 196}}));
    const auto texts = r.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].S, label);
    EXPECT_EQ(texts[0].P, (TPoint{RoundI(100 + 100 - w / 2.0), 200 - 13})); // standing on the line
    EXPECT_EQ(R, (TRect{95, 187, 305, 205}));
}

TEST(DimensionHorizontal, NarrowSpanPlacesTheLabelByItsCode)
{
    // A span from 100 to 110 under a label wider than 10 pixels.
    const std::string label = "12,345 m";
    struct Case {
        char Place;
        int (*X)(int w);
    };
    const Case cases[] = {
        {'L', [](int w) { return 100 - w - 3; }},
        {'R', [](int) { return 110 + 3; }},
        {'l', [](int w) { return 110 - w - 3; }},
        {'r', [](int) { return 100 + 3; }},
        {'x', [](int w) { return RoundI(100 + 5 - w / 2.0); }},
    };
    for (const Case& k : cases) {
        Recorder r;
        const int w = r.C.TextWidth(label);
        ASSERT_GT(w, 10);
        TRect R;
        RysujWymiarPoziomy(r.C, {100, 50}, {110, 50}, label, k.Place, R);
        EXPECT_EQ(r.Texts().at(0).P.X, k.X(w)) << k.Place;
    }
}

TEST(DimensionVertical, LabelTurnedLeftOfTheLine)
{
    Recorder r;
    TRect R;
    const std::string label = "24";
    RysujWymiarPionowy(r.C, {50, 100}, {50, 300}, label, 'D', R);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], (Pts{{50, 96}, {50, 304}}));
    EXPECT_EQ(lines[1], (Pts{{54, 100}, {46, 100}}));
    EXPECT_EQ(lines[2], (Pts{{47, 97}, {54, 104}}));
    TLogFont lf;
    FontToLogFont(r.C, lf, 90);
    const TSize ext = r.C.TextExtentFont(label, lf);
    const auto t = r.Texts().at(0);
    EXPECT_EQ(t.Escapement, 900);
    EXPECT_EQ(t.P, (TPoint{50 - ext.Cy, RoundI(100 + 100 + ext.Cx / 2.0)}));
    EXPECT_EQ(R, (TRect{46, 96, 54, 304}));
    // A span shorter than the label: "D" below the lower end, "U" above the upper one.
    Recorder d;
    RysujWymiarPionowy(d.C, {50, 100}, {50, 105}, label, 'D', R);
    EXPECT_EQ(d.Texts().at(0).P.Y, 105 + 3 + ext.Cx);
    Recorder u;
    RysujWymiarPionowy(u.C, {50, 100}, {50, 105}, label, 'U', R);
    EXPECT_EQ(u.Texts().at(0).P.Y, 100 - 3);
}

TEST(DimensionAligned, OffsetSidesAndEnds)
{
    // A horizontal pair: the angle is 0, the line is U(Offset) above for a positive Offset.
    Recorder r;
    TRect R;
    RysujWymiarUkosny(r.C, {100, 100}, {200, 100}, 30, "1", 'x', R);
    EXPECT_EQ(R, (TRect{100, 70, 200, 70}));
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (Pts{{95, 70}, {205, 70}}));
    EXPECT_EQ(lines[1], (Pts{{100, 65}, {100, 75}}));
    Recorder below;
    RysujWymiarUkosny(below.C, {100, 100}, {200, 100}, -30, "1", 'x', R);
    EXPECT_EQ(R, (TRect{100, 130, 200, 130}));
    // The label standing halfway along: starts (D - w) div 2 along, h above.
    const TSize ext = r.C.TextExtent("1");
    EXPECT_EQ(r.Texts().at(0).P, (TPoint{100 + Div(100 - ext.Cx, 2), 70 - ext.Cy}));
    // Straight up, the text turns by 90 degrees.
    Recorder up;
    RysujWymiarUkosny(up.C, {100, 200}, {100, 100}, 10, "1", 'x', R);
    EXPECT_EQ(up.Texts().at(0).Escapement, 900);
    EXPECT_EQ(R, (TRect{90, 200, 90, 100}));
}

TEST(Axes, CaptionsAndDashDotAxes)
{
    Recorder r;
    TRect R;
    RysujOsie(r.C, {100, 100}, {50, 40, 150, 160}, "y", "z", R);
    const auto texts = r.Texts();
    ASSERT_EQ(texts.size(), 4u);
    const int wy = r.C.TextWidth("y");
    EXPECT_EQ(texts[0].P, (TPoint{102, 40 - Div(13, 4)}));
    EXPECT_EQ(texts[1].P, (TPoint{102, 160 - 13}));
    EXPECT_EQ(texts[2].P, (TPoint{50, 100 - 13}));
    EXPECT_EQ(texts[3].P, (TPoint{150 + 1 - wy, 100 - 13}));
    // The axes are dashes: every stroke lies on one of the two axes, inside the box.
    for (const auto& l : r.Lines()) {
        const bool horizontal = l[0].Y == 100 && l[1].Y == 100;
        const bool vertical = l[0].X == 100 && l[1].X == 100;
        EXPECT_TRUE(horizontal || vertical);
        for (const TPoint& p : l) {
            EXPECT_GE(p.X, 50);
            EXPECT_LE(p.X, 150);
            EXPECT_GE(p.Y, 40);
            EXPECT_LE(p.Y, 160);
        }
    }
    EXPECT_EQ(R.Top, 37);
}

TEST(Axes, OneVerticalAxis)
{
    // RysujOsie with the centre (X, (Y1 + Y2) div 2), a box of no width and a blank
    // horizontal caption: the caption at both ends of the axis, the axis itself dash-dot.
    Recorder r;
    TRect R;
    RysujOsPionowa(r.C, 100, 40, 161, "oś", R);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].S, "oś");
    EXPECT_EQ(t[0].P, (TPoint{102, 40 - 3}));
    EXPECT_EQ(t[1].P, (TPoint{102, 161 - 13}));
    EXPECT_EQ(t[2].S, " ");
    EXPECT_EQ(t[2].P, (TPoint{100, 100 - 13}));
    for (const auto& l : r.Lines()) {
        EXPECT_EQ(l[0].X, 100);
        EXPECT_EQ(l[1].X, 100);
    }
    EXPECT_EQ(r.Lines().front()[0], (TPoint{100, 40}));
}

TEST(DashPatterns, DashedLinePeriodsAndEnd)
{
    // dash U(8) = 8, gap U(4) + 1 - 1 = 4, period 12; L = 30: n = 30 div 12 + 1 = 3 dashes
    // 0-8, 12-20, 24-30 (the last one stops at P2).
    Recorder r;
    DrawDashedLine(r.C, {0, 0}, {30, 0});
    EXPECT_EQ(r.Lines(),
              (std::vector<Pts>{{{0, 0}, {8, 0}}, {{12, 0}, {20, 0}}, {{24, 0}, {30, 0}}}));
    // A thicker pen widens the gap by width - 1.
    Recorder w;
    w.C.Pen().Width = 3;
    DrawDashedLine(w.C, {0, 0}, {0, 30});
    // period 14: n = 30 div 14 + 1 = 3, the last dash 28-30.
    EXPECT_EQ(w.Lines(),
              (std::vector<Pts>{{{0, 0}, {0, 8}}, {{0, 14}, {0, 22}}, {{0, 28}, {0, 30}}}));
    Recorder none;
    DrawDashedLine(none.C, {5, 5}, {5, 5});
    DrawDashDotLine(none.C, {5, 5}, {5, 5});
    EXPECT_TRUE(none.Ops().empty());
}

TEST(DashPatterns, DashDotShorterThanAPeriodStopsAtTheEnd)
{
    // period = 8 + 4 + 2 + 4 = 18; L = 10: one dash 0-8, the dot would start at 12 > 10 and
    // shrinks to P2, drawing nothing.
    Recorder r;
    DrawDashDotLine(r.C, {0, 0}, {10, 0});
    EXPECT_EQ(r.Lines(), (std::vector<Pts>{{{0, 0}, {8, 0}}}));
    Recorder s;
    DrawDashDotLine(s.C, {0, 0}, {5, 0});
    EXPECT_EQ(s.Lines(), (std::vector<Pts>{{{0, 0}, {5, 0}}}));
    // L = 40: pieces at 0 and 18, 36: dash 0-8, dot 12-14, dash 18-26, dot 30-32, dash 36-40.
    Recorder l;
    DrawDashDotLine(l.C, {0, 0}, {40, 0});
    EXPECT_EQ(l.Lines(), (std::vector<Pts>{{{0, 0}, {8, 0}},
                                           {{12, 0}, {14, 0}},
                                           {{18, 0}, {26, 0}},
                                           {{30, 0}, {32, 0}},
                                           {{36, 0}, {40, 0}}}));
}

TEST(DashPatterns, ZeroFontHeightNeverHangs)
{
    // A font unit of 0 would give a period of 0.
    Recorder r;
    r.C.Font().Height = -1;
    DrawDashedLine(r.C, {0, 0}, {3000, 0});
    DrawDashDotLine(r.C, {0, 0}, {3000, 0});
    DrawDashedCircle(r.C, {0, 0}, 300);
    DrawDashedLine(r.C, {0, 0}, {DeviceCoord(std::nan("")), 0});
    DrawDashedCircle(r.C, {0, 0}, 2000000000);
    EXPECT_LT(r.Ops().size(), 20000u);
}

TEST(DashPatterns, DashedCircleHasAtLeastSixDashesWherePossible)
{
    // Radius 10: 2π·10 / 12 = 5.2 -> 5 < 6; / 8 = 7.85 -> 8 dashes.
    Recorder r;
    DrawDashedCircle(r.C, {100, 100}, 10);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 8u);
    // Dash 1 from (1 - 0.65) · 45 = 15.75 degrees to 45: (Round(100 + 10 sin t), Round(100 + 10 cos
    // t)).
    EXPECT_EQ(lines[0], (Pts{{103, 110}, {107, 107}}));
    // Radius 100: 2π·100 / 12 = 52.4 -> 52 dashes.
    Recorder big;
    DrawDashedCircle(big.C, {0, 0}, 100);
    EXPECT_EQ(big.Lines().size(), 52u);
}

TEST(Arcs, ArcOfARadius)
{
    // Chord 30 longer than the diameter 20: nothing.
    Recorder r;
    DrawArcRadius(r.C, {0, 0}, {30, 0}, 10);
    DrawArcRadius(r.C, {5, 5}, {5, 5}, 10);
    EXPECT_TRUE(r.Ops().empty());
    // P1 (0,0), P2 (10,0), radius 10: e = ClampToSmallInt(√75 = 8.66) = 9, φ = 900 for a
    // chord to the right, centre (5, 0 - 9) above it; box (5-10, -9-10, 5+10+1, -9+10+1).
    DrawArcRadius(r.C, {0, 0}, {10, 0}, 10);
    const auto arcs = r.Of(TOpKind::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0]->Points, (Pts{{-5, -19}, {16, 2}, {0, 0}, {10, 0}}));
    // A negative radius puts the centre below.
    Recorder n;
    DrawArcRadius(n.C, {0, 0}, {10, 0}, -10);
    EXPECT_EQ(n.Of(TOpKind::Arc).at(0)->Points[0], (TPoint{5 + 10, 9 + 10}));
}

TEST(RotatedText, AnchorsByAlignment)
{
    Recorder probe;
    TLogFont lf;
    FontToLogFont(probe.C, lf, 90);
    const TSize ext = probe.C.TextExtentFont("Tekst", lf);
    const int w = ext.Cx, h = ext.Cy;
    struct Case {
        char Align;
        TPoint Start;
    };
    // At 90 degrees cos t = 0 and sin t = 1: "C" moves the start w/2 down, "R" w down,
    // "O" also h/2 left: h = 13, and cos 90° in doubles is 6e-17, so 6.5 + 6e-17 · w/2 rounds
    // up to 7.
    ASSERT_EQ(h, 13);
    const Case cases[] = {{'A', {100, 100}},
                          {'C', {100, 100 + RoundI(w / 2.0)}},
                          {'R', {100, 100 + w}},
                          {'O', {100 - 7, 100 + RoundI(w / 2.0)}}};
    for (const Case& k : cases) {
        Recorder r;
        TRect R;
        DrawRotatedText(r.C, {100, 100}, "Tekst", 90, k.Align, R);
        const auto t = r.Texts().at(0);
        EXPECT_EQ(t.P, k.Start) << k.Align;
        EXPECT_EQ(t.Escapement, 900);
        EXPECT_EQ(t.Op->Font.lfWeight, 400);
        // The box: from S up by w and right by h.
        EXPECT_EQ(R, (TRect{k.Start.X, k.Start.Y - w, k.Start.X + h, k.Start.Y})) << k.Align;
    }
}

TEST(RotatedText, LogFontFromTheCanvasFont)
{
    MetricsCanvas c;
    c.Font().Style = fsBold | fsUnderline | fsStrikeOut;
    c.Font().Charset = EASTEUROPE_CHARSET;
    c.Font().Pitch = TFontPitch::fpVariable;
    TLogFont lf;
    FontToLogFont(c, lf, 12.34);
    EXPECT_EQ(lf.lfEscapement, 123);
    EXPECT_EQ(lf.lfWeight, 400);
    EXPECT_EQ(lf.lfUnderline, 0);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfCharSet, 238);
    EXPECT_EQ(lf.lfPitchAndFamily, 2);
    EXPECT_EQ(lf.lfQuality, 2);
    EXPECT_EQ(lf.lfFaceName, "Arial"); // MS Sans Serif cannot be turned
    EXPECT_EQ(lf.lfHeight, -11);
    c.Font().Name = "Times New Roman";
    FontToLogFont(c, lf, 0);
    EXPECT_EQ(lf.lfFaceName, "Times New Roman");
}

TEST(Labels, AngleLabelOnItsLeader)
{
    // Angle 45: d = Round(h · cos 45 / sin 45) = h = 13.
    Recorder r;
    const std::string t = FormatFloat("0.0", 45) + "°";
    const int w = r.C.TextWidth(t);
    RysujOpisKata(r.C, {100, 100}, 1000, 45);
    EXPECT_EQ(r.Lines().at(0), (Pts{{100, 100}, {100 + 13 + w, 100}}));
    EXPECT_EQ(r.Texts().at(0).S, t);
    EXPECT_EQ(r.Texts().at(0).P, (TPoint{113, 87}));
    // Limit below d: d = Limit + w.
    Recorder l;
    RysujOpisKata(l.C, {100, 100}, 5, 45);
    EXPECT_EQ(l.Texts().at(0).P, (TPoint{100 + 5 + w, 87}));
    // An angle of 0 gives an unbounded d that the limit replaces.
    Recorder z;
    RysujOpisKata(z.C, {100, 100}, 5, 0);
    EXPECT_EQ(z.Texts().at(0).P.X, 100 + 5 + z.C.TextWidth(FormatFloat("0.0", 0) + "°"));
}

TEST(Labels, LineLabelAndCircle)
{
    Recorder r;
    const TPenStyle before = r.C.Pen().Style;
    RysujOpisLinii(r.C, {0, 100}, {100, 100}, "x");
    EXPECT_EQ(r.C.Pen().Style, before);
    const auto texts = r.Texts();
    ASSERT_EQ(texts.size(), 2u);
    const TSize ext = r.C.TextExtent("x");
    EXPECT_EQ(texts[0].P, (TPoint{0, 100 - ext.Cy}));
    EXPECT_EQ(texts[1].P, (TPoint{100 - ext.Cx, 100 - ext.Cy}));
    EXPECT_EQ(r.Lines().at(0), (Pts{{0, 100}, {100, 100}}));
    EXPECT_EQ(r.Ops().back().Pen.Style, TPenStyle::psDashDot);
    TRect R;
    RysujKolo(r.C, {50, 60}, 7, R);
    EXPECT_EQ(R, (TRect{43, 53, 57, 67}));
    EXPECT_EQ(r.Of(TOpKind::Ellipse).at(0)->Points, (Pts{{43, 53}, {57, 67}}));
}

TEST(Labels, TurnedAxesKeepThePenStyle)
{
    Recorder r;
    RysujOsieObrocone(r.C, {100, 100}, {50, 50, 150, 150}, 90, "y", "z");
    EXPECT_EQ(r.C.Pen().Style, TPenStyle::psSolid);
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 2u);
    // Turned by 90 degrees about (100, 100): the horizontal axis becomes vertical.
    EXPECT_EQ(lines[0], (Pts{{100, 150}, {100, 50}}));
    EXPECT_EQ(r.Of(TOpKind::Line).at(0)->Pen.Style, TPenStyle::psDashDot);
    EXPECT_EQ(r.Texts().size(), 4u);
    EXPECT_EQ(r.Texts().at(0).Escapement, 900);
}

TEST(Pixels, DrawPixelIsAUnitLine)
{
    Recorder r;
    DrawPixel(r.C, 4, 9);
    EXPECT_EQ(r.Lines().at(0), (Pts{{4, 9}, {4, 10}}));
}

} // namespace

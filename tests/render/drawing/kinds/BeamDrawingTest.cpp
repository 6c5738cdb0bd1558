// The beam, girder and reinforced-beam drawings on the screen font (U(x) = x).
#include "render/drawing/kinds/BeamDrawing.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "analysis/statics/ContinuousBeam.h"

#include "render/drawing/Recorder.h"
#include "render/drawing/kinds/GirderDrawing.h"
#include "render/drawing/kinds/ReinforcedBeamDrawing.h"

namespace {

int Count(const std::vector<Recorder::Text>& T, const std::string& S)
{
    return int(
        std::count_if(T.begin(), T.end(), [&](const Recorder::Text& t) { return t.S == S; }));
}

const Recorder::Text* Find(const std::vector<Recorder::Text>& T, const std::string& S)
{
    auto it = std::find_if(T.begin(), T.end(), [&](const Recorder::Text& t) { return t.S == S; });
    return it == T.end() ? nullptr : &*it;
}

TParametryObliczen Beam(int Scheme, double Leff, double H, double T)
{
    TParametryObliczen p;
    std::memset(&p, 0, sizeof p);
    p.Kind = 5;
    p.BeamScheme = Scheme;
    p.EffectiveSpan = Leff;
    p.Height = H;
    p.Width = 10;
    p.SupportWidth = T;
    return p;
}

TEST(PaintBelka, OneSpanGeometry)
{
    // 600 x 300, th = 13: usable 600 - 26 - 10 = 564 across, 300 - (12 + 26 + 10) = 252
    // down; S = min(252 / 30, 564 / (300 + 20)) = 1.7625 px/cm; e = 300, u = 150.
    Recorder r;
    auto e = std::make_unique<TEnvelope>();
    ClearEnvelope(*e);
    PaintBelka(r.C, {600, 300}, Beam(0, 3, 20, 10), *e, {true, false, false, false, false, false},
               DefaultDrawColors());
    const auto rects = r.Of(TOpKind::Rectangle);
    ASSERT_EQ(rects.size(), 3u); // the beam and two blocks
    // Beam: half length Round(1.7625 · 310 / 2 = 273.19) = 273; depth Round(35.25) = 35.
    EXPECT_EQ(rects[0]->Points, (std::vector<TPoint>{{27, 150}, {573, 185}}));
    // Block A: 300 + Round(1.7625 · -155) = 27 to 300 + Round(1.7625 · -145 = -255.56) = 44,
    // from 185 to 150 + Round(52.875) = 203.
    EXPECT_EQ(rects[1]->Points, (std::vector<TPoint>{{27, 185}, {44, 203}}));
    const auto texts = r.Texts();
    EXPECT_EQ(Find(texts, "A")->P, (TPoint{44 + 3, 185 + 2}));
    EXPECT_NE(Find(texts, "B"), nullptr);
    EXPECT_EQ(Find(texts, "C"), nullptr);
    EXPECT_EQ(Count(texts, "3,00"), 1);
    // The legend without values ("M [kNm]") at (10, 1).
    EXPECT_NE(Find(texts, "M [kNm]"), nullptr);
}

TEST(PaintBelka, FiveSpansWithTheirEnvelope)
{
    StaticsEngine engine;
    TSchemeResult first;
    auto e = std::make_unique<TEnvelope>();
    ASSERT_TRUE(engine.ObliczStatyke(5, first, 2.5, 3, 1.1, 2, 1.4, 0, 0, 0, *e));
    Recorder r;
    PaintBelka(r.C, {800, 300}, Beam(4, 2.5, 16, 10), *e, {true, false, false, false, false, true},
               DefaultDrawColors());
    const auto texts = r.Texts();
    for (const char* s : {"A", "B", "C", "D", "E", "F"}) EXPECT_EQ(Count(texts, s), 1) << s;
    EXPECT_EQ(Count(texts, "2,50"), 5);
    // S = min((300 - 48) / 26, (800 - 36) / (1250 + 20)) = 0.60157; X0 = 400 - Round(S · 625)
    // = 400 - 376 = 24; the axis spans Round(S · 1250) = 752 pixels; the diagrams' reference
    // is the envelope's own, and the overall maximum stands at px of its x.
    const double S = std::min(252.0 / 26, 764.0 / 1270);
    const int x0 = 400 - RoundI(S * 625), width = RoundI(S * 1250);
    const auto* max = Find(texts, FloatToStrDec(2, e->MdMax.Value));
    ASSERT_NE(max, nullptr);
    EXPECT_EQ(max->P.X, x0 + RoundI(width * e->MdMax.X / 12.5));
    EXPECT_EQ(max->Op->Font.lfWeight, 700);
    // Reactions below the blocks: six arrows' values (max and min each).
    EXPECT_NE(Find(texts, FloatToStrDec(2, e->MaxReactions.Reactions[1].Force)), nullptr);
    for (const TPictureOp& op : r.Ops())
        for (const TPoint& p : op.Points)
            EXPECT_TRUE(p.X >= -5 && p.X <= 805 && p.Y >= -5 && p.Y <= 305) << p.X << "," << p.Y;
}

TEST(PaintBelka, DegenerateInputDrawsOnlyTheLegend)
{
    auto e = std::make_unique<TEnvelope>();
    for (auto p : {Beam(0, 0, 20, 10), Beam(2, 3, 0, 10), Beam(7, 3, 20, 10), Beam(-1, 3, 20, 10),
                   Beam(0, std::numeric_limits<double>::quiet_NaN(), 20, 10)}) {
        Recorder r;
        PaintBelka(r.C, {600, 300}, p, *e, {false, false, false, false, false, false},
                   DefaultDrawColors());
        EXPECT_TRUE(r.Of(TOpKind::Rectangle).empty());
    }
    // A huge span still fits the box (its 300-digit dimension text aside).
    Recorder huge;
    PaintBelka(huge.C, {600, 300}, Beam(0, 1e300, 20, 10), *e, {true, true, true, true, true, true},
               DefaultDrawColors());
    for (const TPictureOp& op : huge.Ops())
        for (const TPoint& p : op.Points)
            if (op.Kind != TOpKind::Text) {
                EXPECT_TRUE(p.X >= -5 && p.X <= 605) << p.X;
            }
    Picture pic;
    PaintBelkaWMF(pic, Beam(1, 3, 20, 10), *e, 10, 4, {true, false, false, false, false, false},
                  DefaultDrawColors());
    EXPECT_EQ(pic.MMWidth(), 100000);
    EXPECT_EQ(pic.MMHeight(), 40000);
    EXPECT_FALSE(pic.Empty());
}

TEST(PaintDzwigar, RectangleWithPadsAndDimensions)
{
    // l_c = 12 m, l_eff = 11.6 m, h = 60 cm on 800 x 300: Scale = min(260 / 60, 750 / 1200)
    // = 0.625; X0 = 390 - Round(375) = 15; Y0 = 140 - Round(18.75) = 121.
    Recorder r;
    PaintDzwigar(r.C, {800, 300}, 0, 1200, 1160, 60, 60, 0, 0);
    const auto polys = r.Of(TOpKind::Polygon);
    ASSERT_EQ(polys.size(), 3u);
    // Outline: (0, 60) -> (15, 121 + Round(37.5) = 159); the apex (600, 0) -> (390, 121).
    EXPECT_EQ(polys[0]->Points,
              (std::vector<TPoint>{{15, 159}, {765, 159}, {765, 121}, {390, 121}, {15, 121}}));
    // Pads centred a = 20 cm in: (12.5, 60) -> (15 + Round(7.8125) = 23, 159),
    // (27.5, 67.5) -> (15 + 17, 121 + 42).
    EXPECT_EQ(polys[1]->Points, (std::vector<TPoint>{{23, 159}, {23, 163}, {32, 163}, {32, 159}}));
    EXPECT_EQ(polys[2]->Points[0].X, 15 + RoundI(0.625 * 1172.5));
    const auto texts = r.Texts();
    EXPECT_NE(Find(texts, "60,0"), nullptr);
    EXPECT_NE(Find(texts, "1200,0"), nullptr);

    // Every type closes its outline between the ends with the underside at hap.
    for (int type = 0; type <= 5; ++type) {
        Recorder t;
        PaintDzwigar(t.C, {800, 300}, type, 1200, 1160, 60, 90, 0, 0);
        const auto outline = t.Of(TOpKind::Polygon)[0]->Points;
        EXPECT_EQ(outline[0].X, 15);
        EXPECT_EQ(outline[1].X, 765);
        EXPECT_EQ(outline[0].Y, outline[1].Y);
    }
    // l_eff = l_c: the pads' centres at the ends.
    Recorder ends;
    PaintDzwigar(ends.C, {800, 300}, 1, 1200, 1200, 60, 60, 0, 0);
    EXPECT_EQ(ends.Of(TOpKind::Polygon)[1]->Points[0].X, 15 + RoundI(0.625 * -7.5));
    for (auto [h, l] :
         {std::pair{0.0, 1200.0}, {60.0, 0.0}, {-5.0, 100.0}, {std::nan(""), 100.0}}) {
        Recorder z;
        PaintDzwigar(z.C, {800, 300}, 0, l, l, h, h, 0, 0);
        EXPECT_TRUE(z.Ops().empty());
    }
}

TCeownikRec C80()
{
    TCeownikRec c;
    std::memset(&c, 0, sizeof c);
    c.H = 80;
    c.B = 45;
    c.Tw = 6;
    c.Tf = 8;
    c.R = 8;
    c.R1 = 4;
    return c;
}

TEST(RysujCeownik, C80OutlineAtOneMillimetrePerPixel)
{
    // alpha = atan 0.08, k = tan(45° - alpha/2) = 0.92320, sin alpha = 0.079745;
    // t1 = 8 - 0.08 · 22.5 = 6.2, t2 = 8 + 0.08 · (22.5 - 6) = 9.32.
    //  3: (45, 6.2 - 0.9232 · 4 = 2.507)            -> (145, 103)
    //  4: (45 - 4 · 0.92026 = 41.319, 6.2 + 0.2945) -> (141, 106)
    //  7: (6, 9.32 + 0.9232 · 8 = 16.706)           -> (106, 117)
    //  8: (6, 80 - 16.706 = 63.294)                 -> (106, 163)
    Recorder r;
    const TColorBlock block = ChannelColorBlock(DefaultDrawColors());
    RysujCeownik(r.C, {100, 100}, true, {80, 45, 6, 8, 8, 4}, block, 1);
    const auto polys = r.Of(TOpKind::Polygon);
    ASSERT_EQ(polys.size(), 1u);
    const auto& p = polys[0]->Points;
    ASSERT_EQ(p.size(), 14u);
    EXPECT_EQ(p[0], (TPoint{100, 100}));
    EXPECT_EQ(p[1], (TPoint{145, 100}));
    EXPECT_EQ(p[2], (TPoint{145, 103}));
    EXPECT_EQ(p[3], (TPoint{141, 106}));
    EXPECT_EQ(p[6], (TPoint{106, 117}));
    EXPECT_EQ(p[7], (TPoint{106, 163}));
    EXPECT_EQ(p[12], (TPoint{145, 180}));
    EXPECT_EQ(p[13], (TPoint{100, 180}));
    EXPECT_EQ(polys[0]->Brush.Color(), block[1]);
    EXPECT_EQ(polys[0]->Pen.Color, block[0]);
    EXPECT_EQ(r.C.Brush().Style(), TBrushStyle::bsClear);
    // Facing left mirrors about the back of the web.
    Recorder m;
    RysujCeownik(m.C, {100, 100}, false, {80, 45, 6, 8, 8, 4}, block, 1);
    EXPECT_EQ(m.Of(TOpKind::Polygon)[0]->Points[1], (TPoint{55, 100}));
    EXPECT_EQ(m.Of(TOpKind::Polygon)[0]->Points[6], (TPoint{94, 117}));
}

TEST(PaintBelkaWzmocnienie, OneAndTwoChannelsOnTenByTwenty)
{
    // Two channels: object 10 + 2 · 4.5 = 19 cm wide, 20 cm high; with the dimension rows
    // (one below, one right: margins 35 + the left or top 15) on 400 x 300:
    // Scale = min(350 / 19, 250 / 20) = 12.5; X0 = (350 - Round(237.5) = 238) div 2 + 15 = 71,
    // Y0 = (250 - 250) div 2 + 15 = 15.
    Recorder r;
    PaintBelkaWzmocnienie(r.C, {400, 300}, C80(), 20, 10, false, true, 0, DefaultDrawColors());
    const auto polys = r.Of(TOpKind::Polygon);
    ASSERT_EQ(polys.size(), 3u); // timber, right and left channel
    // Timber from x = p = 4.5 to 14.5: 71 + Round(56.25) = 127 to 71 + Round(181.25) = 252.
    EXPECT_EQ(polys[0]->Points,
              (std::vector<TPoint>{{127, 15}, {252, 15}, {252, 265}, {127, 265}}));
    EXPECT_EQ(polys[0]->Brush.Color(), DefaultDrawColors()[csDWypelnienie]);
    // The channels' backs on the timber's faces, 8 cm high centred at mid-height:
    // top at y = 10 - 4 = 6 -> 15 + 75 = 90.
    EXPECT_EQ(polys[1]->Points[0], (TPoint{252, 90}));
    EXPECT_EQ(polys[2]->Points[0], (TPoint{127, 90}));
    EXPECT_LT(polys[2]->Points[1].X, 127); // flanges point away from the timber
    const auto texts = r.Texts();
    EXPECT_EQ(Count(texts, "20"), 1);
    EXPECT_EQ(Count(texts, "10"), 1);
    EXPECT_EQ(Count(texts, "4,5"), 2);
    EXPECT_EQ(Count(texts, "y"), 2); // both ends of each axis
    EXPECT_EQ(Count(texts, "z"), 2);

    Recorder one;
    PaintBelkaWzmocnienie(one.C, {400, 300}, C80(), 20, 10, true, true, 0, DefaultDrawColors());
    EXPECT_EQ(one.Of(TOpKind::Polygon).size(), 2u);
    EXPECT_EQ(Count(one.Texts(), "4,5"), 1);

    // A timber lower than the channel (h = 6): the timber from y = 1 to 7, the channel from
    // 0 to 8, the height dimension reads 6.
    Recorder low;
    PaintBelkaWzmocnienie(low.C, {400, 300}, C80(), 6, 10, true, true, 0, DefaultDrawColors());
    const auto lp = low.Of(TOpKind::Polygon);
    ASSERT_EQ(lp.size(), 2u);
    const int top = lp[1]->Points[0].Y, bottom = lp[1]->Points[13].Y;
    const double scale = double(bottom - top) / 8;
    EXPECT_NEAR(lp[0]->Points[0].Y - top, scale * 1, 1);
    EXPECT_NEAR(lp[0]->Points[2].Y - top, scale * 7, 1);
    EXPECT_EQ(Count(low.Texts(), "6"), 1);

    for (auto [h, b] : {std::pair{0.0, 10.0}, {20.0, 0.0}, {std::nan(""), 10.0}}) {
        Recorder z;
        PaintBelkaWzmocnienie(z.C, {400, 300}, C80(), h, b, false, true, 0, DefaultDrawColors());
        EXPECT_TRUE(z.Ops().empty());
    }
}

} // namespace

// Fit to the box, dimension format and the shared symbols, on the screen font (U(x) = x).
#include "render/drawing/DrawingLayout.h"

#include <cmath>

#include <gtest/gtest.h>

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"

#include "Recorder.h"

namespace {

using Pts = std::vector<TPoint>;

TEST(Fit, CentresTheModelInTheBox)
{
    // 300 x 200, no flags: area 15..280 across, 15..180 down; a 100 x 50 model: Scale =
    // min(265/100, 165/50) = 2.65, X0 = (265 - 265) div 2 + 15 = 15,
    // Y0 = (165 - Round(132.5) = 132) div 2 + 15 = 31.
    MetricsCanvas c;
    double scale;
    int x0, y0;
    FitDrawing(c, {300, 200}, 100, 50, {}, scale, x0, y0);
    EXPECT_DOUBLE_EQ(scale, 2.65);
    EXPECT_EQ(x0, 15);
    EXPECT_EQ(y0, 31);
    // Title: top margin 45: Scale = min(2.65, (200 - 65)/50 = 2.7) = 2.65,
    // Y0 = (135 - 132) div 2 + 45 = 46.
    FitDrawing(c, {300, 200}, 100, 50, {.Title = true}, scale, x0, y0);
    EXPECT_EQ(y0, 46);
    // Three right rows: MR = 65: Scale = min((300 - 80)/100 = 2.2, 3.3); X0 = (220 - 220) div 2
    // + 15.
    FitDrawing(c, {300, 200}, 100, 50, {.RightRow1 = true, .RightRow2 = true, .RightRow3 = true},
               scale, x0, y0);
    EXPECT_DOUBLE_EQ(scale, 2.2);
    // Y0 = (165 - 110) div 2 + 15 = 42.
    EXPECT_EQ(y0, 42);
    // Wide left margin 30: Scale = (300 - 50)/100 = 2.5, X0 = (250 - 250) div 2 + 30.
    FitDrawing2(c, {300, 200}, 100, 50, {}, true, scale, x0, y0);
    EXPECT_DOUBLE_EQ(scale, 2.5);
    EXPECT_EQ(x0, 30);
    // Degenerate models: no valid scale.
    for (auto [w, h] : {std::pair{0.0, 0.0}, {-1.0, 5.0}, {std::nan(""), 5.0}}) {
        FitDrawing(c, {300, 200}, w, h, {}, scale, x0, y0);
        EXPECT_FALSE((TDrawingFit{scale, x0, y0}.Valid())) << w;
    }
    const TDrawingFit fit{2.65, 15, 31};
    // 2.65 · 100 = 265; 2.65 · 50 is 132.4999... in doubles (2.65 is not exact) -> 132.
    EXPECT_EQ(fit.P(50, 100), (TPoint{280, 163}));
}

TEST(Fit, DimensionFormat)
{
    EXPECT_EQ(FormatWymiar(20), "20");
    EXPECT_EQ(FormatWymiar(20.26), "20,3");
    EXPECT_EQ(FormatWymiar(12.5), "12,5");
    EXPECT_EQ(FormatWymiar(0.04), "0");
    EXPECT_EQ(FormatWymiar(0), "0");
}

TEST(Reactions, UprightWithTwoLabels)
{
    // RefMax 0: s = 1, L = Round(40 · 1) + 4 = 44. Tip (100, 100), body below.
    Recorder r;
    r.C.Pen().Color = clGreen;
    PaintReakcja(r.C, 100, 100, 12.34, 9.87, 0, 2, clBlue);
    const auto polys = r.Of(TOpKind::Polyline);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0]->Points, (Pts{{100, 100},
                                     {94, 112},
                                     {98, 112},
                                     {98, 156},
                                     {102, 156},
                                     {102, 112},
                                     {106, 112},
                                     {100, 100}}));
    EXPECT_EQ(polys[0]->Pen.Color, clBlue);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].S, "12,34");
    EXPECT_EQ(t[1].S, "9,87");
    // Labels begin at Y + 12 + p, p = max(L, 3 + widths) = 44 for these short numbers.
    const int p = std::max({44, 3 + r.C.TextWidth("12,34"), 3 + r.C.TextWidth("9,87")});
    EXPECT_EQ(t[0].P, (TPoint{100 - 2 - 13, 112 + p}));
    EXPECT_EQ(t[1].P, (TPoint{102, 112 + p}));
    EXPECT_EQ(t[0].Op->TextColor, clBlue);
    EXPECT_EQ(r.C.Pen().Color, clGreen); // put back
    // Equal values: one label.
    Recorder one;
    PaintReakcja(one.C, 100, 100, 5, 5, 0, 2, clBlue);
    EXPECT_EQ(one.Texts().size(), 1u);
    // Both zero or not finite: nothing.
    Recorder none;
    PaintReakcja(none.C, 100, 100, 0, 0, 0, 2, clBlue);
    PaintReakcja(none.C, 100, 100, std::nan(""), 1, 0, 2, clBlue);
    PaintReakcjaPozioma(none.C, 100, 100, 0, 0, 0, 2, clBlue);
    EXPECT_TRUE(none.Ops().empty());
}

TEST(Reactions, ShaftScalesWithTheReference)
{
    // s = max(5, |-10|) / 20 = 0.5: L = Round(20) + 4 = 24.
    Recorder r;
    PaintReakcja(r.C, 0, 0, 5, -10, 20, 1, clBlue);
    EXPECT_EQ(r.Of(TOpKind::Polyline).at(0)->Points[3], (TPoint{-2, 12 + 24}));
    // V2 < 0: text2 begins TextWidth("-") lower.
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[1].P.Y - t[0].P.Y, r.C.TextWidth("-"));
}

TEST(Reactions, HorizontalDirections)
{
    // V1 = 0, V2 = 3: the V1 <= 0 branch points right; texts of -V1 and -V2.
    Recorder r;
    PaintReakcjaPozioma(r.C, 100, 100, 0, 3, 0, 0, clBlue);
    const auto poly = r.Of(TOpKind::Polyline).at(0)->Points;
    const int w1 = r.C.TextWidth("0");
    const int T = 100 + 12 + 44; // p = 0: the label is narrower than L
    EXPECT_EQ(poly.front(), (TPoint{T, 100}));
    EXPECT_EQ(poly[1], (TPoint{T - 12, 94}));
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].S, "0");
    EXPECT_EQ(t[1].S, "-3");
    EXPECT_EQ(t[0].P, (TPoint{T - 12 - w1 - 2, 100 - 2 - 13}));
    EXPECT_EQ(t[1].P, (TPoint{T - 12 - w1 - 2, 102}));
    // The same values upright take the V1 >= 0 branch: tip on top, body below.
    Recorder u;
    PaintReakcja(u.C, 100, 100, 0, 3, 0, 0, clBlue);
    EXPECT_EQ(u.Of(TOpKind::Polyline).at(0)->Points[1], (TPoint{94, 112}));
    // V1 > 0 points left with its tip at (X, Y).
    Recorder l;
    PaintReakcjaPozioma(l.C, 100, 100, 2, 2, 0, 0, clBlue);
    EXPECT_EQ(l.Of(TOpKind::Polyline).at(0)->Points[1], (TPoint{112, 94}));
    EXPECT_EQ(l.Texts().at(0).P, (TPoint{115, 100 - 2 - 13}));
}

TEST(Reactions, InclinedArrowLeansDownLeft)
{
    Recorder r;
    PaintReakcjaUkosna(r.C, 100, 100, 4, 4, {1, 0, clRed});
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0][0], (TPoint{100, 100})); // the tip stays
    // The shaft's far left corner (98, 100 + 12 + 34) lies d = √(4 + 2116) = 46.04 from the
    // tip: image (98 - Round(32.56), 100 + Round(32.56)) = (65, 133).
    EXPECT_EQ(lines[2][1], (TPoint{65, 133}));
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].P, (TPoint{65 - r.C.TextWidth("4"), 133 - 13}));
    EXPECT_EQ(t[1].P, (TPoint{65 - r.C.TextWidth("4"), 133}));
    EXPECT_EQ(r.C.Pen().Color, clRed); // not restored
}

TEST(Legend, LastDiagramShownChoosesCaptionAndColour)
{
    TCommonColors colors = DefaultDrawColors();
    colors[csWykresSilTnacych] = clGreen;
    Recorder r;
    PaintLegenda(r.C, 10, 20, {true, false, false, true, false, true}, colors);
    const auto t = r.Texts();
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].S, "V [kN]");
    EXPECT_EQ(t[0].Op->TextColor, clGreen);
    EXPECT_EQ(t[1].S, "R [kN]");
    const int w = r.C.TextWidth("AAAAAA"), th = r.C.TextHeight("Ź");
    EXPECT_EQ(t[0].P, (TPoint{10 + w + 3, 20}));
    EXPECT_EQ(t[1].P.Y, 20 + th);
    EXPECT_EQ(r.Lines().at(0), (Pts{{10, 20 + th / 2}, {10 + w, 20 + th / 2}}));
    EXPECT_EQ(r.C.Pen().Style, TPenStyle::psSolid);
}

TEST(SectionBlock, HeadingIndentAndValueRows)
{
    std::vector<TReportLine> lines(3);
    lines[0].SetText("Charakterystyka przekroju:");
    lines[0].Spacing = 1;
    lines[1].SetText("A = 200,0 cm%G2%N");
    lines[1].Color = clNavy;
    lines[2].SetText("Moment bezwładności@@J%Dy%N = 6666,7 cm%G4%N");
    Recorder r;
    int width = 0;
    PaintCharPrzekroju(r.C, lines, width);
    const auto t = r.Texts();
    // Heading at (3, 3); spacing 1 advances 18; line 2 at y = 21 after two blanks; line 3's
    // label at 37 and its value one row lower at 53.
    EXPECT_EQ(t.front().S, "Charakterystyka przekroju:");
    EXPECT_EQ(t.front().P, (TPoint{3, 3}));
    auto at = [&](const std::string& s) {
        for (const auto& x : t)
            if (x.S.rfind(s, 0) == 0) return x;
        ADD_FAILURE() << s;
        return t.front();
    };
    EXPECT_EQ(at("  A = 200,0 cm").P, (TPoint{3, 21}));
    EXPECT_EQ(at("  A = 200,0 cm").Op->TextColor, clNavy);
    EXPECT_EQ(at("  Moment").P, (TPoint{3, 37}));
    EXPECT_EQ(at("  J").P, (TPoint{3, 53}));
    // The width: the widest part of lines 2 and 3, without the indent, plus 3.
    MetricsCanvas m;
    const int widest = std::max({FormattedTextWidth(m, "A = 200,0 cm%G2%N"),
                                 FormattedTextWidth(m, "Moment bezwładności"),
                                 FormattedTextWidth(m, "J%Dy%N = 6666,7 cm%G4%N")});
    EXPECT_EQ(width, widest + 3);
    // From a block: its first CharCount lines.
    TReportBlock block;
    for (int i = 0; i < 3; ++i) block.Lines[i] = lines[i];
    block.Lines[3].SetText("poza blokiem");
    block.CharCount = 3;
    Recorder b;
    int width2 = 0;
    PaintCharPrzekroju(b.C, block, width2);
    EXPECT_EQ(width2, width);
    EXPECT_EQ(b.Texts().size(), t.size());
}

TEST(SectionBlock, FromTheResultThroughTheReportBuilder)
{
    // A 20 x 10 cm section: A = 0.02 m² = 200 cm², which the report's adaptive format writes
    // "200" (three digits before the separator: no decimals); what is drawn is the builder's
    // lines, the heading first at (3, 3).
    TParametryObliczen params{};
    params.SectionShape = 1;
    TWynikiObliczen res{};
    res.Area = 0.02;
    res.ModulusY = 0.2 * 0.1 * 0.1 / 6;
    res.ModulusZ = 0.1 * 0.2 * 0.2 / 6;
    res.InertiaY = 0.2 * 0.001 / 12;
    res.InertiaZ = 0.1 * 0.008 / 12;
    res.MassPerMetre = 7;
    Recorder r;
    int width = 0;
    PaintCharPrzekroju(r.C, params, res, width);
    const auto t = r.Texts();
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.front().P, (TPoint{3, 3}));
    bool area = false;
    for (const auto& x : t) area = area || x.S.find("A = 200 cm") != std::string::npos;
    EXPECT_TRUE(area);
    EXPECT_GT(width, 3);
}

TEST(Glyphs, AxesGlyphAndAngleLabels)
{
    Recorder r;
    PaintOsie(r.C, {0, 0}, "x", "z");
    const auto lines = r.Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], (Pts{{4, 4}, {34, 4}}));
    EXPECT_EQ(lines[1], (Pts{{34, 4}, {24, 7}}));
    EXPECT_EQ(lines[3], (Pts{{4, 4}, {4, 34}}));
    EXPECT_EQ(r.Texts().at(0).P, (TPoint{24, 4}));
    EXPECT_EQ(r.Texts().at(1).P, (TPoint{7, 27}));

    Recorder k;
    const std::string T = "30,0°";
    const int w = FormattedTextWidth(k.C, T);
    PaintKatNachylenia(k.C, {200, 100}, "α", 30);
    const int X = 200 - w / 2;
    EXPECT_EQ(k.Lines().at(0), (Pts{{X, 100}, {X + w + 3, 100}}));
    EXPECT_EQ(k.Lines().at(2), (Pts{{X - 10, 100}, {X - 2, 104}}));
    EXPECT_EQ(k.Texts().at(0).S, T);
    EXPECT_EQ(k.Texts().at(0).P, (TPoint{X, 87}));
    EXPECT_EQ(k.Texts().at(1).P, (TPoint{X, 74}));

    Recorder d;
    PaintKatNachyleniaDol(d.C, {200, 100}, "", 30);
    EXPECT_EQ(d.Texts().at(0).P, (TPoint{187, 100 + w / 2}));
    EXPECT_EQ(d.Texts().at(0).Escapement, 900);
    Recorder g;
    PaintKatNachyleniaGora(g.C, {200, 100}, "", 30);
    EXPECT_EQ(g.Texts().at(0).P, (TPoint{187, 100 - w / 2 + w}));
    EXPECT_EQ(g.Lines().at(1), (Pts{{200, 100 - w / 2}, {200, 100 - w / 2 - 10}}));
}

// What a layout keeps clear of: a text's box and a segment. A box touching at an edge is
// clear, overlapping or crossed is not; two segments meet at a shared end too. Shapes appended after a question are seen by
// the next one, in the set asked and in a copy of it.
TEST(DrawnShapes, MeetByOverlapAndSeeShapesAddedLater)
{
    TDrawnShapes s;
    s.AddRect({10, 10, 20, 20});
    s.Lines.push_back({TPoint{30, 0}, TPoint{30, 40}});
    const struct {
        TRect Box;
        bool Meets;
    } boxes[] = {
        {{20, 10, 25, 20}, false}, // shares the right edge
        {{19, 12, 25, 14}, true},  // overlaps the text box
        {{0, 0, 9, 9}, false},     // apart
        {{25, 5, 29, 9}, false},   // up to the line, not on it
        {{28, 5, 32, 9}, true},    // the line crosses it
    };
    for (const auto& c : boxes) {
        SCOPED_TRACE(testing::Message() << c.Box.Left << "," << c.Box.Top);
        EXPECT_EQ(s.Meet(c.Box), c.Meets);
    }
    EXPECT_TRUE(s.Meet(TPoint{0, 15}, TPoint{40, 15}));  // through both
    EXPECT_TRUE(s.Meet(TPoint{30, 40}, TPoint{50, 60}));  // two segments meet at an end
    EXPECT_FALSE(s.Meet(TPoint{40, 50}, TPoint{60, 50}));

    s.AddRect({45, 45, 55, 55});
    EXPECT_TRUE(s.Meet(TPoint{40, 50}, TPoint{60, 50}));
    TDrawnShapes copy = s;
    EXPECT_FALSE(copy.Meet(TRect{60, 0, 70, 5}));
    TDrawnShapes more;
    more.Lines.push_back({TPoint{65, -5}, TPoint{65, 10}});
    copy.Add(more);
    EXPECT_TRUE(copy.Meet(TRect{60, 0, 70, 5}));
    EXPECT_FALSE(s.Meet(TRect{60, 0, 70, 5}));
}

} // namespace


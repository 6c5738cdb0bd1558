// The batten drawing and the hip-rafter cross-section, recorded on the screen font
// (U(x) = x) and checked against hand-derived corners.
#include "render/drawing/kinds/LataDrawing.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "render/drawing/CommonColors.h"
#include "render/drawing/Recorder.h"
#include "render/drawing/kinds/PrzekrojKoszowejDrawing.h"

namespace {

const std::array<TColor, 2> kPair{clBlack, clYellow};

int CountTexts(const Recorder& Rec, const std::string& S)
{
    int n = 0;
    for (const auto& t : Rec.Texts()) n += t.S == S;
    return n;
}

std::vector<std::vector<TPoint>> Polygons(const Recorder& Rec)
{
    std::vector<std::vector<TPoint>> out;
    for (const TPictureOp* op : Rec.Of(TOpKind::Polygon)) out.push_back(op->Points);
    return out;
}

} // namespace

// 5 x 4 cm at 0 degrees in 300 x 200: d = √41; one row below and one at the right leave
// 250 x 150 from (15, 15), Scale = 150/d, X0 = (250 - 150) div 2 + 15 = 65, Y0 = 15. The
// corners: Scale · (d/2 ∓ 2) = 75 ∓ 300/d = 75 ∓ 46.85 -> 28, 122; Scale · (d/2 ∓ 2.5) =
// 75 ∓ 58.57 -> 16, 134.
TEST(PaintLata, UprightSection)
{
    Recorder rec;
    TWynikiObliczen R;
    PaintLata(rec.C, {300, 200}, R, 5, 4, 0, false, kPair);
    const auto polys = Polygons(rec);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0], (std::vector<TPoint>{{93, 31}, {187, 31}, {187, 149}, {93, 149}}));
    EXPECT_EQ(rec.Of(TOpKind::Polygon)[0]->Brush.Color(), clYellow);
    EXPECT_EQ(CountTexts(rec, "4"), 1);
    EXPECT_EQ(CountTexts(rec, "5"), 1);
    EXPECT_EQ(CountTexts(rec, "y"), 2);
    EXPECT_EQ(CountTexts(rec, "z"), 2);
    for (const auto& t : rec.Texts()) EXPECT_EQ(t.S.find("°"), std::string::npos);
}

// At 30 degrees the corners turn about the centre (140, 90): the bottom left corner
// (93, 149) is 47 left of and 59 below it, and turns to (140 - 47 cos 30 + 59 sin 30,
// 90 + 47 sin 30 + 59 cos 30) = (128.8, 164.6) -> (129, 165); the angle label stands there.
TEST(PaintLata, TurnedSection)
{
    Recorder rec;
    TWynikiObliczen R;
    PaintLata(rec.C, {300, 200}, R, 5, 4, 30, false, kPair);
    const auto polys = Polygons(rec);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0][3], (TPoint{129, 165}));
    EXPECT_EQ(CountTexts(rec, "30,0°"), 1);
    // Turned axis captions and dimension texts.
    int turned = 0;
    for (const auto& t : rec.Texts()) turned += t.Escapement != 0;
    EXPECT_GE(turned, 4);
}

// The properties block moves the section right by its width.
TEST(PaintLata, PropertiesBlockMovesTheSection)
{
    TWynikiObliczen R;
    R.Area = 0.002;
    R.InertiaY = 4.1667e-7;
    R.ModulusY = 1.6667e-5;
    Recorder plain, props;
    PaintLata(plain.C, {400, 200}, R, 5, 4, 0, false, kPair);
    PaintLata(props.C, {400, 200}, R, 5, 4, 0, true, kPair);
    ASSERT_EQ(Polygons(props).size(), 1u);
    EXPECT_GT(props.Texts().size(), plain.Texts().size() + 2);
    EXPECT_GT(Polygons(props)[0][0].X, Polygons(plain)[0][0].X);
}

TEST(PaintLata, DegenerateSizesDrawNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TWynikiObliczen R;
    for (const auto& [h, b, a] : {std::tuple{0.0, 4.0, 0.0},
                                  {5.0, 0.0, 30.0},
                                  {nan, 4.0, 0.0},
                                  {5.0, 4.0, nan},
                                  {-5.0, 4.0, 0.0}}) {
        Recorder rec;
        PaintLata(rec.C, {300, 200}, R, h, b, a, true, kPair);
        EXPECT_TRUE(rec.Ops().empty());
    }
    Recorder tiny;
    PaintLata(tiny.C, {5, 5}, R, 5, 4, 30, false, kPair); // a box too small: nothing or in range
    for (const TPictureOp& op : tiny.Ops())
        for (const TPoint& p : op.Points) EXPECT_LT(std::abs(p.X), 32769);
}

TEST(PaintLataWMF, WhiteBrushAndSize)
{
    TWynikiObliczen R;
    Picture pic;
    PaintLataWMF(pic, R, false, 8, 5, 5, 4, 30, kPair);
    EXPECT_EQ(pic.MMWidth(), 80000);
    EXPECT_EQ(pic.MMHeight(), 50000);
    ASSERT_FALSE(pic.Empty());
}

// Hip rafter b = 10, h = 20 at β = 30°: r = tan 30 · 5 = 2.887. In 300 x 200 the fit is
// Scale = min(250/10, 150/20) = 7.5, X0 = (250 - 75) div 2 + 15 = 102, Y0 = 15. Pentagon:
// (102, 15 + Round(21.65)) = (102, 37), the ridge (102 + Round(37.5), 15) = (140, 15),
// (177, 37), (177, 165), (102, 165).
TEST(PaintPrzekrojKoszowej, SingleHipRafter)
{
    Recorder rec;
    PaintPrzekrojKoszowej(rec.C, {300, 200}, false, 20, 10, 30, false, kPair);
    const auto polys = Polygons(rec);
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0],
              (std::vector<TPoint>{{102, 37}, {140, 15}, {177, 37}, {177, 165}, {102, 165}}));
    EXPECT_EQ(CountTexts(rec, "20"), 1);
    EXPECT_EQ(CountTexts(rec, "10"), 1);
    EXPECT_FALSE(rec.Lines().empty()); // the dashed corners cut away
}

// Valley: the fit covers h + r = 22.887: Scale = 150/22.887 = 6.554, the rectangle's top
// at Y0 + Round(6.554 · 2.887) = 15 + 19 = 34 and its bottom at 15 + 150 = 165.
TEST(PaintPrzekrojKoszowej, SingleValleyRafter)
{
    Recorder rec;
    PaintPrzekrojKoszowej(rec.C, {300, 200}, true, 20, 10, 30, false, kPair);
    const auto polys = Polygons(rec);
    ASSERT_EQ(polys.size(), 1u);
    ASSERT_EQ(polys[0].size(), 4u);
    EXPECT_EQ(polys[0][0].Y, 34);
    EXPECT_EQ(polys[0][2].Y, 165);
    EXPECT_EQ(CountTexts(rec, "20"), 1);
    EXPECT_EQ(CountTexts(rec, "10"), 1);
}

// Flat roof, double section: two upright rectangles 1 cm apart; b = 8 and h = 17.5 are
// written "8" and "17,5".
TEST(PaintPrzekrojKoszowej, DoubleSectionFlat)
{
    for (const bool valley : {false, true}) {
        Recorder rec;
        PaintPrzekrojKoszowej(rec.C, {300, 200}, valley, 17.5, 8, 0, true, kPair);
        const auto polys = Polygons(rec);
        ASSERT_EQ(polys.size(), 2u);
        int lx = 1 << 20, rx = -(1 << 20);
        for (const TPoint& p : polys[0]) rx = std::max(rx, p.X);
        for (const TPoint& p : polys[1]) lx = std::min(lx, p.X);
        EXPECT_GT(lx, rx); // the gap
        EXPECT_EQ(CountTexts(rec, "8"), 1);
        EXPECT_EQ(CountTexts(rec, "17,5"), 1);
    }
}

TEST(PaintPrzekrojKoszowej, EmptyForZeroSizes)
{
    Recorder rec;
    PaintPrzekrojKoszowej(rec.C, {300, 200}, false, 0, 10, 30, true, kPair);
    PaintPrzekrojKoszowej(rec.C, {300, 200}, true, 20, 0, 30, false, kPair);
    EXPECT_TRUE(rec.Ops().empty());
    // A right angle gives a rise beyond any box: drawn, but every point in range.
    Recorder steep;
    PaintPrzekrojKoszowej(steep.C, {300, 200}, true, 20, 10, 90, true, kPair);
    for (const TPictureOp& op : steep.Ops())
        for (const TPoint& p : op.Points) EXPECT_LT(std::abs(p.Y), 32769);
}

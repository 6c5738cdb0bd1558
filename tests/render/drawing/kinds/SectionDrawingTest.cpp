// The cross-section and section-design drawings recorded at a fixed box of 400 x 300 with
// the screen font, where U(x) = x. Every expected coordinate is derived by hand from the
// fit rule in the comment above it: margins right 20 + 15 per right row, bottom 20 + 15
// per row below, top 15 (45 with a title), left 15 (30 wide); the object centred; then
// X0 + U(5) (+ U(20) down for the flattened circles).
#include "render/drawing/kinds/SectionDrawing.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "render/drawing/Recorder.h"
#include "render/drawing/kinds/SectionDesignDrawing.h"

namespace {

class SectionDrawing : public ::testing::Test {
protected:
    void SetUp() override
    {
        sep_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    void TearDown() override { SetDecimalSeparator(sep_); }

    Recorder R;
    char sep_ = ',';
    static constexpr TSize kBox{400, 300};
    static constexpr TColorPair kPair{clBlack, clYellow};

    bool HasLine(TPoint A, TPoint B) const
    {
        for (const auto& l : R.Lines())
            if ((l[0] == A && l[1] == B) || (l[0] == B && l[1] == A)) return true;
        return false;
    }
    std::vector<std::string> TextsAt(int Escapement) const
    {
        std::vector<std::string> out;
        for (const auto& t : R.Texts())
            if (t.Escapement == Escapement) out.push_back(t.S);
        return out;
    }
    int Count(const std::string& S) const
    {
        int n = 0;
        for (const auto& t : R.Texts()) n += t.S == S;
        return n;
    }
    std::vector<std::vector<TPoint>> Polygons() const
    {
        std::vector<std::vector<TPoint>> out;
        for (const TPictureOp* op : R.Of(TOpKind::Polygon)) out.push_back(op->Points);
        return out;
    }
};

TEST_F(SectionDrawing, RectangleOutlineDimensionsAndAxes)
{
    // Box 395 x 300; w = 395 - 50 = 345, h = 300 - 50 = 250; Scale = min(34.5, 12.5) = 12.5;
    // X0 = (345 - 125) div 2 + 15 + 5 = 130, Y0 = 15.
    RysujPrzekroj(R.C, kBox, 1, {20, 10, 0, 0, 0, 0, 0, 0}, 0, {.Pair = kPair});
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0], (std::vector<TPoint>{{130, 15}, {255, 15}, {255, 265}, {130, 265}}));
    EXPECT_EQ(R.Of(TOpKind::Polygon)[0]->Brush.Color(), clYellow);
    // Height on x = 255 + 30 (line ends U(4) beyond), width on y = 265 + 30 (U(5) beyond).
    EXPECT_TRUE(HasLine({285, 11}, {285, 269}));
    EXPECT_TRUE(HasLine({125, 295}, {260, 295}));
    EXPECT_EQ(TextsAt(900), std::vector<std::string>{"20"});
    EXPECT_EQ(Count("10"), 1);
    EXPECT_EQ(Count("y"), 2);
    EXPECT_EQ(Count("z"), 2);
    // The leaves: brush clear, pen U(1).
    EXPECT_EQ(R.C.Brush().Style(), TBrushStyle::bsClear);
    EXPECT_EQ(R.C.Pen().Width, 1);
}

TEST_F(SectionDrawing, DoubleTeeTypeOne)
{
    // b1 = b3 = 16, h1 = h3 = 5, b = 5, h = 14: W = 16, height 24; rows below 2, title, right 1.
    // w = 395 - 50 = 345, h = 300 - 95 = 205; Scale = 205/24 = 8.5417; 16 -> 137;
    // X0 = (345 - 137) div 2 + 15 + 5 = 124; Y0 = 45.
    // y: 5 -> 42.7 -> 88, 19 -> 162.3 -> 207, 24 -> 250; x: 5.5 -> 47 -> 171, 10.5 -> 90 -> 214.
    RysujPrzekroj(R.C, kBox, 5, {14, 5, 0, 5, 16, 5, 16, 0}, 0, {.Pair = kPair});
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 3u);
    EXPECT_EQ(polys[0], (std::vector<TPoint>{{124, 45}, {261, 45}, {261, 88}, {124, 88}}));
    EXPECT_EQ(polys[1], (std::vector<TPoint>{{124, 207}, {261, 207}, {261, 250}, {124, 250}}));
    EXPECT_EQ(polys[2], (std::vector<TPoint>{{171, 88}, {214, 88}, {214, 207}, {171, 207}}));
    // Verticals on x = 261 + 30: h1, h, h3.
    EXPECT_TRUE(HasLine({291, 41}, {291, 92}));
    EXPECT_TRUE(HasLine({291, 84}, {291, 211}));
    EXPECT_TRUE(HasLine({291, 203}, {291, 254}));
    std::vector<std::string> v = TextsAt(900);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::string>{"14", "5", "5"}));
    // Above on y = 45 - 25: b1; below on 280: the overhangs 5,5 and b; second row on 295: W.
    EXPECT_TRUE(HasLine({119, 20}, {266, 20}));
    EXPECT_TRUE(HasLine({166, 280}, {219, 280}));
    EXPECT_TRUE(HasLine({119, 295}, {266, 295}));
    EXPECT_EQ(Count("5,5"), 2);
    EXPECT_EQ(Count("16"), 2);
    // Fastener strokes at x = 8 -> 192 across both joints, pen U(2): 3.5..6.5 and 17.5..20.5.
    EXPECT_TRUE(HasLine({192, 75}, {192, 101}));
    EXPECT_TRUE(HasLine({192, 194}, {192, 220}));
}

TEST_F(SectionDrawing, HalfRoundCentroidTexts)
{
    // d = 20, right rows 2: w = 395 - 65 = 330, h = 250, Scale = 12.5, X0 = 40 + 15 + 5 = 60, Y0
    // = 15. Flat at y = 5 -> 77, centroid 5 + 4.244 -> 131, bottom 15 -> 187.5 -> 188 (to even).
    RysujPrzekroj(R.C, kBox, 8, {20, 20, 0, 0, 0, 0, 0, 0}, 0, {.Pair = kPair});
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 1u);
    ASSERT_EQ(polys[0].size(), 15u);
    EXPECT_EQ(polys[0][0], (TPoint{310, 77}));
    EXPECT_EQ(polys[0][7], (TPoint{185, 203}));
    // The last point is at t = π, where sin t is not quite 0: 62.5 + 1e-15 rounds up.
    EXPECT_EQ(polys[0][14].X, 60);
    EXPECT_NEAR(polys[0][14].Y, 77, 1);
    EXPECT_TRUE(HasLine({340, 73}, {340, 135}));
    EXPECT_TRUE(HasLine({340, 127}, {340, 207}));
    EXPECT_TRUE(HasLine({355, 73}, {355, 207}));
    std::vector<std::string> v = TextsAt(900);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::string>{"10", "4,24", "5,76"}));
    // Diameter below the flat side's lowest point 3h/4 -> 203: y = 233.
    EXPECT_TRUE(HasLine({55, 233}, {315, 233}));
}

TEST_F(SectionDrawing, TwoFlatsChamferTextsAndFlatWidth)
{
    // d = 20, c = 2; box 395 x 295; rows below 2, right 1: w = 345, h = 230, Scale = 11.5;
    // X0 = 57 + 15 + 5 = 77, Y0 = 15 + 20 = 35. y: 2 -> 58, 18 -> 242, 20 -> 265.
    RysujPrzekroj(R.C, kBox, 10, {20, 20, 0, 0, 0, 0, 0, 2}, 0, {.Pair = kPair});
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 1u);
    ASSERT_EQ(polys[0].size(), 30u);
    // φ = acos(0.8): the flats are 12 wide, from x = 4 -> 123 to 16 -> 261.
    EXPECT_EQ(polys[0][0], (TPoint{261, 58}));
    EXPECT_EQ(polys[0][14], (TPoint{261, 242}));
    EXPECT_EQ(polys[0][15], (TPoint{123, 242}));
    EXPECT_EQ(polys[0][29], (TPoint{123, 58}));
    std::vector<std::string> v = TextsAt(900);
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (std::vector<std::string>{"16", "2", "2"}));
    EXPECT_TRUE(HasLine({337, 31}, {337, 62}));
    EXPECT_TRUE(HasLine({337, 238}, {337, 269}));
    // The cut-off part is 23 px high, not over U(30): the flat's width stands U(20) above the
    // circle.
    EXPECT_TRUE(HasLine({118, 15}, {266, 15}));
    EXPECT_EQ(Count("12"), 1);
    EXPECT_EQ(Count("20"), 1);
}

TEST_F(SectionDrawing, OneFlatWithoutChamferIsAFullCircle)
{
    RysujPrzekroj(R.C, kBox, 9, {20, 20, 0, 0, 0, 0, 0, 0}, 0, {.Pair = kPair});
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(R.Of(TOpKind::Ellipse).size(), 1u);
    EXPECT_EQ(Count("10,00"), 2); // y_c = h/2 and h - c - y_c
    EXPECT_EQ(Count("0"), 0);     // no [0, c] dimension
    EXPECT_DOUBLE_EQ(RoundFlatCentroidHeight(20, 0), 10);
}

TEST_F(SectionDrawing, ZeroSizesAndUnknownShapes)
{
    RysujPrzekroj(R.C, kBox, 7, {20, 0, 0, 0, 0, 0, 0, 0}, 0, {.Pair = kPair});
    RysujPrzekroj(R.C, kBox, 1, {0, 10, 0, 0, 0, 0, 0, 0}, 0, {.Pair = kPair});
    EXPECT_TRUE(R.Ops().empty());
    RysujPrzekroj(R.C, kBox, 42, {20, 10, 0, 0, 0, 0, 0, 0}, 0, {.Pair = kPair});
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(Count("z"), 2);
    EXPECT_EQ(Count("20"), 0);
}

TEST_F(SectionDrawing, SawnRectangleInItsBox)
{
    // Box 250 x 275 (mm) in 400 x 300: w = 350, h = 250, Scale = min(1.4, 0.909) = 0.90909;
    // X0 = (350 - 227) div 2 + 15 = 76, Y0 = 15. The 100 x 200 section: x 75..175 -> 144..235,
    // y 37.5..237.5 -> 34 + 15 .. 216 + 15 (34.09, 215.9).
    RysujPrzekrojProstokatny(R.C, kBox, true, 200, 100, 275, 250, kPair);
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 1u);
    EXPECT_EQ(polys[0], (std::vector<TPoint>{{144, 49}, {235, 49}, {235, 231}, {144, 231}}));
    EXPECT_EQ(TextsAt(900), std::vector<std::string>{"200"});
    // The width from the right corner to the left one.
    EXPECT_TRUE(HasLine({240, 261}, {139, 261}));
}

TParametryObliczen NotchedParams(bool Tension)
{
    TParametryObliczen p{};
    p.Kind = 0;
    p.CheckKind = 7;
    p.NotchedSupport = 1;
    p.NotchOnTensionEdge = Tension ? 1 : 0;
    p.SectionShape = 1;
    p.Height = 20;
    p.Width = 10;
    p.EffectiveHeight = 14;
    p.ChamferStart = 5;
    p.ChamferLength = 6;
    return p;
}

TEST_F(SectionDrawing, NotchOnTheTensionEdge)
{
    // hd = 20, L = max(5 + 6 + 5 + 15, 40) = 40, S = 10; object 50 x 24; wide left margin 30:
    // w = 335, h = 250, Scale = 6.7, X0 = 30, Y0 = (250 - 161) div 2 + 15 = 59.
    PaintPrzekroj(R.C, kBox, NotchedParams(true), TWynikiObliczen{}, true, false,
                  DefaultDrawColors());
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 2u);
    // The section from x = L: 40 -> 298, 50 -> 365, h -> 193.
    EXPECT_EQ(polys[0], (std::vector<TPoint>{{298, 59}, {365, 59}, {365, 193}, {298, 193}}));
    // The beam end: notch floor at h_e = 14 -> 153, the bevel from (11, 14) to (17, 20).
    ASSERT_EQ(polys[1].size(), 10u);
    EXPECT_EQ(polys[1][2], (TPoint{30, 153}));
    EXPECT_EQ(polys[1][3], (TPoint{104, 153}));
    EXPECT_EQ(polys[1][4], (TPoint{144, 193}));
    // Dimensions: x and a on y = 24 -> 220 + 30, h_e left of the end face at 30 - 15.
    EXPECT_TRUE(HasLine({65, 250}, {109, 250}));
    EXPECT_TRUE(HasLine({99, 250}, {149, 250}));
    EXPECT_TRUE(HasLine({15, 55}, {15, 157}));
    EXPECT_EQ(Count("5,0"), 1);
    EXPECT_EQ(Count("6,0"), 1);
    EXPECT_EQ(Count("14,0"), 1);
    // The support block in olive under the notch floor, 1 .. 11 x 14 .. 24.
    const auto rects = R.Of(TOpKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    EXPECT_EQ(rects[0]->Points[0], (TPoint{37, 153}));
    EXPECT_EQ(rects[0]->Points[1], (TPoint{104, 220}));
    EXPECT_EQ(rects[0]->Brush.Color(), clOlive);
    EXPECT_EQ(R.C.Pen().Color, clBtnText);
}

TEST_F(SectionDrawing, NotchOnTheCompressionEdge)
{
    // X = 10, A = 18, L = max(10 + 18 + 5 + 15, 40) = 48, S = 10; object 58 x 30:
    // Scale = min(335/58, 250/30) = 5.7759; X0 = (335 - 335) div 2 + 30 = 30,
    // Y0 = (250 - 173) div 2 + 15 = 53. The floor y = 6 -> 88; x 16 -> 122, 34 -> 226.
    TCommonColors mono;
    MonochromeDrawColors(mono);
    PaintPrzekroj(R.C, kBox, NotchedParams(false), TWynikiObliczen{}, true, false, mono);
    const auto polys = Polygons();
    ASSERT_EQ(polys.size(), 2u);
    EXPECT_EQ(polys[1][1], (TPoint{226, 53}));
    EXPECT_EQ(polys[1][2], (TPoint{122, 88}));
    EXPECT_EQ(polys[1][3], (TPoint{30, 88}));
    EXPECT_EQ(R.Of(TOpKind::Rectangle)[0]->Brush.Color(), clWhite);
    EXPECT_EQ(Count("14,0"), 1);
    EXPECT_EQ(Count("5,0"), 0);
}

TEST_F(SectionDrawing, NotchedEndOnlyForTheShearCheckOfAllowedShapes)
{
    TParametryObliczen p = NotchedParams(true);
    p.NotchedSupport = 0;
    PaintPrzekroj(R.C, kBox, p, TWynikiObliczen{}, true, false, DefaultDrawColors());
    EXPECT_EQ(Polygons().size(), 1u);
    EXPECT_EQ(Count("14,0"), 0);
    p.NotchedSupport = 1;
    for (int shape = 4; shape <= 6; ++shape) {
        p.SectionShape = shape;
        EXPECT_FALSE(DrawsNotchedEnd(p)) << shape;
    }
    p.SectionShape = 10;
    EXPECT_TRUE(DrawsNotchedEnd(p));
    p.CheckKind = 4;
    EXPECT_FALSE(DrawsNotchedEnd(p));
}

TEST_F(SectionDrawing, PropertiesBlockMovesTheSectionOnlyForAValidResult)
{
    TParametryObliczen p = NotchedParams(true);
    p.CheckKind = 4;
    TWynikiObliczen res{};
    res.Area = 0.02;
    res.InertiaY = 6.6667e-5;
    res.InertiaZ = 1.6667e-5;
    res.ModulusY = 6.6667e-4;
    res.ModulusZ = 3.3333e-4;
    res.MassPerMetre = 7;
    PaintPrzekroj(R.C, kBox, p, res, true, true, DefaultDrawColors());
    const int left = Polygons().at(0).at(0).X;
    EXPECT_GT(left, 130 + 3);
    Recorder failed;
    res.Status = 3;
    PaintPrzekroj(failed.C, kBox, p, res, true, true, DefaultDrawColors());
    EXPECT_EQ(failed.Of(TOpKind::Polygon).at(0)->Points.at(0).X, 130 + 3);
}

} // namespace

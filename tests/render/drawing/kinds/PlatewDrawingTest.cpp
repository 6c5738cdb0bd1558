// The purlin drawing recorded into a picture: the beam, posts, braces, saddles
// and wall by type, the dimension rows and the reactions, against coordinates
// worked out by hand for a 600 x 400 box with the screen font (TextHeight 13,
// so U(x) = x).
#include "render/drawing/kinds/PlatewDrawing.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "render/drawing/Recorder.h"

namespace {

constexpr TColor kFill = 0x123456;

TCommonColors Colours()
{
    TCommonColors c;
    for (int i = 1; i <= kCommonColorCount; ++i) c[i] = TColor(i);
    c[csDWypelnienie] = kFill;
    return c;
}

struct Drawn {
    Recorder Rec;
    Drawn(int Type, double l, double am, int Cant, double lw, const TWynikiObliczen& R = {},
          bool React = false, TSize Box = {600, 400})
    {
        PaintPlatew(Rec.C, Box, {Type, l, am, std::uint8_t(Cant), lw}, Colours(), R, React);
    }
    int Filled() const
    {
        int n = 0;
        for (const TPictureOp* op : Rec.Of(TOpKind::Polygon))
            n += op->Brush.Color() == kFill && op->Brush.Style() == TBrushStyle::bsSolid;
        return n;
    }
    int Hatched() const
    {
        int n = 0;
        for (const TPictureOp* op : Rec.Of(TOpKind::Polygon))
            n += op->Brush.Style() == TBrushStyle::bsBDiagonal;
        return n;
    }
    int Count(const std::string& Text) const
    {
        int n = 0;
        for (const auto& t : Rec.Texts()) n += t.S == Text;
        return n;
    }
    bool AllFinite() const
    {
        for (const TPictureOp& op : Rec.Ops())
            for (const TPoint& p : op.Points)
                if (!ValidCoord(p.X) || !ValidCoord(p.Y)) return false;
        return true;
    }
};

std::string M(double V) { return FormatFloat("0.00", V); }

// Type 1, l = 4 m, a_m = 0.8 m: D = 400, N = 200, F = 80 cm.
// H1 = 400 - 12 = 388; E = 1.3·400 + 2·80 = 680;
// Scale = min((388 - 10 - 26) / 250, 590 / 680) = 0.867647.
// YT = (388 - 26 - Round(216.9)) div 2 = 72; XC = 300.
// Posts at 300 ∓ Round(173.53) = 126 and 474; beam bottom 72 + Round(17.35)
// = 89.
TEST(PlatewDrawing, BeamPostsAndDimensionsAtHandWorkedCoordinates)
{
    Drawn d(1, 4.0, 0.8, 0, 0);
    const auto polys = d.Rec.Of(TOpKind::Polygon);
    ASSERT_FALSE(polys.empty());
    const std::vector<TPoint> beam{{474, 72}, {474, 89}, {126, 89}, {126, 72}};
    EXPECT_EQ(polys[0]->Points, beam);
    // Continuation ends at xb = 0.6·400 + 80 = 320 -> 300 - Round(277.6) = 22.
    EXPECT_EQ(polys[1]->Points[2], (TPoint{22, 89}));
    // Span dimension row at yd = 72 + 217 + 30 = 319, its line 5 beyond both
    // ends.
    const auto lines = d.Rec.Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), std::vector<TPoint>{{121, 319}, {479, 319}}),
              lines.end());
    EXPECT_EQ(d.Count(M(4.0)), 1);
    // Brace distances one text row higher: y = 319 - 13 - 3 = 303, from -(N - F)
    // to -N.
    EXPECT_EQ(d.Count(M(0.8)), 2);
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        std::vector<TPoint>{{300 - RoundI(0.867647 * 120) + 5, 303}, {121, 303}}),
              lines.end());
    // The posts reach y = 250: 72 + 217 = 289.
    EXPECT_EQ(polys.back()->Points[0].Y, 289);
    EXPECT_EQ(d.Count("x"), 1);
    EXPECT_EQ(d.Count("z"), 1);
    EXPECT_TRUE(d.AllFinite());
}

// Parts by type: beam, continuations, braces, saddles, side plates and posts;
// the brace-distance dimensions; the wall of type 6.
struct TypeCase {
    int Type;
    int Cant;
    int Filled;
    int AmTexts;
    int Hatched;
};
class PlatewTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(PlatewTypes, PartsAndDimensions)
{
    const TypeCase c = GetParam();
    Drawn d(c.Type, 4.0, 0.8, c.Cant, 1.2);
    EXPECT_EQ(d.Filled(), c.Filled) << "type " << c.Type;
    EXPECT_EQ(d.Count(M(0.8)), c.AmTexts);
    EXPECT_EQ(d.Hatched(), c.Hatched);
    const bool cantilevered = c.Cant && (c.Type == 2 || c.Type == 4 || c.Type == 5);
    EXPECT_EQ(d.Count(M(1.2)), c.Type == 6 || cantilevered ? 1 : 0);
    EXPECT_TRUE(d.AllFinite());
}

INSTANTIATE_TEST_SUITE_P(AllTypes, PlatewTypes,
                         ::testing::Values(
                             // beam + 2 continuations + 4 braces + 4 plates + 2 posts
                             TypeCase{1, 0, 13, 2, 0},
                             // type 1 ignores the cantilever flag
                             TypeCase{1, 1, 13, 2, 0},
                             // braces at post A only
                             TypeCase{2, 0, 11, 1, 0},
                             // cantilevered: no continuation beyond post B
                             TypeCase{2, 1, 10, 1, 0},
                             // two saddles
                             TypeCase{3, 0, 11, 2, 0}, TypeCase{4, 0, 10, 1, 0},
                             TypeCase{4, 1, 9, 1, 0},
                             // posts only
                             TypeCase{5, 0, 9, 0, 0}, TypeCase{5, 1, 8, 0, 0},
                             // the cantilever as the whole span over a hatched wall
                             TypeCase{6, 0, 1, 0, 1}));

TEST(PlatewDrawing, BraceDistanceIsAThirdOfTheSpanAtMost)
{
    Drawn d(1, 3.0, 2.0, 0, 0);
    EXPECT_EQ(d.Count(M(1.0)), 2);
    EXPECT_EQ(d.Count(M(2.0)), 0);
}

TEST(PlatewDrawing, BraceOfTenCentimetresIsDimensionedButNotDrawn)
{
    Drawn d(1, 4.0, 0.1, 0, 0);
    // beam, two continuations, plates and posts: no braces.
    EXPECT_EQ(d.Filled(), 9);
    EXPECT_EQ(d.Count(M(0.1)), 2);
}

TEST(PlatewDrawing, SaddlesRaiseThePostTops)
{
    // Type 3: post tops at y = 40 under both saddles, 72 + Round(34.7) = 107;
    // type 5 at y = 20, 72 + 17 = 89 (a_m still widens the fit: E = 680 for
    // both).
    for (int type : {3, 5}) {
        Drawn d(type, 4.0, 0.8, 0, 0);
        const auto polys = d.Rec.Of(TOpKind::Polygon);
        EXPECT_EQ(polys.back()->Points[1].Y, type == 3 ? 107 : 89) << type;
    }
}

TEST(PlatewDrawing, ReactionsUnderBothPostsOrTheWall)
{
    TWynikiObliczen r;
    r.ReactionVMax = {10, 12, 0};
    r.ReactionVMin = {-2, 3, 0};
    r.ReactionHMax = {1.5, 1, 0};
    r.ReactionHMin = {0.5, 0.25, 0};
    {
        Drawn d(1, 4.0, 0.8, 0, 0, r, true);
        EXPECT_EQ(d.Count("10,00") + d.Count("10.00"), 1);
        EXPECT_EQ(d.Count(M(12)), 1);
        EXPECT_EQ(d.Count(M(1.5)), 1);
        EXPECT_EQ(d.Count(M(0.25)), 1);
        EXPECT_TRUE(d.AllFinite());
    }
    {
        Drawn d(6, 0, 0, 0, 1.5, r, true);
        EXPECT_EQ(d.Count(M(10)), 1);
        EXPECT_EQ(d.Count(M(12)), 0);
        EXPECT_EQ(d.Count(M(0.25)), 0);
    }
    {
        // A calculation that failed vouches for no reaction.
        r.Status = 3;
        Drawn d(1, 4.0, 0.8, 0, 0, r, true);
        EXPECT_EQ(d.Count(M(12)), 0);
    }
}

TEST(PlatewDrawing, ZeroReactionsLeaveOnlyTheInclinedArrowsWithZeroLabels)
{
    Drawn d(5, 4.0, 0, 0, 0, TWynikiObliczen{}, true);
    // Two inclined arrows, each with its two labels.
    EXPECT_EQ(d.Count(M(0)), 4);
}

TEST(PlatewDrawing, DegenerateInputsDrawNothingOrStayFinite)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(Drawn(1, 0, 0.8, 0, 0).Rec.Ops().empty());
    EXPECT_TRUE(Drawn(6, 4, 0.8, 0, 0).Rec.Ops().empty());
    EXPECT_TRUE(Drawn(0, 4, 0.8, 0, 0).Rec.Ops().empty());
    EXPECT_TRUE(Drawn(7, 4, 0.8, 0, 0).Rec.Ops().empty());
    EXPECT_TRUE(Drawn(1, nan, 0.8, 0, 0).Rec.Ops().empty());
    EXPECT_TRUE(Drawn(1, -4, 0.8, 0, 0).Rec.Ops().empty());
    EXPECT_TRUE(Drawn(1, 4, 0.8, 0, 0, {}, false, {0, 0}).Rec.Ops().empty());
    for (const double v : {nan, inf, -1.0, 1e300}) {
        TWynikiObliczen r;
        r.ReactionVMax = {v, v, v};
        r.ReactionHMax = {v, v, v};
        EXPECT_TRUE(Drawn(2, 4, v, 1, v, r, true).AllFinite()) << v;
        EXPECT_TRUE(Drawn(1, 1e6, v, 0, 0, r, true).AllFinite()) << v;
    }
}

TEST(PlatewDrawing, MetafileFormReadsTheBlocks)
{
    TParametryObliczen p{};
    p.PurlinType = 2;
    p.PurlinSpan = 4.5;
    p.StrutDistance = 0.9;
    TDaneWyboczenia o{};
    o.PurlinCantilever = 1;
    o.PurlinCantileverLength = 1.1;
    Picture pic;
    PaintPlatewWMF(pic, p, o, 10, 6, Colours(), TWynikiObliczen{}, false);
    EXPECT_EQ(pic.MMWidth(), 100000);
    EXPECT_EQ(pic.MMHeight(), 60000);
    int spans = 0, cants = 0;
    for (const TPictureOp& op : pic.Ops()) {
        spans += op.Kind == TOpKind::Text && op.Text == M(4.5);
        cants += op.Kind == TOpKind::Text && op.Text == M(1.1);
    }
    EXPECT_EQ(spans, 1);
    EXPECT_EQ(cants, 1);
}

} // namespace

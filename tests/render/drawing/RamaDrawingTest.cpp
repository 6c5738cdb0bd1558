// The distributed load along a part of a member (the rafter's load-range dialog) and its
// form along the member, with hand-derived points at U(x) = x.
#include "render/drawing/RamaDrawing.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "render/drawing/Recorder.h"

namespace {

bool HasLine(const Recorder& Rec, TPoint A, TPoint B)
{
    for (const auto& l : Rec.Lines())
        if ((l[0] == A && l[1] == B) || (l[0] == B && l[1] == A)) return true;
    return false;
}

} // namespace

// The dialog's call: projection 3, gap 3, fraction 0.2..0.8 of P1 (100, 300) -> P2
// (500, 100), q1 = q2 = qMax. Moved up by 3: (100, 297) -> (500, 97); S = (180, 257),
// E = (420, 137); ordinates up by c + a + b = 22: F1 = (180, 235), F2 = (420, 115); heads
// at U(8): (180, 249)-(184, 249) and (420, 129)-(416, 129). One centred value over the
// midpoint (300, 175), TextHeight("Ź") = 13 above it.
TEST(RysujObcNaPrecie, DialogBandWithOneValue)
{
    Recorder rec;
    TRect R;
    const TCommonColors colors = DefaultDrawColors();
    rec.C.Pen().Color = clGreen;
    RysujObcNaPrecie(rec.C, {100, 300}, {500, 100}, {1.0, 0.2, 0.8, 0.35, 0.35, 0.35}, 1.5, colors,
                     {.Projection = 3, .Gap = 3, .Decimals = 3}, R);
    EXPECT_TRUE(HasLine(rec, {420, 137}, {180, 257})); // the base line of the gap
    EXPECT_TRUE(HasLine(rec, {420, 137}, {420, 115}));
    EXPECT_TRUE(HasLine(rec, {420, 115}, {180, 235}));
    EXPECT_TRUE(HasLine(rec, {180, 235}, {180, 257}));
    EXPECT_TRUE(HasLine(rec, {180, 257}, {184, 249}));
    EXPECT_TRUE(HasLine(rec, {184, 249}, {180, 249}));
    EXPECT_TRUE(HasLine(rec, {420, 137}, {416, 129}));
    const auto texts = rec.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].S, "0,350");
    EXPECT_EQ(texts[0].P.Y, 162);
    EXPECT_NEAR(texts[0].P.X + rec.C.TextWidth("0,350") / 2.0, 300, 1);
    EXPECT_LE(R.Left, 180);
    EXPECT_GE(R.Right, 420);
    EXPECT_LE(R.Top, 115);
    for (const auto& l : rec.Of(TOpKind::Line)) EXPECT_EQ(l->Pen.Color, colors[csObciazenieCiagle]);
    EXPECT_EQ(rec.C.Pen().Color, clGreen); // put back
}

// q1 = 0 with q2 != 0: no start ordinate; the top line runs from F2 down to S. Different
// values are written at their own ordinates, the zero one not at all.
TEST(RysujObcNaPrecie, NoStartOrdinateForAZeroStart)
{
    Recorder rec;
    TRect R;
    RysujObcNaPrecie(rec.C, {100, 200}, {500, 200}, {1.0, 0, 1, 0, 2, 2}, 0, DefaultDrawColors(),
                     {.Projection = 3}, R);
    // S = (100, 200), E = (500, 200), F2 = (500, 200 - 22).
    EXPECT_TRUE(HasLine(rec, {500, 178}, {100, 200}));
    EXPECT_FALSE(HasLine(rec, {100, 200}, {104, 192}));
    const auto texts = rec.Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].S, "2,00");
}

// Projection 0 with Direction 90 draws arrow heads along the member: P1 (0, 100) -> P2
// (240, 100), δ = 90; the last head's axis point G = (232, 100), L = 232, n = Trunc(232/24)
// = 9: the base line and two strokes for each of 10 heads.
TEST(RysujObcNaPrecie, AlongTheMemberAsArrowHeads)
{
    Recorder rec;
    TRect R;
    RysujObcNaPrecie(rec.C, {0, 100}, {240, 100}, {1.0, 0, 1, 1, 1, 1}, 90, DefaultDrawColors(),
                     {.ShowValues = false}, R);
    EXPECT_EQ(rec.Lines().size(), 21u);
    EXPECT_TRUE(HasLine(rec, {0, 100}, {240, 100}));
}

TEST(RysujObcNaPrecie, DegenerateInputs)
{
    for (const double len : {0.0, 1.0}) {
        for (const unsigned char proj : {0, 1, 2, 3}) {
            Recorder rec;
            TRect R;
            RysujObcNaPrecie(rec.C, {50, 50}, {50, 50}, {len, 0, 1, 1e300, -1e300, 0}, 90,
                             DefaultDrawColors(), {.Projection = proj, .Gap = 3, .Decimals = 3}, R);
            RysujObcNaPrecie(rec.C, {-2000000000, 50}, {2000000000, 50},
                             {len, 0, 1, 1e300, 2, 1e-300}, 10, DefaultDrawColors(),
                             {.Projection = proj, .Gap = 2000000000, .Decimals = 3}, R);
            RysujObcNaPrecieProste(rec.C, {50, 50}, {50, 50}, {len, 0, 1, 1, 1}, 90,
                                   DefaultDrawColors(), {.Decimals = 3}, R);
            for (const TPictureOp& op : rec.Ops())
                for (const TPoint& p : op.Points)
                    EXPECT_TRUE(std::abs(p.X) < 45000 && std::abs(p.Y) < 45000)
                        << p.X << ", " << p.Y;
        }
    }
}

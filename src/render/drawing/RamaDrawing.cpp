/*
 * Draws a distributed load on a frame member, either as a row of arrow heads along the member or
 * as a band with an ordinate at each end. RysujObcNaPrecie is the general entry and passes loads
 * that run along the member to RysujObcNaPrecieProste. Otherwise the projection mode first fixes
 * the base line S to E and the turn d, and the same code then builds heads, outline and labels
 * from these. R is set from the base points before the validity check, so the caller gets a
 * rectangle even when nothing is drawn.
 */
#include "render/drawing/RamaDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "model/text/NumberFormat.h"

#include "render/drawing/ColourGuard.h"
#include "render/drawing/DrawPrimitives.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

TPoint Turn(TPoint Centre, TPoint P, double Degrees)
{
    TPoint out;
    RotatePoint(Centre, P, out, Degrees * kRad);
    return out;
}

// The point of fraction F of the way from A to B, each coordinate rounded.
TPoint Along(TPoint A, TPoint B, double F)
{
    // The difference is taken in double, so coordinates far apart cannot overflow an integer
    // subtraction.
    return {DeviceCoord(A.X + F * (double(B.X) - A.X)), DeviceCoord(A.Y + F * (double(B.Y) - A.Y))};
}

void Segment(Canvas& C, TPoint A, TPoint B)
{
    C.MoveTo(A.X, A.Y);
    C.LineTo(B.X, B.Y);
}

bool Valid(TPoint P) { return ValidCoord(P.X) && ValidCoord(P.Y); }

void SetLoadColour(Canvas& C, const TCommonColors& Colors)
{
    C.Pen().Color = Colors[csObciazenieCiagle];
    C.Font().Color = Colors[csObciazenieCiagle];
    C.Brush().SetStyle(TBrushStyle::bsClear);
}

// An ordinate far beyond any box says nothing more: the ratio is held to 1000.
double Ratio(double q, double qMax)
{
    const double r = qMax == 0 ? 1.0 : std::abs(q / qMax);
    // An infinite or undefined quotient is also held to 1000, while qMax = 0 gives a full ordinate
    // of 1.
    return std::isfinite(r) ? std::min(r, 1000.0) : 1000.0;
}

} // namespace

void RysujObcNaPrecieProste(Canvas& C, TPoint P1, TPoint P2, const TLoadBand& Band,
                            double Direction, const TCommonColors& Colors,
                            const TMemberLoadView& View, TRect& R)
{
    const std::string t1 = FloatToStrDec(View.Decimals, std::abs(Band.q1));
    const std::string t2 = FloatToStrDec(View.Decimals, std::abs(Band.q2));
    const std::string zero = FloatToStrDec(View.Decimals, 0);
    const int a = U(C, 2), b = U(C, 12), c = U(C, 8), hw = U(C, 4);
    const double alpha = KatOdcinka(P1, P2) / kRad;
    ColourGuard guard(C);
    SetLoadColour(C, Colors);

    double D = Direction;
    // A negative total reverses the arrows. Direction 270 then becomes 450 and is brought back to
    // 90; a single correction is enough for directions from 0 to 360.
    if (Band.q1 + Band.q2 < 0) D += 180;
    if (D > 360) D -= 360;
    if (D < 0) D += 360;
    const double delta = D + alpha;

    const TPoint S = Along(P1, P2, Band.From / Band.Length);
    const TPoint E = Along(P1, P2, Band.To / Band.Length);
    R = {S.X, S.Y, S.X, S.Y};
    ExtendRect(R, E);
    if (!Valid(S) || !Valid(E) || !std::isfinite(delta)) return;
    Segment(C, S, E);

    // G is E moved by one head length in the turned direction, so L is the base length adjusted
    // for the room a head takes.
    const TPoint G = Turn(E, {E.X, E.Y - c}, delta);
    const double L = std::hypot(double(G.X) - S.X, double(G.Y) - S.Y);
    // Heads U(24) apart; a font too small for a unit still gets one head per 2 pixels.
    const double step = 2.0 * std::max(b, 1);
    // The limit is applied before the conversion to int, so a huge length can neither overflow it
    // nor make the loop endless.
    const int n = L > 0 ? int(std::min(L / step, 100000.0)) : 0;
    // With L = 92 and a step of 24, n is 3 and four heads stand at 0, 0.26, 0.52 and 0.78 of the
    // way from S to E. With L = 0 a single head stands at S.
    for (int k = 0; k <= n; ++k) {
        const TPoint Cp = L > 0 ? Along(S, E, step * k / L) : S;
        TPoint side, axis;
        // For 90 the head's point is at axis and its back at Cp; for other directions the point is
        // at Cp and the back one head length away.
        if (D != 90) {
            side = {Cp.X - hw, Cp.Y - c};
            axis = {Cp.X, Cp.Y - c};
        } else {
            side = {Cp.X - hw, Cp.Y};
            axis = {Cp.X, Cp.Y + c};
        }
        side = Turn(Cp, side, delta);
        axis = Turn(Cp, axis, delta);
        Segment(C, Cp, side);
        Segment(C, side, axis);
        ExtendRect(R, Cp);
        ExtendRect(R, side);
        ExtendRect(R, axis);
    }

    // The labels below do not enlarge R, which covers the base line and the heads.
    if (!View.ShowValues) return;
    const int th = C.TextHeight("Ź");
    TRect tr;
    // Compared as printed text, so a value that rounds to zero at the chosen decimals gets no
    // label.
    if (t1 != zero) {
        TPoint anchor =
            D == 90 ? TPoint{S.X - th, S.Y - c - a} : TPoint{S.X - th, S.Y - c - a - th};
        anchor = Turn(S, anchor, delta);
        // Chooses between two text directions half a turn apart so that the text is not upside
        // down: delta = 270 gives 360, delta = 90 gives 0.
        if (delta > 180 || delta < 5)
            DrawRotatedText(C, anchor, t1, delta + 90, 'R', tr);
        else
            DrawRotatedText(C, Turn(anchor, {anchor.X + th, anchor.Y + th}, delta), t1, delta - 90,
                            'L', tr);
    }
    // Equal printed values need only the label at the start.
    if (t2 != zero && t2 != t1) {
        TPoint anchor = Turn(E, {E.X - th, E.Y + c + a}, delta);
        if (delta > 180 || delta < 5)
            DrawRotatedText(C, anchor, t2, delta + 90, 'A', tr);
        else
            DrawRotatedText(C, Turn(anchor, {anchor.X + th, anchor.Y - C.TextWidth(t2)}, delta), t2,
                            delta - 90, 'R', tr);
    }
}

void RysujObcNaPrecie(Canvas& C, TPoint P1, TPoint P2, const TLoadBand& Band, double Direction,
                      const TCommonColors& Colors, const TMemberLoadView& View, TRect& R)
{
    if (View.Projection == 0 && (Direction == 90 || Direction == 270)) {
        RysujObcNaPrecieProste(C, P1, P2, Band, Direction, Colors, View, R);
        return;
    }
    const std::string t1 = FloatToStrDec(View.Decimals, std::abs(Band.q1));
    const std::string t2 = FloatToStrDec(View.Decimals, std::abs(Band.q2));
    const std::string zero = FloatToStrDec(View.Decimals, 0);
    const int a = U(C, 2), b = U(C, 12), c = U(C, 8), hw = U(C, 4);
    const double r1 = Ratio(Band.q1, Band.qMax), r2 = Ratio(Band.q2, Band.qMax);
    const double alpha = KatOdcinka(P1, P2) / kRad;
    ColourGuard guard(C);
    SetLoadColour(C, Colors);

    // The limited gap moves only the local copies of P1 and P2, so the caller's points stay as
    // they are.
    const int gap = std::clamp(View.Gap, 0, 10000);
    const double K = Band.From / Band.Length, J = Band.To / Band.Length;
    TPoint S, E;
    double d = 0;
    switch (View.Projection) {
    // Projected on a horizontal line through the higher end of the member, or the lower end when
    // both values are negative. d stays 0, so the ordinates are vertical. A level member already
    // coincides with that line, so no extra one is drawn.
    case 1: {
        if (gap > 0) {
            P1.Y -= gap;
            P2.Y -= gap;
        }
        const int y0 = (Band.q1 >= 0 || Band.q2 >= 0) ? std::min(P1.Y, P2.Y) : std::max(P1.Y, P2.Y);
        S = {Along(P1, P2, K).X, y0};
        E = {Along(P1, P2, J).X, y0};
        if (P1.Y != P2.Y) Segment(C, S, E);
        break;
    }
    case 2: {
        // The base is a vertical line through the member's left end, or its right end for a
        // negative total, and d = 90 lays the ordinates out sideways.
        const int x0 = Band.q1 + Band.q2 >= 0 ? std::min(P1.X, P2.X) : std::max(P1.X, P2.X);
        const int yK = Along(P1, P2, K).Y, yJ = Along(P1, P2, J).Y;
        if (P1.Y < P2.Y) {
            S = {x0, yJ};
            E = {x0, yK};
        } else {
            S = {x0, yK};
            E = {x0, yJ};
        }
        if (P1.X != P2.X) Segment(C, S, E);
        d = 90;
        break;
    }
    // The base keeps the member's slope while the ordinates stay vertical, since d remains 0.
    case 3:
        if (gap > 0) {
            P1.Y -= gap;
            P2.Y -= gap;
        }
        S = Along(P1, P2, K);
        E = Along(P1, P2, J);
        break;
    default:
        d = Direction + alpha;
        if (gap > 0) {
            PolarPoint(P1, gap, P1, d + 90);
            PolarPoint(P2, gap, P2, d + 90);
        }
        S = Along(P1, P2, K);
        E = Along(P1, P2, J);
        break;
    }
    R = {S.X, S.Y, S.X, S.Y};
    if (!Valid(S) || !Valid(E) || !std::isfinite(d)) return;

    // Ordinates on the side of their value's sign (positive: up before turning).
    const bool startOrd = !(Band.q1 == 0 && Band.q2 != 0);
    // A load that starts or ends at zero has no ordinate or head at that end; when both values are
    // zero, both ends keep theirs.
    const bool endOrd = !(Band.q2 == 0 && Band.q1 != 0);
    const int s1 = Band.q1 >= 0 ? -1 : 1, s2 = Band.q2 >= 0 ? -1 : 1;
    // All points start on the base, so an end without an ordinate collapses to S or E and the
    // outline becomes a triangle.
    TPoint H1 = S, H2 = S, F1 = S, G1 = E, G2 = E, F2 = E;
    // Kept unturned because the label of q2 is shifted by the text height before turning. The
    // height is the head, a small space and the scaled part: with units of one pixel and a ratio
    // of 0.5 it is 8 + 2 + 6 = 16.
    const TPoint F2plain{E.X, E.Y + s2 * (c + a + RoundI(b * r2))};
    if (startOrd) {
        H1 = Turn(S, {S.X, S.Y + s1 * c}, d);
        H2 = Turn(S, {S.X + hw, S.Y + s1 * c}, d);
        F1 = Turn(S, {S.X, S.Y + s1 * (c + a + RoundI(b * r1))}, d);
    }
    if (endOrd) {
        G1 = Turn(E, {E.X, E.Y + s2 * c}, d);
        G2 = Turn(E, {E.X - hw, E.Y + s2 * c}, d);
        F2 = Turn(E, F2plain, d);
    }
    // A base lifted off the member needs a line of its own, as the outline below leaves that side
    // open.
    if (gap > 0) Segment(C, E, S);
    C.MoveTo(E.X, E.Y);
    C.LineTo(F2.X, F2.Y);
    C.LineTo(F1.X, F1.Y);
    C.LineTo(S.X, S.Y);
    if (startOrd) {
        Segment(C, S, H2);
        Segment(C, H2, H1);
    }
    if (endOrd) {
        Segment(C, E, G2);
        Segment(C, G2, G1);
    }
    ExtendRect(R, E);
    ExtendRect(R, F2);
    ExtendRect(R, F1);

    if (!View.ShowValues) return;
    const int th = C.TextHeight("Ź"), thA = C.TextHeight("A");
    TRect tr;
    // Turns the text half round by the same limits as in RysujObcNaPrecieProste, moving the anchor
    // to make up for it, and adds the label's box to R.
    auto label = [&](TPoint Anchor, const std::string& Text, double Value) {
        if (d > 180 || d < 5) {
            DrawRotatedText(C, Anchor, Text, d + 90, Value > 0 ? 'A' : 'R', tr);
        } else {
            const TPoint moved = Value > 0 ? TPoint{Anchor.X + thA, Anchor.Y}
                                           : TPoint{Anchor.X + thA, Anchor.Y + C.TextWidth(Text)};
            DrawRotatedText(C, Turn(Anchor, moved, d), Text, d - 90, 'R', tr);
        }
        UnionRectInto(R, tr);
    };
    // Compares with four more decimals than are printed and with the signs kept, so 5 and -5, or
    // values that differ only beyond the printed digits, get a label each. Equal values share one
    // label.
    if (FloatToStrDec(static_cast<unsigned char>(View.Decimals + 4), Band.q1) !=
        FloatToStrDec(static_cast<unsigned char>(View.Decimals + 4), Band.q2)) {
        if (t1 != zero) label(F1, t1, Band.q1);
        if (t2 != zero) label(Turn(E, {F2plain.X - th, F2plain.Y}, d), t2, Band.q2);
    } else if (t1 != zero) {
        // The shared label stands at the middle of the outer edge and runs along the base; for a
        // positive load it is first raised by the text height to clear that edge.
        const TPoint M{Div(F1.X + F2.X, 2), Div(F1.Y + F2.Y, 2)};
        const TPoint anchor = Band.q1 > 0 ? Turn(M, {M.X, M.Y - th}, d) : M;
        DrawRotatedText(C, anchor, t1, d, 'C', tr);
        UnionRectInto(R, tr);
    }
}

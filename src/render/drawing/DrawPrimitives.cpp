/*
 * Draws dimension lines, axes, labels, dash patterns and arcs on a Canvas with a few geometric
 * helpers. U turns font units into pixels from the canvas font, so that font must be set before a
 * routine is called. The slanted dimension takes its direction from KatOdcinka and places line,
 * ticks and label with PolarPoint, while the turned axes use RotatePoint. Turned labels are
 * measured and drawn with the same TLogFont, so the size fits the text. Dash patterns are cut into
 * short lines by Along and Segment.
 */
#include "render/drawing/DrawPrimitives.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/text/NumberFormat.h"

#include "render/drawing/FormattedText.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180.0;

bool Valid(TPoint P) { return ValidCoord(P.X) && ValidCoord(P.Y); }

void Line(Canvas& C, TPoint A, TPoint B)
{
    C.MoveTo(A.X, A.Y);
    C.LineTo(B.X, B.Y);
}

// Along P1→P2: the point at Dist from P1, each coordinate limited to P2's.
TPoint Along(TPoint P1, TPoint P2, double Ux, double Uy, double Dist)
{
    // Cuts a dash that would run past P2: with P1.X = 0, P2.X = 20 and a computed x of 24 the
    // result is 20. Distances from P1 are compared, so it works in either direction.
    auto lim = [](int v, int a, int b) { return std::abs(v - a) > std::abs(b - a) ? b : v; };
    const int x = P1.X + RoundI(Ux * Dist);
    const int y = P1.Y + RoundI(Uy * Dist);
    return {lim(x, P1.X, P2.X), lim(y, P1.Y, P2.Y)};
}

// A dash or dot wholly past P2 has both ends limited to P2 and is dropped here.
void Segment(Canvas& C, TPoint A, TPoint B)
{
    if (!(A == B)) Line(C, A, B);
}

} // namespace

// With a text height of 13, U(C, 5) is 5; with 26 it is 10. The height is measured at each call,
// so changing the font during a drawing changes the unit.
int U(const Canvas& C, double X) { return RoundI(C.TextHeight("A") * X / 13.0); }

void DrawPixel(Canvas& C, int X, int Y)
{
    // A GDI line leaves out its end point, so the line has to end one pixel further down.
    C.MoveTo(X, Y);
    C.LineTo(X, Y + 1);
}

void PolarPoint(TPoint Centre, int Radius, TPoint& Out, double Angle)
{
    // Screen y grows downwards, hence the minus before the sine. A negative Radius steps the
    // opposite way, which RysujWymiarUkosny needs for a negative Offset.
    const double a = Angle * kDeg;
    Out = {DeviceCoord(Centre.X + Radius * std::cos(a)),
           DeviceCoord(Centre.Y - Radius * std::sin(a))};
    // DeviceCoord would clamp a centre at kNoCoord to -32768, which passes as valid, so the mark
    // is restored here.
    if (!Valid(Centre)) Out = {kNoCoord, kNoCoord};
}

void RotatePoint(TPoint Centre, TPoint P, TPoint& Out, double Angle)
{
    // With y downwards, the point 10 to the right of Centre turned by π/2 lands 10 above it: dx =
    // 10, dy = 0 give (0, -10).
    const double dx = P.X - Centre.X, dy = P.Y - Centre.Y;
    const double c = std::cos(Angle), s = std::sin(Angle);
    Out = {DeviceCoord(Centre.X + dx * c + dy * s), DeviceCoord(Centre.Y - dx * s + dy * c)};
    if (!Valid(Centre) || !Valid(P)) Out = {kNoCoord, kNoCoord};
}

void MirrorPointX(int A, TPoint P, TPoint& Out)
{
    // Computed in 64 bits, as 2A can overflow an int when A is kNoCoord or larger in size.
    const long long x = 2LL * A - P.X;
    Out = {x > -kCoordLimit && x < kCoordLimit ? int(x) : kNoCoord, P.Y};
}

// The sine gives the angle and P2's side picks the half plane. For steep segments the cosine takes
// over, since asin loses accuracy near 1 and -1. Steep downward segments come out negative: from
// (0, 0) to (0, 10) the sine is -1, asin gives -π/2, which is below -π/4, and -acos(0) = -π/2 is
// returned.
double KatOdcinka(TPoint P1, TPoint P2)
{
    const double dx = double(P2.X) - P1.X;
    const double dyUp = double(P1.Y) - P2.Y;
    const double L = std::hypot(dx, dyUp);
    if (L == 0 || !std::isfinite(L)) return 0;
    // Rounding could push a ratio just past 1, where asin and acos give NaN.
    const double s = std::clamp(dyUp / L, -1.0, 1.0);
    const double c = std::clamp(dx / L, -1.0, 1.0);
    double a = P2.X >= P1.X ? std::asin(s) : kPi - std::asin(s);
    if (kPi / 4 < a && a < 3 * kPi / 4)
        a = std::acos(c);
    else if (a > 5 * kPi / 4 || a < -kPi / 4)
        a = -std::acos(c);
    return std::isfinite(a) ? a : 0;
}

void RysujWymiarPoziomy(Canvas& C, TPoint P1, TPoint P2, const std::string& Text, char Place,
                        TRect& R)
{
    R = {P1.X, P1.Y, P1.X, P1.Y};
    ExtendRect(R, P2);
    int e = U(C, 5);
    // Keeps the overhang pointing outwards when P2 lies left of P1.
    if (P2.X < P1.X) e = -e;
    const TPoint a{P1.X - e, P1.Y}, b{P2.X + e, P2.Y};
    Line(C, a, b);
    ExtendRect(R, a);
    ExtendRect(R, b);
    for (const TPoint E : {P1, P2}) {
        const TPoint pts[] = {{E.X, E.Y + U(C, 5)},
                              {E.X, E.Y - U(C, 5)},
                              {E.X - U(C, 3), E.Y + U(C, 3)},
                              {E.X + U(C, 4), E.Y - U(C, 4)}};
        Line(C, pts[0], pts[1]);
        Line(C, pts[2], pts[3]);
        for (const TPoint& p : pts) ExtendRect(R, p);
    }
    const TSize ext = C.TextExtent(Text);
    const int w = ext.Cx, h = ext.Cy;
    const int xmin = std::min(P1.X, P2.X), xmax = std::max(P1.X, P2.X);
    const int span = std::abs(P1.X - P2.X);
    int x = RoundI(xmin + span / 2.0 - w / 2.0);
    // Place counts only when the label is wider than the span. For ends at 0 and 20, a width of 30
    // and a text height of 13, x is -33 for 'L', 23 for 'R', -13 for 'l', 3 for 'r' and otherwise
    // -5, the centred start.
    if (span < w) {
        switch (Place) {
        case 'L':
            x = xmin - w - U(C, 3);
            break;
        case 'R':
            x = xmax + U(C, 3);
            break;
        case 'l':
            x = xmax - w - U(C, 3);
            break;
        case 'r':
            x = xmin + U(C, 3);
            break;
        default:
            break;
        }
    }
    C.TextOut(x, P2.Y - h, Text);
    ExtendRect(R, {x, P2.Y - h});
    ExtendRect(R, {x + w, P2.Y - h});
}

void RysujWymiarPionowy(Canvas& C, TPoint P1, TPoint P2, const std::string& Text, char Place,
                        TRect& R)
{
    R = {P1.X, P1.Y, P1.X, P1.Y};
    ExtendRect(R, P2);
    int e = U(C, 4);
    if (P2.Y < P1.Y) e = -e;
    const TPoint a{P1.X, P1.Y - e}, b{P2.X, P2.Y + e};
    Line(C, a, b);
    ExtendRect(R, a);
    ExtendRect(R, b);
    for (const TPoint E : {P1, P2}) {
        const TPoint pts[] = {{E.X + U(C, 4), E.Y},
                              {E.X - U(C, 4), E.Y},
                              {E.X - U(C, 3), E.Y - U(C, 3)},
                              {E.X + U(C, 4), E.Y + U(C, 4)}};
        Line(C, pts[0], pts[1]);
        Line(C, pts[2], pts[3]);
        for (const TPoint& p : pts) ExtendRect(R, p);
    }
    TLogFont lf;
    FontToLogFont(C, lf, 90);
    const TSize ext = C.TextExtentFont(Text, lf);
    const int w = ext.Cx, h = ext.Cy;
    const int ymin = std::min(P1.Y, P2.Y), ymax = std::max(P1.Y, P2.Y);
    const int span = std::abs(P1.Y - P2.Y);
    // Text turned by 90 degrees runs upwards from its start, so y0 is the label's lower end. For
    // ends at 0 and 20 and a width of 30, y0 is 25 and the label reaches up to -5. At a text
    // height of 13, 'D' gives 53, so the label ends 3 below the span.
    int y0 = RoundI(ymin + span / 2.0 + w / 2.0);
    if (span < w) {
        if (Place == 'D')
            y0 = ymax + U(C, 3) + w;
        else if (Place == 'U')
            y0 = ymin - U(C, 3);
    }
    C.TextOutFont(P2.X - h, y0, Text, lf);
}

void RysujWymiarUkosny(Canvas& C, TPoint P1, TPoint P2, int Offset, const std::string& Text,
                       char Place, TRect& R)
{
    const double a = KatOdcinka(P1, P2) / kDeg;
    TPoint S, E;
    PolarPoint(P1, U(C, Offset), S, a + 90);
    PolarPoint(P2, U(C, Offset), E, a + 90);
    // The raw ends, not a sorted box: Left can be greater than Right.
    R = {S.X, S.Y, E.X, E.Y};
    TLogFont lf;
    FontToLogFont(C, lf, a);
    const TSize ext = C.TextExtentFont(Text, lf);
    const int w = ext.Cx, h = ext.Cy;
    const int D = RoundI(std::hypot(double(E.X) - S.X, double(E.Y) - S.Y));
    TPoint t, start;
    // The text starts at its upper left corner, so the point on the line is found first and then
    // raised by the text height. With D = 20 and w = 30 the step is -5, which centres a label
    // wider than the line.
    PolarPoint(S, Div(D - w, 2), t, a);
    PolarPoint(t, h, start, a + 90);
    if (D < w && Place == 'L') {
        PolarPoint(S, w + 2, t, a + 180);
        PolarPoint(t, h, start, a + 90);
    } else if (D < w && Place == 'R') {
        PolarPoint(E, h, t, a + 90);
        PolarPoint(t, 2, start, a);
    }
    C.TextOutFont(start.X, start.Y, Text, lf);
    TPoint l1, l2;
    PolarPoint(S, U(C, 5), l1, a + 180);
    PolarPoint(E, U(C, 5), l2, a);
    Line(C, l1, l2);
    for (const TPoint end : {S, E}) {
        TPoint t1, t2;
        PolarPoint(end, U(C, 5), t1, a + 90);
        PolarPoint(end, U(C, 5), t2, a - 90);
        Line(C, t1, t2);
    }
}

void RysujOsie(Canvas& C, TPoint Centre, const TRect& Box, const std::string& CaptionH,
               const std::string& CaptionV, TRect& R)
{
    R = Box;
    TRect r;
    // Each caption reports its own box in r, which is merged into R before the next call reuses r.
    DrawFormattedText(C, Centre.X + U(C, 2), Box.Top - Div(C.TextHeight(CaptionV), 4), CaptionV, r);
    UnionRectInto(R, r);
    DrawFormattedText(C, Centre.X + U(C, 2), Box.Bottom - C.TextHeight(CaptionV), CaptionV, r);
    UnionRectInto(R, r);
    DrawFormattedText(C, Box.Left, Centre.Y - C.TextHeight(CaptionH), CaptionH, r);
    UnionRectInto(R, r);
    DrawFormattedText(C, Box.Right + U(C, 1) - C.TextWidth(CaptionH),
                      Centre.Y - C.TextHeight(CaptionH), CaptionH, r);
    UnionRectInto(R, r);
    DrawDashDotLine(C, {Box.Left, Centre.Y}, {Box.Right, Centre.Y});
    DrawDashDotLine(C, {Centre.X, Box.Top}, {Centre.X, Box.Bottom});
}

void RysujOsPionowa(Canvas& C, int X, int Y1, int Y2, const std::string& Caption, TRect& R)
{
    // The box has no width, so the horizontal axis has zero length and DrawDashDotLine draws
    // nothing for it; the blank caption stands in its place.
    RysujOsie(C, {X, Div(Y1 + Y2, 2)}, {X, Y1, X, Y2}, " ", Caption, R);
}

void RysujOsieObrocone(Canvas& C, TPoint Centre, const TRect& Box, double Angle,
                       const std::string& CaptionH, const std::string& CaptionV)
{
    const int thV = C.TextHeight(CaptionV);
    const int thH = C.TextHeight(CaptionH);
    const int twH = C.TextWidth(CaptionH);
    // The pivot is the middle of Box, not Centre, so an off-centre crossing of the axes moves with
    // the turn.
    const TPoint bc{Div(Box.Left + Box.Right, 2), Div(Box.Top + Box.Bottom, 2)};
    const double rad = Angle * kDeg;
    const struct {
        TPoint P;
        const std::string* Caption;
    } captions[] = {{{Centre.X + 2, Box.Top - Div(thV, 4)}, &CaptionV},
                    {{Centre.X + 2, Box.Bottom - thV}, &CaptionV},
                    {{Box.Left, Centre.Y - thH}, &CaptionH},
                    {{Box.Right - twH, Centre.Y - thH}, &CaptionH}};
    // Positions are laid out as if unturned, then each start point is turned. RotatePoint takes
    // radians, DrawRotatedText degrees.
    for (const auto& c : captions) {
        TPoint p;
        RotatePoint(bc, c.P, p, rad);
        TRect r;
        DrawRotatedText(C, p, *c.Caption, Angle, 'A', r);
    }
    const TPenStyle style = C.Pen().Style;
    C.Pen().Style = TPenStyle::psDashDot;
    const TPoint ends[][2] = {{{Box.Left, Centre.Y}, {Box.Right, Centre.Y}},
                              {{Centre.X, Box.Top}, {Centre.X, Box.Bottom}}};
    for (const auto& e : ends) {
        TPoint a, b;
        RotatePoint(bc, e[0], a, rad);
        RotatePoint(bc, e[1], b, rad);
        Line(C, a, b);
    }
    C.Pen().Style = style;
}

void RysujOpisLinii(Canvas& C, TPoint P1, TPoint P2, const std::string& Text)
{
    // Two points one above the other give +-90 degrees (a vertical line), the same points
    // no angle: then only the line is drawn.
    const double a = std::atan(double(P2.Y - P1.Y) / double(P1.X - P2.X)) / kDeg;
    if (std::isfinite(a)) {
        TLogFont lf;
        FontToLogFont(C, lf, a);
        const TSize ext = C.TextExtentFont(Text, lf);
        TPoint s, t, e;
        PolarPoint(P1, ext.Cy, s, a + 90);
        C.TextOutFont(s.X, s.Y, Text, lf);
        // The second label has to end at P2: the point is raised by the text height, then the
        // negative radius steps back by the text width. Both labels lie along the line when P1 is
        // its left end.
        PolarPoint(P2, ext.Cy, t, a + 90);
        PolarPoint(t, -ext.Cx, e, a);
        C.TextOutFont(e.X, e.Y, Text, lf);
    }
    const TPenStyle style = C.Pen().Style;
    C.Pen().Style = TPenStyle::psDashDot;
    Line(C, P1, P2);
    C.Pen().Style = style;
}

void RysujOpisKata(Canvas& C, TPoint P, int Limit, double Angle)
{
    if (!std::isfinite(Angle)) return;
    const std::string T = FormatFloat("0.0", Angle) + "°";
    const int h = C.TextHeight(T), w = C.TextWidth(T);
    // The distance at which a ray at Angle has risen by the text height, so the label fits beneath
    // it: a height of 13 at 45 degrees gives 13, at 30 degrees 23.
    const double dd = h * std::cos(Angle * kDeg) / std::sin(Angle * kDeg);
    // An angle of 0 puts the label infinitely far: the limit takes over.
    int d =
        std::isfinite(dd) && std::abs(dd) < 1e9 ? RoundI(dd) : (dd < 0 ? -1000000000 : 1000000000);
    if (Limit < d) d = Limit + w;
    Line(C, P, {P.X + d + w, P.Y});
    C.TextOut(P.X + d, P.Y - h, T);
}

void RysujKolo(Canvas& C, TPoint Centre, int Radius, TRect& R)
{
    // No device is wider than 2^20 pixels; the bound keeps the box arithmetic in range.
    Radius = std::clamp(Radius, -(1 << 20), 1 << 20);
    R = {Centre.X - Radius, Centre.Y - Radius, Centre.X + Radius, Centre.Y + Radius};
    C.Ellipse(R.Left, R.Top, R.Right, R.Bottom);
}

void DrawDashedLine(Canvas& C, TPoint P1, TPoint P2)
{
    // An end at kNoCoord would otherwise give millions of dashes.
    if (!Valid(P1) || !Valid(P2)) return;
    const int dash = U(C, 8);
    // A wider pen gets a wider gap. The minimum of 1 keeps the divisor and the step positive.
    const int period = std::max(1, dash + U(C, 4) + C.Pen().Width - 1);
    const double L = std::hypot(double(P2.X) - P1.X, double(P2.Y) - P1.Y);
    if (L == 0) return;
    const double ux = (P2.X - P1.X) / L, uy = (P2.Y - P1.Y) / L;
    // The extra dash covers the remainder. With a text height of 13 and a pen width of 1, dash 8
    // and period 12 split a length of 30 into 0-8, 12-20 and 24-30, the last one cut at P2.
    const int n = Div(RoundI(L), period) + 1;
    for (int k = 0; k < n; ++k) {
        const double s = double(k) * period;
        Segment(C, Along(P1, P2, ux, uy, s), Along(P1, P2, ux, uy, s + dash));
    }
}

void DrawDashDotLine(Canvas& C, TPoint P1, TPoint P2)
{
    if (!Valid(P1) || !Valid(P2)) return;
    const int dash = U(C, 8);
    const int gap = U(C, 4) + C.Pen().Width - 1;
    const int dot = U(C, 2);
    const int period = std::max(1, dash + gap + dot + gap);
    const double L = std::hypot(double(P2.X) - P1.X, double(P2.Y) - P1.Y);
    if (L == 0) return;
    const double ux = (P2.X - P1.X) / L, uy = (P2.Y - P1.Y) / L;
    // With a text height of 13 and a pen width of 1 the period is 8 + 4 + 2 + 4 = 18. A length of
    // 30 gives dashes at 0-8 and 18-26 and a dot at 12-14; the second dot would start at P2 and is
    // dropped.
    const int n = Div(RoundI(L), period) + 1;
    for (int k = 0; k < n; ++k) {
        const double s = double(k) * period;
        Segment(C, Along(P1, P2, ux, uy, s), Along(P1, P2, ux, uy, s + dash));
        Segment(C, Along(P1, P2, ux, uy, s + dash + gap),
                Along(P1, P2, ux, uy, s + dash + gap + dot));
    }
}

void DrawDashedCircle(Canvas& C, TPoint Centre, int Radius)
{
    // Beyond the 16-bit range no device shows the circle; the bound also keeps the dash
    // count finite.
    if (!Valid(Centre) || Radius <= 0 || Radius > 65535) return;
    const double circumference = 2 * kPi * Radius;
    // Small circles get shorter dashes so that the pattern still reads as a circle. At a text
    // height of 13, radius 10 gives 62.8 / 12, so 5 dashes, too few; 62.8 / 8 then gives 8.
    int n = RoundI(circumference / std::max(1, U(C, 12)));
    if (n < 6) n = RoundI(circumference / std::max(1, U(C, 8)));
    if (n < 6) n = RoundI(circumference / std::max(1, U(C, 5)));
    auto point = [&](double t) {
        return TPoint{RoundI(Centre.X + Radius * std::sin(t * kDeg)),
                      RoundI(Centre.Y + Radius * std::cos(t * kDeg))};
    };
    // Each dash is a straight chord over the last 65 % of its step, the rest being the gap.
    for (int i = 1; i <= n; ++i) Line(C, point((i - 0.65) * 360.0 / n), point(i * 360.0 / n));
}

void DrawArcRadius(Canvas& C, TPoint P1, TPoint P2, int Radius)
{
    if (P1 == P2 || !Valid(P1) || !Valid(P2)) return;
    const double mx = (P1.X + P2.X) / 2.0, my = (P1.Y + P2.Y) / 2.0;
    const double chord2 = std::pow(double(P1.X) - P2.X, 2) + std::pow(double(P1.Y) - P2.Y, 2);
    // Squared distance from the chord's midpoint to the centre. For (0, 0), (6, 0) and radius 5 it
    // is 25 - 9 = 16, so e = 4, phi = 900 and the centre is (3, -4), above the chord. Below zero
    // the chord exceeds the diameter and no arc exists.
    const double q = double(Radius) * Radius - chord2 / 4;
    if (q < 0) return;
    int e = ClampToSmallInt(std::sqrt(q));
    int phi;
    if (P1.Y != P2.Y)
        phi = ClampToSmallInt(std::atan(double(P1.X - P2.X) / double(P1.Y - P2.Y)) / kDeg * 10);
    else
        phi = P2.X < P1.X ? -900 : 900;
    // phi, in tenths of a degree, covers only half a turn, so an upward chord needs e reversed to
    // keep the centre on its left. A negative Radius reverses it once more.
    if (P2.Y < P1.Y) e = -e;
    if (Radius < 0) e = -e;
    const double cx = mx + e * std::cos(phi / 10.0 * kDeg);
    const double cy = my - e * std::sin(phi / 10.0 * kDeg);
    C.Arc(ClampToSmallInt(cx - Radius), ClampToSmallInt(cy - Radius),
          ClampToSmallInt(cx + Radius + 1), ClampToSmallInt(cy + Radius + 1), P1.X, P1.Y, P2.X,
          P2.Y);
}

void DrawRotatedText(Canvas& C, TPoint P, const std::string& Text, double Angle, char Align,
                     TRect& R)
{
    // R is set before the early return, so the caller gets an empty box at P when nothing is
    // drawn.
    R = {P.X, P.Y, P.X, P.Y};
    if (!std::isfinite(Angle) || !Valid(P)) return;
    TLogFont lf;
    FontToLogFont(C, lf, Angle);
    const TSize ext = C.TextExtentFont(Text, lf);
    const double w = ext.Cx, h = ext.Cy;
    const double t = Angle * kDeg;
    const double c = std::cos(t), s = std::sin(t);
    TPoint S = P;
    switch (Align) {
    case 'C':
        S = {P.X - DeviceCoord(c * w / 2), P.Y + DeviceCoord(s * w / 2)};
        break;
    case 'O':
        // Steps back half the width along the text and half the height across it. At 90 degrees
        // with w = 30, h = 10 and P = (100, 100), S is (95, 115) and R becomes 95, 85, 105, 115,
        // centred on P.
        S = {P.X - DeviceCoord(c * w / 2 + s * h / 2), P.Y + DeviceCoord(s * w / 2 - c * h / 2)};
        break;
    case 'R':
        S = {P.X - DeviceCoord(c * w), P.Y + DeviceCoord(s * w)};
        break;
    default:
        break;
    }
    C.TextOutFont(S.X, S.Y, Text, lf);
    const TPoint along{DeviceCoord(c * w), -DeviceCoord(s * w)};
    const TPoint across{DeviceCoord(s * h), DeviceCoord(c * h)};
    // All four corners are needed, as any of them can be the outermost one once the text is
    // turned.
    R = {S.X, S.Y, S.X, S.Y};
    ExtendRect(R, {S.X + along.X, S.Y + along.Y});
    ExtendRect(R, {S.X + across.X, S.Y + across.Y});
    ExtendRect(R, {S.X + along.X + across.X, S.Y + along.Y + across.Y});
}

/*
 * Draws a point force as a filled arrow and a distributed load as a trapezoid band on a member
 * given by its two end points. Both band routines go through Trapez and differ only in the flag
 * that puts the end values beyond the ordinates or at the base line. Shapes are laid out upright
 * around a point of the member and then turned about that same point, so lengths and signs are
 * worked out for the upright case alone. A zero or non-finite Length returns before any canvas
 * state is touched.
 */
#include "render/drawing/ObciazeniaDrawing.h"

#include <cmath>
#include <numbers>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180.0;

TPoint Turned(TPoint Centre, TPoint P, double AngleDeg)
{
    TPoint out;
    RotatePoint(Centre, P, out, AngleDeg * kDeg);
    return out;
}

// A + Round(f · (B − A)) per coordinate.
TPoint Along(TPoint A, TPoint B, double F)
{
    return {A.X + DeviceCoord(F * (B.X - A.X)), A.Y + DeviceCoord(F * (B.Y - A.Y))};
}

// Draws an open line, so a closed outline has to repeat its first point. The list must not be
// empty, because its first point is read without a test.
void Path(Canvas& C, std::initializer_list<TPoint> Points)
{
    auto it = Points.begin();
    C.MoveTo(it->X, it->Y);
    for (++it; it != Points.end(); ++it) C.LineTo(it->X, it->Y);
}

// Drops the sign, since Trapez picks the side from it separately. There is no upper limit: q = 20
// with qMax = 10 gives 2 and so an ordinate of U(30).
double Ratio(double q, double qMax)
{
    if (qMax == 0) return 1.0;
    const double r = std::fabs(q / qMax);
    return std::isfinite(r) ? r : 1.0;
}

void Trapez(Canvas& C, TPoint A, TPoint B, int Offset, const TLoadBand& Band,
            unsigned char Decimals, double Angle, bool FollowMember, TColor Color, bool AtBase)
{
    if (!std::isfinite(Band.q1) || !std::isfinite(Band.q2) || !std::isfinite(Band.Length) ||
        Band.Length == 0)
        return;
    const int m = U(C, 8), hw = U(C, 4), u2 = U(C, 2);
    const int h1 = U(C, 15 * Ratio(Band.q1, Band.qMax)), h2 = U(C, 15 * Ratio(Band.q2, Band.qMax));
    // The member's slope in degrees, set to 90 for a vertical member to avoid dividing by zero.
    // From (0, 0) to (100, 100), falling on the screen, it is atan(-100 / -100) = 45; with Angle 0
    // the band is then turned by -45 and stands square to the member.
    double beta = 0;
    if (FollowMember)
        beta = A.X == B.X ? 90.0 : std::atan(double(A.Y - B.Y) / double(A.X - B.X)) / kDeg;
    const double th = Angle - beta;
    const TPoint a2 = Turned(A, {A.X, A.Y - U(C, Offset)}, th);
    const TPoint b2 = Turned(B, {B.X, B.Y - U(C, Offset)}, th);
    const TPoint S = Along(a2, b2, Band.From / Band.Length),
                 E = Along(a2, b2, Band.To / Band.Length);
    // Screen y grows downwards, so -1 puts an ordinate above the base before turning. Zero counts
    // as positive.
    const int s1 = Band.q1 >= 0 ? -1 : 1, s2 = Band.q2 >= 0 ? -1 : 1;
    const TPoint Q1 = Turned(S, {S.X, S.Y + s1 * m}, th);
    const TPoint T1 = Turned(S, {S.X, S.Y + s1 * (m + h1)}, th);
    const TPoint N1 = Turned(S, {S.X - hw, S.Y + s1 * m}, th);
    const TPoint Q2 = Turned(E, {E.X, E.Y + s2 * m}, th);
    const TPoint T2 = Turned(E, {E.X, E.Y + s2 * (m + h2)}, th);
    const TPoint N2 = Turned(E, {E.X + hw, E.Y + s2 * m}, th);

    const TColor pen = C.Pen().Color, brush = C.Brush().Color(), font = C.Font().Color;
    const TBrushStyle brushStyle = C.Brush().Style();
    C.Pen().Color = Color;
    Path(C, {S, Q1, N1, S});
    Path(C, {Q1, T1, T2, Q2});
    Path(C, {Q2, N2, E, Q2});
    Path(C, {S, E});
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Font().Color = Color;

    const int tH = C.TextHeight("Ź");
    // True once th exceeds 10 degrees. The text is then turned half round to stay readable: at th
    // = 90 it gets 360 instead of an upside-down 180.
    const bool steep = th + 90 > 100;
    // Prints the value without its sign, which shows only in the side of the base the ordinate
    // stands on. The anchor is set for the upright band and turned about End with the rest.
    const auto label = [&](TPoint End, double q, int h, bool Start) {
        const std::string text = FloatToStrDec(Decimals, std::fabs(q));
        TPoint anchor;
        char code;
        double angle;
        const bool pos = q >= 0;
        if (!AtBase) {
            const int dy = pos ? -(m + h + u2) : (m + h + u2);
            if (Start) {
                anchor = steep ? TPoint{End.X, End.Y + dy} : TPoint{End.X - tH, End.Y + dy};
                code = steep ? (pos ? 'R' : 'L') : (pos ? 'A' : 'R');
            } else {
                anchor = steep ? TPoint{End.X + tH, End.Y + dy} : TPoint{End.X, End.Y + dy};
                code = steep ? (pos ? 'R' : 'L') : (pos ? 'L' : 'R');
            }
        } else {
            // At the base line the value goes on the side away from its ordinate, so the two do
            // not overlap.
            const int dy = pos ? u2 : -u2;
            if (Start)
                anchor = steep ? TPoint{End.X, End.Y + dy} : TPoint{End.X - tH, End.Y + dy};
            else
                anchor = steep ? TPoint{End.X + tH, End.Y + dy} : TPoint{End.X, End.Y + dy};
            code = steep ? (pos ? 'L' : 'R') : (pos ? 'R' : 'L');
        }
        angle = steep ? th + 270 : th + 90;
        TRect r;
        DrawRotatedText(C, Turned(End, anchor, th), text, angle, code, r);
    };
    label(S, Band.q1, h1, true);
    label(E, Band.q2, h2, false);

    C.Pen().Color = pen;
    C.Brush().SetColor(brush);
    C.Brush().SetStyle(brushStyle);
    C.Font().Color = font;
}

} // namespace

void RysujSileSkupiona(Canvas& C, TPoint A, TPoint B, double Length, double Position,
                       const std::string& Label, double Angle, TColor Color)
{
    if (!std::isfinite(Length) || Length == 0 || !std::isfinite(Position)) return;
    const TPoint T = Along(A, B, Position / Length);
    const int a = U(C, 5), b = U(C, 12), c = U(C, 30), d = U(C, 2);
    // The upright arrow points down with its tip at T, a head U(12) high and a shaft U(30) long
    // above it. The order matters, as the label below picks corners by index after the turn.
    std::vector<TPoint> p{T,
                          {T.X - a, T.Y - b},
                          {T.X - d, T.Y - b},
                          {T.X - d, T.Y - b - c},
                          {T.X + d, T.Y - b - c},
                          {T.X + d, T.Y - b},
                          {T.X + a, T.Y - b}};
    for (TPoint& q : p) q = Turned(T, q, Angle);

    const TColor pen = C.Pen().Color, brush = C.Brush().Color(), font = C.Font().Color;
    C.Pen().Color = Color;
    C.Brush().SetColor(Color);
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    C.Font().Color = Color;
    C.Polygon(p);
    C.Brush().SetStyle(TBrushStyle::bsClear);

    if (!Label.empty()) {
        TRect r;
        // Only exactly 0 and 90 degrees have a place for the label; at other angles the arrow is
        // drawn alone.
        if (Angle == 0) {
            const int w = FormattedTextWidth(C, Label);
            DrawFormattedText(C, p[1].X - w - U(C, 2), T.Y - b - c, Label, r);
        } else if (Angle == 90) {
            // After the quarter turn p[3] is at the shaft's far end and p[6] is the head's upper
            // corner, so the label starts at the tail and clears the head.
            DrawFormattedText(C, p[3].X, p[6].Y - U(C, 2) - C.TextHeight(Label), Label, r);
        }
    }
    C.Pen().Color = pen;
    C.Brush().SetColor(brush);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Font().Color = font;
}

void RysujObcTrapez(Canvas& C, TPoint A, TPoint B, int Offset, const TLoadBand& Band,
                    unsigned char Decimals, double Angle, bool FollowMember, TColor Color)
{
    Trapez(C, A, B, Offset, Band, Decimals, Angle, FollowMember, Color, false);
}

void RysujObcTrapez2(Canvas& C, TPoint A, TPoint B, int Offset, const TLoadBand& Band,
                     unsigned char Decimals, double Angle, bool FollowMember, TColor Color)
{
    Trapez(C, A, B, Offset, Band, Decimals, Angle, FollowMember, Color, true);
}

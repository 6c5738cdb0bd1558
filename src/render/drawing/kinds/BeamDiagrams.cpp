/*
 * Draws beam results on a canvas: the axis, lettered supports, nodes, reactions, and curves of
 * moments, shear and deflection with their values. RysujObwiednie draws an envelope and
 * RysujSchemat a single scheme; both fix a TFrame with MakeFrame, draw the beam and its supports,
 * then lay the chosen diagrams over them in the order moments, shear, deflection. Curve traces a
 * result series while the other helpers add ordinates and texts at points and spans, whose lists
 * are read from index 1. The canvas's pen and font are shared state that most helpers change and
 * leave changed, so colours are set before each diagram. MRef and VRef hand the moment and shear
 * scales back to the caller.
 */
#include "render/drawing/kinds/BeamDiagrams.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <vector>

#include "model/text/NumberFormat.h"

#include "analysis/statics/BeamModel.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/FormattedText.h"

namespace {

// Upper bound of the axis width and so of the loop in Curve, which makes one pass per column; it
// is also the largest signed 16-bit coordinate.
constexpr int kMaxColumns = 32767;

// Kind 11 is a support and a node at once: callers draw the node for 10 and 11, then take Kind %
// 10, which turns 11 into support type 1. Kind 10 is a node alone and takes no letter or reaction.
bool IsSupportKind(std::uint8_t K) { return K == 1 || K == 3 || K == 4 || K == 11; }

// Counts read from a record never index past its capacity.
int PointCount(const TBeamPointList& L) { return std::clamp<int>(L.Count, 0, kMaxBeamPoints); }
int CharCount(const TCharPointList& L) { return std::clamp<int>(L.Count, 0, kMaxCharPoints); }
int SpanCount(const TSpanList& S) { return std::clamp<int>(S.SpanCount, 0, kMaxSpans); }

bool Zero5(double V) { return SameValue5(V, 0); }

// The value drawn at full amplitude, taken by magnitude: 12 and -30 give 30. An all-zero or
// infinite result gives 1, so Down and Up can divide by it.
double Reference(double A, double B)
{
    const double r = std::max(std::abs(A), std::abs(B));
    return std::isfinite(r) && r != 0 ? r : 1;
}

// The axis and the scale of one drawing.
struct TFrame {
    // X0 and Width are pixels along the axis, AxisY the pixel row of zero. Positions are in the
    // unit of L, so a frame with another L maps another list onto the same pixels.
    int X0 = 0;
    int Width = 0;
    int AxisY = 0;
    int A = 0;    // amplitude in pixels
    double L = 0; // length of the list the diagram uses, m

    // Without a length there is no position, so kNoCoord is returned in place of dividing by zero.
    // With X0 = 40, Width = 300 and L = 6, X = 2 lands on pixel 140.
    int Px(double X) const { return L > 0 ? X0 + DeviceCoord(Width * X / L) : kNoCoord; }
    // Moments and deflections positive below the axis.
    int Down(double V, double Ref) const { return AxisY + DeviceCoord(A * V / Ref); }
    // Shear positive above it.
    int Up(double V, double Ref) const { return AxisY - DeviceCoord(A * V / Ref); }
};

// The last point's position serves as the beam's length, so the list must be in ascending order of
// X. An empty list gives 0, which UsableLength turns away.
double LastX(const TBeamPointList& L)
{
    const int n = PointCount(L);
    return n >= 1 ? L.Points[n].X : 0;
}

// NaN and infinity fail as well as zero and negative lengths; the drawing routines test this
// before they divide by L.
bool UsableLength(double L) { return std::isfinite(L) && L > 0; }

void Line(Canvas& C, int X1, int Y1, int X2, int Y2)
{
    C.MoveTo(X1, Y1);
    C.LineTo(X2, Y2);
}

// The bold bit is cleared after a bold text, so the next plain one isn't bold too. Colour and the
// other style bits stay as the caller set them.
void Text(Canvas& C, int X, int Y, const std::string& S, bool Bold = false)
{
    if (Bold) C.Font().Style |= fsBold;
    C.TextOut(X, Y, S);
    if (Bold) C.Font().Style &= ~unsigned(fsBold);
}

// The curve of one series over the pixel columns, as polylines. With Breaks, a column
// holding a point with a point load or of a non-zero kind gets its end pixel only, so jumps
// stay open. A vertex on the straight line through its neighbours is left out: a metafile
// ten times the screen's size would otherwise hold one step per column, mostly flat runs
// between the grid's points.
void Curve(Canvas& C, const TFrame& F, const TGridSeries& S, const std::function<int(double)>& Y,
           const TBeamPointList* Breaks)
{
    if (F.Width <= 0 || !UsableLength(F.L)) return;
    // Positions where the curve must stay open. They are compared in the list's own units with
    // both ends of a column included, so a load exactly on a grid point opens the column that ends
    // there and the one that starts there.
    std::vector<double> at;
    if (Breaks)
        for (int j = 1; j <= PointCount(*Breaks); ++j) {
            const TBeamPoint& p = Breaks->Points[j];
            if (p.Force != 0 || p.Moment != 0 || p.Kind != 0) at.push_back(p.X);
        }
    std::vector<TPoint> run;
    // A run of one point has no segment to draw and is dropped. Clearing it makes the next
    // drawable column start a new polyline.
    auto flush = [&] {
        if (run.size() >= 2) C.Polyline(run);
        run.clear();
    };
    // Replaces the last vertex when the new point continues its line: (10,50), (11,50) and then
    // (12,50) leave (10,50), (12,50). The test is a cross product, exact in integers where slopes
    // would need division, and its products are taken in 64 bits because two coordinate
    // differences can overflow 32.
    auto add = [&](TPoint P) {
        const std::size_t n = run.size();
        if (n >= 2) {
            const TPoint a = run[n - 2], b = run[n - 1];
            // x only grows along a run, so a vertex in line with both neighbours lies between them.
            if (std::int64_t(b.X - a.X) * (P.Y - a.Y) == std::int64_t(b.Y - a.Y) * (P.X - a.X)) {
                run[n - 1] = P;
                return;
            }
        }
        run.push_back(P);
    };
    for (int c = 1; c <= F.Width; ++c) {
        // Both edges of the column are snapped to the nearest grid index, without interpolation.
        // If kGridLast were 100 and Width 300, column 2 would step from index 0 to 1, while
        // columns 3 and 4 would stay on index 1 and come out flat.
        const int i0 = std::clamp(RoundI(double(c - 1) / F.Width * kGridLast), 0, kGridLast);
        const int i1 = std::clamp(RoundI(double(c) / F.Width * kGridLast), 0, kGridLast);
        const double x0 = i0 / double(kGridLast) * F.L, x1 = i1 / double(kGridLast) * F.L;
        const bool jump =
            std::any_of(at.begin(), at.end(), [&](double x) { return x >= x0 && x <= x1; });
        const int y0 = Y(S[i0]), y1 = Y(S[i1]);
        if (jump) {
            // The run must end before the pixel is set, otherwise the next column would be joined
            // across the jump by a slanting line.
            flush();
            DrawPixel(C, F.X0 + c, y1);
        } else if (!ValidCoord(y0) || !ValidCoord(y1)) {
            flush(); // a segment with a value that cannot be drawn is left out alone
        } else {
            // A run begins at the column's left edge, so after a gap the curve resumes with a full
            // segment and only the columns left out stay empty.
            if (run.empty()) run.push_back({F.X0 + c - 1, y0});
            add({F.X0 + c, y1});
        }
    }
    flush();
}

// True when a span's non-zero extreme in List stands at X with the value that Text writes:
// SpanExtremes writes it, so a support's value is not written over it again.
bool SpanExtremeAt(const TSpanExtremes& List, int Spans, double X, const std::string& Text,
                   unsigned char Decimals)
{
    // Positions are compared by their rounded key and values by their written text, so two numbers
    // that differ only beyond the shown decimals count as the same label. Zero extremes are passed
    // over because SpanExtremes writes none for them.
    for (int k = 1; k <= Spans; ++k)
        if (!Zero5(List[k].Value) && PositionKey5(List[k].X) == PositionKey5(X) &&
            FloatToStrDec(Decimals, List[k].Value) == Text)
            return true;
    return false;
}

// Span extremes: a line from the axis to each non-zero extreme and its value, bold when
// Bold says so.
void SpanExtremes(Canvas& C, const TFrame& F, int Spans, const TSpanExtremes& Max,
                  const TSpanExtremes& Min, double Ref, unsigned char Decimals,
                  const std::function<bool(double, bool)>& Bold)
{
    const int th = C.TextHeight("A");
    // An extreme at a support is the end of both spans beside it: it is written once.
    auto again = [&](const TSpanExtremes& List, int K) {
        return K > 1 && PositionKey5(List[K].X) == PositionKey5(List[K - 1].X) &&
               FloatToStrDec(Decimals, List[K].Value) == FloatToStrDec(Decimals, List[K - 1].Value);
    };
    for (int k = 1; k <= Spans; ++k) {
        const TXValue mx = Max[k], mn = Min[k];
        // A maximum's text starts at the ordinate's end and hangs below it; a minimum's is raised
        // by the text height to stand above. As positive values go down, both texts then lie
        // outside the curve.
        if (!Zero5(mx.Value) && !again(Max, k)) {
            const int x = F.Px(mx.X), y = F.Down(mx.Value, Ref);
            Line(C, x, F.AxisY, x, y);
            Text(C, x, y, FloatToStrDec(Decimals, mx.Value), Bold(mx.Value, true));
        }
        if (!Zero5(mn.Value) && !again(Min, k)) {
            const int x = F.Px(mn.X), y = F.Down(mn.Value, Ref);
            Line(C, x, F.AxisY - 1, x, y);
            Text(C, x, y - th, FloatToStrDec(Decimals, mn.Value), Bold(mn.Value, false));
        }
    }
}

// A shear jump line PL–PR at X and its values where they are to be written.
void ShearJump(Canvas& C, const TFrame& F, double Ref, int X, double VL, double VR, bool WriteL,
               bool WriteR, unsigned char Decimals)
{
    const int yl = F.Up(VL, Ref), yr = F.Up(VR, Ref);
    Line(C, X, yl, X, yr);
    const int th = C.TextHeight("A");
    const std::string tl = FloatToStrDec(Decimals, VL), tr = FloatToStrDec(Decimals, VR);
    // Pixel rows grow downwards, so yr < yl means the right value is the higher one. With A = 40,
    // Ref = 30, VL = -15 and VR = 30, yl is AxisY + 20 and yr is AxisY - 40. Each text stands
    // across the line from its own branch of the curve: the right value to the left of the line,
    // the left value to the right. When both ends fall on one row no value is written.
    if (yr < yl) {
        if (WriteR) Text(C, X - C.TextWidth(tr), yr - th, tr);
        if (WriteL) Text(C, X, yl, tl);
    } else if (yl < yr) {
        if (WriteR) Text(C, X - C.TextWidth(tr), yr, tr);
        if (WriteL) Text(C, X, yl - th, tl);
    }
}

// Deflection span extremes: a dot and the value.
void DeflectionExtremes(Canvas& C, const TFrame& F, int Spans, const TSpanExtremes& Max,
                        const TSpanExtremes& Min, double Ref, unsigned char Decimals)
{
    const int th = C.TextHeight("A");
    // The sign test is strict, so a span that deflects one way gets one label. Unlike SpanExtremes
    // there is no check for an extreme repeated by the neighbouring span.
    for (int k = 1; k <= Spans; ++k) {
        if (Max[k].Value > 0) {
            const int x = F.Px(Max[k].X), y = F.Down(Max[k].Value, Ref);
            DrawPixel(C, x, y);
            Text(C, x, y, FloatToStrDec(Decimals, Max[k].Value));
        }
        if (Min[k].Value < 0) {
            const int x = F.Px(Min[k].X), y = F.Down(Min[k].Value, Ref);
            DrawPixel(C, x, y);
            Text(C, x, y - th, FloatToStrDec(Decimals, Min[k].Value));
        }
    }
}

// Lines and their values share one colour. It must be called before each diagram, since the
// support and reaction routines leave their own colours in the pen and font.
void DiagramColour(Canvas& C, TColor Colour)
{
    C.Pen().Color = Colour;
    C.Font().Color = Colour;
}

// The axis of a drawing: from X0 over Round(Scale · 100 · L) with a scale, else from U(40)
// to W − U(40).
TFrame MakeFrame(const Canvas& C, TSize Size, double Scale, int X0, int AxisShift, int Amplitude,
                 double L)
{
    TFrame f;
    f.AxisY = Size.Cy / 2 + AxisShift;
    f.L = L;
    f.A = Amplitude;
    // With Scale = 0.5 and L = 6 the axis is 300 pixels wide. Without a usable scale the axis
    // fills the canvas between its margins and X0 is ignored; a canvas narrower than both margins
    // gives width 0, for which Curve draws nothing. L must have passed UsableLength already.
    if (Scale > 0 && std::isfinite(Scale)) {
        f.X0 = X0;
        f.Width = std::clamp(RoundI(Scale * 100 * L), 0, kMaxColumns);
    } else {
        f.X0 = U(C, 40);
        f.Width = std::clamp(Size.Cx - U(C, 80), 0, kMaxColumns);
    }
    return f;
}

// Which moment of a characteristic point a diagram uses.
using TPick = double TCharPoint::*;

// One moment diagram's view of an envelope, so that EnvelopeMoment serves all three kinds. The
// series and span lists are references into the envelope and must not outlive it; Left picks the
// matching member of a characteristic point. Design also suppresses a support value equal to the
// overall minimum.
struct TEnvelopeMoment {
    const TGridSeries& MaxSeries;
    const TGridSeries& MinSeries;
    TXValue Max, Min;
    const TSpanExtremes& SpanMax;
    const TSpanExtremes& SpanMin;
    TPick Left;
    bool Design;
};

// Draws both bounding curves, then the values at supports, then the span extremes. The support
// values come from lists indexed like Points, so entry j of MinPoints and MaxPoints has to
// describe point j.
void EnvelopeMoment(Canvas& C, const TFrame& F, const TBeamPointList& Points, const TEnvelope& E,
                    const TSpanList& Spans, const TEnvelopeMoment& D, double Ref,
                    unsigned char Decimals)
{
    auto y = [&](double v) { return F.Down(v, Ref); };
    Curve(C, F, D.MaxSeries, y, &Points);
    Curve(C, F, D.MinSeries, y, &Points);
    const int n = PointCount(Points), th = C.TextHeight("A");
    for (int j = 1; j <= n; ++j) {
        const TBeamPoint& p = Points.Points[j];
        const bool interior = p.Kind == 1 && j != 1 && j != n;
        // Only inner supports of kind 1 and points of kind 3 or 4 get a value here. A point
        // carrying a point moment is passed over: its left and right values differ, and the single
        // left value would not describe it.
        if (!(interior || p.Kind == 3 || p.Kind == 4) || p.Moment != 0) continue;
        // The overall extremes are left to SpanExtremes, so a support standing at one of them is
        // skipped.
        if (PositionKey5(p.X) == PositionKey5(D.Max.X) ||
            PositionKey5(p.X) == PositionKey5(D.Min.X))
            continue;
        const int x = F.Px(p.X);
        const int spans = SpanCount(Spans);
        if (j <= CharCount(E.MinPoints)) {
            const double ml = E.MinPoints.Points[j].*D.Left;
            const std::string t = FloatToStrDec(Decimals, ml);
            // The minimum list contributes only negative values and the maximum list only positive
            // ones, so a support can have one label on each side of the axis and gets none for
            // zero.
            if (ml < 0 && !(D.Design && SameValue5(ml, D.Min.Value)) &&
                !SpanExtremeAt(D.SpanMin, spans, p.X, t, Decimals)) {
                Line(C, x, F.AxisY, x, y(ml));
                Text(C, x, y(ml) - th, t);
            }
        }
        if (j <= CharCount(E.MaxPoints)) {
            const double ml = E.MaxPoints.Points[j].*D.Left;
            const std::string t = FloatToStrDec(Decimals, ml);
            if (ml > 0 && !SpanExtremeAt(D.SpanMax, spans, p.X, t, Decimals)) {
                Line(C, x, F.AxisY, x, y(ml));
                Text(C, x, y(ml), t);
            }
        }
    }
    const std::string maxText = FloatToStrDec(Decimals, D.Max.Value),
                      minText = FloatToStrDec(Decimals, D.Min.Value);
    // Bold marks the overall extreme. It is matched by written text, so each span whose value
    // reads the same is bold, even if the numbers differ beyond the shown decimals.
    SpanExtremes(C, F, SpanCount(Spans), D.SpanMax, D.SpanMin, Ref, Decimals,
                 [&](double v, bool isMax) {
                     return FloatToStrDec(Decimals, v) == (isMax ? maxText : minText);
                 });
}

// Draws both shear curves without their jumps, then closes the jumps with ShearJump: first for the
// maxima, then for the minima. Entry i of the characteristic points must belong to point i of
// Points, which supplies its position and kind.
void EnvelopeShear(Canvas& C, const TFrame& F, const TBeamPointList& Points, const TEnvelope& E,
                   double Ref, unsigned char Decimals)
{
    Curve(
        C, F, E.VMaxSeries, [&](double v) { return F.Up(v, Ref); }, &Points);
    Curve(
        C, F, E.VMinSeries, [&](double v) { return F.Up(v, Ref); }, &Points);
    const int n = std::min(PointCount(Points), kMaxCharPoints);
    for (int pass = 0; pass < 2; ++pass) {
        const bool maxima = pass == 0;
        const TCharPointList& list = maxima ? E.MaxPoints : E.MinPoints;
        for (int i = 1; i <= n; ++i) {
            const TCharPoint& cp = list.Points[i];
            // A point with equal shear on both sides has no jump to draw, except at a support,
            // where the line is kept.
            if (SameValue5(cp.VLeft, cp.VRight) && !IsSupportKind(Points.Points[i].Kind)) continue;
            double vl = cp.VLeft, vr = cp.VRight;
            // Outside the beam there is no shear, so for the maxima the outer side of each end is
            // set to 0 and the line runs from the axis to the end value. That zero is not written,
            // because the flags below exclude the left value at the first point and the right
            // value at the last.
            if (maxima) {
                if (i == 1) vl = 0;
                if (i == n) vr = 0;
            }
            auto worth = [&](double v) { return maxima ? v > 0 : v < 0; };
            ShearJump(C, F, Ref, F.Px(Points.Points[i].X), vl, vr, i != 1 && worth(vl),
                      i != n && worth(vr), Decimals);
        }
    }
}

} // namespace

// Draws a tick across the axis, then the symbol: type 1 is a triangle with its tip under the beam,
// types 3 and 4 a wall hatched to the left and to the right. Other types get the tick alone,
// without the letter. The pen width is the caller's.
void RysujPodpore(Canvas& C, int X, int Y, std::uint8_t Type, const std::string& Letter,
                  TColor Color)
{
    C.Pen().Color = Color;
    C.Font().Color = Color;
    const int u1 = U(C, 1), u3 = U(C, 3), u4 = U(C, 4), u5 = U(C, 5), u8 = U(C, 8);
    Line(C, X, Y - u3, X, Y + u3);
    switch (Type) {
    case 1:
        C.Polyline({{X, Y + u3}, {X - u8, Y + U(C, 11)}, {X + u8, Y + U(C, 11)}, {X, Y + u3}});
        C.TextOut(X + u8, Y + U(C, 12), Letter);
        break;
    case 3:
        Line(C, X, Y - u8, X, Y + u8);
        Line(C, X - u1, Y - u8, X - 1, Y + u8);
        // Five hatch strokes, U(3) apart. If U returned its argument, they would leave the wall at
        // Y - 5, Y - 2, Y + 1, Y + 4 and Y + 7, all within its height of Y - 8 to Y + 8.
        for (int k = 0; k < 5; ++k)
            Line(C, X - u1, Y - u8 + u4 + k * u3 - u1, X - u5, Y - u8 + k * u3 - u1);
        C.TextOut(X + C.TextWidth(Letter) / 2, Y + u8, Letter);
        break;
    case 4:
        Line(C, X, Y - u8, X, Y + u8);
        Line(C, X + 1, Y - u8, X + 1, Y + u8);
        for (int k = 0; k < 5; ++k)
            Line(C, X + u1, Y - u8 + u1 + k * u3, X + u5, Y - u8 + u1 + u4 + k * u3);
        C.TextOut(X - C.TextWidth(Letter), Y + u8, Letter);
        break;
    default:
        break;
    }
}

// The brush is copied first and put back, so later shapes are not filled with Color. The pen is
// not restored: its width stays at U(1), and the outline takes whatever pen colour is current.
void RysujWezel(Canvas& C, int X, int Y, TColor Color)
{
    const TBrush brush0 = C.Brush();
    C.Pen().Width = U(C, 1);
    C.Brush().SetColor(Color);
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    const int r = U(C, 3);
    C.Ellipse(X - r, Y - r, X + r, Y + r);
    C.Brush() = brush0;
}

namespace {

// The arrow of both reaction routines; Second is written right of the shaft when given.
void ReactionArrow(Canvas& C, int X, int Y, double R1, const double* R2, double Ratio,
                   unsigned char Decimals, TColor Color)
{
    if (!std::isfinite(R1) || !std::isfinite(Ratio) || (R2 && !std::isfinite(*R2))) return;
    C.Pen().Width = 1;
    C.Pen().Color = Color;
    C.Font().Color = Color;
    const int s = U(C, 6), h = U(C, 12), g = U(C, 4), a = U(C, 40), w = U(C, 2);
    // The added U(4) keeps a shaft visible for tiny reactions: ratio 1 gives U(40) + U(4), ratio 0
    // still U(4).
    const int t = Y + h, len = RoundI(Ratio * a) + g;
    const bool up = R1 >= 0;
    const std::string t1 = FloatToStrDec(Decimals, up ? R1 : -R1);
    const std::string t2 = R2 ? FloatToStrDec(Decimals, up ? *R2 : -*R2) : std::string();
    const int wide = std::max(C.TextWidth(t1), R2 ? C.TextWidth(t2) : 0);
    const int th = C.TextHeight(t1);
    TRect r;
    if (up) {
        C.Polyline({{X, Y},
                    {X - s, t},
                    {X - w, t},
                    {X - w, t + len},
                    {X + w, t + len},
                    {X + w, t},
                    {X + s, t},
                    {X, Y}});
        // The rotated texts run upwards from their starting point, so they start at least their
        // own length below the head. With a shaft of 14 pixels and a text of 30 they start at t +
        // 30 and end at t, level with the head's base.
        const int p = std::max(len, wide);
        DrawFormattedTextRotated(C, X - w - th, t + p, t1, r);
        if (R2) DrawFormattedTextRotated(C, X + w, t + p, t2, r);
    } else {
        // A shaft shorter than its text pushes the arrow down by the difference, so that the text
        // does not rise above Y. With len = 14 and wide = 30, p is 16: the text starts at the
        // head's base, T - h, and ends at Y.
        const int p = len >= wide ? 0 : wide - len;
        const int T = t + len + p;
        C.Polyline({{X, T},
                    {X - s, T - h},
                    {X - w, T - h},
                    {X - w, T - h - len},
                    {X + w, T - h - len},
                    {X + w, T - h},
                    {X + s, T - h},
                    {X, T}});
        // With a shaft longer than the text, the text is moved up along it to end 2 pixels below
        // the shaft's top. For len = 44 and wide = 30, q is 12.
        const int q = len < wide ? 0 : len - wide - 2;
        DrawFormattedTextRotated(C, X - w - th, T - h - q, t1, r);
        if (R2) DrawFormattedTextRotated(C, X + w, T - h - q, t2, r);
    }
}

} // namespace

// Rmax decides the arrow's direction; Rmin is written beside it with its sign taken relative to
// that direction. Ratio is expected as a share of the largest reaction, from 0 to 1.
void RysujReakcje2(Canvas& C, int X, int Y, double Rmax, double Rmin, double Ratio,
                   unsigned char Decimals, TColor Color)
{
    ReactionArrow(C, X, Y, Rmax, &Rmin, Ratio, Decimals, Color);
}

void RysujReakcje1(Canvas& C, int X, int Y, double R, double Ratio, unsigned char Decimals,
                   TColor Color)
{
    ReactionArrow(C, X, Y, R, nullptr, Ratio, Decimals, Color);
}

// Draws a curved band arrow on the outer side of a beam end, with the moment's magnitude above it.
// The sign shows in the arrow alone: a positive M turns clockwise at both ends.
void RysujMomentPodporowy(Canvas& C, int X, int Y, int BoxWidth, double M, bool LeftEnd,
                          unsigned char Decimals, TColor Color)
{
    if (!std::isfinite(M)) return;
    C.Pen().Color = Color;
    C.Font().Color = Color;
    // r mirrors the figure left to right for the right end, and k flips it top to bottom with the
    // sign of g. For M > 0 the tip is at the top on the left end and at the bottom on the right
    // end.
    const int r = LeftEnd ? 1 : -1;
    const double g = r * M;
    const int k = g >= 0 ? 1 : -1;
    const int e = U(C, 16), f = U(C, 19);
    const double deg = std::numbers::pi / 180;
    // The angle where the head begins, chosen so that the chord from there to the tip at 80
    // degrees, on the band's middle radius, is U(12) long. If U returned its argument, asin(12 /
    // 35) would be about 20 degrees and beta about 40. The min keeps the argument within the range
    // of asin.
    const double beta = 80 - 2 * std::asin(std::min(1.0, double(U(C, 12)) / (e + f))) / deg;
    auto at = [&](double phi, double rho) {
        return TPoint{X - RoundI(std::cos(phi * deg) * rho * r),
                      Y - k * RoundI(std::sin(phi * deg) * rho)};
    };
    // The band's two arcs, as short chords (the mirrored arc keeps its shape on any canvas).
    for (double rho : {double(e), double(f)}) {
        std::vector<TPoint> arc;
        // Steps of 5 degrees rarely end on beta, so beta is added separately; the band then meets
        // the head's base exactly.
        for (double phi = -90; phi < beta; phi += 5) arc.push_back(at(phi, rho));
        arc.push_back(at(beta, rho));
        C.Polyline(arc);
    }
    const TPoint e0 = at(-90, e), f0 = at(-90, f);
    Line(C, e0.X, e0.Y, f0.X, f0.Y);
    const TPoint tip = at(80, (e + f) / 2.0), outer = at(beta, f + U(C, 4)),
                 inner = at(beta, e - U(C, 4));
    const TPoint eb = at(beta, e), fb = at(beta, f);
    C.Polyline({fb, outer, tip, inner, eb});
    const std::string s = FloatToStrDec(Decimals, std::abs(g));
    const int w = C.TextWidth(s), y = Y - U(C, 19) - C.TextHeight(s);
    // The text goes outside the beam's end but is held inside the box: at the left end X = 40 and
    // a width of 50 would give -11, so 1 is used.
    const int x = LeftEnd ? std::max(1, X - 1 - w) : std::min(X + 1, BoxWidth - 1 - w);
    C.TextOut(x, y, s);
}

void RysujObwiednie(Canvas& C, TSize Size, bool ShowMo, bool ShowMk, bool ShowMkd, bool ShowV,
                    bool ShowU, bool ShowR, unsigned char Decimals, const TBeamPointList& Points,
                    const TEnvelope& E, const TSpanList& Spans, double Scale, double& MRef,
                    double& VRef, int X0, int AxisShift, int ReactionY, int MaxAmp, bool DrawBeam,
                    const TCommonColors& Colors)
{
    // Both scales are set before the early return, so the caller gets usable values even when
    // nothing is drawn. All three moment diagrams use the scale of the Md extremes and can be
    // compared by eye.
    MRef = Reference(E.MdMax.Value, E.MdMin.Value);
    VRef = Reference(E.VMax.Value, E.VMin.Value);
    const double L = LastX(Points);
    if (!UsableLength(L)) return;
    int hd = 40;
    // MaxAmp is in pixels and can only reduce the amplitude. It is converted to units because U is
    // applied to hd afterwards: if U(40) is 80 pixels, MaxAmp = 60 gives hd = 30, which is 60
    // pixels again.
    if (MaxAmp > 0 && MaxAmp < U(C, 40)) hd = RoundI(double(MaxAmp) / U(C, 40) * 40);
    const TFrame F = MakeFrame(C, Size, Scale, X0, AxisShift, U(C, hd), L);

    if (DrawBeam) {
        C.Pen().Width = U(C, 2);
        Line(C, F.X0, F.AxisY, F.X0 + F.Width, F.AxisY);
    }
    C.Pen().Width = 1;

    const int n = PointCount(Points);
    const int reactions = std::clamp<int>(
        std::min(E.MaxReactions.SupportCount, E.MinReactions.SupportCount), 0, kMaxSupports);
    double rMax = 0;
    // Reactions are numbered by support, not by point, so k moves on only at supports. The largest
    // force becomes the full arrow length; 1 stands in when there is none.
    for (int k = 1, j = 1; j <= n; ++j)
        if (IsSupportKind(Points.Points[j].Kind) && k <= reactions)
            rMax = std::max(rMax, std::abs(E.MaxReactions.Reactions[k++].Force));
    if (rMax == 0 || !std::isfinite(rMax)) rMax = 1;

    int support = 0;
    for (int j = 1; j <= n; ++j) {
        const TBeamPoint& p = Points.Points[j];
        const int x = F.Px(p.X);
        if (p.Kind == 10 || p.Kind == 11) RysujWezel(C, x, F.AxisY, clBtnFace);
        if (!IsSupportKind(p.Kind)) continue;
        // Counted for each support, even when its symbol or reaction is not drawn, because the
        // number picks both the letter and the reaction entry. Letters start again at A after the
        // 26th support.
        ++support;
        if (DrawBeam)
            RysujPodpore(C, x, F.AxisY, p.Kind % 10, std::string(1, char('A' + (support - 1) % 26)),
                         clBtnText);
        if (!ShowR || support > reactions) continue;
        const TReaction mx = E.MaxReactions.Reactions[support],
                        mn = E.MinReactions.Reactions[support];
        if ((p.Kind == 3 || p.Kind == 4) && !Zero5(mx.Moment))
            RysujMomentPodporowy(C, x, F.AxisY, Size.Cx, mx.Moment, p.Kind == 3, Decimals,
                                 Colors[csReakcje]);
        if (!Zero5(mx.Force))
            RysujReakcje2(C, x, DrawBeam ? F.AxisY + 14 : F.AxisY + ReactionY, mx.Force, mn.Force,
                          std::abs(mx.Force) / rMax, Decimals, Colors[csReakcje]);
    }

    // The order must match the show flags below. The entries refer to data inside E and live only
    // for this call.
    const TEnvelopeMoment moments[3] = {
        {E.MdMaxSeries, E.MdMinSeries, E.MdMax, E.MdMin, E.SpanMdMax, E.SpanMdMin,
         &TCharPoint::MLeft, true},
        {E.MkMaxSeries, E.MkMinSeries, E.MkMax, E.MkMin, E.SpanMkMax, E.SpanMkMin,
         &TCharPoint::MkLeft, false},
        {E.MkdMaxSeries, E.MkdMinSeries, E.MkdMax, E.MkdMin, E.SpanMkdMax, E.SpanMkdMin,
         &TCharPoint::MkdLeft, false},
    };
    const bool show[3] = {ShowMo, ShowMk, ShowMkd};
    for (int d = 0; d < 3; ++d)
        if (show[d]) {
            DiagramColour(C, Colors[csWykresMomentow]);
            EnvelopeMoment(C, F, Points, E, Spans, moments[d], MRef, Decimals);
        }
    if (ShowV) {
        DiagramColour(C, Colors[csWykresSilTnacych]);
        EnvelopeShear(C, F, Points, E, VRef, Decimals);
    }
    if (ShowU) {
        DiagramColour(C, Colors[csWykresUgiec]);
        // Deflections have their own scale, which is not handed back. Their curves are drawn
        // without breaks, since a load or support leaves no jump in them.
        const double ref = Reference(E.UFinMax.Value, E.UFinMin.Value);
        auto y = [&](double v) { return F.Down(v, ref); };
        Curve(C, F, E.UFinMaxSeries, y, nullptr);
        Curve(C, F, E.UFinMinSeries, y, nullptr);
        DeflectionExtremes(C, F, SpanCount(Spans), E.SpanUFinMax, E.SpanUFinMin, ref, Decimals);
    }
}

namespace {

// One moment diagram's view of a scheme: its loads, characteristic points, series and extremes.
// The references point into the scheme, which must outlive this.
struct TSchemeMoment {
    const TBeamPointList& Points;
    const TCharPointList& CharPoints;
    const TGridSeries& Series;
    TXValue Max, Min;
    const TSpanExtremes& SpanMax;
    const TSpanExtremes& SpanMin;
};

void SchemeMoment(Canvas& C, const TFrame& Axis, const TSchemeResult& S, const TSchemeMoment& D,
                  double Ref, unsigned char Decimals)
{
    TFrame F = Axis;
    // Each kind of moment has its own load list, so positions are scaled by that list's length
    // while the pixel axis stays that of the frame passed in.
    F.L = LastX(D.Points);
    if (!UsableLength(F.L)) return;
    auto y = [&](double v) { return F.Down(v, Ref); };
    Curve(C, F, D.Series, y, &D.Points);
    const int m = CharCount(D.CharPoints), th = C.TextHeight("A");
    for (int i = 1; i <= m; ++i) {
        const TCharPoint& cp = D.CharPoints.Points[i];
        const int x = F.Px(cp.X);
        const bool continuous = SameValue5(cp.MLeft, cp.MRight);
        const bool interior = cp.Kind == 1 && i != 1 && i != m;
        const bool apart = PositionKey5(cp.X) != PositionKey5(D.Max.X) &&
                           PositionKey5(cp.X) != PositionKey5(D.Min.X);
        const std::string t = FloatToStrDec(Decimals, cp.MLeft);
        const int spans = SpanCount(S.Spans);
        // A support's value is written if the moment has no jump there and neither the overall nor
        // the span extremes already show it. Otherwise, a point where the shear jumps but the
        // moment doesn't gets an ordinate without a value.
        if ((interior || cp.Kind == 3 || cp.Kind == 4) && apart && continuous &&
            !SpanExtremeAt(D.SpanMin, spans, cp.X, t, Decimals) &&
            !SpanExtremeAt(D.SpanMax, spans, cp.X, t, Decimals)) {
            Line(C, x, F.AxisY, x, y(cp.MLeft));
            Text(C, x, y(cp.MLeft) - th, t);
        } else if (!SameValue5(cp.VLeft, cp.VRight) && continuous) {
            Line(C, x, F.AxisY, x, y(cp.MLeft));
        }
    }
    const int spans = SpanCount(S.Spans);
    SpanExtremes(C, F, spans, D.SpanMax, D.SpanMin, Ref, Decimals, [&](double v, bool isMax) {
        return SameValue5(v, isMax ? D.Max.Value : D.Min.Value);
    });
    // Point moments: the jump at the point with both values, unless a value is the span's
    // extreme or stands at the span's end.
    for (int k = 1; k <= spans; ++k) {
        const int first = S.Spans.FirstPoint[k], last = S.Spans.LastPoint[k];
        // A point shared by two spans is visited twice. As the last point of one span it writes
        // its left value, as the first point of the next its right value, so each side is written
        // once and checked against its own span's extremes. The upper bound also keeps i within
        // both point lists.
        for (int i = std::max(first, 1); i <= std::min({last, m, PointCount(D.Points)}); ++i) {
            if (D.Points.Points[i].Moment == 0) continue;
            const TCharPoint& cp = D.CharPoints.Points[i];
            const int x = F.Px(cp.X), yl = y(cp.MLeft), yr = y(cp.MRight);
            Line(C, x, yl, x, yr);
            auto extreme = [&](double v) {
                return SameValue5(v, D.SpanMax[k].Value) || SameValue5(v, D.SpanMin[k].Value);
            };
            if (!extreme(cp.MRight) && i != last) {
                const std::string t = FloatToStrDec(Decimals, cp.MRight);
                Text(C, x - C.TextWidth(t), yr > yl ? yr : yr - th, t);
            }
            if (!extreme(cp.MLeft) && i != first)
                Text(C, x, yl < yr ? yl - th : yl, FloatToStrDec(Decimals, cp.MLeft));
        }
    }
}

} // namespace

void RysujSchemat(Canvas& C, TSize Size, bool ShowMo, bool ShowMk, bool ShowMkd, bool ShowV,
                  bool ShowU, bool ShowR, unsigned char Decimals, const TSchemeResult& S,
                  std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                  std::int32_t, double ShearSkip, double Scale, double& MRef, double& VRef, int X0,
                  int AxisShift, const TCommonColors& Colors)
{
    const TSchemeMoment moments[3] = {
        {S.DesignLoads, S.DesignPoints, S.MdSeries, S.MdMax, S.MdMin, S.Spans.MdMax, S.Spans.MdMin},
        {S.CharLoads, S.CharPoints, S.MkSeries, S.MkMax, S.MkMin, S.Spans.MkMax, S.Spans.MkMin},
        {S.CharLoads2, S.CharPoints2, S.MkdSeries, S.MkdMax, S.MkdMin, S.Spans.MkdMax,
         S.Spans.MkdMin},
    };
    const bool show[3] = {ShowMo, ShowMk, ShowMkd};
    // Only ever raises the caller's scale, so schemes drawn one after another with the same
    // variables share it: 20 with extremes 12 and -35 becomes 35, and a later 18 leaves it at 35.
    // An infinite result falls back to 0, which becomes 1 below.
    auto widen = [](double& Ref, double A, double B) {
        const double r = std::max({std::isfinite(Ref) ? Ref : 0, std::abs(A), std::abs(B)});
        Ref = std::isfinite(r) ? r : 0;
    };
    // Just the diagrams being shown take part, so a hidden one does not flatten the others.
    for (int d = 0; d < 3; ++d)
        if (show[d]) widen(MRef, moments[d].Max.Value, moments[d].Min.Value);
    if (ShowV) widen(VRef, S.VMaxValue, S.VMinValue);
    if (MRef == 0) MRef = 1;
    if (VRef == 0) VRef = 1;

    // The design loads give the axis, the supports and the shear positions, whichever moments are
    // shown.
    const TBeamPointList& points = S.DesignLoads;
    const double L = LastX(points);
    if (!UsableLength(L)) return;
    const TFrame F = MakeFrame(C, Size, Scale, X0, AxisShift, U(C, 40), L);
    C.Pen().Width = U(C, 2);
    Line(C, F.X0, F.AxisY, F.X0 + F.Width, F.AxisY);
    C.Pen().Width = U(C, 1);

    const int n = PointCount(points);
    const int reactions = std::clamp<int>(S.DesignSolution.SupportCount, 0, kMaxSupports);
    double rMax = 0;
    for (int k = 1; k <= reactions; ++k)
        rMax = std::max(rMax, std::abs(S.DesignSolution.Reactions[k].Force));
    if (rMax == 0 || !std::isfinite(rMax)) rMax = 1;
    int support = 0;
    for (int j = 1; j <= n; ++j) {
        const TBeamPoint& p = points.Points[j];
        const int x = F.Px(p.X);
        if (p.Kind == 10 || p.Kind == 11) RysujWezel(C, x, F.AxisY, clBtnFace);
        if (!IsSupportKind(p.Kind)) continue;
        ++support;
        RysujPodpore(C, x, F.AxisY, p.Kind % 10, std::string(1, char('A' + (support - 1) % 26)),
                     clBtnText);
        if (!ShowR || support > reactions) continue;
        const TReaction r = S.DesignSolution.Reactions[support];
        if ((p.Kind == 3 || p.Kind == 4) && !Zero5(r.Moment))
            RysujMomentPodporowy(C, x, F.AxisY, Size.Cx, r.Moment, p.Kind == 3, Decimals,
                                 Colors[csReakcje]);
        if (!Zero5(r.Force))
            RysujReakcje1(C, x, F.AxisY + 14, r.Force, std::abs(r.Force) / rMax, Decimals,
                          Colors[csReakcje]);
    }

    for (int d = 0; d < 3; ++d)
        if (show[d]) {
            DiagramColour(C, Colors[csWykresMomentow]);
            SchemeMoment(C, F, S, moments[d], MRef, Decimals);
        }
    if (ShowV) {
        DiagramColour(C, Colors[csWykresSilTnacych]);
        Curve(
            C, F, S.VSeries, [&](double v) { return F.Up(v, VRef); }, &points);
        const int m = std::min(CharCount(S.DesignPoints), n);
        for (int i = 1; i <= m; ++i) {
            const TCharPoint& cp = S.DesignPoints.Points[i];
            // A point other than a support is passed over when its left shear equals ShearSkip. At
            // the points kept, the left value of the first and the right value of the last are not
            // written, as they lie outside the beam.
            if (SameValue5(cp.VLeft, ShearSkip) && !IsSupportKind(cp.Kind)) continue;
            ShearJump(C, F, VRef, F.Px(cp.X), cp.VLeft, cp.VRight, i != 1, i != m, Decimals);
        }
    }
    if (ShowU) {
        TFrame Fu = F;
        // Deflections are placed by the length of their own load list; if that is unusable, they
        // alone are left out.
        Fu.L = LastX(S.CharLoads2);
        if (UsableLength(Fu.L)) {
            DiagramColour(C, Colors[csWykresUgiec]);
            const double ref = Reference(S.UFinMax.Value, S.UFinMin.Value);
            Curve(
                C, Fu, S.UFinSeries, [&](double v) { return Fu.Down(v, ref); }, nullptr);
            DeflectionExtremes(C, Fu, SpanCount(S.Spans), S.Spans.UFinMax, S.Spans.UFinMin, ref,
                               Decimals);
        }
    }
}

/*
 * Draws a joint in section with its fastener and a pair of force arrows. PaintLaczniki first
 * derives the extent, 6a wide and Hj high in centimetres, and fits it to the canvas; only then can
 * TJoint turn joint coordinates into device points. Members are drawn next, the fastener over
 * them, and the arrows last at the height yF. Fastener outlines are written in multiples of the
 * diameter and placed by TFastenerFrame, so one outline serves different sizes and directions.
 */
#include "render/drawing/kinds/FastenerJointDrawing.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/Picture.h"

namespace {

constexpr double kDegToRad = std::numbers::pi / 180;

// A point of a fastener outline: along its axis FromEnd · L + Along · d, across Across · d.
struct TFP {
    double Along;
    double Across;
    bool FromEnd = false;
};

// D and L share one unit and Scale is device units per that unit; Angle is in degrees. Along 0
// lies at Start, with the head on the negative side.
struct TFastenerFrame {
    TPoint Start;
    double D, L, Angle, Scale;

    // Places the point with the axis running down the screen, then turns it about Start. With D
    // 1.6, L 20 and Scale 10, Along 1.167 from the end gives 20 + 1.867 = 21.867, or 218.67 before
    // DeviceCoord.
    TPoint Map(const TFP& P) const
    {
        const double along = (P.FromEnd ? L : 0.0) + P.Along * D;
        const TPoint raw{Start.X + DeviceCoord(Scale * P.Across * D),
                         Start.Y + DeviceCoord(Scale * along)};
        TPoint out;
        RotatePoint(Start, raw, out, Angle * kDegToRad);
        return out;
    }
    void Poly(Canvas& C, std::initializer_list<TFP> Pts, bool Mirror = false) const
    {
        std::vector<TPoint> v;
        for (TFP p : Pts) {
            // Reflects the outline about the middle of the length: -0.188 becomes L + 0.188 D.
            // FromEnd is overwritten, so a mirrored outline must be given from the start.
            if (Mirror) p = {-p.Along, p.Across, true};
            v.push_back(Map(p));
        }
        C.Polygon(v);
    }
    void Seg(Canvas& C, TFP A, TFP B, bool Mirror = false) const
    {
        if (Mirror) {
            A = {-A.Along, A.Across, true};
            B = {-B.Along, B.Across, true};
        }
        const TPoint a = Map(A), b = Map(B);
        C.MoveTo(a.X, a.Y);
        C.LineTo(b.X, b.Y);
    }
};

// Washer and hexagon head (or, mirrored to the far end, washer and nut).
void HeadAndWasher(Canvas& C, const TFastenerFrame& F, bool Mirror)
{
    F.Poly(C, {{0, 1}, {-0.188, 1}, {-0.188, -1}, {0, -1}}, Mirror);
    F.Poly(C,
           {{-1.167, 0.338},
            {-1.067, 0.437},
            {-0.287, 0.437},
            {-0.188, 0.338},
            {-0.188, -0.338},
            {-0.287, -0.437},
            {-1.067, -0.437},
            {-1.167, -0.338}},
           Mirror);
    for (const double s : {1.0, -1.0})
        F.Poly(C,
               {{-1.167, s * 0.775},
                {-1.067, s * 0.875},
                {-0.287, s * 0.875},
                {-0.188, s * 0.775},
                {-0.188, s * 0.338},
                {-0.287, s * 0.437},
                {-1.067, s * 0.437},
                {-1.167, s * 0.338}},
               Mirror);
    F.Seg(C, {-1.167, -0.437}, {-1.167, 0.437}, Mirror);
}

bool FastenerArgsValid(double d, double L, double Angle, double Scale)
{
    return std::isfinite(d) && std::isfinite(L) && std::isfinite(Angle) && std::isfinite(Scale);
}

// Joint coordinates are in centimetres, x to the right and y down through the stack. Fit is filled
// in after construction, so points may be mapped only after that. Canvas and colours are held by
// reference and must outlive the object.
struct TJoint {
    Canvas& C;
    TDrawingFit Fit;
    const TCommonColors& Colors;
    TColor Background;

    // Fit.P takes the vertical coordinate first, hence the swapped arguments.
    TPoint P(double x, double y) const { return Fit.P(y, x); }

    void Rect(double x1, double y1, double x2, double y2, bool Steel)
    {
        C.Brush().SetColor(Colors[Steel ? csWypelnienie : csDWypelnienie]);
        C.Polygon({P(x1, y1), P(x2, y1), P(x2, y2), P(x1, y2)});
    }
    // The edge A–B wiped in the background colour, then dashed from Over1 beyond A to Over2
    // beyond B (along the edge's own direction).
    void Break(TPoint A, TPoint B, int Over1, int Over2)
    {
        const TColor pen0 = C.Pen().Color;
        // The wipe keeps the current pen width, the one the member was outlined with, and width 1
        // is set only for the dashes. Background must equal the colour behind the drawing, or the
        // wiped edge shows.
        C.Pen().Color = Background;
        C.MoveTo(A.X, A.Y);
        C.LineTo(B.X, B.Y);
        C.Pen().Color = clBlack;
        const int w0 = C.Pen().Width;
        C.Pen().Width = 1;
        if (A.X == B.X) {
            // The sign makes the overrun point outward whichever way the edge runs: from y 50 up
            // to y 20 with 5 at each end it is -1, and the dashes go from 55 to 15.
            const int s = B.Y >= A.Y ? 1 : -1;
            DrawDashedLine(C, {A.X, A.Y - s * Over1}, {B.X, B.Y + s * Over2});
        } else {
            const int s = B.X >= A.X ? 1 : -1;
            DrawDashedLine(C, {A.X - s * Over1, A.Y}, {B.X + s * Over2, B.Y});
        }
        C.Pen().Width = w0;
        C.Pen().Color = pen0;
    }
    void BreakRight(double x2, double y1, double y2)
    {
        Break(P(x2, y1), P(x2, y2), U(C, 5), U(C, 5));
    }
    void BreakLeft(double x1, double y1, double y2)
    {
        Break(P(x1, y1), P(x1, y2), U(C, 5), U(C, 5));
    }
    void BreakH(double x1, double x2, double y, int Over1, int Over2)
    {
        Break(P(x1, y), P(x2, y), Over1, Over2);
    }

    void DimV(int X, double y1, double y2, double Value, char Place)
    {
        C.Brush().SetStyle(TBrushStyle::bsClear);
        TRect r;
        RysujWymiarPionowy(C, {X, P(0, y1).Y}, {X, P(0, y2).Y}, FormatFloat("0.0", Value), Place,
                           r);
        C.Brush().SetStyle(TBrushStyle::bsSolid);
    }
    void DimH(double x1, double x2, double y2, double Value, char Place)
    {
        C.Brush().SetStyle(TBrushStyle::bsClear);
        TRect r;
        const int y = P(0, y2).Y - U(C, 20);
        RysujWymiarPoziomy(C, {P(x2, 0).X, y}, {P(x1, 0).X, y}, FormatFloat("0.0", Value), Place,
                           r);
        C.Brush().SetStyle(TBrushStyle::bsSolid);
    }

    // A member of the lateral joints: [x1, x2] × [y1, y2] broken on one side with its
    // thickness dimensioned U(20) inside that side.
    void Lateral(double x1, double x2, double y1, double y2, bool Steel, bool BrokenRight,
                 char Place)
    {
        Rect(x1, y1, x2, y2, Steel);
        if (BrokenRight) {
            BreakRight(x2, y1, y2);
            DimV(P(x2, 0).X - U(C, 20), y1, y2, y2 - y1, Place);
        } else {
            BreakLeft(x1, y1, y2);
            DimV(P(x1, 0).X + U(C, 20), y1, y2, y2 - y1, Place);
        }
    }
};

void DrawFastener(Canvas& C, int Kind, TPoint Start, const TCommonColors& Colors, double d,
                  double L, double Angle, double Scale)
{
    if (Kind == 1)
        RysujSrube(C, Start, Colors, d, L, Angle, Scale);
    else if (Kind == 2)
        RysujWkret(C, Start, Colors, d, L, Angle, Scale);
    else
        RysujGwozdz(C, Start, Colors, d, L, Angle, Scale);
}

} // namespace

// L is the distance between the inner faces of the two washers. The nut is the head mirrored, and
// the free end runs on to 2.284 d beyond L: with d 1.6 and L 20 it stops at 23.65.
void RysujSrube(Canvas& C, TPoint Start, const TCommonColors& Colors, double d, double L,
                double Angle, double Scale)
{
    if (!FastenerArgsValid(d, L, Angle, Scale)) return;
    const TColor brush0 = C.Brush().Color();
    C.Brush().SetColor(Colors[csWypelnienie]);
    const TFastenerFrame F{Start, d, L, Angle, Scale};
    HeadAndWasher(C, F, false);
    F.Poly(C, {{0, 0.5}, {0, 0.5, true}, {0, -0.5, true}, {0, -0.5}});
    HeadAndWasher(C, F, true);
    F.Poly(C, {{1.167, 0.5, true}, {2.284, 0.5, true}, {2.284, -0.5, true}, {1.167, -0.5, true}});
    C.Brush().SetColor(brush0);
}

void RysujWkret(Canvas& C, TPoint Start, const TCommonColors& Colors, double d, double L,
                double Angle, double Scale)
{
    if (!FastenerArgsValid(d, L, Angle, Scale)) return;
    const TColor brush0 = C.Brush().Color();
    C.Brush().SetColor(Colors[csWypelnienie]);
    const TFastenerFrame F{Start, d, L, Angle, Scale};
    HeadAndWasher(C, F, false);
    F.Poly(C, {{0, 0.5}, {-1, 0.5, true}, {0, 0, true}, {-1, -0.5, true}, {0, -0.5}});
    C.Brush().SetColor(brush0);
}

void RysujGwozdz(Canvas& C, TPoint Start, const TCommonColors& Colors, double d, double L,
                 double Angle, double Scale)
{
    if (!FastenerArgsValid(d, L, Angle, Scale)) return;
    const TColor brush0 = C.Brush().Color();
    C.Brush().SetColor(Colors[csWypelnienie]);
    const TFastenerFrame F{Start, d, L, Angle, Scale};
    // The head's top is at -d/3 and the tip at L - d/3, so the whole outline is L long: d 0.6 and
    // L 12 give -0.2 to 11.8.
    F.Poly(C, {{-1.0 / 3, 1.5},
               {0, 1.5},
               {1.0 / 3, 0.5},
               {-4.0 / 3, 0.5, true},
               {-1.0 / 3, 0, true},
               {-4.0 / 3, -0.5, true},
               {1.0 / 3, -0.5},
               {0, -1.5},
               {-1.0 / 3, -1.5}});
    C.Brush().SetColor(brush0);
}

// At Angle 0 the arrow points down the screen and reaches back 12 + 25 = 37 units from Tip. Brush
// and pen colours are restored, but the brush style is left clear.
void RysujSileLacznika(Canvas& C, TPoint Tip, TColor Color, double Angle)
{
    if (!std::isfinite(Angle)) return;
    const int X = Tip.X, Y = Tip.Y;
    const int u2 = U(C, 2), u5 = U(C, 5), u12 = U(C, 12), u25 = U(C, 25);
    std::vector<TPoint> pts{{X, Y},
                            {X - u5, Y - u12},
                            {X - u2, Y - u12},
                            {X - u2, Y - u12 - u25},
                            {X + u2, Y - u12 - u25},
                            {X + u2, Y - u12},
                            {X + u5, Y - u12}};
    for (TPoint& p : pts) RotatePoint(Tip, p, p, Angle * kDegToRad);
    const TColor brush0 = C.Brush().Color(), pen0 = C.Pen().Color;
    C.Brush().SetColor(Color);
    C.Pen().Color = Color;
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    C.Polygon(pts);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Brush().SetColor(brush0);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Pen().Color = pen0;
}

void PaintLaczniki(Canvas& C, TSize Size, TParametryObliczen ElementParams,
                   TDaneLacznika Connection, const TCommonColors& Colors, TColor Background)
{
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    C.Brush().SetColor(Colors[csDWypelnienie]);
    const int type = Connection.JointType;
    const int kind = Connection.FastenerKind;
    const double d = Connection.Diameter; // mm
    const double l = Connection.Length;   // mm
    const double t1 = Connection.Thickness1, t2 = Connection.Thickness2;
    const double ts = Connection.PlateThickness / 10.0;
    const bool noLimit = ElementParams.UnlimitedThickness != 0;
    for (const double v : {d, l, t1, t2, ts})
        if (!std::isfinite(v)) return;

    // One sixth of the drawing's width in centimetres, though taken from d in millimetres: a bolt
    // of 16 gives 11.2, so the width is 67.2. Joint types 2 and 3 replace it below.
    double a = 0;
    if (kind == 1 || kind == 2)
        a = 0.7 * d;
    else if (kind == 3 || kind == 5)
        a = 1.2 * d;
    else if (kind == 4 || kind == 6)
        a = 1.5 * d;
    else
        return;

    const bool bolt = kind == 1;
    double Hj = 0, yF = 0, p = 0;
    const int variant = type == 0 ? Connection.TimberTimberType : Connection.SteelTimberType;
    switch (type) {
    case 0:
        // Only 1 is double shear, as in the joint's data texts.
        if (variant == 1) {
            Hj = 2 * t1 + t2;
            yF = t1 + t2 / 2;
        } else {
            Hj = t1 + t2;
            yF = (t1 + t2) / 2;
        }
        break;
    case 1:
        if (variant == 0) {
            Hj = ts + t1;
            // Puts the force line near the plate, not in the middle of the stack: ts 0.5 and t1 10
            // give 0.52 in a height of 10.5.
            yF = (11 * t1 / 205 + ts) / 2;
        } else if (variant == 1) {
            Hj = 2 * t1 + ts;
            yF = t1 + ts / 2;
        } else if (variant == 2) {
            Hj = 2 * ts + t1;
            yF = ts + t1 / 2;
        }
        break;
    case 2:
        Hj = 3 * t1;
        yF = 1.5 * t1;
        if (bolt) {
            a = 2 * t1 / 6;
        } else {
            // p is the x of the face where the two members meet. With l 120, t2 4 and t1 6 the
            // fastener reaches 12 - 4 = 8 past that face, so p is 8 and 6a is 12. Without a
            // thickness limit p becomes 11, which leaves 3 cm of timber beyond the tip.
            p = noLimit ? std::max(t2, l / 10 - t2 + 3) : std::max(t1, l / 10 - t2);
            a = (t2 + p) / 6;
        }
        break;
    case 3:
        Hj = 3 * t1;
        yF = 1.5 * t1;
        if (bolt) {
            a = (t1 + ts) / 6;
        } else {
            p = noLimit ? l / 10 - ts + 3 : std::max(t1, l / 10 - ts);
            a = (ts + p) / 6;
        }
        break;
    default:
        return;
    }
    // A steel joint variant outside 0 to 2 has left Hj at 0, and a zero diameter can leave a at 0.
    if (Hj == 0 || a == 0) return;

    TJoint J{C, {}, Colors, Background};
    // The width is cut by 100 units for the force arrows, and the drawing is then shifted right by
    // 65 of them to make room for the left arrow, whose tip lies 70 units out.
    FitDrawing(C, {Size.Cx - U(C, 100), Size.Cy}, 6 * a, Hj,
               {.BelowRow1 = true, .RightRow1 = true, .RightRow2 = true}, J.Fit.Scale, J.Fit.X0,
               J.Fit.Y0);
    if (!J.Fit.Valid()) return;
    J.Fit.X0 += U(C, 65);
    C.Pen().Width = U(C, 1);
    const double s = J.Fit.Scale;
    const double dc = d / 10; // cm

    if (type == 0 || type == 1) {
        if (type == 0) {
            // Members broken on the right take 2a to 6a and those broken on the left 0 to 4a, so
            // they overlap from 2a to 4a and the fastener at 3a sits in the middle.
            J.Lateral(2 * a, 6 * a, 0, t1, false, true, 'U');
            J.Lateral(0, 4 * a, t1, t1 + t2, false, false, 'C');
            if (variant == 1) J.Lateral(2 * a, 6 * a, t1 + t2, 2 * t1 + t2, false, true, 'D');
        } else if (variant == 0) {
            J.Lateral(2 * a, 6 * a, 0, ts, true, true, 'U');
            J.Lateral(0, 4 * a, ts, ts + t1, false, false, 'C');
        } else if (variant == 1) {
            J.Lateral(0, 4 * a, 0, t1, false, false, 'U');
            J.Lateral(2 * a, 6 * a, t1, t1 + ts, true, true, 'U');
            J.Lateral(0, 4 * a, t1 + ts, 2 * t1 + ts, false, false, 'D');
        } else {
            J.Lateral(2 * a, 6 * a, 0, ts, true, true, 'U');
            J.Lateral(0, 4 * a, ts, ts + t1, false, false, 'D');
            J.Lateral(2 * a, 6 * a, ts + t1, 2 * ts + t1, true, true, 'D');
        }
        // A bolt is drawn as long as the stack is high, whatever its stored length; the other
        // fasteners keep theirs and may end inside or beyond the last member.
        DrawFastener(C, kind, J.P(3 * a, 0), Colors, dc, bolt ? Hj : l / 10, 0, s);
    } else {
        const bool steel = type == 3;
        const double tB = steel ? ts : t2; // the member the fastener enters from
        const int u5 = U(C, 5);
        if (bolt) {
            J.Rect(0, 0, t1, 2.5 * t1, false);
            J.BreakH(0, t1, 0, u5, u5);
            J.BreakH(0, t1, 2.5 * t1, u5, u5);
            // Drawn after the first member, whose dashes at 2.5 t1 run u5 past x = t1; this fill
            // covers that overrun.
            J.Rect(t1, 0.5 * t1, t1 + tB, 3 * t1, steel);
            J.BreakH(t1, t1 + tB, 3 * t1, u5, u5);
            // No overrun on the left, where it would cross the first member.
            J.BreakH(t1, t1 + tB, 0.5 * t1, 0, u5);
            DrawFastener(C, kind, J.P(t1 + tB, 1.5 * t1), Colors, dc, t1 + tB, -90, s);
        } else {
            // With a limit the timber is t1 thick and ends at p, so p 8 and t1 6 start it at 2 and
            // a longer fastener shows its tip to the left. Without one it starts at 0 and its left
            // edge is broken instead of dimensioned.
            const double xa = noLimit ? 0 : p - t1;
            J.Rect(xa, 0.5 * t1, p, 2.5 * t1, false);
            J.BreakH(xa, p, 0.5 * t1, 0, 0);
            J.BreakH(xa, p, 2.5 * t1, 0, 0);
            if (noLimit)
                J.Break(J.P(xa, 0.5 * t1), J.P(xa, 2.5 * t1), 0, 0);
            else
                J.DimH(xa, p, 2.5 * t1, t1, 'R');
            J.Rect(p, 0, p + tB, 3 * t1, steel);
            J.BreakH(p, p + tB, 0, u5, u5);
            J.BreakH(p, p + tB, 3 * t1, u5, u5);
            J.DimH(p, p + tB, 3 * t1, tB, 'R');
            DrawFastener(C, kind, J.P(p + tB, 1.5 * t1), Colors, dc, l / 10, -90, s);
        }
    }

    const TPoint left = J.P(0, yF), right = J.P(6 * a, yF);
    // Angles -90 and 90 turn the tips to the left and to the right, so the two forces pull away
    // from the joint.
    RysujSileLacznika(C, {left.X - U(C, 70), left.Y}, Colors[csWykresSilOsiowych], -90);
    RysujSileLacznika(C, {right.X + U(C, 70), right.Y}, Colors[csWykresSilOsiowych], 90);
    C.Pen().Width = U(C, 1);
    C.Brush().SetStyle(TBrushStyle::bsClear);
}

void PaintLacznikiWMF(Picture& Metafile, TParametryObliczen P, TDaneLacznika F, double W, double H,
                      const TCommonColors& Colors)
{
    Metafile = MakeMetafileFormPicture(W, H);
    if (Metafile.Width() <= 0 || Metafile.Height() <= 0) return;
    PictureCanvas c(Metafile);
    SetMetafileFormState(c);
    // Broken edges are wiped in white here, where the screen drawing passes clBtnFace.
    PaintLaczniki(c, {Metafile.Width(), Metafile.Height()}, P, F, Colors, clWhite);
}

/*
 * Draws a column as an oblique solid beside its cross-section. PaintSlup splits the box and calls
 * PaintAksonometria, which fits the projected size into its part, fills in one TAxo mapping and
 * passes it to the helpers that draw members, plates and fasteners. Hidden surfaces are handled by
 * painting order alone: foot axes first, then members from back to front, then fasteners and
 * forces, so reordering the calls changes what is visible. Section points are (u, v) in cm from
 * the rear corner of the top face, and depth z runs down the column.
 */
#include "analysis/section/SectionShapes.h"

#include "render/drawing/kinds/ColumnDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/FormattedText.h"
#include "render/drawing/Picture.h"
#include "render/drawing/kinds/SectionDrawing.h"

namespace {

constexpr double kPi = std::numbers::pi;
const double kCos30 = std::cos(kPi / 6);
const double kSin30 = 0.5;
const double kTan30 = std::tan(kPi / 6);
// More plates than any column of the input's range can have (100 m at 10 cm).
constexpr int kMaxPlates = 1001;

void Line(Canvas& C, TPoint A, TPoint B)
{
    C.MoveTo(A.X, A.Y);
    C.LineTo(B.X, B.Y);
}

// The mapping of section points (u, v) at depth z onto the canvas.
struct TAxo {
    // S is in pixels per cm, and (X0, Y0) is where section point (0, 0) of the top face lands on
    // the canvas.
    double S = 0;
    int X0 = 0;
    int Y0 = 0;

    // u runs right and down and v left and down, each at 30° to the horizontal. With S = 2 and the
    // origin at (100, 50), the point u = 10, v = 0 lands near (117, 60). Larger u or v therefore
    // means nearer to the viewer.
    TPoint A(double u, double v) const
    {
        return {X0 + DeviceCoord(S * (kCos30 * u - kCos30 * v)),
                Y0 + DeviceCoord(S * (kSin30 * u + kSin30 * v))};
    }
    // The x is copied from a point already rounded, so vertical edges stay exactly vertical and
    // the foot repeats the pixel outline of the top.
    TPoint Down(TPoint P, double z) const { return {P.X, P.Y + DeviceCoord(S * z)}; }
    TPoint A(double u, double v, double z) const { return Down(A(u, v), z); }
};

// A member [ua, ub] × [va, vb] from depth z0 down by Len: top, right and front faces.
void Box(Canvas& C, const TAxo& M, double ua, double ub, double va, double vb, double z0,
         double Len)
{
    // t1 is the rear corner, t2 the right, t3 the front and t4 the left one. Only the faces at z0,
    // ub and vb can be seen from this direction, so the other three are not drawn.
    const TPoint t1 = M.A(ua, va, z0), t2 = M.A(ub, va, z0), t3 = M.A(ub, vb, z0),
                 t4 = M.A(ua, vb, z0);
    C.Polygon({t1, t2, t3, t4});
    C.Polygon({t3, t2, M.Down(t2, Len), M.Down(t3, Len)});
    C.Polygon({t4, t3, M.Down(t3, Len), M.Down(t4, Len)});
}

void Cylinder(Canvas& C, const TAxo& M, double h, double L)
{
    const double r = h / 2;
    const TPoint centre = M.A(r, r);
    std::vector<TPoint> top, silhouette;
    for (int i = 1; i <= 20; ++i) {
        const double t = i * 2 * kPi / 20;
        const TPoint p = M.A(r + r * std::sin(t), r + r * std::cos(t));
        top.push_back(p);
        // Rim points below the centre on the canvas move down by L and the rest stay, which makes
        // one polygon the outline of the whole solid. The top is painted over it afterwards to
        // show the full upper rim.
        silhouette.push_back(p.Y > centre.Y ? M.Down(p, L) : p);
    }
    C.Polygon(silhouette);
    C.Polygon(top);
}

// The flat side lies at v = r, facing away, and the arc bulges towards the viewer from (h, r)
// through (r, h) to (0, r). The foot is painted first so that the side strips cover its hidden
// edges.
void HalfCylinder(Canvas& C, const TAxo& M, double h, double L)
{
    const double r = h / 2;
    std::vector<TPoint> pts;
    for (int j = 0; j <= 19; ++j) {
        const double f = j * kPi / 19;
        pts.push_back(M.A(r + r * std::cos(f), r + r * std::sin(f)));
    }
    std::vector<TPoint> foot;
    for (const TPoint& p : pts) foot.push_back(M.Down(p, L));
    C.Polygon(foot);
    const TColor pen0 = C.Pen().Color;
    C.Pen().Style = TPenStyle::psClear;
    TPoint left = pts[0];
    for (int j = 1; j <= 19; ++j) {
        // Strips are painted only while the arc still moves left on the canvas. Past its leftmost
        // point, near 135°, the surface turns away from the viewer. The point kept in left then
        // carries the outline's left vertical edge.
        if (pts[j].X < left.X) {
            left = pts[j];
            C.Polygon({pts[j], M.Down(pts[j], L), M.Down(pts[j - 1], L), pts[j - 1]});
        }
    }
    C.Pen().Style = TPenStyle::psSolid;
    C.Pen().Color = pen0;
    Line(C, pts[0], M.Down(pts[0], L));
    Line(C, left, M.Down(left, L));
    C.Polygon(pts);
}

void ChamferedCylinder(Canvas& C, const TAxo& M, std::uint8_t Shape, double h, double c, double L)
{
    const double r = h / 2;
    // phi is the angle at which a cut of depth c meets the circle: h = 20 and c = 2 give acos(8 /
    // 10), about 37°. The clamp keeps acos defined when c is negative or larger than the diameter.
    const double phi = std::acos(std::clamp((r - c) / r, -1.0, 1.0));
    const double phi2 = Shape == kShapeTwoFlats ? phi : 0.0;
    std::vector<double> theta(15);
    for (int k = 0; k <= 14; ++k) theta[k] = phi + (kPi - phi - phi2) * k / 14;
    std::vector<TPoint> t(30);
    // The first 15 points go round the right half from the rear flat at v = c, and the other 15
    // return along the left half. The closing side from t[29] to t[0] is thus the rear flat. With
    // a single flat, t[14] and t[15] meet at (r, h); with two they span the front flat at v = h -
    // c.
    for (int k = 0; k <= 14; ++k)
        t[k] = M.A(r + r * std::sin(theta[k]), r - r * std::cos(theta[k]));
    for (int k = 15; k <= 29; ++k)
        t[k] = M.A(r - r * std::sin(theta[29 - k]), r - r * std::cos(theta[29 - k]));
    std::vector<TPoint> foot;
    for (const TPoint& p : t) foot.push_back(M.Down(p, L));
    C.Polygon(foot);
    const TColor pen0 = C.Pen().Color;
    C.Pen().Style = TPenStyle::psClear;
    // The rear corner (0, 0) projects to the same x as the circle's centre, so both searches start
    // from the middle of the figure.
    TPoint right = M.A(0, 0), left = M.A(0, 0);
    for (int k = 0; k <= 28; ++k) {
        C.Polygon({t[k], t[k + 1], M.Down(t[k + 1], L), M.Down(t[k], L)});
        if (t[k].X > right.X) right = t[k];
        if (t[k + 1].X < left.X) left = t[k + 1];
    }
    C.Pen().Style = TPenStyle::psSolid;
    C.Pen().Color = pen0;
    C.Polygon(t);
    Line(C, right, M.Down(right, L));
    Line(C, left, M.Down(left, L));
    // The strips have no outline, so the front flat's two vertical edges and its foot edge are
    // drawn separately. The rear flat is out of sight and needs none.
    if (Shape == kShapeTwoFlats && c > 0) {
        Line(C, t[14], M.Down(t[14], L));
        C.MoveTo(t[15].X, t[15].Y);
        const TPoint f15 = M.Down(t[15], L), f14 = M.Down(t[14], L);
        C.LineTo(f15.X, f15.Y);
        C.LineTo(f14.X, f14.Y);
    }
}

// The extents of a shape: overall width and depth, the axis positions.
struct TExtent {
    double Utot, Vtot, Uc, Vc;
};

TExtent ShapeExtent(std::uint8_t Shape, double h, double b, double a, double h1, double b1,
                    double h3, double b3, double e)
{
    switch (Shape) {
    case kShapeDouble:
        return {2.5 * b, h, 1.25 * b, h / 2};
    case kShapeSpaced:
        return {2 * b + a, h, b + a / 2, h / 2};
    case kShapeTee: {
        const double B = std::max(b, b1);
        return {B, h1 + h, B / 2, h1 + h / 2 - e};
    }
    case kShapeI1: {
        const double B = std::max({b, b1, b3});
        return {B, h1 + h + h3, B / 2, h1 + h / 2 - e};
    }
    case kShapeI2: {
        const double Mx = std::max(b1, b3);
        return {2 * Mx + b, h, Mx + b / 2, h / 2 - e};
    }
    case kShapeRound:
    case kShapeHalfRound:
    case kShapeOneFlat:
    case kShapeTwoFlats:
        return {h, h, h / 2, h / 2};
    default:
        return {b, h, b / 2, h / 2};
    }
}

void BattenPlates(Canvas& C, const TAxo& M, double h, double b, double a, double L, double l1,
                  const TCommonColors& Colors)
{
    if (!(l1 > 0)) return;
    l1 = std::clamp(l1, 10.0, 1000.0);
    // One plate more than the whole spacings that fit, with the remainder shared between the ends.
    // L = 300 and l1 = 80 give 4 plates and e0 = 30. The limit is applied before the conversion to
    // int.
    const int n = int(std::min<double>(std::trunc(L / l1) + 1, kMaxPlates));
    if (n < 1) return;
    const double e0 = (L - (n - 1) * l1) / 2;
    const double len = h - 1;
    C.Brush().SetColor(clWhite);
    for (int i = 1; i <= n; ++i) {
        double z = (i - 1) * l1 + e0 - len / 2;
        // End plates are pushed back inside the column. The lower limit comes second, so a plate
        // longer than the column starts at the top instead of above it.
        z = std::min(z, L - len);
        z = std::max(z, 0.0);
        Box(C, M, b, b + a, 1, h - 1, z, len);
    }
    C.Brush().SetColor(Colors[csDWypelnienie]);
}

// Members with smaller u or v come first, because each nearer box must cover the one behind it.
// The plates of the spaced shape go between its two members for the same reason, so the right
// member hides their near ends.
void Members(Canvas& C, const TAxo& M, std::uint8_t Shape, double h, double b, double a, double h1,
             double b1, double h3, double b3, double c, double L, double l1,
             const TCommonColors& Colors)
{
    switch (Shape) {
    case kShapeRect:
        Box(C, M, 0, b, 0, h, 0, L);
        break;
    case kShapeDouble:
        Box(C, M, 0, b, 0, h, 0, L);
        Box(C, M, 1.5 * b, 2.5 * b, 0, h, 0, L);
        break;
    case kShapeSpaced:
        Box(C, M, 0, b, 0, h, 0, L);
        BattenPlates(C, M, h, b, a, L, l1, Colors);
        Box(C, M, b + a, 2 * b + a, 0, h, 0, L);
        break;
    case kShapeTee: {
        const double B = std::max(b, b1);
        Box(C, M, (B - b1) / 2, (B + b1) / 2, 0, h1, 0, L);
        Box(C, M, (B - b) / 2, (B + b) / 2, h1, h1 + h, 0, L);
        break;
    }
    case kShapeI1: {
        const double B = std::max({b, b1, b3});
        Box(C, M, (B - b1) / 2, (B + b1) / 2, 0, h1, 0, L);
        Box(C, M, (B - b) / 2, (B + b) / 2, h1, h1 + h, 0, L);
        Box(C, M, (B - b3) / 2, (B + b3) / 2, h1 + h, h1 + h + h3, 0, L);
        break;
    }
    case kShapeI2: {
        const double Mx = std::max(b1, b3);
        Box(C, M, Mx - b1, Mx, 0, h1, 0, L);
        Box(C, M, Mx - b3, Mx, h - h3, h, 0, L);
        Box(C, M, Mx, Mx + b, 0, h, 0, L);
        Box(C, M, Mx + b, Mx + b + b1, 0, h1, 0, L);
        Box(C, M, Mx + b, Mx + b + b3, h - h3, h, 0, L);
        break;
    }
    case kShapeRound:
        Cylinder(C, M, h, L);
        break;
    case kShapeHalfRound:
        HalfCylinder(C, M, h, L);
        break;
    case kShapeOneFlat:
    case kShapeTwoFlats:
        ChamferedCylinder(C, M, Shape, h, c, L);
        break;
    default:
        break;
    }
}

// Marks lines across the joints on the top face, equally far to both sides. In the I1 shape the
// thinner flange sets the length: h1 = 4 and h3 = 6 give 1.2 cm each way.
void Fasteners(Canvas& C, const TAxo& M, std::uint8_t Shape, double h, double b, double h1,
               double b1, double h3, double b3)
{
    switch (Shape) {
    case kShapeTee: {
        const double B = std::max(b, b1);
        Line(C, M.A(B / 2, 0.7 * h1), M.A(B / 2, 1.3 * h1));
        break;
    }
    case kShapeI1: {
        const double B = std::max({b, b1, b3});
        const double m = std::min(h1, h3);
        Line(C, M.A(B / 2, h1 - 0.3 * m), M.A(B / 2, h1 + 0.3 * m));
        Line(C, M.A(B / 2, h1 + h - 0.3 * m), M.A(B / 2, h1 + h + 0.3 * m));
        break;
    }
    case kShapeI2: {
        const double Mx = std::max(b1, b3);
        double w = 0.3 * b;
        // Shortens the line so that it ends inside the narrower flange. With b = 20, b3 = 5 and b1
        // = 10, w starts at 6, exceeds b3 and becomes 3.75, which b1 then leaves alone.
        if (w > b3) w = 0.75 * b3;
        if (w > b1) w = 0.75 * b1;
        for (const double v : {h1 / 2, h - h3 / 2}) {
            Line(C, M.A(Mx - w, v), M.A(Mx + w, v));
            Line(C, M.A(Mx + b - w, v), M.A(Mx + b + w, v));
        }
        break;
    }
    default:
        break;
    }
}

} // namespace

void PaintSilaOsiowa(Canvas& C, int X, int Y, double N, double Factor, TColor Color)
{
    C.Pen().Color = Color;
    C.Brush().SetColor(Color);
    C.Font().Color = Color;
    const std::string text = FormatFloat("0.00", std::abs(N));
    const int S = ClampToSmallInt(U(C, 40) * Factor);
    const int u2 = U(C, 2), u4 = U(C, 4), u6 = U(C, 6), u12 = U(C, 12);
    C.Polygon({{X, Y},
               {X - u6, Y - u12},
               {X - u2, Y - u12},
               {X - u2, Y - u12 - u4 - S},
               {X + u2, Y - u12 - u4 - S},
               {X + u2, Y - u12},
               {X + u6, Y - u12}});
    // Raises the start of the text by the shaft length it leaves free. A 28 pixel shaft and a 20
    // pixel text give t = 8; a text longer than the shaft starts level with the base of the head.
    const int t = std::max(0, S + u4 - C.TextWidth(text));
    C.Brush().SetStyle(TBrushStyle::bsClear);
    TRect r;
    DrawFormattedTextRotated(C, X - u2 - C.TextHeight(text) - U(C, 1), Y - u12 - t, text, r);
}

void PaintMoment(Canvas& C, TPoint Centre, TColor Color, double M, bool InPlaneZ)
{
    if (!std::isfinite(M)) return;
    const TPoint O{Centre.X, Centre.Y - U(C, 1)};
    C.Brush().SetStyle(TBrushStyle::bsClear);
    const TColor pen0 = C.Pen().Color, font0 = C.Font().Color;
    C.Pen().Color = Color;
    C.Font().Color = Color;
    C.Brush().SetColor(Color);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int sigma = InPlaneZ ? (M >= 0 ? 1 : -1) : (M < 0 ? 1 : -1);
    // Tilts a flat figure into the view's vertical plane by moving each point up or down in
    // proportion to its distance from O. With InPlaneZ the slope follows the v edges, otherwise
    // the u edges.
    const auto K = [&](int x, int y) -> TPoint {
        const int shear = RoundI((O.X - x) * kTan30);
        return {x, InPlaneZ ? y + shear : y - shear};
    };
    // Angles start on one side of O, pass over the top at 90° and end on the other side at 180°,
    // where the tip lies. sigma mirrors the figure, so the sign of M reverses the arrow; the text
    // shows only the magnitude.
    const auto Q = [&](double r, double alpha) {
        const double a = alpha * kPi / 180;
        return K(O.X - RoundI(sigma * r * std::cos(a)), O.Y - RoundI(r * std::sin(a)));
    };
    const int u17 = U(C, 17), u19 = U(C, 19);
    const double ratio = double(U(C, 12)) / double(u19 + u17);
    // The angle whose chord on the middle radius equals U(12), the length of the head. If U
    // returned its argument, 12 / 36 would give about 39°, so the thick arc would stop near 141°,
    // at the base of the head.
    const double delta = 2 * std::asin(std::clamp(ratio, -1.0, 1.0)) * 180 / kPi;
    const double alphaB = 180 - delta;
    const TPoint tip = Q((u17 + u19) / 2.0, 180);
    const TPoint outer = Q(U(C, 4) + u19, alphaB);
    const TPoint inner = Q(u17 - U(C, 6), alphaB);
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    C.Polygon({inner, outer, tip});
    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.MoveTo(inner.X, inner.Y);
    C.LineTo(outer.X, outer.Y);
    C.LineTo(tip.X, tip.Y);
    C.LineTo(inner.X, inner.Y);
    C.Pen().Width = U(C, 5);
    for (int k = 0; k <= 5; ++k) {
        const TPoint p = Q(u17, 22 + k * (alphaB - 22) / 5);
        if (k == 0)
            C.MoveTo(p.X, p.Y);
        else
            C.LineTo(p.X, p.Y);
    }
    const std::string text = FormatFloat("0.00", std::abs(M));
    const int th = C.TextHeight(text);
    TRect r;
    // The label goes right of O in one plane and left in the other, which keeps the two moments'
    // values apart. Its anchor passes through K too, so it follows the tilt.
    if (InPlaneZ) {
        const TPoint p = K(O.X + U(C, 5), O.Y + U(C, 3) - u19 - th);
        DrawFormattedText(C, p.X, p.Y - U(C, 4), text, r);
    } else {
        const TPoint p = K(O.X - U(C, 5) - C.TextWidth(text), O.Y + U(C, 3) - u19 - th);
        DrawFormattedText(C, p.X, p.Y + U(C, 6), text, r);
    }
    C.Pen().Color = pen0;
    C.Font().Color = font0;
    C.Pen().Width = U(C, 1);
}

void PaintAksonometria(Canvas& C, TSize Size, std::uint8_t Shape, double h, double b, double a,
                       double h_1, double b_1, double h_3, double b_3, double e_c, double c,
                       bool ShowDims, double L, double l_1, double N, double M_y, double M_z,
                       int XOff, const std::string& CaptionY, const std::string& CaptionZ,
                       const TCommonColors& Colors)
{
    if (!(h > 0) || !(b > 0)) return;
    // Rejects bad values before anything is drawn, since a single NaN or infinity would spread
    // through the fit to every point.
    for (const double v : {h, b, a, h_1, b_1, h_3, b_3, e_c, c, L, l_1, N, M_y, M_z})
        if (!std::isfinite(v)) return;
    const double e = 100 * e_c;
    const TExtent x = ShapeExtent(Shape, h, b, a, h_1, b_1, h_3, b_3, e);
    Size.Cy -= U(C, 10);
    // Size of the projected solid in cm. A 10 × 20 section with L = 300 takes about 26 by 315.
    const double objW = kCos30 * (x.Utot + x.Vtot);
    const double objH = kSin30 * (x.Utot + x.Vtot) + L;
    TAxo M;
    FitDrawing(C, Size, ShowDims, objW, objH, false, false, false, ShowDims, false, false, M.S,
               M.X0, M.Y0);
    if (!std::isfinite(M.S) || M.S <= 0) return;
    // The leftmost point is the corner (0, Vtot), which projects left of the origin, so the origin
    // moves right by that amount. At S = 2 and Vtot = 20 this is about 35 pixels.
    M.X0 += RoundI(kCos30 * M.S * x.Vtot) + XOff;
    M.Y0 += U(C, 40);

    // Dividing by the scale makes the axes overhang the section by U(15) on the canvas at every
    // scale. They are drawn before the body so that it covers the parts behind it.
    const double o = U(C, 15) / M.S;
    C.Brush().SetStyle(TBrushStyle::bsClear);
    RysujOpisLinii(C, M.A(x.Uc, -o, L), M.A(x.Uc, x.Vtot + o, L), CaptionZ);
    RysujOpisLinii(C, M.A(-o, x.Vc, L), M.A(x.Utot + o, x.Vc, L), CaptionY);

    const TPoint topCentre = M.A(x.Uc, x.Vc);
    const TPoint rightCorner = M.A(x.Utot, 0);

    C.Brush().SetColor(Colors[csDWypelnienie]);
    C.Pen().Width = U(C, 1);
    Members(C, M, Shape, h, b, a, h_1, b_1, h_3, b_3, c, L, l_1, Colors);
    // This range test relies on the three built-up shapes having consecutive codes. The marks
    // follow the members because the top faces would paint over them.
    if (Shape >= kShapeTee && Shape <= kShapeI2) {
        C.Pen().Width = U(C, 2);
        Fasteners(C, M, Shape, h, b, h_1, b_1, h_3, b_3);
    }
    C.Pen().Width = U(C, 1);

    const TColor pen0 = C.Pen().Color, font0 = C.Font().Color;
    // The moments act at the middles of the outer right and front edges of the top face.
    if (M_y != 0) {
        const TPoint p = M.A(x.Utot, x.Vtot / 2);
        PaintMoment(C, {p.X, p.Y - U(C, 2)}, Colors[csMoment], M_y, true);
    }
    if (M_z != 0) {
        const TPoint p = M.A(x.Utot / 2, x.Vtot);
        PaintMoment(C, {p.X, p.Y + U(C, 2)}, Colors[csMoment], M_z, false);
    }
    if (N > 0) {
        // The arrow stands higher when a moment is also drawn. Only a positive N gets one.
        const int d = (M_y != 0 || M_z != 0) ? U(C, 15) : U(C, 5);
        PaintSilaOsiowa(C, topCentre.X, topCentre.Y - d, N, 0.6, Colors[csSila]);
    }
    C.Pen().Color = pen0;
    C.Font().Color = font0;
    C.Brush().SetStyle(TBrushStyle::bsClear);

    if (ShowDims) {
        const int xd = rightCorner.X + U(C, 25);
        TRect r;
        // Measured from the top face's centre, since the height of the projected outline also
        // includes the depth of the section and would overstate L.
        RysujWymiarPionowy(C, {xd, topCentre.Y}, {xd, topCentre.Y + DeviceCoord(M.S * L)},
                           FormatFloat("0", L), 'C', r);
    }
}

void PaintSlup(Canvas& C, TSize Size, TParametryObliczen ElementParams, TWynikiObliczen Results,
               bool, bool, const TCommonColors& Colors)
{
    const TParametryObliczen& p = ElementParams;
    // The solid gets the right two thirds and is shifted by wl to make room for the section. A
    // width of 900 leaves 300 for the section and 600 for the view. Span is in metres, hence the
    // factor 100.
    const int wl = Div(Size.Cx, 3);
    PaintAksonometria(C, {Size.Cx - wl, Size.Cy}, p.SectionShape, p.Height, p.Width,
                      p.PackingThickness, p.UpperHeight, p.UpperWidth, p.LowerHeight, p.LowerWidth,
                      Results.OffsetA2, p.FlatCut, true, 100 * p.Span, p.PackingSpacing, p.Nc, p.My,
                      p.Mz, wl, "y", "z", Colors);
    // The section needs a size to be drawn, whatever its shape.
    if (!(p.Height > 0) || !(p.Width > 0)) return;
    RysujPrzekroj(C, {wl, Div(Size.Cy, 2)}, p.SectionShape, p.Height, p.Width, p.PackingThickness,
                  p.UpperHeight, p.UpperWidth, p.LowerHeight, p.LowerWidth, Results.OffsetA2,
                  p.FlatCut, true, 0, "y", "z", {Colors[csDKontur], Colors[csDWypelnienie]});
}

void PaintSlupWMF(Picture& Metafile, TParametryObliczen P, TWynikiObliczen R, double W, double H,
                  bool Flag1, bool Flag2, const TCommonColors& Colors)
{
    Metafile = MakeMetafileFormPicture(W, H);
    // An empty picture is handed back without opening a canvas on it.
    if (Metafile.Width() <= 0 || Metafile.Height() <= 0) return;
    PictureCanvas c(Metafile);
    SetMetafileFormState(c);
    PaintSlup(c, {Metafile.Width(), Metafile.Height()}, P, R, Flag1, Flag2, Colors);
}

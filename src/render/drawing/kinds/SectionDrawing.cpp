/*
 * Draws timber cross-sections by laying them out in model units and mapping the points to pixels
 * through a scale and an origin. The numeric and the symbolic entry points both end in
 * DrawSection, which takes the extent of the shape, lets FitDrawing set scale and origin, fills
 * the members and then lays axes, fastener marks and dimensions over them. Extent, member
 * outlines, axes and dimension positions come from separate switches over the shape that rely on
 * the same coordinates, so a change to one shape's layout has to be carried through all of them.
 * The single-rectangle drawing bypasses this path and scales by a given box.
 */
#include "analysis/section/SectionShapes.h"

#include "render/drawing/kinds/SectionDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/kinds/SectionGeometry.h"

namespace {

constexpr double kPi = std::numbers::pi;

void Line(Canvas& C, TPoint A, TPoint B)
{
    C.MoveTo(A.X, A.Y);
    C.LineTo(B.X, B.Y);
}

std::string Fmt00(double V) { return FormatFloat("0.00", V); }

// Fit extent and dimension rows of a shape.
struct TShapeFit {
    double W, H;
    // Handed on to FitDrawing: B1 and B2 for the two rows below, R1 and R2 for the two columns at
    // the right, Title for the shapes that use the row above in Dimensions. They have to follow
    // the rows used there, or the texts lose their room.
    bool B1, B2, Title, R1, R2;
};

// W and H must match the outlines filled in DrawSection, because the centre axes are derived from
// them too. Two members with b = 8 and a = 5 are 2 * 8 + 5 = 21 wide. With D false no row is
// reserved.
TShapeFit ShapeFit(int Shape, const TSectionDims& S, bool D)
{
    switch (Shape) {
    case kShapeDouble:
        return {2.5 * S.B, S.H, D, false, false, D, false};
    case kShapeSpaced:
        return {2 * S.B + S.Ap, S.H, D, false, false, D, false};
    case kShapeTee:
        return {S.W(4), S.H1 + S.H, D, D, false, D, false};
    case kShapeI1:
        return {S.W(5), S.H1 + S.H + S.H3, D, D, D, D, false};
    case kShapeI2:
        return {2 * S.W2() + S.B, S.H, D, false, D, D, D};
    case kShapeRound:
        return {S.H, S.H, D, false, false, D, false};
    case kShapeHalfRound:
        // The full diameter is taken as height although the half circle is only h/2 tall; it is
        // drawn between h/4 and 3h/4 of this square.
        return {S.H, S.H, D, false, false, D, D};
    case kShapeOneFlat:
        // Only one row is drawn below a flattened circle; the second leaves room for the downward
        // shift that DrawSection applies to these shapes.
        return {S.H, S.H, D, D, false, D, D};
    case kShapeTwoFlats:
        return {S.H, S.H, D, D, false, D, false};
    default:
        return {S.B, S.H, D, false, false, D, false};
    }
}

using TMap = TSectionMap;

void Rect(Canvas& C, const TMap& M, double X1, double X2, double Y1, double Y2)
{
    C.Polygon({M.P(X1, Y1), M.P(X2, Y1), M.P(X2, Y2), M.P(X1, Y2)});
}

void FilledCircle(Canvas& C, const TMap& M, double Cx, double Cy, double D)
{
    TRect r;
    RysujKolo(C, M.P(Cx, Cy), DeviceCoord(M.Scale * 0.5 * D), r);
}

// X is already a pixel column while Y1 and Y2 are model heights, so the line keeps its distance
// from the section at every scale.
void VDim(Canvas& C, const TMap& M, int X, double Y1, double Y2, const std::string& T, char Place)
{
    TRect r;
    RysujWymiarPionowy(C, {X, M.P(0, Y1).Y}, {X, M.P(0, Y2).Y}, T, Place, r);
}

void HDim(Canvas& C, const TMap& M, int Y, double X1, double X2, const std::string& T, char Place)
{
    TRect r;
    RysujWymiarPoziomy(C, {M.P(X1, 0).X, Y}, {M.P(X2, 0).X, Y}, T, Place, r);
}

// Texts of the dimensions: the values, or the symbols of the explanatory pictures.
struct TDimTexts {
    bool Symbols = false;
    std::string operator()(double V, const char* Symbol) const
    {
        return Symbols ? Symbol : FormatWymiar(V);
    }
    // Fixed two decimals for the computed centroid distances: 0.2122 * 20 = 4.244 reads 4.24.
    std::string F00(double V, const char* Symbol) const { return Symbols ? Symbol : Fmt00(V); }
};

// Places the dimension lines in the coordinates of the member outlines. Rows and columns stand a
// fixed number of font units off the section, and ObjW must be the fit width so that the
// right-hand columns clear the widest member.
void Dimensions(Canvas& C, const TMap& M, int Shape, const TSectionDims& S, double ObjW,
                const TDimTexts& T)
{
    const double b = S.B, h = S.H, h1 = S.H1, b1 = S.B1, h3 = S.H3, b3 = S.B3, c = S.C;
    const int right1 = M.P(ObjW, 0).X + U(C, 30), right2 = M.P(ObjW, 0).X + U(C, 45);
    const auto below = [&](double Bottom, int Row) {
        return M.P(0, Bottom).Y + U(C, Row == 1 ? 30 : 45);
    };
    const int above = M.P(0, 0).Y - U(C, 25);
    switch (Shape) {
    case kShapeDouble:
        VDim(C, M, right1, 0, h, T(h, "h"), 'A');
        HDim(C, M, below(h, 1), 0, b, T(b, "b"), 'A');
        HDim(C, M, below(h, 1), 1.5 * b, 2.5 * b, T(b, "b"), 'A');
        break;
    case kShapeSpaced:
        VDim(C, M, right1, 0, h, T(h, "h"), 'A');
        HDim(C, M, below(h, 1), 0, b, T(b, "b"), 'A');
        HDim(C, M, below(h, 1), b, b + S.Ap, T(S.Ap, "a"), 'A');
        HDim(C, M, below(h, 1), b + S.Ap, 2 * b + S.Ap, T(b, "b"), 'A');
        break;
    case kShapeTee: {
        const double W = S.W(4);
        VDim(C, M, right1, 0, h1, T(h1, "h1"), 'U');
        VDim(C, M, right1, h1, h1 + h, T(h, "h"), 'A');
        const int y = below(h1 + h, 1);
        if (b1 >= b) {
            // Overhang of the wider top member on either side: b1 = 16 and b = 6 give d = 5, so
            // the row reads 5, 6, 5. Equal widths leave d = 0, and the two empty side dimensions
            // are skipped.
            const double d = (b1 - b) / 2;
            if (d != 0) {
                HDim(C, M, y, 0, d, T(d, ""), 'L');
                HDim(C, M, y, d + b, b1, T(d, ""), 'R');
            }
            HDim(C, M, y, d, d + b, T(b, "b"), 'A');
        } else {
            const double d = (b - b1) / 2;
            HDim(C, M, y, 0, d, T(d, ""), 'L');
            HDim(C, M, y, d, d + b1, T(b1, "b1"), 'A');
            HDim(C, M, y, d + b1, b, T(d, ""), 'R');
        }
        HDim(C, M, below(h1 + h, 2), 0, W, T(W, ""), 'A');
        break;
    }
    case kShapeI1: {
        const double W = S.W(5), H = h1 + h + h3;
        VDim(C, M, right1, 0, h1, T(h1, "h1"), 'U');
        VDim(C, M, right1, h1, h1 + h, T(h, "h"), 'A');
        VDim(C, M, right1, h1 + h, H, T(h3, "h3"), 'D');
        HDim(C, M, above, (W - b1) / 2, (W + b1) / 2, T(b1, "b1"), 'A');
        // Unlike the T shape, the side dimensions appear only when the bottom member is wider than
        // the web; b3 = 16 and b = 5 give 5.5 on each side.
        const double d = (b3 - b) / 2;
        const int y = below(H, 1);
        if (d > 0) {
            HDim(C, M, y, (W - b3) / 2, (W - b) / 2, T(d, ""), 'L');
            HDim(C, M, y, (W + b) / 2, (W + b3) / 2, T(d, ""), 'R');
        }
        HDim(C, M, y, (W - b) / 2, (W + b) / 2, T(b, "b"), 'A');
        HDim(C, M, below(H, 2), 0, W, T(W, ""), 'A');
        break;
    }
    case kShapeI2: {
        const double W2 = S.W2();
        VDim(C, M, right1, 0, h1, T(h1, "h1"), 'U');
        // Here h is the full height including the side members, so the clear part is what remains:
        // 20 - 6 - 6 = 8.
        VDim(C, M, right1, h1, h - h3, T(h - h1 - h3, "h2"), 'A');
        VDim(C, M, right1, h - h3, h, T(h3, "h3"), 'D');
        VDim(C, M, right2, 0, h, T(h, "h"), 'A');
        const int y = below(h, 1);
        HDim(C, M, y, W2 - b3, W2, T(b3, "b3"), 'L');
        HDim(C, M, y, W2, W2 + b, T(b, "b"), 'A');
        HDim(C, M, y, W2 + b, W2 + b + b3, T(b3, "b3"), 'R');
        HDim(C, M, above, W2 - b1, W2, T(b1, "b1"), 'L');
        HDim(C, M, above, W2, W2 + b, T(b, "b"), 'A');
        HDim(C, M, above, W2 + b, W2 + b + b1, T(b1, "b1"), 'R');
        break;
    }
    case kShapeRound:
        HDim(C, M, below(h, 1), 0, h, T(h, "d"), 'A');
        break;
    case kShapeHalfRound: {
        // Measured down from the flat side at h/4. For h = 20 the centroid splits the 10 cm height
        // into 4.24 and 5.76.
        const double yc = kHalfRoundCentroid * h;
        VDim(C, M, right1, h / 4, h / 4 + yc, T.F00(yc, ""), 'U');
        VDim(C, M, right1, h / 4 + yc, 3 * h / 4, T.F00(0.5 * h - yc, ""), 'D');
        VDim(C, M, right2, h / 4, 3 * h / 4, T(h / 2, ""), 'A');
        HDim(C, M, below(3 * h / 4, 1), 0, h, T(h, "d"), 'A');
        break;
    }
    case kShapeOneFlat:
    case kShapeTwoFlats: {
        if (Shape == kShapeOneFlat) {
            // This height counts from the bottom while y runs down, hence the centroid lies at h -
            // yc in the two dimensions of the inner column.
            const double yc = RoundFlatCentroidHeight(h, c);
            if (c > 0) VDim(C, M, right2, 0, c, T(c, "c"), 'U');
            VDim(C, M, right2, c, h, T(h - c, ""), 'D');
            VDim(C, M, right1, c, h - yc, T.F00(h - c - yc, ""), 'U');
            VDim(C, M, right1, h - yc, h, T.F00(yc, ""), 'D');
        } else {
            if (c > 0) {
                VDim(C, M, right1, 0, c, T(c, "c"), 'U');
                VDim(C, M, right1, h - c, h, T(c, "c"), 'D');
            }
            VDim(C, M, right1, c, h - c, T(h - 2 * c, ""), 'C');
        }
        HDim(C, M, below(h, 1), 0, h, T(h, "d"), 'A');
        const double w = FlatWidth(h, c);
        if (w > 0) {
            const int top = M.P(0, 0).Y, flat = M.P(0, c).Y;
            // The flat's width goes into the cut-off space when that is more than 30 units deep,
            // otherwise above the circle, where it cannot collide with the outline.
            const int y = std::abs(flat - top) > U(C, 30) ? flat - U(C, 20) : top - U(C, 20);
            HDim(C, M, y, h / 2 - w / 2, h / 2 + w / 2, T(w, ""), 'C');
        }
        break;
    }
    default:
        VDim(C, M, right1, 0, h, T(h, "h"), 'A');
        HDim(C, M, below(h, 1), 0, b, T(b, "b"), 'A');
        break;
    }
}

} // namespace

// Kept outside the unnamed namespace because the shared geometry header declares it for other
// drawings. Dx is a model distance, and the caller sets brush and pen beforehand.
void RectangularMembers(Canvas& C, const TMap& M, int Shape, const TSectionDims& S, double Dx)
{
    const double b = S.B, h = S.H;
    switch (Shape) {
    case kShapeDouble:
        Rect(C, M, Dx, Dx + b, 0, h);
        Rect(C, M, Dx + 1.5 * b, Dx + 2.5 * b, 0, h);
        break;
    case kShapeSpaced:
        Rect(C, M, Dx, Dx + b, 0, h);
        // The batten plate is drawn as two edges and two diagonals, set in by one model unit at
        // top and bottom; the members' own sides close it left and right.
        Line(C, M.P(Dx + b, 1), M.P(Dx + b + S.Ap, 1));
        Line(C, M.P(Dx + b, 1), M.P(Dx + b + S.Ap, h - 1));
        Line(C, M.P(Dx + b + S.Ap, 1), M.P(Dx + b, h - 1));
        Line(C, M.P(Dx + b + S.Ap, h - 1), M.P(Dx + b, h - 1));
        Rect(C, M, Dx + b + S.Ap, Dx + 2 * b + S.Ap, 0, h);
        break;
    default:
        Rect(C, M, Dx, Dx + b, 0, h);
        break;
    }
}

// Takes the moment of the cut-off segment from that of the full circle and divides by the
// remaining area. For H = 20 and C = 4 the segment has area 44.73 with its centroid 17.63 above
// the bottom, so the result is (3141.59 - 788.63) / 269.43 = 8.73, below the circle's centre at
// 10.
double RoundFlatCentroidHeight(double H, double C)
{
    if (!std::isfinite(H) || !std::isfinite(C) || H <= 0) return 0;
    if (C <= 0) return H / 2;
    const double R = H / 2;
    const double A = kPi * H * H / 4;
    // FlatHalfAngle gives half the angle that the flat spans at the centre; the segment formulas
    // below need the whole one.
    const double theta = 2 * FlatHalfAngle(H, C);
    const double As = R * R / 2 * (theta - std::sin(theta));
    // A segment whose area rounds to zero counts as no flat, and one that takes up the whole
    // circle returns 0 before the division by the remaining area.
    if (A - As <= 0 || As <= 0) return As <= 0 ? H / 2 : 0;
    const double s = 2 * R * std::sin(theta / 2);
    // Distance from the flat up to the segment's centroid, 1.63 in the example, which is why H - C
    // is added to it in the next step.
    const double es = s * s * s / (12 * As) - R * std::cos(theta / 2);
    const double yc = (A * H / 2 - As * (H - C + es)) / (A - As);
    return std::isfinite(yc) ? yc : 0;
}

namespace {

// Common path of the numeric and the symbolic drawing. The order matters: the fit comes first
// because every point depends on it, and the filled members come before the lines that cross them.
void DrawSection(Canvas& C, TSize Size, int Shape, double H, double B, double Ap, double H1,
                 double B1, double H3, double B3, double Ec, double DrC, bool ShowDims, int XOffset,
                 const std::string& CaptionH, const std::string& CaptionV, TColorPair Pair,
                 const TDimTexts& Texts)
{
    const TSectionDims S{H, B, Ap, H1, B1, H3, B3, DrC};
    // B is tested for round shapes as well, although their outline uses only H, so callers have to
    // pass a non-zero B for them too.
    if (H == 0 || B == 0 || !S.Finite()) return;
    // Metres to centimetres; an offset that is not finite leaves the axis in its uncorrected
    // place.
    const double ec = std::isfinite(Ec) ? 100 * Ec : 0;
    const bool round = Shape == kShapeOneFlat || Shape == kShapeTwoFlats;
    // The width gives up the 5 units by which the origin is moved right after the fit.
    TSize box{Size.Cx - U(C, 5), round ? Size.Cy - U(C, 5) : Size.Cy};
    const TShapeFit f = ShapeFit(Shape, S, ShowDims);
    // Negative sizes (never from the inputs) leave no section to draw.
    if (!(f.W > 0 && f.H > 0)) return;
    TMap M;
    FitDrawing(C, box, f.B1, f.W, f.H, f.B2, false, f.Title, f.R1, f.R2, false, M.Scale, M.X0,
               M.Y0);
    // Written as a negated comparison so that a NaN scale is turned away as well.
    if (!(M.Scale > 0)) return;
    M.X0 += U(C, 5) + XOffset;
    // Moves a flattened circle down to free space above it for the dimension of the flat's width.
    if (round && ShowDims) M.Y0 += U(C, 20);
    const bool known = Shape >= kShapeRect && Shape <= kShapeTwoFlats;
    const double b = B, h = H, h1 = H1, b1 = B1, h3 = H3, b3 = B3;

    // Members.
    C.Brush().SetColor(Pair.Fill);
    C.Pen().Width = U(C, 1);
    switch (Shape) {
    case kShapeRect:
    case kShapeDouble:
    case kShapeSpaced:
        RectangularMembers(C, M, Shape, S, 0);
        break;
    case kShapeTee: {
        // The narrower of the two members is centred on the wider one, so at most one of t and m
        // is non-zero: b1 = 16 and b = 6 give t = 0 and m = 5.
        const double t = b1 <= b ? (b - b1) / 2 : 0;
        Rect(C, M, t, t + b1, 0, h1);
        const double m = b1 > b ? (b1 - b) / 2 : 0;
        Rect(C, M, m, m + b, h1, h1 + h);
        break;
    }
    case kShapeI1: {
        const double W = S.W(5);
        Rect(C, M, (W - b1) / 2, (W + b1) / 2, 0, h1);
        Rect(C, M, (W - b3) / 2, (W + b3) / 2, h1 + h, h1 + h + h3);
        Rect(C, M, (W - b) / 2, (W + b) / 2, h1, h1 + h);
        break;
    }
    case kShapeI2: {
        const double W2 = S.W2();
        Rect(C, M, W2 - b1, W2, 0, h1);
        Rect(C, M, W2 - b3, W2, h - h3, h);
        Rect(C, M, W2 + b, W2 + b + b1, 0, h1);
        Rect(C, M, W2 + b, W2 + b + b3, h - h3, h);
        Rect(C, M, W2, W2 + b, 0, h);
        break;
    }
    case kShapeRound:
        FilledCircle(C, M, h / 2, h / 2, h);
        break;
    case kShapeHalfRound:
        C.Polygon(HalfRoundPoints(M, h, 0, h / 4));
        break;
    case kShapeOneFlat:
    case kShapeTwoFlats:
        // The full circle goes down first, dashed, so that the part removed by the flats stays
        // visible around the filled outline.
        DrawDashedCircle(C, M.P(h / 2, h / 2), DeviceCoord(M.Scale * 0.5 * h));
        if (DrC != 0)
            C.Polygon(FlatCirclePoints(M, Shape == kShapeTwoFlats, h, DrC, 0, 0));
        else
            FilledCircle(C, M, h / 2, h / 2, h);
        break;
    default:
        break;
    }
    // Cleared only once all members are filled; what follows is lines and captions.
    C.Brush().SetStyle(TBrushStyle::bsClear);

    TRect r;
    // Axes of the single members.
    if (ShowDims && (Shape == kShapeDouble || Shape == kShapeSpaced)) {
        // Centres of the two members: b = 8 gives 4 and 16 with the gap of b/2, or 4 and 17 with a
        // = 5.
        const double xs[2] = {b / 2, Shape == kShapeDouble ? 2 * b : 1.5 * b + Ap};
        for (double x : xs)
            RysujOsPionowa(C, M.P(x, 0).X, M.P(x, 0).Y - U(C, 15), M.P(x, h).Y + U(C, 15),
                           CaptionV + "1", r);
    }

    // Centre axes.
    double ex = f.W, ey0 = 0, ey1 = f.H, cx = f.W / 2, cy = f.H / 2;
    switch (Shape) {
    case kShapeTee:
    case kShapeI1:
        // Starts from the middle of the web and moves up for a positive offset, as y runs down: h1
        // = 5, h = 16 and ec = 2 give 5 + 8 - 2 = 11.
        cy = h1 + h / 2 - ec;
        break;
    case kShapeI2:
        cy = h / 2 - ec;
        break;
    case kShapeHalfRound:
        ey0 = h / 4;
        ey1 = 3 * h / 4;
        cy = h / 4 + kHalfRoundCentroid * h;
        break;
    case kShapeOneFlat:
        // Converts the height above the bottom into a depth from the top.
        cy = h - RoundFlatCentroidHeight(h, DrC);
        break;
    default:
        if (!known) {
            ex = b;
            ey1 = h;
            cx = b / 2;
            cy = h / 2;
        }
        break;
    }
    const TPoint tl = M.P(0, ey0), br = M.P(ex, ey1);
    // The overhang of the axes. With 15 pixels, a caption 12 high and the section's top at 10, the
    // upper end is held at 3 instead of -5; with the top at 40 it stays at 25.
    const int u15 = U(C, 15);
    // The upper axis caption stands a little above the axis' end: kept inside the picture.
    const int top = std::max(tl.Y - u15, std::min(tl.Y, Div(C.TextHeight(CaptionV), 4)));
    RysujOsie(C, M.P(cx, cy), {tl.X - u15, top, br.X + u15, br.Y + u15}, CaptionH, CaptionV, r);

    // Fastener marks.
    C.Pen().Width = U(C, 2);
    switch (Shape) {
    case kShapeTee:
        Line(C, M.P(S.W(4) / 2, 0.7 * h1), M.P(S.W(4) / 2, 1.3 * h1));
        break;
    case kShapeI1: {
        // Both marks take their length from the thinner flange and reach 0.3 of it to either side
        // of their joint.
        const double m = std::min(h1, h3), x = S.W(5) / 2;
        Line(C, M.P(x, h1 - 0.3 * m), M.P(x, h1 + 0.3 * m));
        Line(C, M.P(x, h1 + h - 0.3 * m), M.P(x, h1 + h + 0.3 * m));
        break;
    }
    case kShapeI2: {
        // Half length of the marks across the vertical joints, shortened when it would run out of
        // a narrow side member: b = 20, b3 = 5 and b1 = 3 take it from 6 to 3.75 and then to 2.25.
        double k = 0.3 * b;
        if (k > b3) k = 0.75 * b3;
        if (k > b1) k = 0.75 * b1;
        const double W2 = S.W2();
        for (double J : {W2, W2 + b})
            for (double y : {h1 / 2, h - h3 / 2}) Line(C, M.P(J - k, y), M.P(J + k, y));
        break;
    }
    default:
        break;
    }
    C.Pen().Width = U(C, 1);
    // An unknown shape has no dimension layout of its own and would fall into the rectangle's, so
    // it gets its axes only.
    if (ShowDims && known) Dimensions(C, M, Shape, S, f.W, Texts);
}

} // namespace

// The box, not the rectangle, is fitted to the canvas, so different sizes drawn with the same box
// and canvas keep their relative proportions. Heights come before widths in the parameters.
void RysujPrzekrojProstokatny(Canvas& C, TSize Size, bool ShowDims, double H, double B, double BoxH,
                              double BoxW, TColorPair Pair)
{
    if (H == 0 || B == 0 || !std::isfinite(H) || !std::isfinite(B)) return;
    TMap M;
    FitDrawing(C, Size, ShowDims, BoxW, BoxH, false, false, false, ShowDims, false, false, M.Scale,
               M.X0, M.Y0);
    if (!(M.Scale > 0)) return;
    C.Brush().SetColor(Pair.Fill);
    C.Pen().Width = U(C, 1);
    // Centres the rectangle in the box: 50 x 100 in 250 x 275 spans x from 100 to 150 and y from
    // 87.5 to 187.5.
    const double x1 = BoxW / 2 - B / 2, x2 = BoxW / 2 + B / 2, y1 = BoxH / 2 - H / 2,
                 y2 = BoxH / 2 + H / 2;
    Rect(C, M, x1, x2, y1, y2);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    const TPoint tl = M.P(x1, y1), br = M.P(x2, y2);
    const int u15 = U(C, 15);
    TRect r;
    RysujOsie(C, M.P(BoxW / 2, BoxH / 2), {tl.X - u15, tl.Y - u15, br.X + u15, br.Y + u15}, "y",
              "z", r);
    C.Pen().Width = U(C, 1);
    if (ShowDims) {
        RysujWymiarPionowy(C, {br.X + U(C, 30), tl.Y}, {br.X + U(C, 30), br.Y}, FormatWymiar(H),
                           'A', r);
        RysujWymiarPoziomy(C, {br.X, br.Y + U(C, 30)}, {tl.X, br.Y + U(C, 30)}, FormatWymiar(B),
                           'A', r);
    }
}

void RysujPrzekroj(Canvas& C, TSize Size, int Shape, double H, double B, double Ap, double H1,
                   double B1, double H3, double B3, double Ec, double DrC, bool ShowDims,
                   int XOffset, const std::string& CaptionH, const std::string& CaptionV,
                   TColorPair Pair)
{
    DrawSection(C, Size, Shape, H, B, Ap, H1, B1, H3, B3, Ec, DrC, ShowDims, XOffset, CaptionH,
                CaptionV, Pair, TDimTexts{});
}

void RysujPrzekrojSymbole(Canvas& C, TSize Size, int Shape, TColorPair Pair)
{
    // Proportions that read well at icon size; shape 9 and 10 with a visible flat.
    struct TNominal {
        double H, B, Ap, H1, B1, H3, B3, C;
    };
    // One row per shape, in the order of the shape numbers. Round shapes carry a B of 20 because
    // DrawSection draws nothing when it is zero.
    static constexpr TNominal kNominal[10] = {
        {20, 10, 0, 0, 0, 0, 0, 0}, {20, 8, 0, 0, 0, 0, 0, 0},   {20, 8, 5, 0, 0, 0, 0, 0},
        {16, 6, 0, 5, 16, 0, 0, 0}, {14, 5, 0, 5, 16, 5, 16, 0}, {20, 6, 0, 6, 5, 6, 5, 0},
        {20, 20, 0, 0, 0, 0, 0, 0}, {20, 20, 0, 0, 0, 0, 0, 0},  {20, 20, 0, 0, 0, 0, 0, 4},
        {20, 20, 0, 0, 0, 0, 0, 3},
    };
    // Has to precede the table access, which takes Shape - 1 as its index.
    if (Shape < kShapeRect || Shape > kShapeTwoFlats) return;
    const TNominal& n = kNominal[Shape - 1];
    DrawSection(C, Size, Shape, n.H, n.B, n.Ap, n.H1, n.B1, n.H3, n.B3, 0, n.C, true, 0, "y", "z",
                Pair, TDimTexts{true});
}

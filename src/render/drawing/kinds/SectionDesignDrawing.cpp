/*
 * Draws the section picture of an element, or for a shear check at a notched support the notched
 * beam end with its section beside it. PaintPrzekroj decides between the two through
 * DrawsNotchedEnd. The notched picture is built by PaintNotchedEnd for either edge, in one set of
 * object coordinates: the beam end starts at x = 0 and the section at x = L. The plain section may
 * share its box with a block of section values, which is measured first so that the section can be
 * moved clear of it.
 */
#include "render/drawing/kinds/SectionDesignDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "model/text/NumberFormat.h"

#include "analysis/common/CalcStatus.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/kinds/SectionDrawing.h"
#include "render/drawing/kinds/SectionGeometry.h"

namespace {

constexpr int kShearCheck = 7;

// Turns NaN and infinity into 0, so a bad field acts like a missing one and the later tests for
// zero catch it.
double Finite(double V) { return std::isfinite(V) ? V : 0; }

// The values are assigned by position, so their order must follow the members of TSectionDims.
TSectionDims DimsOf(const TParametryObliczen& P)
{
    return {Finite(P.Height),           Finite(P.Width),
            Finite(P.PackingThickness), Finite(P.UpperHeight),
            Finite(P.UpperWidth),       Finite(P.LowerHeight),
            Finite(P.LowerWidth),       Finite(double(float(P.FlatCut)))};
}

// Tension true puts the notch on the lower edge, false on the upper. The section shape must be one
// that DrawsNotchedEnd accepts, as the branches below distinguish only those.
void PaintNotchedEnd(Canvas& C, TSize Size, const TParametryObliczen& P,
                     const TCommonColors& Colors, bool Tension)
{
    const TSectionDims S = DimsOf(P);
    const int shape = P.SectionShape;
    const double h = S.H, b = S.B, c = S.C, he = Finite(P.EffectiveHeight);
    const TColor fill = Colors[csDWypelnienie];
    C.Brush().SetColor(fill);
    // The real depth of the beam, which for cut round timber is less than the diameter h: with h =
    // 20 and c = 2, shape 9 gives 18 and shape 10 gives 16.
    double hd = h;
    if (shape == 8)
        hd = h / 2;
    else if (shape == 9)
        hd = h - c;
    else if (shape == 10)
        hd = h - 2 * c;
    // X runs from the support's axis to the start of the slope, and A is the slope's length. Both
    // are given for the lower notch; for the upper one X is half the depth, at least 1, and A
    // three times the notch depth.
    const double X = Tension ? Finite(P.ChamferStart) : std::max(hd / 2, 1.0);
    const double A = Tension ? Finite(P.ChamferLength) : 3 * (hd - he);
    // Length kept for the beam end, at least twice its depth. An upper notch with hd = 20 and he =
    // 15 gives X = 10, A = 15 and L = max(45, 40) = 45.
    const double L = std::max(X + A + 5 + 0.75 * hd, 2 * hd);
    // The support is square and limited by 2X, which keeps its inner edge from passing the start
    // of the slope.
    const double S_ = std::min({2 * X, 10.0, 0.6 * hd});
    // Depth of the notch level below the top, marked as a dashed line across the section.
    const double D = Tension ? he : hd - he;
    if (h == 0 || b == 0) return;

    double secW = b;
    // Shape 2 is two members with half a width between them, shape 3 two members S.Ap apart; the
    // round shapes take the diameter.
    if (shape == 2)
        secW = 2.5 * b;
    else if (shape == 3)
        secW = 2 * b + S.Ap;
    else if (shape >= 7)
        secW = h;
    // A beam deeper than the notch and its support would reach past the bottom margin.
    const double objH = Tension ? std::max(he + S_, hd) : hd + S_;
    TSectionMap M;
    FitDrawing2(C, Size, true, L + secW, objH, false, false, false, true, false, false, true,
                M.Scale, M.X0, M.Y0);
    // Also true for a NaN scale, so no point is mapped with one.
    if (!(M.Scale > 0)) return;

    // The section beside the beam end.
    TRect r;
    if (shape <= 3) {
        RectangularMembers(C, M, shape, S, L);
        const double lefts[2] = {L, shape == 2 ? L + 1.5 * b : L + b + S.Ap};
        const int n = shape == 1 ? 1 : 2;
        for (int i = 0; i < n; ++i) DrawDashedLine(C, M.P(lefts[i], D), M.P(lefts[i] + b, D));
    } else {
        // Without a cut, shapes 9 and 10 are plain circles and are drawn as such.
        if (shape == 7 || ((shape == 9 || shape == 10) && c == 0))
            RysujKolo(C, M.P(L + h / 2, h / 2), DeviceCoord(M.Scale * 0.5 * h), r);
        else if (shape == 8)
            C.Polygon(HalfRoundPoints(M, h, L, 0));
        else
            C.Polygon(FlatCirclePoints(M, shape == 10, h, c, L, c));
        // Height of the circle's centre in the drawing: a half round has it on its top edge, and a
        // flat cut at the top lifts it by c.
        const double yc = shape == 7 ? h / 2 : shape == 8 ? 0 : h / 2 - c;
        const double q = (D - yc) / (h / 2);
        // Outside this range the notch level misses the circle and acos would give NaN. Inside it,
        // s is half the chord: h = 20 with D = 15 gives q = 0.5 and s = 8.66.
        if (q >= -1 && q <= 1) {
            const double s = h / 2 * std::sin(std::acos(q));
            DrawDashedLine(C, M.P(L + h / 2 + s, D), M.P(L + h / 2 - s, D));
        }
    }
    C.Brush().SetStyle(TBrushStyle::bsClear);
    if (shape == 2 || shape == 3) {
        const double xs[2] = {L + b / 2, shape == 2 ? L + 2 * b : L + 1.5 * b + S.Ap};
        for (double x : xs)
            RysujOsPionowa(C, M.P(x, 0).X, M.P(x, 0).Y - U(C, 15), M.P(x, h).Y + U(C, 15), "z1", r);
    }
    // ey is the lower edge of the section and cy its centroid, both from the top; each cut round
    // shape needs its own values.
    double ey = h, cx = L + secW / 2, cy = h / 2;
    if (shape == 8) {
        ey = h / 2;
        cy = kHalfRoundCentroid * h;
    } else if (shape == 9) {
        ey = h - c;
        cy = h - c - RoundFlatCentroidHeight(h, c);
    } else if (shape == 10) {
        ey = h - 2 * c;
        cy = h / 2 - c;
    }
    const int u15 = U(C, 15);
    const TPoint tl = M.P(L, 0), br = M.P(L + secW, ey);
    RysujOsie(C, M.P(cx, cy), {tl.X - u15, tl.Y - u15, br.X + u15, br.Y + u15}, "y", "z", r);

    // Section dimensions.
    if (shape <= 3) {
        const int x = M.P(L + secW, 0).X + U(C, 30), y = M.P(0, h).Y + U(C, 30);
        RysujWymiarPionowy(C, {x, M.P(0, 0).Y}, {x, M.P(0, h).Y}, FormatWymiar(h), 'A', r);
        RysujWymiarPoziomy(C, {M.P(L, 0).X, y}, {M.P(L + b, 0).X, y}, FormatWymiar(b), 'A', r);
        if (shape == 2)
            RysujWymiarPoziomy(C, {M.P(L + 1.5 * b, 0).X, y}, {M.P(L + 2.5 * b, 0).X, y},
                               FormatWymiar(b), 'A', r);
    } else {
        const int y = M.P(0, hd).Y + U(C, 30);
        RysujWymiarPoziomy(C, {M.P(L, 0).X, y}, {M.P(L + h, 0).X, y}, FormatWymiar(h), 'A', r);
        // Here the depth differs from the diameter, so it gets a dimension of its own.
        if (shape >= 8) {
            const int x = M.P(L + h, 0).X + U(C, 30);
            RysujWymiarPionowy(C, {x, M.P(0, 0).Y}, {x, M.P(0, hd).Y}, FormatWymiar(hd), 'A', r);
        }
    }

    // The beam end in elevation with a break mark at its far end.
    const double xb = L - hd / 4, xs = S_ / 2 + 1;
    std::vector<TPoint> pts;
    // Both lists start and end at the break, so drawn as an open line they leave that edge without
    // an outline.
    if (Tension)
        pts = {M.P(xb, 0),      M.P(0, 0),           M.P(0, he),
               M.P(xs + X, he), M.P(xs + X + A, hd), M.P(xb, hd)};
    else
        pts = {M.P(xb, 0),      M.P(xs + X + A, 0), M.P(xs + X, hd - he),
               M.P(0, hd - he), M.P(0, hd),         M.P(xb, hd)};
    // The zigzag of the break, from bottom to top so that it carries on from the last outline
    // point. It stays between 0.15 and 0.35 hd left of the section.
    const TPoint p7 = M.P(L - 0.25 * hd, 0.6 * hd), p8 = M.P(L - 0.15 * hd, 0.55 * hd),
                 p9 = M.P(L - 0.35 * hd, 0.45 * hd), p10 = M.P(L - 0.25 * hd, 0.4 * hd);
    std::vector<TPoint> poly = pts;
    poly.insert(poly.end(), {p7, p8, p9, p10});
    C.Brush().SetColor(fill);
    // Filling with a pen of the same colour hides the border along the break; the true edges are
    // then traced in the text colour.
    C.Pen().Color = fill;
    C.Polygon(poly);
    C.Pen().Color = clBtnText;
    C.Polyline(pts);
    DrawDashedLine(C, M.P(xb, -1), p10);
    DrawDashedLine(C, p10, p9);
    DrawDashedLine(C, p9, p8);
    DrawDashedLine(C, p8, p7);
    DrawDashedLine(C, p7, M.P(xb, hd + 1));

    // The support.
    C.Brush().SetColor(ColorToRGB(fill) == clWhite ? clWhite : clOlive);
    const double top = Tension ? he : hd;
    const TPoint s1 = M.P(1, top), s2 = M.P(S_ + 1, top + S_);
    C.Rectangle(s1.X, s1.Y, s2.X, s2.Y);
    C.Brush().SetStyle(TBrushStyle::bsClear);
    // The axis starts at the top of the beam over the support, which an upper notch lowers by hd -
    // he.
    const double axisTop = Tension ? 0 : hd - he;
    RysujOsPionowa(C, M.P(xs, 0).X, M.P(0, axisTop).Y - U(C, 5), M.P(0, top + S_).Y + U(C, 5), " ",
                   r);

    // Dimensions of the notch.
    const int xl = M.P(0, 0).X - U(C, 15);
    if (Tension) {
        const int y = M.P(0, he + S_).Y + U(C, 30);
        // A length of zero gets no dimension line.
        if (X > 0)
            RysujWymiarPoziomy(C, {M.P(xs, 0).X, y}, {M.P(xs + X, 0).X, y}, FormatFloat("0.0", X),
                               'A', r);
        if (A > 0)
            RysujWymiarPoziomy(C, {M.P(xs + X, 0).X, y}, {M.P(xs + X + A, 0).X, y},
                               FormatFloat("0.0", A), 'A', r);
        RysujWymiarPionowy(C, {xl, M.P(0, 0).Y}, {xl, M.P(0, he).Y}, FormatFloat("0.0", he), 'A',
                           r);
    } else {
        RysujWymiarPionowy(C, {xl, M.P(0, hd - he).Y}, {xl, M.P(0, hd).Y}, FormatFloat("0.0", he),
                           'A', r);
    }
}

} // namespace

// Shapes 4 to 6 are left out, so they get the ordinary section even with a notched support.
bool DrawsNotchedEnd(const TParametryObliczen& P)
{
    const int shape = P.SectionShape;
    return P.CheckKind == kShearCheck && P.NotchedSupport != 0 &&
           ((shape >= 1 && shape <= 3) || (shape >= 7 && shape <= 10));
}

void PaintBelkaPodcietaRozc(Canvas& C, TSize Size, const TParametryObliczen& ElementParams,
                            const TCommonColors& Colors)
{
    PaintNotchedEnd(C, Size, ElementParams, Colors, true);
    // Set here because PaintNotchedEnd can return early with its fill brush still in place.
    C.Pen().Color = clBtnText;
    C.Brush().SetStyle(TBrushStyle::bsClear);
}

void PaintBelkaPodcietaSc(Canvas& C, TSize Size, const TParametryObliczen& ElementParams,
                          const TCommonColors& Colors)
{
    PaintNotchedEnd(C, Size, ElementParams, Colors, false);
    C.Pen().Color = clBtnText;
    C.Brush().SetStyle(TBrushStyle::bsClear);
}

void PaintPrzekroj(Canvas& C, TSize Size, const TParametryObliczen& ElementParams,
                   const TWynikiObliczen& Results, bool, bool ShowProps,
                   const TCommonColors& Colors)
{
    if (DrawsNotchedEnd(ElementParams)) {
        if (ElementParams.NotchOnTensionEdge)
            PaintBelkaPodcietaRozc(C, Size, ElementParams, Colors);
        else
            PaintBelkaPodcietaSc(C, Size, ElementParams, Colors);
        return;
    }
    C.Brush().SetStyle(TBrushStyle::bsClear);
    // Section values of a calculation that did not succeed belong to nobody.
    const bool valid = Results.Status == StatusOk;
    int wp = 0;
    TSize box = Size;
    const TSectionDims S = DimsOf(ElementParams);
    // Reads box and wp by reference and takes its canvas as a parameter, so the same code can be
    // measured, moved and then drawn.
    auto section = [&](Canvas& On) {
        RysujPrzekroj(On, box, ElementParams.SectionShape, S.H, S.B, S.Ap, S.H1, S.B1, S.H3, S.B3,
                      valid ? Results.OffsetA2 : 0.0, S.C, true, U(On, 3) + wp, "y", "z",
                      {Colors[csDKontur], Colors[csDWypelnienie]});
    };
    if (ShowProps && valid) {
        // The block is measured before it is drawn; its rectangle is needed for the overlap test
        // below.
        TRect block;
        MeasureDrawn(C, [&](Canvas& M) { PaintCharPrzekroju(M, ElementParams, Results, wp); },
                     block);
        PaintCharPrzekroju(C, ElementParams, Results, wp);
        // What is left beside the block, with a gap on both sides: a width of 400, wp = 100 and
        // gaps of 3 leave 294, starting at 103.
        box.Cx = Size.Cx - wp - 2 * U(C, 3);
        // The block's heading is wider than its values: a section that reaches under it
        // moves right of the whole block.
        TRect drawn;
        if (MeasureDrawn(C, section, drawn) && BoxesOverlap(block, drawn)) {
            wp = block.Right;
            // The box shrinks by the same amount as the section moves, so its right edge stays
            // where it was.
            box.Cx = Size.Cx - wp - 2 * U(C, 3);
        }
    }
    section(C);
}

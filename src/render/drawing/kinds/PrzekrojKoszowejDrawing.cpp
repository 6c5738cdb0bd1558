/*
 * Works out the corners of the section in the units of b and h, then maps them to pixels through
 * one scale and origin. The fit comes first, since it sets that scale and origin, and the filled
 * outline next; centre axes and dimensions follow on top. One member is drawn upright with its top
 * shaped by the angle, two members are drawn as rectangles turned by it.
 */
#include "render/drawing/kinds/PrzekrojKoszowejDrawing.h"

#include <cmath>
#include <numbers>

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"

void PaintPrzekrojKoszowej(Canvas& C, TSize Size, bool Valley, double h, double b, double AuxAngle,
                           bool DoubleSection, const std::array<TColor, 2>& TimberColors)
{
    // Written as !(h > 0) so that NaN is turned away together with zero and negative sizes.
    if (!(h > 0) || !(b > 0) || !std::isfinite(h) || !std::isfinite(b) || !std::isfinite(AuxAngle))
        return;
    const double beta = AuxAngle * std::numbers::pi / 180.0;
    // The height a roof plane gains over half the width: b = 10 at 20 degrees gives about 1.82.
    const double r = std::tan(beta) * b / 2;
    if (!std::isfinite(r)) return;
    double Scale = 0;
    int X0 = 0, Y0 = 0;
    // Reads Scale, X0 and Y0 by reference, so its points mean something only after fit has
    // succeeded.
    auto P = [&](double x, double y) {
        return TPoint{X0 + DeviceCoord(Scale * x), Y0 + DeviceCoord(Scale * y)};
    };
    // Sets scale, origin and timber brush for an object W x H; false means there is no usable
    // scale and nothing may be drawn.
    auto fit = [&](double W, double H) {
        FitDrawing(C, Size, W, H, {.BelowRow1 = true, .RightRow1 = true}, Scale, X0, Y0);
        C.Brush().SetColor(TimberColors[1]);
        return std::isfinite(Scale) && Scale > 0;
    };
    auto axes = [&](TPoint Centre, double W, double H) {
        // The brush turns clear here, so filled polygons must be drawn before the axes.
        C.Brush().SetStyle(TBrushStyle::bsClear);
        const TPoint a = P(0, 0), e = P(W, H);
        const TRect box{a.X - U(C, 15), a.Y - U(C, 15), e.X + U(C, 15), e.Y + U(C, 15)};
        TRect rr;
        RysujOsie(C, Centre, box, "y", "z", rr);
    };
    TRect rr;
    const int u30 = U(C, 30);

    if (!DoubleSection) {
        const double top = Valley ? r : 0; // the member's top edge
        if (!fit(b, h + top)) return;
        // In a valley the planes fall to the middle of the flat top, and the dashed triangles show
        // them above the timber. Otherwise the top is cut to a peak within h, and the dashes show
        // the corners cut off.
        if (Valley) {
            DrawDashedLine(C, P(0, 0), P(0, r));
            DrawDashedLine(C, P(0, 0), P(b / 2, r));
            DrawDashedLine(C, P(b, 0), P(b, r));
            DrawDashedLine(C, P(b, 0), P(b / 2, r));
            C.Polygon({P(0, r), P(b, r), P(b, h + r), P(0, h + r)});
        } else {
            DrawDashedLine(C, P(0, r), P(0, 0));
            DrawDashedLine(C, P(0, 0), P(b, 0));
            DrawDashedLine(C, P(b, 0), P(b, r));
            C.Polygon({P(0, r), P(b / 2, 0), P(b, r), P(b, h), P(0, h)});
        }
        axes(P(b / 2, top + h / 2), b, h + top);
        const TPoint v1 = P(b, top), v2 = P(b, top + h);
        RysujWymiarPionowy(C, {v1.X + u30, v1.Y}, {v2.X + u30, v2.Y}, FormatWymiar(h), 'A', rr);
        const TPoint h1 = P(0, top + h), h2 = P(b, top + h);
        RysujWymiarPoziomy(C, {h1.X, h1.Y + u30}, {h2.X, h2.Y + u30}, FormatWymiar(b), 'A', rr);
        return;
    }

    const double sb = b * std::sin(beta), cb = b * std::cos(beta);
    const double sh = h * std::sin(beta), ch = h * std::cos(beta);
    // Half the total width: half the gap of 1, plus the reach of a turned member. With b = 10, h =
    // 20 and 30 degrees that is 0.5 + 8.66 + 10 = 19.16.
    const double Cx = 0.5 + cb + sh;
    if (!fit(2 * (cb + sh) + 1, ch + sb)) return;
    TPoint Q1, Q2, Q3, Q4;
    if (Valley) {
        C.Polygon({P(Cx - 0.5, sb), P(Cx - 0.5 - cb, 0), P(Cx - 0.5 - cb - sh, ch),
                   P(Cx - 0.5 - sh, ch + sb)});
        // Q1 to Q4 are the right member's corners, kept for the dimensions. In a valley the
        // members come closest at their upper corners, otherwise at their lower ones.
        Q1 = P(Cx + 0.5, sb);
        Q2 = P(Cx + 0.5 + cb, 0);
        Q3 = P(Cx + 0.5 + cb + sh, ch);
        Q4 = P(Cx + 0.5 + sh, ch + sb);
    } else {
        C.Polygon({P(Cx - 0.5 - cb - sh, sb), P(Cx - 0.5 - sh, 0), P(Cx - 0.5, ch),
                   P(Cx - 0.5 - cb, ch + sb)});
        Q1 = P(Cx + 0.5 + cb + sh, sb);
        Q2 = P(Cx + 0.5 + sh, 0);
        Q3 = P(Cx + 0.5, ch);
        Q4 = P(Cx + 0.5 + cb, ch + sb);
    }
    C.Polygon({Q1, Q2, Q3, Q4});
    axes(P(Cx, (ch + sb) / 2), 2 * Cx, ch + sb);
    if (Valley) {
        // Q2 to Q3 is the side of length h and Q4 to Q3 the one of length b; in the other case
        // these are Q4 to Q1 and Q3 to Q4.
        RysujWymiarUkosny(C, Q2, Q3, 30, FormatWymiar(h), 'A', rr);
        RysujWymiarUkosny(C, Q4, Q3, -30, FormatWymiar(b), 'A', rr);
    } else {
        RysujWymiarUkosny(C, Q4, Q1, -30, FormatWymiar(h), 'A', rr);
        RysujWymiarUkosny(C, Q3, Q4, -30, FormatWymiar(b), 'A', rr);
    }
}

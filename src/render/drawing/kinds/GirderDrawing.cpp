/*
 * Draws a girder's elevation in one pass: input checks, one scale for both directions, then a
 * centimetre-to-pixel mapping shared by outline, pads and dimensions.
 */
#include "render/drawing/kinds/GirderDrawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"

void PaintDzwigar(Canvas& C, TSize Size, int GirderType, double Length, double Span, double hs,
                  double hap, double, int)
{
    if (!std::isfinite(hs) || !std::isfinite(hap) || !std::isfinite(Length) || !std::isfinite(Span))
        return;
    if (hap < hs) hap = hs;
    if (hap <= 0 || Length <= 0) return;
    // The pixels held back leave room for pads and dimensions: a box of 450 x 240 with a girder of
    // 800 x 100 cm gives min(200 / 100, 400 / 800) = 0.5, so the right end falls at 415 and its
    // dimension at 445. A box no wider than 50 or no higher than 40 draws nothing.
    const double scale = std::min((Size.Cy - 40) / hap, (Size.Cx - 50) / Length);
    if (!std::isfinite(scale) || scale <= 0) return;
    const int x0 = (Size.Cx - 20) / 2 - RoundI(scale * Length / 2);
    const int y0 = (Size.Cy - 20) / 2 - RoundI(scale * hap / 2);
    auto P = [&](double X, double Y) {
        return TPoint{DeviceCoord(scale * X) + x0, DeviceCoord(scale * Y) + y0};
    };

    const double r = hap - hs;
    std::vector<TPoint> outline;
    if (GirderType == 2)
        outline = {P(0, hap), P(Length, hap), P(Length, 0), P(Length, 0), P(0, r)};
    else
        // Types 0 and 1; type 3 has no outline of its own and takes this closed one.
        outline = {P(0, hap), P(Length, hap), P(Length, r), P(Length / 2, 0), P(0, r)};
    C.Polygon(outline);

    C.Brush().SetStyle(TBrushStyle::bsClear);
    // The support axes lie symmetrically: Length 1000 and Span 960 centre the pads at 20 and 980.
    const double a = (Length - Span) / 2;
    for (double centre : {a, Length - a})
        C.Polygon({P(centre - 7.5, hap), P(centre - 7.5, hap + 7.5), P(centre + 7.5, hap + 7.5),
                   P(centre + 7.5, hap)});

    TRect box;
    TPoint top = P(Length, r), foot = P(Length, hap);
    RysujWymiarPionowy(C, {top.X + 30, top.Y}, {foot.X + 30, foot.Y}, FormatFloat("0.0", hs), 'A',
                       box);
    TPoint left = P(0, hap), right = P(Length, hap);
    RysujWymiarPoziomy(C, {left.X, left.Y + 20}, {right.X, right.Y + 20},
                       FormatFloat("0.0", Length), 'A', box);
}

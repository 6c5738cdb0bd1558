/*
 * Places the corners in cm, converts them to device points and only then turns them about the
 * centre. The outline, the dimension lines and the angle mark hang on those turned corners, while
 * the axes get the angle as a separate argument. The metafile function sets up a canvas on its
 * picture and passes it to the same painter.
 */
#include "render/drawing/kinds/LataDrawing.h"

#include <cmath>
#include <numbers>

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"

void PaintLata(Canvas& C, TSize Size, const TWynikiObliczen& R, double h, double b, double Angle,
               bool ShowProps, const std::array<TColor, 2>& Pair)
{
    // Written as !(h > 0), the test also turns away NaN, which h <= 0 would let through.
    if (!(h > 0) || !(b > 0) || !std::isfinite(h) || !std::isfinite(b) || !std::isfinite(Angle))
        return;
    int Wp = 0;
    if (ShowProps && R.Status == 0) {
        TParametryObliczen rect{};
        rect.SectionShape = 1;
        PaintCharPrzekroju(C, rect, R, Wp);
        // Wp is the width taken by the properties block: the drawing gives it up here, and at()
        // moves its points right by it.
        Size.Cx -= Wp + U(C, 3);
    }
    C.Brush().SetColor(Pair[1]);
    // A rectangle of 6 x 8 cm has d = 10 and fits a 10 x 10 square at any angle, so turning it
    // does not change the scale.
    const double d = std::hypot(h, b);
    double Scale = 0;
    int X0 = 0, Y0 = 0;
    FitDrawing(C, Size, d, d, {.BelowRow1 = true, .RightRow1 = true}, Scale, X0, Y0);
    if (!std::isfinite(Scale) || Scale <= 0) return;
    auto at = [&](double x, double y) {
        return TPoint{DeviceCoord(Scale * x) + X0 + Wp, DeviceCoord(Scale * y) + Y0};
    };
    const TPoint centre = at(d / 2, d / 2);
    const TPoint tl = at(d / 2 - b / 2, d / 2 - h / 2), br = at(d / 2 + b / 2, d / 2 + h / 2);
    const TPoint plain[] = {tl, at(d / 2 + b / 2, d / 2 - h / 2), br,
                            at(d / 2 - b / 2, d / 2 + h / 2)};
    const double rad = Angle * std::numbers::pi / 180.0;
    TPoint TL, TR, BR, BL;
    RotatePoint(centre, plain[0], TL, rad);
    RotatePoint(centre, plain[1], TR, rad);
    RotatePoint(centre, plain[2], BR, rad);
    RotatePoint(centre, plain[3], BL, rad);
    C.Polygon({TL, TR, BR, BL});
    C.Brush().SetStyle(TBrushStyle::bsClear);

    const TRect box{tl.X - U(C, 15), tl.Y - U(C, 15), br.X + U(C, 15), br.Y + U(C, 15)};
    RysujOsieObrocone(C, centre, box, Angle, "y", "z");

    TRect r;
    RysujWymiarUkosny(C, BL, BR, -30, FormatWymiar(b), 'A', r);
    if (Angle > 0)
        RysujWymiarUkosny(C, TL, BL, -30, FormatWymiar(h), 'A', r);
    else
        RysujWymiarUkosny(C, BL, TL, 30, FormatWymiar(h), 'A', r);
    if (Angle > 0) RysujOpisKata(C, BL, RoundI(Scale * b), Angle);
}

void PaintLataWMF(Picture& Meta, const TWynikiObliczen& R, bool ShowProps, double W, double H,
                  double h, double b, double Angle, const std::array<TColor, 2>& Pair)
{
    Meta = MakeMetafileFormPicture(W, H);
    PictureCanvas canvas(Meta);
    SetMetafileFormState(canvas, clWhite);
    PaintLata(canvas, {Meta.Width(), Meta.Height()}, R, h, b, Angle, ShowProps, Pair);
}

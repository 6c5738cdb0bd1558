/*
 * Draws a timber section with a steel channel on one or both side faces. PaintBelkaWzmocnienie
 * fits timber and channels together into the box, draws the timber, has RysujCeownik add each
 * channel, and puts axes and dimensions on top. Timber sizes are in cm and channel sizes in mm, so
 * channel sizes are divided by 10 in the layout and the channel outline gets a tenth of the scale.
 * The metafile routine only prepares a canvas and calls the same painter.
 */
#include "render/drawing/kinds/ReinforcedBeamDrawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "model/text/NumberFormat.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"

TColorBlock ChannelColorBlock(const TCommonColors& Colors)
{
    return {Colors[csKontur], Colors[csWypelnienie], Colors[csOsie], Colors[csWymiary2],
            Colors[csBackground]};
}

void RysujCeownik(Canvas& C, TPoint Origin, bool Facing, const TChannelShape& Shape,
                  const TColorBlock& Block, double ScalePerMm)
{
    const double hc = Shape.Hc, bf = Shape.Bf, tw = Shape.Tw, t = Shape.T, r = Shape.R,
                 r1 = Shape.R1;
    C.Pen().Color = Block[0];
    C.Brush().SetColor(Block[1]);
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    // Flanges taper by 8 %; k is the tangent length of a unit fillet between a flange face
    // and a square face.
    const double alpha = std::atan(0.08);
    // About 0.923 for the 8 % taper, slightly less than the 1 of a right-angled corner.
    const double k = std::tan(std::numbers::pi / 4 - alpha / 2);
    const double sa = std::sin(alpha);
    // Flange thickness at the tip and at the web, both from t in the middle: bf = 50, tw = 5, t =
    // 7 give 5 at the tip and 8.6 at the web.
    const double t1 = t - 0.08 * bf / 2, t2 = t + 0.08 * (bf / 2 - tw);
    // Points as distance from the web's back and depth from the top, running round the outline.
    // The last seven mirror the first seven about mid-height, so a change to one half needs the
    // same change in the other. The roundings are short straight pieces.
    const double uv[14][2] = {
        {0, 0},
        {bf, 0},
        {bf, t1 - k * r1},
        {bf - r1 * (1 - sa), t1 + k * r1 * sa},
        {tw + r * (1 - sa), t2 - k * r * sa},
        {tw + r / 4, t2 + k * r - 0.75 * r},
        {tw, t2 + k * r},
        {tw, hc - t2 - k * r},
        {tw + r / 4, hc - t2 - k * r + 0.75 * r},
        {tw + r * (1 - sa), hc - t2 + k * r * sa},
        {bf - r1 * (1 - sa), hc - t1 - k * r1 * sa},
        {bf, hc - t1 + k * r1},
        {bf, hc},
        {0, hc},
    };
    std::vector<TPoint> pts;
    for (const auto& p : uv) {
        // Rounded before the side is chosen, so the left and right channels are exact mirror
        // images in pixels.
        const int du = DeviceCoord(ScalePerMm * p[0]);
        pts.push_back(
            {Facing ? Origin.X + du : Origin.X - du, Origin.Y + DeviceCoord(ScalePerMm * p[1])});
    }
    C.Polygon(pts);
    C.Brush().SetStyle(TBrushStyle::bsClear);
}

void PaintBelkaWzmocnienie(Canvas& C, TSize Size, const TCeownikRec& ChannelIn, double h, double b,
                           bool OneSided, bool ShowDims, int XOffset, const TCommonColors& Colors)
{
    const TCeownikRec ch = ChannelIn;
    if (!std::isfinite(h) || !std::isfinite(b) || h <= 0 || b <= 0) return;
    const double hc = ch.H, bf = ch.B;
    // Unlike h and b, a channel size of zero is let through.
    if (!std::isfinite(hc) || !std::isfinite(bf) || hc < 0 || bf < 0) return;
    // H is the overall height, p the timber's left edge and q its top. For h = 20, b = 10 and two
    // channels 240 x 85 mm: H = 24, p = 8.5, q = 2 and the width is 27. A channel shallower than
    // the timber gives q = 0.
    const double H = std::max(hc / 10, h);
    const double p = OneSided ? 0 : bf / 10;
    const double q = std::max((hc / 10 - h) / 2, 0.0);
    const double objW = b + (OneSided ? 1 : 2) * bf / 10;
    double scale = 0;
    int x0 = 0, y0 = 0;
    FitDrawing(C, Size, objW, H, {.BelowRow1 = ShowDims, .RightRow1 = ShowDims}, scale, x0, y0);
    if (!std::isfinite(scale) || scale <= 0) return;
    auto P = [&](double X, double Y) {
        // XOffset is added after the fit, so it moves the drawing without changing its scale.
        return TPoint{x0 + XOffset + DeviceCoord(scale * X), y0 + DeviceCoord(scale * Y)};
    };

    C.Brush().SetColor(Colors[csDWypelnienie]);
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    C.Pen().Width = U(C, 1);
    C.Polygon({P(p, q), P(p + b, q), P(p + b, q + h), P(p, q + h)});

    const TColorBlock block = ChannelColorBlock(Colors);
    // Puts the channel's middle at the timber's middle; hc / 20 is half its height in cm. In the
    // example above this gives 2 + 10 - 12 = 0.
    const double top = q + h / 2 - hc / 20;
    RysujCeownik(C, P(p + b, top), true, {hc, bf, ch.Tw, ch.Tf, ch.R, ch.R1}, block, scale / 10);
    if (!OneSided)
        RysujCeownik(C, P(p, top), false, {hc, bf, ch.Tw, ch.Tf, ch.R, ch.R1}, block, scale / 10);

    C.Brush().SetStyle(TBrushStyle::bsClear);
    const int u15 = U(C, 15);
    const TPoint a = P(0, 0), z = P(p + b, H);
    TRect r;
    RysujOsie(C, P(p + b / 2, q + h / 2), {a.X - u15, a.Y - u15, z.X + u15, z.Y + u15}, "y", "z",
              r);

    C.Pen().Width = U(C, 1);
    if (!ShowDims) return;
    const int u30 = U(C, 30);
    // The ends of the right channel's flanges; the height dimension starts from here to stay clear
    // of the steel.
    const double tips = p + b + bf / 10;
    const TPoint h1 = P(tips, q), h2 = P(tips, q + h);
    RysujWymiarPionowy(C, {h1.X + u30, h1.Y}, {h2.X + u30, h2.Y}, FormatWymiar(h), 'A', r);
    // Measured from H, so the row lies below whichever is deeper, timber or channel.
    auto below = [&](double X1, double X2, const std::string& Text) {
        const TPoint d1 = P(X1, H), d2 = P(X2, H);
        RysujWymiarPoziomy(C, {d1.X, d1.Y + u30}, {d2.X, d2.Y + u30}, Text, 'A', r);
    };
    below(p, p + b, FormatWymiar(b));
    below(p + b, tips, FormatFloat("0.0", bf / 10));
    if (!OneSided) below(0, p, FormatFloat("0.0", bf / 10));
}

void PaintBelkaWzmocnienieWMF(Picture& Metafile, const TParametryObliczen& Params,
                              const TDaneDodatkowe& Extra, double W, double H,
                              const TCommonColors& Colors)
{
    const TParametryObliczen P = Params;
    const TDaneDodatkowe X = Extra;
    Metafile = MakeMetafileFormPicture(W, H);
    // A picture without width or height is left empty.
    if (Metafile.Width() <= 0 || Metafile.Height() <= 0) return;
    PictureCanvas canvas(Metafile);
    SetMetafileFormState(canvas);
    // Only the value 1 means one-sided; any other value draws both channels.
    PaintBelkaWzmocnienie(canvas, {Metafile.Width(), Metafile.Height()}, X.Channel, P.Height,
                          P.Width, X.OneSided == 1, true, 0, Colors);
}

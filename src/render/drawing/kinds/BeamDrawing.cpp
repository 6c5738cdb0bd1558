/*
 * Draws a beam over one to five equal spans and lays the statics envelope's diagrams over it.
 * PaintBelkaSchemat fits the beam and its blocks into the box and hands back the scale, first
 * support position and depth it used. PaintBelka passes these on to RysujObwiednie, so the
 * diagrams line up with the supports; the scheme must therefore be drawn first, and when it is
 * refused only the legend appears. PaintBelkaWMF runs the same drawing on a metafile canvas.
 */
#include "render/drawing/kinds/BeamDrawing.h"

#include <cmath>
#include <string>

#include "model/text/NumberFormat.h"

#include "analysis/statics/ContinuousBeam.h"
#include "analysis/statics/LoadScheme.h"

#include "render/drawing/DrawPrimitives.h"
#include "render/drawing/DrawingLayout.h"
#include "render/drawing/kinds/BeamDiagrams.h"

namespace {

bool PositiveFinite(double V) { return std::isfinite(V) && V > 0; }

} // namespace

bool PaintBelkaSchemat(Canvas& C, TSize Size, int SchemeIndex, double Leff, double H, double T,
                       double& Scale, int& X0, int& Depth, const TCommonColors& TimberColors)
{
    if (SchemeIndex < 0 || SchemeIndex > 4 || !PositiveFinite(Leff) || !PositiveFinite(H) ||
        !std::isfinite(T) || T < 0)
        return false;
    const int n = SchemeIndex + 1;
    const double span = 100 * Leff, ltot = span * n;
    const int th = C.TextHeight("A");
    const double usableW = Size.Cx - 2 * th - 10;
    const double usableH = Size.Cy - (U(C, 12) + 2 * th + 10);
    // The tighter direction sets one scale for both. Five spans of 1 m give ltot = 500, so blocks
    // of T = 8 ask for 516 cm of width, and 258 usable pixels give 0.5 pixel per cm unless the
    // height allows less. A box smaller than its margins gives a zero or negative S, which is
    // turned away before any output is set.
    const double S = std::min(usableH / (H + T), usableW / (ltot + 2 * T));
    if (!PositiveFinite(S)) return false;
    Scale = S;
    const int e = Size.Cx / 2, u = Size.Cy / 2;
    auto x = [&](double s) { return e + DeviceCoord(S * s); };

    C.Pen().Color = clBtnText;
    C.Pen().Width = U(C, 1);
    C.Brush().SetColor(TimberColors[csDWypelnienie]);
    C.Brush().SetStyle(TBrushStyle::bsSolid);
    // Half a block is added at each end, so the body finishes flush with the outer blocks rather
    // than on their axes.
    const int half = DeviceCoord(S * (ltot + T) / 2);
    const int bottom = u + DeviceCoord(S * H), blockBottom = u + DeviceCoord(S * (H + T));
    C.Rectangle(e - half, u, e + half, bottom);
    X0 = e - DeviceCoord(S * ltot / 2);
    for (int k = 1; k <= n + 1; ++k) {
        const double sk = -ltot / 2 + (k - 1) * span;
        const int left = x(sk - T / 2), right = x(sk + T / 2);
        C.Rectangle(left, bottom, right, blockBottom);
        C.MoveTo(left, bottom);
        C.LineTo(right, blockBottom);
        C.MoveTo(right, bottom);
        C.LineTo(left, blockBottom);
        C.Brush().SetStyle(TBrushStyle::bsClear);
        C.Font().Color = clBtnText;
        // The cleared brush leaves the letter without a filled background; the fill is set again
        // for the next block. 64 + k gives 'A' for k = 1 and 'F' for the sixth block.
        C.TextOut(right + U(C, 3), bottom + U(C, 2), std::string(1, char(64 + k)));
        C.Brush().SetColor(TimberColors[csDWypelnienie]);
        C.Brush().SetStyle(TBrushStyle::bsSolid);
    }
    Depth = DeviceCoord(S * (H + T));

    C.Brush().SetStyle(TBrushStyle::bsClear);
    C.Font().Color = clBtnText;
    const int row = Size.Cy - U(C, 7);
    TRect r;
    for (int k = 1; k <= n; ++k) {
        const double sk = -ltot / 2 + (k - 1) * span;
        RysujWymiarPoziomy(C, {x(sk), row}, {x(sk + span), row}, FormatFloat("0.00", Leff), 'L', r);
    }
    return true;
}

void PaintBelka(Canvas& C, TSize Size, const TParametryObliczen& Params, const TEnvelope& E,
                const TDiagramFlags& Show, const TCommonColors& Colors)
{
    const TParametryObliczen P = Params;
    double scale = 0;
    int x0 = 0, depth = 0;
    const int scheme = P.BeamScheme;
    const double leff = P.EffectiveSpan;
    if (PaintBelkaSchemat(C, Size, scheme, leff, P.Height, P.SupportWidth, scale, x0, depth,
                          Colors)) {
        TBeamPointList points;
        TSpanList spans;
        bool model = true;
        // A statics error costs only the diagrams: the beam already drawn and the legend stay.
        try {
            UstawPrzesla(scheme + 1, points, leff);
            BuildSpanList(points, spans);
        } catch (const TStaticsError&) {
            model = false;
        }
        if (model) {
            TDiagramRefs refs;
            // A shift of 0 puts the diagrams' axis on the beam's top edge, which also lies at
            // Size.Cy / 2, and depth puts the reactions at the underside of the blocks.
            RysujObwiednie(C, Size, Show, points, E, spans,
                           {2, scale, x0, 0, depth, Size.Cy / 2 - C.TextHeight("Ź"), false}, refs,
                           Colors);
        }
    }
    PaintLegenda(C, 10, 1, Show, Colors);
}

void PaintBelkaWMF(Picture& Metafile, const TParametryObliczen& P, const TEnvelope& E, double W,
                   double H, const TDiagramFlags& Show, const TCommonColors& Colors)
{
    Metafile = MakeMetafileFormPicture(W, H);
    if (Metafile.Width() <= 0 || Metafile.Height() <= 0) return;
    PictureCanvas canvas(Metafile);
    SetMetafileFormState(canvas);
    PaintBelka(canvas, {Metafile.Width(), Metafile.Height()}, P, E, Show, Colors);
}

/*
 * Picks the drawing routine and the picture size for an element by its kind number, on screen and
 * as a metafile. PaintDrawingPane clears the pane and hands over to PaintElement, which switches
 * on the kind. The clipboard and print functions first ask for a size in centimetres, then let
 * PaintElementWMF record the picture at that size; a refused size leaves the picture empty. Screen
 * and metafile dispatch pass the same element fields and options separately, so a change to a
 * kind's arguments has to be made in both.
 */
#include "render/drawing/kinds/ElementDrawings.h"

#include <cmath>
#include <memory>

#include "model/record/ElementTexts.h"

#include "analysis/common/CalcStatus.h"

#include "render/drawing/kinds/BeamDrawing.h"
#include "render/drawing/kinds/ColumnDrawing.h"
#include "render/drawing/kinds/FastenerJointDrawing.h"
#include "render/drawing/kinds/GirderDrawing.h"
#include "render/drawing/kinds/KrokiewKoszowaDrawing.h"
#include "render/drawing/kinds/KrokiewDrawing.h"
#include "render/drawing/kinds/LataDrawing.h"
#include "render/drawing/kinds/PlatewDrawing.h"
#include "render/drawing/kinds/ReinforcedBeamDrawing.h"
#include "render/drawing/kinds/SectionDesignDrawing.h"

namespace {

struct TKindRow {
    TDrawingSizeCm Clipboard;
    // Counts from 1, so table and layout lookups subtract 1; 0 means the kind has no layout pair.
    int Pair;
};

// Kinds 0 to 9: clipboard size and layout pair.
constexpr TKindRow kKinds[10] = {
    {{8, 5}, 1},  {{8, 5}, 2}, {{10, 7}, 3}, {{14, 7}, 4}, {{10, 6}, 5},
    {{10, 4}, 6}, {{0, 0}, 0}, {{8, 5}, 0},  {{8, 6}, 8},  {{10, 6}, 7},
};

// Indexed by pair number less one, not by kind: kind 8 has pair 8 and so defaults to 10 x 6, while
// kind 9 has pair 7 and defaults to 6 x 5.
constexpr TDrawingSizeCm kPairDefaults[9] = {{6, 5},  {8, 5}, {10, 7}, {14, 7}, {10, 6},
                                             {10, 4}, {6, 5}, {10, 6}, {6, 6}};

// Guards the lookups in kKinds, so its bounds must move with the length of that table.
bool KnownKind(int Kind) { return Kind >= 0 && Kind <= 9; }

// The envelope a drawing may show: none of a calculation that did not succeed.
const TEnvelope& VouchedEnvelope(const TWynikiObliczen& Result, const TEnvelope& Envelope)
{
    // Built on first use and kept until the program ends, so the returned reference stays valid
    // after the call. In the other case the reference is to the caller's own envelope and lives
    // only as long as that does.
    static const auto empty = std::make_unique<TEnvelope>();
    return Result.Status == StatusOk ? Envelope : *empty;
}

// Common set-up of a metafile form: the picture ten times W x H cm, its canvas in the
// metafile state, then the kind's drawing at the picture's size.
template <class Draw>
void MetafileForm(Picture& Metafile, double W, double H, TColor Brush, Draw&& DrawIt)
{
    Metafile = MakeMetafileFormPicture(W, H);
    // With no usable size the picture is left as just made, and DrawIt is not called.
    if (Metafile.Width() <= 0 || Metafile.Height() <= 0) return;
    PictureCanvas c(Metafile);
    SetMetafileFormState(c, Brush);
    DrawIt(c, TSize{Metafile.Width(), Metafile.Height()});
}

} // namespace

bool ClipboardDrawingSize(int Kind, TDrawingSizeCm& Size)
{
    // On false the caller's Size is left as it was, so it may be read only after true.
    if (!KnownKind(Kind) || Kind == KindGirder) return false;
    Size = kKinds[Kind].Clipboard;
    return true;
}

int DrawingLayoutPair(int Kind) { return KnownKind(Kind) ? kKinds[Kind].Pair : 0; }

TDrawingSizeCm DefaultLayoutPair(int Pair)
{
    return Pair >= 1 && Pair <= 9 ? kPairDefaults[Pair - 1] : TDrawingSizeCm{};
}

bool PrintDrawingSize(int Kind, const TDrawingLayout& Layout, TDrawingSizeCm& Size)
{
    if (!KnownKind(Kind) || Kind == KindGirder) return false;
    // This kind has pair 0, so it has to leave before the lookup below, where pair - 1 would be an
    // index of -1. The girder is turned away above for the same reason.
    if (Kind == KindReinforcedBeam) {
        Size = {6, 5};
        return true;
    }
    const int pair = kKinds[Kind].Pair;
    const double w = Layout.Pairs[pair - 1].Width, h = Layout.Pairs[pair - 1].Height;
    // Both sides must pass, otherwise the whole pair is replaced: kind 2 with a stored 12 x 0
    // prints at 10 x 7, not at 12 x 7. Sizes of 1000 cm and more are refused too.
    const bool ok = std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0 && w < 1000 && h < 1000;
    Size = ok ? TDrawingSizeCm{w, h} : kPairDefaults[pair - 1];
    return true;
}

void PaintPrzekrojWMF(Picture& Metafile, const TParametryObliczen& P, const TWynikiObliczen& R,
                      double W, double H, bool Unused, bool ShowProps, const TCommonColors& Colors)
{
    const TParametryObliczen p = P;
    const TWynikiObliczen r = R;
    MetafileForm(Metafile, W, H, clYellow, [&](Canvas& c, TSize size) {
        PaintPrzekroj(c, size, p, r, Unused, ShowProps, Colors);
    });
}

void PaintElement(Canvas& C, TSize Size, const TElementRec& Element, const TWynikiObliczen& Result,
                  const TEnvelope& Envelope, const TDrawingOptions& Options)
{
    const TParametryObliczen& p = Element.Params;
    switch (int(p.Kind)) {
    case KindSection:
        PaintPrzekroj(C, Size, p, Result, true, Options.ShowProps, Options.Colors);
        break;
    case KindBattens:
        PaintLata(C, Size, Result, p.Height, p.Width, p.RoofSlope, Options.ShowProps,
                  {Options.Colors[csDKontur], Options.Colors[csDWypelnienie]});
        break;
    case KindRafter: {
        TRafterExtent drawn;
        PaintKrokiew(C, Size, p, Element.Extra, Result, Options.Colors,
                     {.ShowReactions = Options.ShowReactions}, drawn);
        break;
    }
    case KindHipRafter: {
        TPoint ridge, purlin, plate;
        PaintKrokiewKoszowa(C, Size, p, Element.Extra, Element.Extra2,
                            {true, Options.ShowReactions}, Result, Options.Colors,
                            {ridge, purlin, plate});
        break;
    }
    case KindPurlin:
        PaintPlatew(C, Size,
                    {p.PurlinType, p.PurlinSpan, p.StrutDistance, Element.Buckling.PurlinCantilever,
                     Element.Buckling.PurlinCantileverLength},
                    Options.Colors, Result, Options.ShowReactions);
        break;
    case KindBeam:
        PaintBelka(C, Size, p, VouchedEnvelope(Result, Envelope), Options.Diagrams(),
                   Options.Colors);
        break;
    case KindGirder:
        // Length and span are scaled by 100 and the height is not: a length of 12 goes in as 1200.
        // The one height is passed twice.
        PaintDzwigar(C, Size, p.GirderType, 100 * p.GirderLength, 100 * p.EffectiveSpan,
                     p.GirderHeight, p.GirderHeight, p.RoofSlope, 0);
        break;
    case KindReinforcedBeam:
        PaintBelkaWzmocnienie(C, Size, Element.Extra.Channel, p.Height, p.Width,
                              Element.Extra.OneSided != 0, true, 0, Options.Colors);
        break;
    case KindFastener:
        // The last argument is the colour in which the joint's broken edges are wiped out, so it
        // has to match the fill that PaintDrawingPane lays down.
        PaintLaczniki(C, Size, p, Element.Connection, Options.Colors, clBtnFace);
        break;
    case KindColumn:
        C.Brush().SetStyle(TBrushStyle::bsClear);
        PaintSlup(C, Size, p, Result, true, Options.ShowProps, Options.Colors);
        break;
    default:
        break; // the other kinds' drawings are not built yet
    }
}

void PaintElementWMF(Picture& Metafile, const TElementRec& Element, const TWynikiObliczen& Result,
                     const TEnvelope& Envelope, double W, double H, const TDrawingOptions& Options)
{
    const int kind = Element.Params.Kind;
    // The caller's picture is replaced even when there is nothing to draw, so an earlier drawing
    // cannot remain in it.
    if (kind == KindGirder || !KnownKind(kind)) {
        Metafile = Picture();
        return;
    }
    if (kind == KindSection) {
        PaintPrzekrojWMF(Metafile, Element.Params, Result, W, H, true, Options.ShowProps,
                         Options.Colors);
        return;
    }
    if (kind == KindBattens) {
        PaintLataWMF(Metafile, Result, Options.ShowProps, W, H, Element.Params.Height,
                     Element.Params.Width, Element.Params.RoofSlope,
                     {Options.Colors[csDKontur], Options.Colors[csDWypelnienie]});
        return;
    }
    if (kind == KindRafter) {
        PaintKrokiewWMF(Metafile, Element.Params, Element.Extra, W, H, Result, Options.Colors,
                        Options.ShowReactions);
        return;
    }
    if (kind == KindHipRafter) {
        PaintKrokiewKoszowaWMF(Metafile, Element.Params, Element.Extra, W, H, Element.Extra2,
                               Result, Options.Colors, Options.ShowReactions);
        return;
    }
    if (kind == KindPurlin) {
        PaintPlatewWMF(Metafile, Element.Params, Element.Buckling, W, H, Options.Colors, Result,
                       Options.ShowReactions);
        return;
    }
    if (kind == KindBeam) {
        PaintBelkaWMF(Metafile, Element.Params, VouchedEnvelope(Result, Envelope), W, H,
                      Options.Diagrams(), Options.Colors);
        return;
    }
    if (kind == KindReinforcedBeam) {
        PaintBelkaWzmocnienieWMF(Metafile, Element.Params, Element.Extra, W, H, Options.Colors);
        return;
    }
    if (kind == KindFastener) {
        PaintLacznikiWMF(Metafile, Element.Params, Element.Connection, W, H, Options.Colors);
        return;
    }
    if (kind == KindColumn) {
        PaintSlupWMF(Metafile, Element.Params, Result, W, H, true, Options.ShowProps,
                     Options.Colors);
        return;
    }
    // The battens' form starts with a white brush.
    MetafileForm(Metafile, W, H, kind == KindBattens ? clWhite : clYellow, [&](Canvas& c, TSize size) {
        PaintElement(c, size, Element, Result, Envelope, Options);
    });
}

void PaintDrawingPane(Canvas& C, TSize Size, bool Calculate, const TElementRec& Element,
                      const TWynikiObliczen& Result, const TEnvelope& Envelope,
                      const TDrawingOptions& Options)
{
    // Pen and brush share one colour, so the rectangle covers the pane without a visible border.
    // The pen then goes back to black at width 1 for the element's drawing.
    C.Brush().SetColor(clBtnFace);
    C.Pen().Color = clBtnFace;
    C.Rectangle(0, 0, Size.Cx, Size.Cy);
    C.Pen().Color = clBlack;
    C.Pen().Width = 1;
    if (!Calculate) return;
    const int kind = Element.Params.Kind;
    // Has to come after the rectangle above, which needs a filling brush to wipe the pane.
    if (kind == KindSection || kind == KindColumn) C.Brush().SetStyle(TBrushStyle::bsClear);
    PaintElement(C, Size, Element, Result, Envelope, Options);
}

Picture ElementClipboardPicture(const TElementRec& Element, const TWynikiObliczen& Result,
                                const TEnvelope& Envelope, const TDrawingOptions& Options)
{
    Picture pic;
    TDrawingSizeCm s;
    if (ClipboardDrawingSize(Element.Params.Kind, s))
        PaintElementWMF(pic, Element, Result, Envelope, s.W, s.H, Options);
    return pic;
}

Picture ElementPrintPicture(const TElementRec& Element, const TWynikiObliczen& Result,
                            const TEnvelope& Envelope, const TDrawingLayout& Layout,
                            const TDrawingOptions& Options)
{
    Picture pic;
    TDrawingSizeCm s;
    // Same path as for the clipboard, with the size taken from the layout: kind 0 with pair 1
    // stored as 9 x 6 is recorded at 9 x 6 here and at 8 x 5 for the clipboard.
    if (PrintDrawingSize(Element.Params.Kind, Layout, s))
        PaintElementWMF(pic, Element, Result, Envelope, s.W, s.H, Options);
    return pic;
}

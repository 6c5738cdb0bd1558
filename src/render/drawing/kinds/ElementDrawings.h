#pragma once
// The table that binds every element kind to its drawing: the screen routine that the
// drawing pane calls, the metafile form that the clipboard, the printed note and the RTF
// export call, and their sizes. A kind whose drawing is not built yet draws nothing, and
// its metafile form still has the kind's size; the glued laminated girder (kind 6) has no
// metafile form and gives an empty picture.
//
//   TDrawingOptions opt{...};                       // the drawing menu's items and colours
//   PaintDrawingPane(canvas, {w, h}, calculateOn, element, result, envelope, opt);
//   Picture clip = ElementClipboardPicture(element, result, envelope, opt);
//   Picture page = ElementPrintPicture(element, result, envelope, layout, opt);

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/StaticsTypes.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/DiagramFlags.h"
#include "render/drawing/Picture.h"

// The drawing menu's options at the moment of drawing, for every use alike.
struct TDrawingOptions {
    bool ShowProps = false;     // CharPrzekroju1 "Charakterystyka przekroju"
    bool ShowReactions = false; // Reakcjepodporowe1 "Reakcje podporowe"
    // The beam's diagrams SBMo1, SBMk1, SBMkd1, SBST1, SBUG1 (one choice) and SBRP1.
    bool SBMo = false, SBMk = false, SBMkd = false, SBST = false, SBUG = false, SBRP = false;
    TCommonColors Colors = DefaultDrawColors();

    TDiagramFlags Diagrams() const { return {SBMo, SBMk, SBMkd, SBST, SBUG, SBRP}; }
};

struct TDrawingSizeCm {
    double W = 0;
    double H = 0;
};

// The clipboard size of a kind in cm; false for kind 6 and unknown kinds (no drawing).
bool ClipboardDrawingSize(int Kind, TDrawingSizeCm& Size);
// The layout pair (1..8) of a kind in the print parameters, 0 when it has none (kinds 6
// and 7 and unknown kinds).
int DrawingLayoutPair(int Kind);
// The printed and exported size: the kind's layout pair, 6 x 5 cm for the reinforced beam
// whatever the layout says; false for kind 6. A pair that is not finite and positive gives
// its default.
bool PrintDrawingSize(int Kind, const TDrawingLayout& Layout, TDrawingSizeCm& Size);
// The defaults of the nine layout pairs.
TDrawingSizeCm DefaultLayoutPair(int Pair);

// The metafile form of kind 0.
void PaintPrzekrojWMF(Picture& Metafile, const TParametryObliczen& P, const TWynikiObliczen& R,
                      double W, double H, bool Unused, bool ShowProps, const TCommonColors& Colors);

// The kind's screen routine on Canvas of Size.
void PaintElement(Canvas& C, TSize Size, const TElementRec& Element, const TWynikiObliczen& Result,
                  const TEnvelope& Envelope, const TDrawingOptions& Options);
// The kind's metafile form of W x H cm into Metafile (replaced); kind 6 leaves it empty.
void PaintElementWMF(Picture& Metafile, const TElementRec& Element, const TWynikiObliczen& Result,
                     const TEnvelope& Envelope, double W, double H, const TDrawingOptions& Options);

// The drawing pane's paint: the background, and the element only while continuous
// recalculation is on.
void PaintDrawingPane(Canvas& C, TSize Size, bool Calculate, const TElementRec& Element,
                      const TWynikiObliczen& Result, const TEnvelope& Envelope,
                      const TDrawingOptions& Options);

// The metafile forms at their clipboard size and at their printed size.
Picture ElementClipboardPicture(const TElementRec& Element, const TWynikiObliczen& Result,
                                const TEnvelope& Envelope, const TDrawingOptions& Options);
Picture ElementPrintPicture(const TElementRec& Element, const TWynikiObliczen& Result,
                            const TEnvelope& Envelope, const TDrawingLayout& Layout,
                            const TDrawingOptions& Options);

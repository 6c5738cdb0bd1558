#pragma once
// The drawing of a purlin in elevation: the beam over its posts with knee
// braces, saddles or a wall by the purlin type, the beam's continuation with
// break lines, an optional cantilever, the dimension lines of the span, the
// brace distance and the cantilever, the axes glyph and, on request, the post
// reactions. The model is in cm: x from the middle of the span to the right, y
// down from the purlin's top; a model point is drawn at (XC + Round(Scale·x),
// YT + Round(Scale·y)) with XC = W div 2.

#include <cstdint>

#include "model/record/CalcParams.h"
#include "model/record/ConnectionBuckling.h"

#include "analysis/common/WynikiObliczen.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/Picture.h"

// The purlin type 1..6 (any other draws nothing), the span l, the brace distance a_m, the
// cantilever flag and its length l_w; lengths in m.
struct TPurlinGeometry {
    std::int32_t Type = 1;
    double l = 0, a_m = 0;
    std::uint8_t Cantilever = 0;
    double l_w = 0;
};

// The reactions (post A in slot 0, post B in slot 1) are drawn only for a result of
// status 0.
void PaintPlatew(Canvas& C, TSize Size, const TPurlinGeometry& Purlin, const TCommonColors& Colors,
                 const TWynikiObliczen& R, bool ShowReactions);

// The metafile form: the drawing in a picture of W x H cm made ten times
// larger, the type, l and a_m taken from P, the cantilever flag and l_w from O.
void PaintPlatewWMF(Picture& Meta, const TParametryObliczen& P, const TDaneWyboczenia& O, double W,
                    double H, const TCommonColors& Colors, const TWynikiObliczen& R,
                    bool ShowReactions);

#pragma once
// The cross-section of a timber member in any of the ten section shapes: the members
// filled in the timber colour, batten plate and fastener marks of built-up sections, the
// centre axes and, on request, the dimension lines in cm. Model units are cm, x to the
// right and y down from the top left of the section's bounding box; every pixel length is
// a font unit (U). Stateless; leaves the brush clear and the pen width U(1), the pen colour
// is the caller's.

#include <string>

#include "render/drawing/Canvas.h"
#include "render/drawing/kinds/SectionGeometry.h"

// The two colours of a colour pair; the drawings fill with Fill and never use Outline.
struct TColorPair {
    TColor Outline = clBlack;
    TColor Fill = clYellow;
};

// Height of the centroid above the bottom of a circle of diameter H cut by one flat at the
// depth C from the top; H/2 without a flat, 0 when nothing of the section is left.
double RoundFlatCentroidHeight(double H, double C);

// Shape 1..10 (anything else: the axes of a b x h rectangle only); Ec the centroid offset
// of a built-up section in m, positive towards the top member; Dims in cm, its C the chamfer.
// How a section is drawn: with its dimension lines or not, every x moved right by XOffset
// pixels, its axis captions and its colour pair.
struct TSectionView {
    bool ShowDims = true;
    int XOffset = 0;
    std::string CaptionH = "y", CaptionV = "z";
    TColorPair Pair;
};

void RysujPrzekroj(Canvas& C, TSize Size, int Shape, const TSectionDims& Dims, double Ec,
                   const TSectionView& View);

// One b x h rectangle centred in a BoxW x BoxH model box (the sawn-timber sizes window
// passes mm and a box of 250 x 275).
void RysujPrzekrojProstokatny(Canvas& C, TSize Size, bool ShowDims, double H, double B, double BoxH,
                              double BoxW, TColorPair Pair);

// The shape with nominal proportions and the symbols of its dimensions (b, h, h1, a, d,
// c ...) in place of numbers: the explanatory pictures of the section page.
void RysujPrzekrojSymbole(Canvas& C, TSize Size, int Shape, TColorPair Pair);

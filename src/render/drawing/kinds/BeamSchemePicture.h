#pragma once
// The pictures of the beam's scheme list ("BLK_TYP0" .. "BLK_TYP4"): a beam of one to five
// equal spans on its lettered blocks with the span dimensions, as the beam drawing draws
// it. The list's pictures are small, so their font is chosen to keep the five-span
// picture's span values apart; every picture of the list takes the same font.

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

// Draws the picture of SchemeIndex (0..4) into the box (0, 0)-Size; the canvas font is
// left as it was. Nothing is drawn for another index or a box too small for a beam.
void PaintBeamSchemePicture(Canvas& C, TSize Size, int SchemeIndex, const TCommonColors& Colors);

#pragma once
// The drawing of roof battens: the cross-section b x h of one batten turned by the roof
// slope as it lies on the rafters, its turned y and z axes, the dimensions of both sides,
// the slope angle and, on request, the block of section properties at the left.

#include <array>

#include "analysis/common/WynikiObliczen.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/Picture.h"

// h, b in cm, Angle in degrees; Pair the timber colours "D_Kontur", "D_Wypelnienie" (the
// fill is used). Nothing is drawn when h or b is 0. The properties block needs a result of
// status 0.
void PaintLata(Canvas& C, TSize Size, const TWynikiObliczen& R, double h, double b, double Angle,
               bool ShowProps, const std::array<TColor, 2>& Pair);

// The metafile form: the drawing in a picture of W x H cm made ten times larger, on a
// white brush.
void PaintLataWMF(Picture& Meta, const TWynikiObliczen& R, bool ShowProps, double W, double H,
                  double h, double b, double Angle, const std::array<TColor, 2>& Pair);

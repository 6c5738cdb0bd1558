#pragma once
// The column drawing: the cross-section at the top left and, in the remaining two thirds of
// the width, the column as a solid standing upright, seen obliquely from above, with the
// section axes at its foot, the fasteners of built-up sections, the design forces at its
// head and its length. Lengths are font units (U, DrawPrimitives.h).

#include <cstdint>
#include <string>

#include "model/record/CalcParams.h"

#include "analysis/common/WynikiObliczen.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

// The whole drawing in Size. The two flags are not used (the callers pass True, ShowProps).
void PaintSlup(Canvas& C, TSize Size, TParametryObliczen ElementParams, TWynikiObliczen Results,
               bool Flag1, bool Flag2, const TCommonColors& Colors);

// The metafile form: a picture ten times W x H cm with the drawing at its size.
class Picture;
void PaintSlupWMF(Picture& Metafile, TParametryObliczen P, TWynikiObliczen R, double W, double H,
                  bool Flag1, bool Flag2, const TCommonColors& Colors);

// The axonometric view in the box Size moved right by XOff. Dimensions in cm, e_c in m,
// L and l_1 in cm, N in kN, the moments in kNm. Nothing when h or b is not positive.
void PaintAksonometria(Canvas& C, TSize Size, std::uint8_t Shape, double h, double b, double a,
                       double h_1, double b_1, double h_3, double b_3, double e_c, double c,
                       bool ShowDims, double L, double l_1, double N, double M_y, double M_z,
                       int XOff, const std::string& CaptionY, const std::string& CaptionZ,
                       const TCommonColors& Colors);

// The arrow of a compressive force pointing down to (X, Y), its shaft U(40) · Factor long,
// |N| with two decimals turned beside it. The colours stay set to Color.
void PaintSilaOsiowa(Canvas& C, int X, int Y, double N, double Factor, TColor Color);

// The curved arrow of a moment about Centre in the vertical plane of the view: the plane of
// the column axis and v with InPlaneZ (M_y), of u without (M_z); |M| with two decimals.
void PaintMoment(Canvas& C, TPoint Centre, TColor Color, double M, bool InPlaneZ);

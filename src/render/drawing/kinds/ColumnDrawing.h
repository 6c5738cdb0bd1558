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
#include "render/drawing/kinds/SectionGeometry.h"

// The whole drawing in Size. The two flags are not used (the callers pass True, ShowProps).
void PaintSlup(Canvas& C, TSize Size, TParametryObliczen ElementParams, TWynikiObliczen Results,
               bool Flag1, bool Flag2, const TCommonColors& Colors);

// The metafile form: a picture ten times W x H cm with the drawing at its size.
class Picture;
void PaintSlupWMF(Picture& Metafile, TParametryObliczen P, TWynikiObliczen R, double W, double H,
                  bool Flag1, bool Flag2, const TCommonColors& Colors);

// The column's length L and the length l_1 in cm, N in kN, the moments in kNm.
struct TColumnLoad {
    double L = 0, l_1 = 0;
    double N = 0, M_y = 0, M_z = 0;
};

// With the length's dimension line or not, every x moved right by XOffset pixels, and the
// captions of the axes.
struct TColumnView {
    bool ShowDims = true;
    int XOffset = 0;
    std::string CaptionY = "y", CaptionZ = "z";
};

// The axonometric view in the box Size. Dimensions in cm, e_c in m. Nothing when h or b is
// not positive.
void PaintAksonometria(Canvas& C, TSize Size, std::uint8_t Shape, const TSectionDims& Dims,
                       double e_c, const TColumnLoad& Load, const TColumnView& View,
                       const TCommonColors& Colors);

// The arrow of a compressive force pointing down to (X, Y), its shaft U(40) · Factor long,
// |N| with two decimals turned beside it. The colours stay set to Color.
void PaintSilaOsiowa(Canvas& C, int X, int Y, double N, double Factor, TColor Color);

// The curved arrow of a moment about Centre in the vertical plane of the view: the plane of
// the column axis and v with InPlaneZ (M_y), of u without (M_z); |M| with two decimals.
void PaintMoment(Canvas& C, TPoint Centre, TColor Color, double M, bool InPlaneZ);

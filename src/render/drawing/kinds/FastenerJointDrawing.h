#pragma once
// The fastener joint drawing: the joint cut along the fastener's axis, its members as
// rectangles cut off by break lines, the fastener to scale (bolt with washers and nut,
// screw with a hexagon head, nail), the members' thicknesses and the two forces pulling the
// joint apart. Lengths of the furniture are font units (U, DrawPrimitives.h).

#include "model/record/CalcParams.h"
#include "model/record/ConnectionBuckling.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

// The joint in Size; Background is the colour of the surface, used to wipe the broken edges.
// A joint type, variant or fastener kind the drawing does not know draws nothing.
void PaintLaczniki(Canvas& C, TSize Size, TParametryObliczen ElementParams,
                   TDaneLacznika Connection, const TCommonColors& Colors, TColor Background);

// The metafile form: a picture ten times W x H cm, the breaks wiped in white.
class Picture;
void PaintLacznikiWMF(Picture& Metafile, TParametryObliczen P, TDaneLacznika F, double W, double H,
                      const TCommonColors& Colors);

// The fasteners from Start along their axis (d and L in cm, Angle in degrees counterclockwise,
// Scale in pixels per cm); un-turned they point down. Filled in "Wypelnienie".
void RysujSrube(Canvas& C, TPoint Start, const TCommonColors& Colors, double d, double L,
                double Angle, double Scale);
void RysujWkret(Canvas& C, TPoint Start, const TCommonColors& Colors, double d, double L,
                double Angle, double Scale);
void RysujGwozdz(Canvas& C, TPoint Start, const TCommonColors& Colors, double d, double L,
                 double Angle, double Scale);

// A filled arrow with its tip at Tip, pointing down turned by Angle degrees.
void RysujSileLacznika(Canvas& C, TPoint Tip, TColor Color, double Angle);

#pragma once
// The drawing of a rafter: the rafter in elevation at the roof slope with its eaves
// cantilever, middle and upper segments, the three timber supports (wall plate A, middle
// purlin B, ridge purlin C), dimension lines of the segments in plan and along the slope,
// the slope angle, the moment envelope along it and, on request, the support reactions.
// The ridge is at the right, the eaves at the left. The model is in cm: a point h cm left
// of the ridge end and v cm below the top of the ridge end is drawn at
// (XR - Round(Scale·h), YT + Round(Scale·v)).

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"

#include "analysis/common/WynikiObliczen.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/Picture.h"

// How the rafter is drawn. Splice 1 draws the joint line across the rafter at the middle
// support; DimY: the y of the row of horizontal dimension lines, -1 for the bottom of the box.
struct TRafterView {
    unsigned char Splice = 0;
    bool ShowReactions = false;
    int DimY = -1;
};

// What the rafter drawing took: the rectangle around the rafter band and the top of its
// dimensions along the slope; both stay as they were when nothing is drawn.
struct TRafterExtent {
    TRect Bounds;
    int DimensionsTop = 0;
};

// The diagram and the reactions are drawn only for a result of status 0.
void PaintKrokiew(Canvas& C, TSize Size, const TParametryObliczen& P, const TDaneDodatkowe& X,
                  const TWynikiObliczen& R, const TCommonColors& Colors, const TRafterView& View,
                  TRafterExtent& Extent);

// The same rafter without diagram, reactions and legend, for the load-range dialog: a
// short cantilever is lengthened so the band ends at least 8 cm beyond support A; lengths
// are dimensioned in plan or along the slope as they were entered. Returns the two ends of
// the rafter's top edge; Unused1 and Unused2 are not touched.
void PaintKrokiewSchemat(Canvas& C, TSize Size, const TParametryObliczen& P,
                         const TDaneDodatkowe& X, unsigned char Splice, const TCommonColors& Colors,
                         TPoint& EavesTop, TPoint& RidgeTop, TPoint& Unused1, TPoint& Unused2);

// The metafile form: the drawing in a picture of W x H cm made ten times larger.
void PaintKrokiewWMF(Picture& Meta, const TParametryObliczen& P, const TDaneDodatkowe& X, double W,
                     double H, const TWynikiObliczen& R, const TCommonColors& Colors,
                     bool ShowReactions);

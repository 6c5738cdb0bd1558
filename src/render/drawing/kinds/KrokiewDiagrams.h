#pragma once
// The envelope of bending moments along a three-segment rafter, drawn inside the rafter
// drawing: the maxima and minima as one closed outline along the rafter's centre line,
// turned by the roof slope, with the extreme values and the support moments beside it.
// The diagram takes its own scale so that it fits the box.
//
// Geometry from the rafter drawing: XR the x of the ridge end, YT the y of the rafter's
// centre line there, S its scale in pixels per cm. The 91 samples lie 0..30 on the
// cantilever (eaves end to the lower support), 30..60 on the middle segment, 60..90 on the
// upper segment, laid out with the segments' lengths along the slope. Positive moments lie
// below the centre line. Nothing of the result is drawn unless its status is 0.

#include <climits>
#include <limits>
#include <string>
#include <vector>

#include "model/record/CalcParams.h"

#include "analysis/common/WynikiObliczen.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/DrawingLayout.h"

// The rafter's segment lengths along the slope in cm (plan lengths divided by cos α).
struct TRafterLengths {
    double Lw = 0, Ld = 0, Lg = 0;
};
TRafterLengths RafterLengthsAlongSlope(const TParametryObliczen& P);

// The moment in kNm with "0.00", or "" when it is 0 to four decimals.
std::string FmtMoment(double X);

// What the diagram keeps clear of, its scale lowered until it does: what is drawn beside
// it (reactions, labels, dimensions), the band beyond AboveLimit pixels above the rafter's
// top edge through EdgeAt (the slope's dimension line), and everything below BottomY (the
// row of dimensions). Its values also keep off the member and stay inside the box; each
// moves round its point to the first place that is clear.
struct TDiagramRoom {
    TDrawnShapes Drawn;
    TDrawnShapes Member;
    TPoint EdgeAt{};
    double AboveLimit = 1e9;
    int BottomY = INT_MAX;
};

// Where the diagram stands (XR, YT) and the room it keeps, none when not given.
struct TRafterDiagramAt {
    int XR = 0, YT = 0;
    const TDiagramRoom* Room = nullptr;
};

// Draws the diagram when S > 0, leaves a black pen of width U(1), a clear brush and a
// black font, and returns in Extent the top y of the drawing (X) and its height (Y).
void RysujWykresKrokwi(Canvas& C, TSize Size, const TParametryObliczen& P, const TWynikiObliczen& R,
                       const TRafterDiagramAt& At, double& S, const TCommonColors& Colors,
                       TPoint& Extent);
// The diagram's scale in pixels per kNm at which it keeps the room, 0 when it fits at none
// above Above (a caller that only wants a larger scale than one it has stops the search
// there).
double DiagramScaleInRoom(const Canvas& C, TSize Size, int XR, int YT, double S,
                          const TParametryObliczen& P, const TWynikiObliczen& R,
                          const TDiagramRoom& Room,
                          double Above = -std::numeric_limits<double>::infinity());
// The outline and its texts.
void RysujWykresMomentow(Canvas& C, TSize Size, const TRafterDiagramAt& At, double S,
                         const TParametryObliczen& P, const TWynikiObliczen& R,
                         const TCommonColors& Colors, TPoint& Extent);
// The diagram's scale in pixels per kNm: 70 % of the largest at which the sampled points
// stay inside the box, U(5) from its sides.
double SkalaWykresu(const Canvas& C, int XR, int YT, double S, const TParametryObliczen& P,
                    const TWynikiObliczen& R, TSize Size);

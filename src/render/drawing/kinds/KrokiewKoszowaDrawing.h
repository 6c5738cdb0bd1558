#pragma once
// The drawing of a hip or valley rafter: at the right the plan of the roof
// corner with the roof sides A and B, their line supports (wall plates,
// purlins, ridge purlins), the rafter, the roof areas whose load it carries,
// the section marks and the slope labels; at the left the section A-A along the
// rafter. The plan's model unit is the metre: x to the right, y down, drawn at
// (M + 2·X0 + Round(Scale·x), Y0 + Round(Scale·y)), M the width kept for the
// section at the left.

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"

#include "analysis/common/WynikiObliczen.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/Picture.h"

// The plan lengths of the rafter's fields, what the drawing lays out.
struct THipPlan {
    double Beta = 0;               // plan angle of the rafter against side B's eaves, radians
    double wA = 0, dA = 0, gA = 0; // side A's fields in plan, m
    double wB = 0, dB = 0, gB = 0; // side B's fields in plan, m
    double A[4]{}, B[4]{};         // cumulative distances, A[0] = B[0] = 0
    double SA = 0, SB = 0;         // the plan's extent
    bool Valid = false;            // false: nothing can be drawn (non-finite or degenerate)
};
THipPlan HipPlanLengths(const TParametryObliczen& P, const TDaneDodatkowe2& B);

// The lengths of the rafter's cantilever, middle and upper fields along the
// rafter, m.
void DlugosciKrokwiKoszowej(const TParametryObliczen& P, const TDaneDodatkowe2& B,
                            double& Cantilever, double& Middle, double& Upper);

// Full: the pane's and the metafile's drawing (plan, section, dimensions,
// marks, titles); otherwise the plan alone filling the box, for the supports
// dialog.
struct THipView {
    bool Full = true;
    bool ShowReactions = false;
};

// Where the drawing puts the canvas points of the rafter line on its ridge, purlin and
// plate support lines; they stay untouched when nothing is drawn (lkd 0).
struct THipPoints {
    TPoint& Ridge;
    TPoint& Purlin;
    TPoint& Plate;
};

void PaintKrokiewKoszowa(Canvas& C, TSize Size, const TParametryObliczen& P,
                         const TDaneDodatkowe& X, const TDaneDodatkowe2& B, const THipView& View,
                         const TWynikiObliczen& R, const TCommonColors& Colors,
                         const THipPoints& Points);

void PaintKrokiewKoszowaWMF(Picture& Meta, const TParametryObliczen& P, const TDaneDodatkowe& X,
                            double W, double H, const TDaneDodatkowe2& B, const TWynikiObliczen& R,
                            const TCommonColors& Colors, bool ShowReactions);

// The section mark: a thick stroke along Angle (degrees), a leader with its
// arrowhead and the letter "A". R receives the letter's box.
void PaintZnakPrzekroju(Canvas& C, TPoint Point, bool First, double Angle, TRect& R);
// The marks of a missing top support, for side B's and side A's lines.
void PaintZnakPodporyB(Canvas& C, TPoint Point);
void PaintZnakPodporyA(Canvas& C, TPoint Point);

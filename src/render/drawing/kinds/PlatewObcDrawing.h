#pragma once
// The load-collection schemes of the purlin-load dialog: the roof cut across the purlin,
// the rafter at the roof slope on its supports, the purlin block under it, the page's
// distributed load on the rafter, the force the purlin takes as an arrow with its label,
// the segment dimensions and the slope angle.
//
//   PaintPlatewObc            a purlin between two other supports (positions 0 to 3);
//   PaintPlatewKalenicowaObc  the ridge purlin with both slopes (position 4);
//   PaintPlatewSkrajnaObc     the edge purlin at the rafter's upper end (position 5).
//
// Page: 0 dead loads (q1 the covering, q2 the insulation), 1 snow, 2 wind (q1 pressure,
// q2 suction). Lengths l1, l2 in m, loads in kN/m², Alpha in degrees (0 to 80). A total
// length that is not positive draws nothing. PurlinSchemeFor draws the scheme of a
// position with the values of the dialog's page, the box already cleared.

#include <string>

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

// The page, the roof and the labels of the purlin's load arrows (%-markup) that a scheme
// shows; the edge purlin's scheme takes l2 alone.
struct TPurlinRoof {
    int Page = 0;
    double Alpha = 0, l1 = 0, l2 = 0;
    int InsulationRange = 3;
    std::string LabelZ, LabelY;
};

void PaintPlatewObc(Canvas& C, TSize Size, const TPurlinRoof& Roof, double q1, double q2,
                    bool ExtendLower, bool ExtendUpper, const TCommonColors& Colors);
void PaintPlatewKalenicowaObc(Canvas& C, TSize Size, const TPurlinRoof& Roof, double qL, double qR,
                              double q3, const TCommonColors& Colors);
void PaintPlatewSkrajnaObc(Canvas& C, TSize Size, const TPurlinRoof& Roof, double q1, double q2,
                           const TCommonColors& Colors);

// The values of one page for the scheme of a position.
struct TPurlinSchemeInput {
    int Position = 0; // 0..5
    int Page = 0;     // 0..2
    double Alpha = 0, l1 = 0, l2 = 0;
    double DeadLoad = 0;     // g_k
    double Insulation = 0;   // g_kk
    int InsulationRange = 3; // 0..3
    double Snow = 0, SnowLeft = 0, SnowRight = 0;
    double Pressure = 0, Suction = 0;
    double Windward1 = 0, Windward2 = 0, Leeward = 0;
};
// Picks the routine and its values as the dialog does.
void PaintPurlinScheme(Canvas& C, TSize Size, const TPurlinSchemeInput& In,
                       const TCommonColors& Colors);

// The pictures of the dialog's lists, drawn to fill Size: the rafter of a purlin position
// (0..5) on its supports with the purlin in Fill; the insulation range (0..3, on the
// edge purlin's rafter when EdgePurlin) as a band under the rafter in Fill.
void PaintPurlinPositionPicture(Canvas& C, TSize Size, int Position, TColor Fill);
void PaintInsulationRangePicture(Canvas& C, TSize Size, int Range, bool EdgePurlin, TColor Fill);

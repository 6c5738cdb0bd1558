#pragma once
// A distributed load over a part of a member given by two canvas points, in one of four
// projections, with its end values; a load that runs along the member is drawn as a row
// of arrow heads. Used by the rafter's load-range dialog.
//
// From/MemberLength and To/MemberLength are fractions along the member from P1 towards
// P2; q1 is the load at From, q2 at To, qMax the load drawn at the full ordinate height
// (qMax = 0: both ordinates full). Direction in degrees relative to the member's normal.
// Projection: 0 in Direction to the member, 1 projected on a horizontal line, 2 on a
// vertical line, 3 vertical load drawn along the member. Gap (pixels) moves the band off
// the member. The colour is the slot "Obciążenie ciągłe"; pen and font colours are put
// back. R receives the rectangle the band covers (and its labels).

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

void RysujObcNaPrecie(Canvas& C, TPoint P1, TPoint P2, double MemberLength, double From, double To,
                      double q1, double q2, double qMax, double Direction, unsigned char Projection,
                      const TCommonColors& Colors, bool ShowValues, unsigned char Decimals, int Gap,
                      TRect& R);

void RysujObcNaPrecieProste(Canvas& C, TPoint P1, TPoint P2, double MemberLength, double From,
                            double To, double q1, double q2, double Direction,
                            const TCommonColors& Colors, bool ShowValues, unsigned char Decimals,
                            TRect& R);

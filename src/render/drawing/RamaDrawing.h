#pragma once
// A distributed load over a part of a member given by two canvas points, in one of four
// projections, with its end values; a load that runs along the member is drawn as a row
// of arrow heads. Used by the rafter's load-range dialog.
//
// The band's fractions run along the member from P1 towards P2. Direction in degrees relative to
// the member's normal. Projection: 0 in Direction to the member, 1 projected on a horizontal line,
// 2 on a vertical line, 3 vertical load drawn along the member. Gap (pixels) moves the band off the
// member. The colour is the slot "Obciążenie ciągłe"; pen and font colours are put back. R receives
// the rectangle the band covers (and its labels).

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"
#include "render/drawing/LoadBand.h"

// How the load is drawn; the load along the member uses ShowValues and Decimals only.
struct TMemberLoadView {
    unsigned char Projection = 0;
    int Gap = 0;
    bool ShowValues = true;
    unsigned char Decimals = 2;
};

void RysujObcNaPrecie(Canvas& C, TPoint P1, TPoint P2, const TLoadBand& Band, double Direction,
                      const TCommonColors& Colors, const TMemberLoadView& View, TRect& R);

void RysujObcNaPrecieProste(Canvas& C, TPoint P1, TPoint P2, const TLoadBand& Band,
                            double Direction, const TCommonColors& Colors,
                            const TMemberLoadView& View, TRect& R);

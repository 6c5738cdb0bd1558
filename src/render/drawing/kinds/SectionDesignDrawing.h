#pragma once
// The drawing of a cross-section design (element kind 0): the section with its dimensions
// and, on request, the block of section properties at its left; for the shear check of a
// beam notched at the support the notched beam end in elevation beside its section.

#include "model/record/CalcParams.h"

#include "analysis/common/WynikiObliczen.h"

#include "render/drawing/Canvas.h"
#include "render/drawing/CommonColors.h"

// The section values of Results are read only when its status vouches for them.
void PaintPrzekroj(Canvas& C, TSize Size, const TParametryObliczen& ElementParams,
                   const TWynikiObliczen& Results, bool Unused, bool ShowProps,
                   const TCommonColors& Colors);

// Notch on the tension edge (the bottom) and on the compression edge (the top). Leave the
// pen colour clBtnText and the brush clear.
void PaintBelkaPodcietaRozc(Canvas& C, TSize Size, const TParametryObliczen& ElementParams,
                            const TCommonColors& Colors);
void PaintBelkaPodcietaSc(Canvas& C, TSize Size, const TParametryObliczen& ElementParams,
                          const TCommonColors& Colors);

// True when PaintPrzekroj draws the notched end: shear check (kind 7) of a notched beam of
// shape 1, 2, 3, 7, 8, 9 or 10.
bool DrawsNotchedEnd(const TParametryObliczen& ElementParams);

#pragma once
// What the first half of the hip or valley rafter calculation (geometry, section, loads,
// statics) hands to the second (reactions, combinations, deflections). Internal.

#include <array>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"

#include "materials/timber/Timber03150.h"

#include "analysis/hip/HipGeometry.h"
#include "analysis/rafter/RafterSeries.h"

using THipReactions = std::array<double, 3>; // kN at wall plate, purlin, ridge

struct THipState {
    TParametryObliczen Par{}; // the element's parameters with Width and Height in m
    double b = 0, h = 0;      // one member's width and depth, m
    THipGeometry Geo;
    bool UpperFree = false; // TopEndFree in effect: not overruled by a folded rafter's ridge
    double GPerp = 0;       // self-weight perpendicular to the rafter, N/m, characteristic
    double GammaG = 1, GammaS = 1, GammaW = 1, GammaI = 1;
    // Bending ordinates (design, N/m along the rafter) at the six ends; the dead load's
    // without the self-weight.
    THipEnds Dead{}, Snow{}, WindP{}, WindS{}, Insul{};
    THipReactions Rg{}, Rgmin{}, Rs{}, Vwp{}, Hwp{}, Vws{}, Hws{}, Ri{};
    // Whether a load is present on either roof side (switches combinations A, B and D on).
    bool AnyWindPressure = false, AnySnow = false, AnyWindSuction = false;
};

// The governing one of combinations A..D (0..3): the largest ratio among the computed
// ones (C always is); on equal ratios A goes before B, B before D, D before C. Another
// ratio that is not a number never governs; C's governs.
int HipGoverningCombination(const bool (&Computed)[4], const double (&Ratio)[4]);

// Second half of the body: writes the reactions, the bending check of the governing
// combination, the deflection series, envelopes and checks into Res, and the trace.
// Timber gives the design strengths of the bending checks.
void HipChecks(CalcTrace& Lines, const TDaneDodatkowe& Extra, THipState& St, TWynikiObliczen& Res,
               TRafterSeries& S1, TRafterSeries& S2, TRafterSeries& S3, TRafterSeries& S4,
               TRafterSeries& S5, TRafterSeries& S6, const Timber03150Service& Timber);

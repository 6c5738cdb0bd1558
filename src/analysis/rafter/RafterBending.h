#pragma once
// Bending check of a three-segment member (rafter, hip or valley rafter) for one load
// combination: the design moment series of its loads are summed, and at the wall plate,
// at the purlin and along the spans the point of highest utilisation is found, with the
// load-duration class that governs at each point.

#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/rafter/RafterSeries.h"

// The values at one checked point.
struct TRafterBendingPoint {
    double Moment = 0; // summed design moment, signed, N·m
    double Stress = 0; // |M| / W, Pa
    double Fmd = 0;    // design bending strength used, Pa
    double Ratio = 0;  // Stress / Fmd
    int Duration = 0;  // governing load-duration class
};

struct TRafterBending {
    TRafterBendingPoint Span;      // samples 30..90 with the full section
    TRafterBendingPoint WallPlate; // sample 30 with the notched section
    TRafterBendingPoint Purlin;    // sample 60 with the notched section
};

// How the trace names the duration class: the rafter also prints k_mod.
enum class TRafterTraceStyle { Rafter, HipRafter };

// The load-duration class of stress parts: permanent (insulation included), snow, wind.
int RafterDuration(double SigmaG, double SigmaS, double SigmaW, bool SnowMediumTerm);

// The check without any output. Par: Height in m, TimberClass, ServiceClass,
// StrengthIncrease, SnowMediumTerm. A series switched off by its flag counts as zeros.
// ModulusY and ModulusYNotched must be > 0.
TRafterBending RafterBendingCheck(bool WithSnow, bool WithWind, const TParametryObliczen& Par,
                                  double ModulusY, double ModulusYNotched,
                                  const TRafterSeries& Permanent, const TRafterSeries& Snow,
                                  const TRafterSeries& Wind, const TRafterSeries& Insulation,
                                  const Timber03150Service& Timber);

// The check of one combination on the combination's result record: reads ModulusY and
// ModulusYNotched, writes SpanMoment, SpanStress, SpanFmd, SpanRatio, SupportMoment,
// SupportStress, SupportFmd, SupportRatio (the governing support: the wall plate when its
// ratio is greater, else the purlin). Lines may be null. Returns the larger ratio.
double SprawdzNosnoscKrokwi(CalcTrace* Lines, bool WithSnow, bool WithWind,
                            const TParametryObliczen& Par, TWynikiObliczen& Res,
                            const TRafterSeries& Permanent, const TRafterSeries& Snow,
                            const TRafterSeries& Wind, const TRafterSeries& Insulation,
                            const Timber03150Service& Timber,
                            TRafterTraceStyle Style = TRafterTraceStyle::Rafter);

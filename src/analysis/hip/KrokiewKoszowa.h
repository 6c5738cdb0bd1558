#pragma once
// The hip rafter ("krokiew narożna") and the valley rafter ("krokiew koszowa"), element
// kind 3: a member on the line where roof sides A and B meet over a right-angled corner,
// with up to three segments as a common rafter (cantilever, middle segment, upper
// segment), loaded from both sides over widths set by the roof planes' line supports
// (HipRafterOption). Statics of each load on the three-segment model, bending checks of
// the load combinations A to D, final deflections against span/200 and cantilever/100,
// support reactions.

#include <cstdint>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/rafter/RafterSeries.h"

// The calculation of kind 3. Reads Params (section, class, geometry of side A, loads,
// factors), Extra (WindSuction, TopEndFree), Buckling (WindGammaF) and Extra2 (side B:
// SlopeB, SnowLoadB, WindPressureB, WindSuctionB, DimensionsSide); the blocks are not
// changed. Returns 0; 2 for a solid-timber member under 4 000 mm² (nothing computed);
// 3 when the input makes the calculation impossible (a slope not strictly between 0° and
// 90°, a middle segment not > 0, negative lengths, a section not > 0, a notch or bevel
// that leaves no section, a partial factor not > 0, a code out of range, an unknown timber
// class, a strength of 0, a failed statics solve), with the reason in the trace. The
// result is written only on status 0; otherwise it keeps what it held.
std::uint8_t ObliczKrokiewKoszowa(CalcTrace& Lines, const TParametryObliczen& Par,
                                  const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                                  const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                                  const Timber03150Service& Timber);

// The calculation body on input that ObliczKrokiewKoszowa has checked: writes the trace
// from the class line on and fills Res; S1..S6 receive the final series of the permanent
// maximum, permanent minimum, snow, wind pressure, wind suction and insulation loads.
// Throws TStaticsError when the statics fail.
void KrokiewKoszowaObliczenia(CalcTrace& Lines, const TParametryObliczen& Par,
                              const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                              const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                              TRafterSeries& S1, TRafterSeries& S2, TRafterSeries& S3,
                              TRafterSeries& S4, TRafterSeries& S5, TRafterSeries& S6,
                              const Timber03150Service& Timber);

// The bending check of one combination (SprawdzNosnoscKrokwi with the hip rafter's trace
// lines, which name the duration class without k_mod). Par: Width and Height in m.
double SprawdzNosnoscKrokwiKoszowej(CalcTrace* Lines, bool WithSnow, bool WithWind,
                                    const TParametryObliczen& Par, TWynikiObliczen& Res,
                                    const TRafterSeries& Permanent, const TRafterSeries& Snow,
                                    const TRafterSeries& Wind, const TRafterSeries& Insulation,
                                    const Timber03150Service& Timber);

#pragma once
// Rafter of a purlin roof (element kind 2): a timber member along the roof slope on the
// wall plate, the purlin and, unless its upper end is free, the ridge; up to three
// segments (eaves cantilever, middle segment, upper segment). Bending is checked for the
// combinations A..D, deflections of each segment against span/200 and cantilever/100,
// and the support reactions are enveloped.

#include <array>
#include <cstdint>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/rafter/RafterSeries.h"

// The calculation of a rafter. The element's blocks are read only. Returns 0 when
// calculated, 2 for a solid-timber section under 4 000 mm² and 3 when the input makes the
// calculation impossible (the reason is in the trace); after 2 or 3 the result record is
// left as it was.
std::uint8_t ObliczKrokiew(CalcTrace& Lines, const TParametryObliczen& Par,
                           const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                           const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                           const Timber03150Service& Timber);

// The six working series: permanent max and min, snow, wind pressure, wind suction,
// insulation.
using TRafterWorkSeries = std::array<TRafterSeries, 6>;

// The calculation body on input that ObliczKrokiew has checked, with the timber class K:
// writes the trace, fills Res and the six working series. Throws when a step cannot be
// calculated.
void KrokiewObliczenia(CalcTrace& Lines, const TParametryObliczen& Par, const TDaneDodatkowe& Extra,
                       const TDaneWyboczenia& Buckling, const TDaneDodatkowe2& Extra2,
                       TWynikiObliczen& Res, TRafterWorkSeries& S, const TKlasaDrewna& K,
                       const Timber03150Service& Timber);

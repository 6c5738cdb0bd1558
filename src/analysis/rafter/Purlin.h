#pragma once
// Purlin (element kind 4): a timber beam along the roof on posts, its span shortened by
// struts or saddles next to the posts, or projecting as a cantilever. Biaxial bending is
// checked for the combinations A..G, the final deflections of each load are combined into
// resultants against span/200 (cantilever/100), and the post reactions are enveloped.
//
// Support types (PurlinType): 1 struts on both sides, 2 a strut on one side, 3 saddles on
// both sides, 4 a saddle on one side, 5 posts only, 6 a cantilever; types 2, 4 and 5 may
// end in a cantilever (PurlinCantilever).

#include <cstdint>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

// The spans of a purlin type (m): for vertical loads Loy, for horizontal loads Loz, the
// cantilever reaches Lwy = Lwz (0 without a cantilever) and the load lengths L1, L2 of
// the two reactions.
struct TPurlinSpans {
    double Loy = 0, Loz = 0, Lw = 0, L1 = 0, L2 = 0;
    bool Cantilever = false; // types 2, 4, 5 with the cantilever set
};
TPurlinSpans PurlinSpans(const TParametryObliczen& Par, const TDaneWyboczenia& Buckling);

// The calculation of a purlin. The element's blocks are read only. Returns 0 when
// calculated, 2 for a solid-timber section under 4 000 mm² (the result then holds only the
// class record and the solid-timber flag) and 3 when the input makes the calculation
// impossible (reason in the trace, result left as it was).
std::uint8_t ObliczPlatew(CalcTrace& Lines, const TParametryObliczen& Par,
                          const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                          const TDaneDodatkowe2& Extra2, TWynikiObliczen& Res,
                          const Timber03150Service& Timber);

#pragma once
// Final deflections of one load on a three-segment member (rafter, hip or valley
// rafter): the instantaneous bending deflections of its series get the shear part and the
// creep factor 1 + k_def, segment by segment, and each segment is described in the trace.
// The series' U values are replaced in place; its moments are left alone.

#include "analysis/rafter/RafterSeries.h"
#include "materials/timber/KlasaDrewna.h"
#include "model/record/AdditionalData.h"
#include "model/record/CalcTrace.h"

// Series: U in mm (characteristic, bending only) on entry, final on return.
// Extra: only TopEndFree is read (set: the upper segment is a cantilever ending at 90).
// Timber: only G_mean (Pa) is read. B, H: section width and depth, m (H > 0).
// Lw, Ld, Lg: the segment lengths the series was built with, m.
// QLower, QUpper: characteristic loads on the lower cantilever and the upper segment,
// N/m perpendicular to the member (they enter the cantilevers' shear part only).
// Kdef: k_def of the load's duration class.
void OpiszUgieciaKrokwi(CalcTrace& Lines, TRafterSeries& Series, const TDaneDodatkowe& Extra,
                        const TKlasaDrewna& Timber, double B, double H, double Lw, double Ld,
                        double Lg, double QLower, double QUpper, double Kdef);

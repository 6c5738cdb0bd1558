#pragma once
// Final deflections of one load on a three-segment member (rafter, hip or valley
// rafter): the instantaneous bending deflections of its series get the shear part and the
// creep factor 1 + k_def, segment by segment, and each segment is described in the trace.
// The series' U values are replaced in place; its moments are left alone.

#include <cmath>
#include <cstdint>

#include "model/record/AdditionalData.h"
#include "model/record/CalcTrace.h"

#include "materials/timber/KlasaDrewna.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/rafter/RafterSeries.h"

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

// One final deflection U (mm) of the check, the limit it is held against (mm) and its
// segment: 1 the lower cantilever, 2 the middle segment, 3 the upper one; 0 none.
struct TSegmentDeflection {
    double U = 0, Limit = 1;
    std::uint8_t Segment = 0;
    double Ratio() const { return std::abs(U / Limit); }
};

struct TSegmentDeflections {
    TSegmentDeflection Gov;  // the largest ratio of every segment
    TSegmentDeflection Span; // the largest ratio of the segments between supports
};

// The check of the envelope of final deflections (Res.RafterEnvelopeMax and Min, u in mm)
// segment by segment, each with its line "Ugięcie ekstremalne ..." and its largest |u| in
// DeflExtremeCantilever, DeflExtremeMiddle, DeflExtremeUpper (0 for a segment of no
// length): the lower cantilever (samples 0..30, limit Lw/100) when Lw > 0, the middle
// segment (30..60, Ld/200) when Ld > 0, the upper segment (60..90) when Lg > 0, against
// Lg/100 with the line UpperCantileverText when UpperFree, else against Lg/200 as a span.
// Lengths in m. When nothing deflects, Gov's limit is the largest of the three limits and
// Span's the larger of the spans' (the middle segment's, the upper one's unless UpperFree).
TSegmentDeflections CheckSegmentDeflections(CalcTrace& Lines, TWynikiObliczen& Res, double Lw,
                                            double Ld, double Lg, bool UpperFree,
                                            const char* UpperCantileverText);

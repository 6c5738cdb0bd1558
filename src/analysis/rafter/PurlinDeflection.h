#pragma once
// Deflections of a purlin: the bending deflection of a span with an optional cantilever,
// and the resultant of the two directions against the limit in its direction.

#include "model/record/CalcTrace.h"

// Bending deflections (m, downward positive) of a span L with a cantilever Lw beyond its
// second support under the uniform load Q (N/m) over both, stiffness E·I. USpan: the
// largest in magnitude of 51 points of the span; UCant: at the cantilever's end (0 when
// Lw is at most 1 mm). Throws TStaticsError for a model the solver cannot take.
void UgieciePlatwi(double& USpan, double& UCant, double Q, double L, double Lw, double E, double I);

// The resultant of the final deflections Uz, Uy (m) and the limit in its direction from
// the limits LimZ, LimY (m), times 1.5 when Renovated; writes both and their ratio into
// the trace. Returns UFin/UNet (0 when UNet is 0).
double UgiecieWypadkowe(CalcTrace& Lines, bool Renovated, double& UFin, double Uz, double Uy,
                        double LimZ, double LimY, double& UNet);

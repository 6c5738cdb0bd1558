#pragma once
// Biaxial bending of a purlin for one load combination: z vertical, y horizontal; M_y
// from the vertical load, M_z from the horizontal one. Loads in kN/m, lengths in m,
// moments in N·m, stresses in Pa.

#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

// The largest sagging moment in a span A (> 0) with a cantilever B (>= 0) beyond one
// support under a uniform load Q over both; its sign follows Q. When the cantilever is so
// long that the whole span hogs (B >= A), the span has no sagging moment and the result
// is 0.
double MomentPrzeslaZeWspornikiem(double A, double B, double Q);

// Reduction factors of the variable vertical loads S, Wz, Q: the leading one 1.0, the
// second 0.9, the third 0.8.
struct TPurlinPsi {
    double S = 0, W = 0, Q = 0;
};
TPurlinPsi PurlinPsi(double S, double Wz, double Q);

// The check of one combination. Par as the purlin calculation prepared it (Width and
// Height in m; PurlinType 1..6). G, S, Wz, Wy, Q: design loads (kN/m); Ly, Lz: spans for
// bending about y and z; Lwy, Lwz: cantilever reaches. Writes MySpan, MzSpan, MySupport,
// MzSupport, SigmaMyd, SigmaMzd (the larger magnitude of span and support, so a net
// uplift is checked too), FmYd, FmZd, RatioBending1, RatioBending2 and
// PurlinSupportGoverns into Res. Lines may be null. Returns the larger ratio.
double SprawdzZginanieUkosne(CalcTrace* Lines, const TParametryObliczen& Par,
                             const TDaneWyboczenia& Buckling, double G, double S, double Wz,
                             double Wy, double Q, double Ly, double Lz, double Lwy, double Lwz,
                             TWynikiObliczen& Res, const Timber03150Service& Timber);

// True for the purlin types that may end in a cantilever (2, 4, 5) with the cantilever set.
bool PurlinWithCantilever(const TParametryObliczen& Par, const TDaneWyboczenia& Buckling);

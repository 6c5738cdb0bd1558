#pragma once
// Roof battens (element kind 1): a rectangular batten on the rafters, one or two spans,
// bent about both axes by the components of its loads perpendicular to the roof and in
// the roof plane. Five ultimate combinations A..E, four deflection combinations.

#include <cstdint>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

// The calculation of battens. Reads Params (section, spans, loads, factors), the wind
// suction of Extra and the wind factor of Buckling; the element's blocks are not changed.
// Returns 0, or 3 when the input makes the calculation impossible (the reason is in the
// trace and the result keeps what it held). The class and its strengths come from Timber.
std::uint8_t ObliczLata(CalcTrace& Trace, const TParametryObliczen& Params,
                        const TDaneDodatkowe& Extra, const TDaneWyboczenia& Buckling,
                        TWynikiObliczen& Wyniki, const Timber03150Service& Timber);

// One of the combinations A..D: design area loads (kN/m²) of the dead load (Gy, Gz), the
// snow (Sy, Sz) and the wind (W, perpendicular to the roof). Writes the combination's
// fields into R and returns its utilisation. Expects input that ObliczLata has checked.
double SprawdzLataKombinacja(CalcTrace& Trace, const TParametryObliczen& Params, TWynikiObliczen& R,
                             double Gy, double Gz, double Sy, double Sz, double W,
                             const Timber03150Service& Timber);

// Combination E: design dead area loads (Gy, Gz, kN/m²) and the design point force
// components (Py, Pz, kN).
double SprawdzLataKombinacjaE(CalcTrace& Trace, const TParametryObliczen& Params,
                              TWynikiObliczen& R, double Gy, double Gz, double Py, double Pz,
                              const Timber03150Service& Timber);

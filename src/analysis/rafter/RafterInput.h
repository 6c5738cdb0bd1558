#pragma once
// Checks of the rafter's and the purlin's input before anything is computed.

#include <initializer_list>
#include <string>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/KlasaDrewna.h"
#include "materials/timber/Timber03150.h"

// Why the rafter cannot be calculated, or "" (a trace line for status 3).
std::string RafterInputProblem(const TParametryObliczen& P, const TDaneDodatkowe& X,
                               const TDaneWyboczenia& W, const TDaneDodatkowe2& X2,
                               const TKlasaDrewna& K, const Timber03150Service& Timber);

// Why the purlin cannot be calculated, or "".
std::string PurlinInputProblem(const TParametryObliczen& P, const TDaneDodatkowe& X,
                               const TDaneWyboczenia& W, const TDaneDodatkowe2& X2,
                               const TKlasaDrewna& K, const Timber03150Service& Timber);

// Why the class cannot give bending strengths for the durations of the checks at the
// depths (m) given, or a value the calculation reads (Values, of TimberClassProblem) is
// not usable, or "".
std::string BendingStrengthProblem(const TParametryObliczen& P, const TKlasaDrewna& K,
                                   std::initializer_list<double> Depths, unsigned Values,
                                   const Timber03150Service& Timber);

#pragma once
// The beam (element kind 5): a rectangular timber beam over one to five equal spans on
// simple supports under a uniform permanent and a uniform variable load, computed with
// the continuous-beam engine and checked for bending in the span and over the supports,
// lateral stability, shear, bearing and the final deflection.

#include <cstdint>

#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/ContinuousBeam.h"
#include "analysis/statics/StaticsTypes.h"

// Returns 0; 2 for a solid-timber section under 4 000 mm² (nothing computed); 3 when the
// input makes the calculation impossible (zero or negative span, section or support
// width, a negative load or load factor, a code out of range, an unknown class, a
// strength of 0, a failed statics solve), with the reason in the trace. The result is
// written only on status 0; Envelope receives the statics envelope on status 0, is
// cleared on status 2 and 3. Params is not changed.
// Engine: the continuous-beam engine to run (the statics window's one); the overload
// without it runs a private engine. Timber: the timber classes service of the class and its
// design values.
std::uint8_t ObliczBelke(CalcTrace& Trace, const TParametryObliczen& Params,
                         TWynikiObliczen& Wyniki, TEnvelope& Envelope, StaticsEngine& Engine,
                         const Timber03150Service& Timber);
std::uint8_t ObliczBelke(CalcTrace& Trace, const TParametryObliczen& Params,
                         TWynikiObliczen& Wyniki, TEnvelope& Envelope,
                         const Timber03150Service& Timber);

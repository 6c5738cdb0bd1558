#pragma once
// The beam reinforced with steel channels (element kind 7): a timber rectangle b × h with
// one channel on one side or two channels, one on each side. Timber (with its long-term
// modulus) and steel share the design moments M_y and M_z in proportion to their bending
// stiffness; the timber share is checked for bending about two axes, the steel share
// against the channels' capacity, and the deflections under the characteristic moments
// are computed. Design values come from the timber classes and steel grades services the
// caller passes.

#include <cstdint>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

// Reads the section, timber, moments and deflection data of Params and the channel, its
// steel grade and the deflection coefficients of Extra; the blocks are not changed.
// Returns 0, or 3 when the input makes the calculation impossible (an unknown timber class
// or steel grade, a channel thicker than every range of its grade, a zero section or
// channel value, ...): the reason is in the trace and the result keeps what it held.
std::uint8_t ObliczBelkaWzmocniona(CalcTrace& Trace, const TParametryObliczen& Params,
                                   const TDaneDodatkowe& Extra, TWynikiObliczen& Wyniki,
                                   const Timber03150Service& Timber,
                                   const Steel03200Service& Steel);

#pragma once
// Dowel-type fastener capacity (element kind 8): the design capacity R_d of one bolt,
// steel screw or nail, loaded laterally in a timber-timber or steel-timber joint or
// axially, with the embedding strengths, the yield moment and the anchorage check.
//
// Reads from Params the class of member 1 (TimberClass), ServiceClass, LoadDurationClass
// and UnlimitedThickness, and from Connection the joint (member 2's class, joint type,
// fastener, sizes, angles, variants). Both class records are looked up in Timber, the
// timber classes service with the user's classes as it last loaded them; when that load
// failed, a class not found names the file and why it did not read.
//
// Returns 0 (R_d written), 21 when the anchorage is too short (R_d keeps its value; the
// class records, l_ef and l_ef,min are written) or 3 when the input makes the calculation
// impossible (unknown class, code out of range, a size not > 0, a bolt diameter without a
// stress area, ...); with 3 the result is left as it was and the reason is in the trace.

#include <cstdint>

#include "model/record/CalcParams.h"
#include "model/record/CalcTrace.h"
#include "model/record/ConnectionBuckling.h"

#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"

std::uint8_t ObliczLacznik(CalcTrace& Trace, const TParametryObliczen& Params,
                           const TDaneLacznika& Connection, TWynikiObliczen& Wyniki,
                           const Timber03150Service& Timber);

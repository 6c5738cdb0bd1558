#pragma once
// The calculation of one element by its kind, with the blocks each kind's calculation
// takes, as the main window calls it: on a copy of the element, into a result and an
// envelope the caller owns and does not clear.

#include <cstdint>

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/StaticsTypes.h"
#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

// True when kind Kind has a calculation (the girder and unknown kinds have none).
bool KindHasCalculation(int Kind);

// Runs the calculation of Element's kind and returns true with Status set to what it
// returned; false, with nothing touched, for a kind without a calculation. Exceptions of
// the calculation pass through (none should ever come).
bool CalculateElement(const TElementRec& Element, CalcTrace& Trace, TWynikiObliczen& Result,
                      TEnvelope& Envelope, std::uint8_t& Status);

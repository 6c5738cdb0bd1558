#pragma once
// The calculation of one element by its kind, with the blocks each kind's calculation
// takes: on a copy of the element, into a result and an envelope the caller owns and
// does not clear. The main window calls it for the active element and for every element
// it prints or exports; the tests and tools run whole projects through it.

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/ContinuousBeam.h"
#include "analysis/statics/StaticsTypes.h"
#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

// True when the kind has a calculation (the glued girder and unknown kinds have none).
bool KindHasCalculation(int Kind);

// Runs the calculation of Element's kind, stores the status it returns in Result.Status
// and returns true; false, with nothing touched, for a kind without a calculation.
// Statics is the continuous-beam engine the beam runs on (the statics window's one).
bool CalcElement(CalcTrace& Trace, const TElementRec& Element, TWynikiObliczen& Result,
                 TEnvelope& Envelope, TStaticsEngine& Statics);

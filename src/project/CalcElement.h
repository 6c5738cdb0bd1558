#pragma once
// The calculation of one element by its kind, with the blocks each kind's calculation
// takes: on a copy of the element, into a result and an envelope the caller owns and
// does not clear. The main window calls it for the active element and for every element
// it prints or exports; the tests and tools run whole projects through it.

#include "model/record/CalcTrace.h"
#include "model/record/ElementRec.h"

#include "materials/steel/Steel03200.h"
#include "materials/timber/Timber03150.h"

#include "analysis/common/WynikiObliczen.h"
#include "analysis/statics/ContinuousBeam.h"
#include "analysis/statics/StaticsTypes.h"

// The services the calculations run on, made once by the program at start (the statics
// window's engine, the timber classes and the steel grades of the run) and passed to
// every calculation; tests pass their own.
struct TCalcServices {
    StaticsEngine& Statics;
    const Timber03150Service& Timber;
    const Steel03200Service& Steel;
};

// True when the kind has a calculation (the glued girder and unknown kinds have none).
bool KindHasCalculation(int Kind);

// Runs the calculation of Element's kind on Services, stores the status it returns in
// Result.Status and returns true; false, with nothing touched, for a kind without a
// calculation.
bool CalcElement(CalcTrace& Trace, const TElementRec& Element, TWynikiObliczen& Result,
                 TEnvelope& Envelope, const TCalcServices& Services);

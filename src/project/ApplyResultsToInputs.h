#pragma once
// The results of a recalculation written back into the element's inputs: the static
// results of battens and beams become the internal forces the section checks read, and an
// unweakened section's net area follows the calculated cross-section area. None of this
// marks the project modified.

#include "model/record/ElementRec.h"

#include "analysis/common/WynikiObliczen.h"

// Which inputs the write-back may have changed, for the views that show them.
struct TAppliedResults {
    bool Forces = false;  // My, Mz, LateralLength, V and SigmaC90d
    bool NetArea = false; // NetArea
};

// Writes Result into Element as above; a result whose status is not zero writes nothing.
TAppliedResults ApplyResultsToInputs(TElementRec& Element, const TWynikiObliczen& Result);

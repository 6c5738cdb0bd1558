#pragma once
// Evaluation of one load scheme: three point lists (design loads, characteristic loads
// and a third list with the characteristic loads once more) solved, sampled on the grid
// of 501 positions x = g·L/500, with extremes per span and over the whole beam and the
// values at the characteristic points.

#include "analysis/statics/StaticsTypes.h"

#include <string>

// Stage texts of a failed evaluation, as the program shows them.
inline constexpr const char* kStageReactions = "Bład w obliczaniu reakcji.";
inline constexpr const char* kStageInternalForces = "Bład w sił wewnętrznych.";
inline constexpr const char* kCalculationErrorText = "Błąd w obliczeniach";

struct TSchemeFailure {
    std::string Stage;    // kStageReactions or kStageInternalForces
    std::string Reason;   // what went wrong, for the trace
};

// "Błąd w obliczeniach", a line feed, a carriage return and the stage: the message text.
std::string SchemeFailureMessage(const TSchemeFailure& Failure);

// Span count, cantilever flags, positions, point numbers, grid ranges and labels of the
// list; the other fields are left as they are. Throws TStaticsError for a list with
// fewer than 2 or more than 50 points, a length that is not positive or more than 30
// spans.
void BuildSpanList(const TBeamPointList& List, TSpanList& Spans);

// Evaluates one scheme into Result. E (GPa) and I (cm^4) give the stiffness of the
// deflections (in mm for loads in kN, kN/m and m); the engine passes E·I as E and 1 as I.
// Template: the characteristic positions. Ok is true only when everything succeeded;
// otherwise Result holds only the three lists and Failure (if given) says why.
// No message is shown here: the caller decides (the calculation trace carries it).
void ObliczSchemat(const TBeamPointList& DesignList, const TBeamPointList& CharList,
                   const TBeamPointList& CharList2, double E, double I,
                   const TBeamPointList& Template, TSchemeResult& Result, bool& Ok,
                   TSchemeFailure* Failure = nullptr);

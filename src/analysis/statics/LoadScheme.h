#pragma once
// Evaluation of one load scheme: three point lists (design loads, characteristic loads
// and a third list with the characteristic loads once more) solved, sampled on the grid
// of 501 positions x = g·L/500, with extremes per span and over the whole beam and the
// values at the characteristic points.

#include <array>
#include <string>

#include "analysis/statics/GridMath.h"
#include "analysis/statics/StaticsTypes.h"

// Stage texts of a failed evaluation, as the program shows them.
inline constexpr const char* kStageReactions = "Bład w obliczaniu reakcji.";
inline constexpr const char* kStageInternalForces = "Bład w sił wewnętrznych.";
inline constexpr const char* kCalculationErrorText = "Błąd w obliczeniach";

struct TSchemeFailure {
    std::string Stage;  // kStageReactions or kStageInternalForces
    std::string Reason; // what went wrong, for the trace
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

namespace statics_detail {

// Values of one list at one position (plain: scratch arrays of it are not cleared).
struct TAt {
    double MRight, MLeft, VRight, VLeft, U;
};

class TPreparedBeam;

// Per span (0-based) the largest and smallest value of a series on the span's grid part.
using TSpanRanges = std::array<std::array<double, 2>, kMaxSpans>;

// What the continuous-beam engine carries from one scheme evaluation to the next; the
// results are those of the plain evaluation bit for bit.
struct TSchemeReuse {
    // Prepared for lists with the points of Geometry (PrepareGeometry): the beams that
    // such a list's characteristic and design loads are reloaded into, and its span list.
    const TBeamPointList* Geometry = nullptr;
    TPreparedBeam* CharBeam = nullptr;
    TPreparedBeam* DesignBeam = nullptr;
    const TSpanList* Spans = nullptr;
    // The grid positions g·XsLength/500, used when the lists end at XsLength.
    const TGridPositions* Xs = nullptr;
    double XsLength = 0;
    // Keep: a successful evaluation leaves its characteristic shear and its characteristic
    // values at its design points here, KeptFor naming its result. Twin: that result, when
    // its characteristic lists, stiffness, template and points are this scheme's (checked):
    // its characteristic part is taken over and only the design part is evaluated.
    bool Keep = false;
    const TSchemeResult* Twin = nullptr;
    const TSchemeResult* KeptFor = nullptr;
    int KeptCount = 0;
    bool UsedTwin = false; // set by every evaluation: whether it took the twin's part
    // FinFactor: where not 0, an evaluation may write FinFactor·U + 0 into the result's
    // final deflection series along with U; FinDone says whether it did.
    double FinFactor = 0;
    bool FinDone = false;
    // The result is tidy (zero past its counts, as every result the statics write) and so
    // are the lists: only the used entries are written.
    bool Tidy = false;
    TGridSeries CharShear;
    std::array<TAt, kMaxBeamPoints> CharAt;
    TSpanRanges CharMkRange; // the largest and smallest characteristic moment per span
};

// Readies Reuse for lists with the points of Geometry: Char and Design (made from Geometry
// and kept alive by the caller) take their loads, Spans (the caller's) receives their span
// list. Where the span list cannot be built, the evaluations build (and refuse) it
// themselves.
void PrepareGeometry(TSchemeReuse& Reuse, const TBeamPointList& Geometry, TPreparedBeam& Char,
                     TPreparedBeam& Design, TSpanList& Spans);

// ObliczSchemat with the engine's shortcuts.
void ObliczSchemat(const TBeamPointList& DesignList, const TBeamPointList& CharList,
                   const TBeamPointList& CharList2, double E, double I,
                   const TBeamPointList& Template, TSchemeResult& Result, bool& Ok,
                   TSchemeFailure* Failure, TSchemeReuse& Reuse);

} // namespace statics_detail

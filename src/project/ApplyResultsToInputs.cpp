/*
 * Copies a successful result into the element's inputs by kind, and reports which groups of inputs
 * the views should refresh.
 */
#include "project/ApplyResultsToInputs.h"

#include <algorithm>
#include <cmath>

#include "model/record/ElementTexts.h"

#include "analysis/common/CalcStatus.h"

TAppliedResults ApplyResultsToInputs(TElementRec& Element, const TWynikiObliczen& Result)
{
    TAppliedResults applied;
    if (Result.Status != StatusOk) return applied;
    TParametryObliczen& p = Element.Params;
    const int kind = p.Kind;
    // Two zero moments leave the inputs as they were.
    if (kind == KindBattens && (Result.BattenMy != 0 || Result.BattenMz != 0)) {
        p.My = Result.BattenMy;
        p.Mz = Result.BattenMz;
    }
    // A continuous beam is designed for the larger of its span and support moments.
    if (kind == KindBeam && (Result.SpanMoment != 0 || Result.SupportMoment != 0)) {
        // Signs are dropped before comparing: a span moment of 3.2 and a support moment of -4.1
        // give My = 4.1.
        p.My = std::max(std::fabs(Result.SpanMoment), std::fabs(Result.SupportMoment));
        p.LateralLength = double(p.EffectiveSpan);
        p.Mz = 0.0;
        p.V = Result.BeamVmax;
        p.SigmaC90d = Result.BeamSigmaC90;
    }
    // Set by kind alone, even when zero moments left the forces unchanged.
    applied.Forces = kind == KindBattens || kind == KindBeam;
    // With a weakening set, the NetArea already in the inputs stays.
    if (p.SectionWeakening == 0 && std::isfinite(Result.Area)) {
        p.NetArea = Result.Area * 1e4;
        applied.NetArea = true;
    }
    return applied;
}

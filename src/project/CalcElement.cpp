/*
 * Picks the calculation that fits the element's kind and hands it the record blocks and services
 * it takes. The inputs come from a private copy, while the trace, result and envelope are the
 * caller's and are filled in place. Every calculation gets the timber service; only the beam uses
 * the envelope and the statics engine, and only the reinforced beam the steel grades.
 */
#include "project/CalcElement.h"

#include <memory>

#include "model/record/ElementTexts.h"

#include "analysis/beam/Battens.h"
#include "analysis/beam/Beam.h"
#include "analysis/fastener/Lacznik.h"
#include "analysis/hip/KrokiewKoszowa.h"
#include "analysis/rafter/Purlin.h"
#include "analysis/rafter/Rafter.h"
#include "analysis/reinforced/BelkaWzmocniona.h"
#include "analysis/section/Przekroj.h"

bool KindHasCalculation(int Kind)
{
    // This relies on the numeric order of the kinds: one placed between KindSection and KindColumn
    // counts as calculated unless it is excluded here.
    return Kind >= KindSection && Kind <= KindColumn && Kind != KindGirder;
}

bool CalcElement(CalcTrace& Trace, const TElementRec& Element, TWynikiObliczen& Result,
                 TEnvelope& Envelope, const TCalcServices& Services)
{
    const int kind = Element.Params.Kind;
    if (!KindHasCalculation(kind)) return false;
    // The record is large; the copy keeps the project out of the calculation's reach.
    const auto copy = std::make_unique<TElementRec>(Element);
    const TElementRec& E = *copy;
    const Timber03150Service& Timber = Services.Timber;
    // A kind that passed the test above without having a case below would keep the caller's
    // earlier status and still return true, so both places must change together.
    std::uint8_t status = Result.Status;
    switch (kind) {
    case KindSection:
        status = ObliczPrzekroj(Trace, E.Params, E.Extra, Result, Timber);
        break;
    case KindBattens:
        status = ObliczLata(Trace, E.Params, E.Extra, E.Buckling, Result, Timber);
        break;
    case KindRafter:
        status = ObliczKrokiew(Trace, E.Params, E.Extra, E.Buckling, E.Extra2, Result, Timber);
        break;
    case KindHipRafter:
        status =
            ObliczKrokiewKoszowa(Trace, E.Params, E.Extra, E.Buckling, E.Extra2, Result, Timber);
        break;
    case KindPurlin:
        status = ObliczPlatew(Trace, E.Params, E.Extra, E.Buckling, E.Extra2, Result, Timber);
        break;
    case KindBeam:
        status = ObliczBelke(Trace, E.Params, Result, Envelope, Services.Statics, Timber);
        break;
    case KindReinforcedBeam:
        status = ObliczBelkaWzmocniona(Trace, E.Params, E.Extra, Result, Timber, Services.Steel);
        break;
    case KindFastener:
        status = ObliczLacznik(Trace, E.Params, E.Connection, Result, Timber);
        break;
    case KindColumn:
        status = ObliczSlup(Trace, E.Params, E.Buckling, E.Extra, Result, Timber);
        break;
    }
    Result.Status = status;
    return true;
}

/*
 * Picks the analysis routine for an element by its kind and passes it the element's own input
 * blocks. The kind test guards the switch, so the two have to cover the same kinds. The routines
 * work from a private copy, fill the caller's result and hand back the status byte.
 */
#include "ElementCalc.h"

#include <memory>

#include "analysis/beam/Battens.h"
#include "analysis/beam/Beam.h"
#include "analysis/fastener/Lacznik.h"
#include "analysis/hip/KrokiewKoszowa.h"
#include "analysis/rafter/Purlin.h"
#include "analysis/rafter/Rafter.h"
#include "analysis/reinforced/BelkaWzmocniona.h"
#include "analysis/section/Przekroj.h"
#include "model/record/ElementTexts.h"

bool KindHasCalculation(int Kind)
{
    // A range test, so it relies on the enumerators from KindSection to KindColumn staying in one
    // run, with the girder cut out.
    return Kind >= KindSection && Kind <= KindColumn && Kind != KindGirder;
}

bool CalculateElement(const TElementRec& Element, CalcTrace& Trace, TWynikiObliczen& Result,
                      TEnvelope& Envelope, std::uint8_t& Status)
{
    const int kind = Element.Params.Kind;
    if (!KindHasCalculation(kind)) return false;
    // The record is large; the copy keeps the project out of the calculation's reach.
    const auto copy = std::make_unique<TElementRec>(Element);
    const TElementRec& E = *copy;
    // There is no default case: a kind newly admitted by KindHasCalculation needs a case here, or
    // true would be returned with Status unset.
    switch (kind) {
    case KindSection:
        Status = ObliczPrzekroj(&Trace, E.Params, E.Extra, Result);
        break;
    case KindBattens:
        Status = ObliczLata(Trace, E.Params, E.Extra, E.Buckling, Result);
        break;
    case KindRafter:
        Status = ObliczKrokiew(Trace, E.Params, E.Extra, E.Buckling, E.Extra2, Result);
        break;
    case KindHipRafter:
        Status = ObliczKrokiewKoszowa(Trace, E.Params, E.Extra, E.Buckling, E.Extra2, Result);
        break;
    case KindPurlin:
        Status = ObliczPlatew(Trace, E.Params, E.Extra, E.Buckling, E.Extra2, Result);
        break;
    case KindBeam:
        // Only the beam is given Envelope; for the other kinds it stays as the caller passed it.
        Status = ObliczBelke(Trace, E.Params, Result, Envelope);
        break;
    case KindReinforcedBeam:
        Status = ObliczBelkaWzmocniona(Trace, E.Params, E.Extra, Result);
        break;
    case KindFastener:
        Status = ObliczLacznik(Trace, E.Params, E.Connection, Result);
        break;
    case KindColumn:
        Status = ObliczSlup(&Trace, E.Params, E.Buckling, E.Extra, Result);
        break;
    }
    return true;
}

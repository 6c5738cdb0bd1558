/*
 * Runs the timber section design for a plain cross-section and for a column, handing both to one
 * TSectionCalc that writes the trace and holds the working result. The column works on a copy of
 * the parameters, so the caller's block keeps its own check and buckling lengths. The caller's
 * result is assigned only after Run ends with one of two accepted statuses, so an error leaves it
 * unchanged.
 */
#include "analysis/section/Przekroj.h"

#include <cmath>
#include <string>
#include <utility>

#include "analysis/common/CalcStatus.h"
#include "analysis/section/SectionCalc.h"
#include "analysis/section/SectionText.h"

std::uint8_t ObliczPrzekroj(CalcTrace* Lines, const TParametryObliczen& Par,
                            const TDaneDodatkowe& Extra, TWynikiObliczen& Result,
                            const Timber03150Service& Timber)
{
    if (Lines) Lines->Clear();
    TSectionCalc calc(Lines, Par, Extra, false, Result, Timber);
    calc.Line("Obliczenia wytrzymałościowe przekroju drewnianego");
    const std::uint8_t status = calc.Run();
    if (status == StatusOk || status == StatusNotForSection) Result = calc.Result();
    return status;
}

std::uint8_t ObliczSlup(CalcTrace* Lines, const TParametryObliczen& Par,
                        const TDaneWyboczenia& Buckling, const TDaneDodatkowe& Extra,
                        TWynikiObliczen& Result, const Timber03150Service& Timber)
{
    if (Lines) Lines->Clear();
    // The column's own check and buckling lengths replace those of its copy.
    TParametryObliczen p = Par;
    const double My = Par.My, Mz = Par.Mz;
    // The sign of a moment does not matter: Mz = -1 alone already selects check 6.
    p.CheckKind = (My != 0 || Mz != 0) ? 6 : 2;
    const double ley = Buckling.MuY * Par.Span, lez = Buckling.MuZ * Par.Span;
    p.BucklingLengthY = ley;
    p.BucklingLengthZ = lez;
    TSectionCalc calc(Lines, p, Extra, true, Result, Timber);
    calc.Line("Obliczenia wytrzymałościowe słupa drewnianego");
    for (const auto& [name, value] :
         {std::pair<const char*, double>{"l (wysokość słupa)", Par.Span},
          {"mu_y", Buckling.MuY},
          {"mu_z", Buckling.MuZ}}) {
        // Tested before the height's sign, because an infinite height would pass the test for
        // being positive. The local trace gives CalcError something to write to when the caller
        // passed none.
        if (std::isfinite(value)) continue;
        CalcTrace none;
        return CalcError(Lines ? *Lines : none,
                         std::string("Wartość ") + name + " nie jest liczbą skończoną.");
    }
    if (!(Par.Span > 0)) {
        CalcTrace none;
        return CalcError(Lines ? *Lines : none, "Wysokość słupa l musi być większa od zera.");
    }
    calc.Line("długości wyboczenowe słupa");
    calc.Line("   ley = " + F2(ley) + " m");
    calc.Line("   lez = " + F2(lez) + " m");
    const std::uint8_t status = calc.Run();
    if (status == StatusOk || status == StatusNotForSection) Result = calc.Result();
    return status;
}

/*
 * Turns status codes into texts and gives the calculations shared ways to end, which write trace
 * lines and hand back the code to return. OpisBleduObliczen holds the texts; the trace variant
 * strips their markup through PlainTraceText, so a new status needs its text in one place.
 */
#include "analysis/common/CalcStatus.h"

#include <cmath>

#include "analysis/common/WynikiObliczen.h"

std::string OpisBleduObliczen(std::uint8_t Code)
{
    switch (Code) {
    case StatusNotForSection:
        return "Obliczenia nie są wykonywane dla tego typu przekroju.";
    case StatusSmallSection:
        return "Powierzchnia przekroju z drewna litego mniejsza niż 4 000 mm%G2%N !";
    case StatusCalcError:
        return "Błąd w obliczeniach";
    case StatusAnchorage:
        return "Zbyt mała długość zakotwienia łącznika";
    default:
        // StatusOk has no case of its own, so 0 lands here too and gives "(nr 0)".
        return "Błąd nieokreślony (nr " + std::to_string(Code) + ").";
    }
}

std::string OpisBleduObliczenTrace(std::uint8_t Code)
{
    return PlainTraceText(OpisBleduObliczen(Code));
}

std::string ZnakPorownania(double X, double Y)
{
    std::string Sign;
    if (X == Y) Sign = "  =  ";
    if (X > Y) Sign = "  >  ";
    if (X < Y) Sign = "  <  ";
    return Sign;
}

double Min3b(double A, double B, double C)
{
    auto Min = [](double P, double Q) { return P < Q ? P : Q; };
    return Min(A, Min(B, C));
}

std::string PlainTraceText(std::string_view S)
{
    std::string Out;
    Out.reserve(S.size());
    for (std::size_t i = 0; i < S.size(); ++i) {
        // A '%' at the very end has no code letter after it and is kept.
        if (S[i] != '%' || i + 1 >= S.size()) {
            Out += S[i];
            continue;
        }
        const std::string_view Rest = S.substr(i);
        if (Rest.starts_with("%G2%N") || Rest.starts_with("%I2%N")) {
            Out += "²";
            // With the loop's own ++i this passes the five characters of the mark.
            i += 4;
        } else if (Rest.starts_with("%G3%N") || Rest.starts_with("%I3%N")) {
            Out += "³";
            i += 4;
        } else if (std::string_view("BUSDGINn").find(S[i + 1]) != std::string_view::npos) {
            ++i;
        } else {
            // An unknown code keeps its '%'; its letter is copied on the next pass.
            Out += S[i];
        }
    }
    return Out;
}

std::uint8_t CalcError(CalcTrace& Trace, std::string_view Reason)
{
    Trace.AddOutcome(OpisBleduObliczen(StatusCalcError));
    if (!Reason.empty()) Trace.AddOutcome(std::string(Reason));
    return StatusCalcError;
}

std::uint8_t CalcStatusLine(CalcTrace& Trace, std::uint8_t Code)
{
    Trace.AddOutcome(OpisBleduObliczenTrace(Code));
    return Code;
}

bool PositiveFinite(double X) { return std::isfinite(X) && X > 0; }

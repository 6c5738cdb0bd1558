#pragma once
// Status codes of the calculations, their texts, and the small helpers every member
// check shares: the comparison sign of a trace line, the minimum of three values and
// the failure road of a calculation that its input makes impossible.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/record/CalcTrace.h"

struct TWynikiObliczen;

inline constexpr std::uint8_t StatusOk = 0;            // done, results valid
inline constexpr std::uint8_t StatusNotForSection = 1; // check not available for the section
inline constexpr std::uint8_t StatusSmallSection = 2;  // solid timber under 4 000 mm²
inline constexpr std::uint8_t StatusCalcError = 3;     // input makes the calculation impossible
inline constexpr std::uint8_t StatusAnchorage = 21;    // fastener anchorage too short

// The status text (%-markup) as the report shows it; 3 gives "Błąd w obliczeniach",
// an unknown code "Błąd nieokreślony (nr n).".
std::string OpisBleduObliczen(std::uint8_t Code);

// The same text without markup, for the trace ("mm%G2%N" becomes "mm²").
std::string OpisBleduObliczenTrace(std::uint8_t Code);

// "  =  ", "  >  " or "  <  ": the sign that makes "X sign Y" true; "" when X or Y is NaN.
std::string ZnakPorownania(double X, double Y);

// min(A, min(B, C)).
double Min3b(double A, double B, double C);

// %-markup removed from a text: "%G2%N" and "%G3%N" become "²" and "³", the other
// codes (%B %U %S %D %G %I %N %n) are dropped.
std::string PlainTraceText(std::string_view Markup);

// The failure road of status 3: writes "Błąd w obliczeniach" and then Reason as trace
// lines and returns StatusCalcError. The caller returns at once, leaving the result
// fields it has not written as they were.
std::uint8_t CalcError(CalcTrace& Trace, std::string_view Reason);

// Writes the status text of Code (without markup) as a trace line and returns Code.
std::uint8_t CalcStatusLine(CalcTrace& Trace, std::uint8_t Code);

// True for a finite value greater than 0 (spans, section sizes, strengths).
bool PositiveFinite(double X);

// True when every double of the record is finite (no NaN, no infinity).
bool AllFieldsFinite(const TWynikiObliczen& R);

#pragma once
// Number formatting and reading shared by the trace, the report and the dialogs.
//
// Decimal separator: one process-wide setting, read by every function here. It defaults
// to "," (a Polish desktop); the program sets it once at start-up from the user's locale
// (SetDecimalSeparator), tests may set it and must put it back. Reading accepts "," and
// "." whatever the setting.
//
// Two roundings, used everywhere and written only here:
//  - FormatFloat (and everything built on it) rounds halves away from zero on the value
//    taken to 15 significant digits, the precision a double holds: 1234.5 -> "1235",
//    1.005 -> "1.01", -2.5 -> "-3".
//  - Round (drawings, page arithmetic) rounds halves to even: 2.5 -> 2, 3.5 -> 4.

#include <cstdint>
#include <string>

char GetDecimalSeparator();
void SetDecimalSeparator(char Separator);

// Pattern subset: optional literal prefix, "0" (digit always shown) and "#" (digit shown
// when significant) before an optional "." with "0"/"#" after it, optional literal suffix.
// "0.00" -> "3,14"; "000" -> "007"; "0" -> "-3"; "0.##" -> "1,5". A result that rounds to
// zero carries no minus sign. NaN and infinity give "NAN", "INF", "-INF".
std::string FormatFloat(const std::string& Pattern, double X);

// The report's adaptive format: X with Pattern, then again with "0.00", "0.0" or "0" when
// the decimal separator stands at position 2, 3 or 4..100 of that text (a minus sign
// counts): ("0.000", 1.23456) -> "1,23"; ("0.000", -1.234) -> "-1,2"; 1234.5 -> "1235".
std::string FormatFloatAuto(const std::string& Pattern, double X);

// X with "0" when Decimals is 0, else "0." and Decimals zeros.
std::string FloatToStrDec(unsigned char Decimals, double X);

// S with its first "." replaced by the decimal separator; without a ".", its first ",".
std::string ToLocaleDecimal(const std::string& S);

// Reads a number written with "," or "." as separator (blanks around it allowed, an
// exponent allowed). False, and Value untouched, for text that is no finite number.
bool TryStrToFloat(const std::string& S, double& Value);

// As TryStrToFloat, giving 0 for an empty text or one that does not read.
double StrToFloatDef0(const std::string& S);

// Halves to even, as the drawings and the page arithmetic need. NaN gives 0; values
// beyond the 64-bit range are clamped to it.
std::int64_t Round(double X);

// A and B agree to one decimal: Round(10·A) equals Round(10·B), so 3.04 and 3.0 agree,
// 3.05 and 3.0 agree (halves to even), 3.06 and 3.1 agree. False when either is NaN.
bool SameValue1(double A, double B);

// X rounded to Decimals decimals with the rounding of FormatFloat (halves away from zero).
double RoundHalfAway(double X, int Decimals = 0);

// Bit N - 1 of Value (bits counted from 1); 0 for N outside 1..32.
int GetBit(int Value, int N);
// Value with bit N - 1 set when On = 1, cleared otherwise; unchanged for N outside 1..32.
int SetBit(int Value, int N, int On);

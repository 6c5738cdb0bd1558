#pragma once
// The small text functions of the report builders: comparison signs and their colours,
// percentages, number formats and the texts of deflection limits. Each function that
// makes a text replaces what S held, unless it says otherwise. Numbers use the process's
// decimal separator (model/text/NumberFormat.h).

#include <string>

#include "model/text/Colors.h"

// "  =  " when Value == Limit (exactly), "  >  " when greater, "  <  " when smaller.
void CompareSignText(std::string& S, double Value, double Limit);
// clRed when Value > Limit, else clNavy (equality holds).
TColor ConditionColor(double Value, double Limit);
// "     (75,00%)" for 4.5 of 6; empty when Limit is 0.
void PercentText(std::string& S, double Value, double Limit);

void FormatAuto(std::string& S, double X); // FormatFloatAuto("0.000", X)
void Format2(std::string& S, double X);    // "0.00"
void Format0(std::string& S, double X);    // "0"
void Format3(std::string& S, double X);    // "0.000"
// "(-) " when X < 0, else empty.
void MinusMarkText(std::string& S, double X);

// The rafter part of a deflection or insulation range, 0..3; other values leave S.
void KrokiewSegmentText(int Segment, std::string& S);
// The rafter's ULS combination 1..4 (A..D), "+ocieplenie" when Insulation > 0; other
// values leave S.
void KrokiewCombinationText(int Combination, std::string& S, double Insulation);

// The permissible deflection of a member. Code > 0 is a limit in cm ("25,0 mm");
// 0, -1 .. -6 are l/150 .. l/500, written with their factors (1.5 renovated, 2.0
// cantilever) and followed by Limit, the permissible deflection in mm.
void DeflectionLimitText(bool Renovated, bool Cantilever, std::string& S, double Code,
                         double Limit);
// The permissible deflection of a batten over the rafter spacing a: "a / 200 = 3,00 mm".
void SpacingLimitText(bool Renovated, std::string& S, double Limit);

// Value-returning forms for the builders.
std::string F0(double X);
std::string F1(double X);
std::string F2(double X);
std::string F3(double X);
std::string SignText(double Value, double Limit);
std::string PctText(double Value, double Limit);

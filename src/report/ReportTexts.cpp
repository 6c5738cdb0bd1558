/*
 * Turns numbers and record codes into the short texts and colours from which the report builders
 * assemble their lines. The functions with an S parameter do the work and keep no state; SignText
 * and PctText wrap two of them with a local string, so a builder can use the result inside an
 * expression. Comparisons use the values as passed, before any display rounding.
 */
#include "report/ReportTexts.h"

#include <cmath>

#include "model/text/NumberFormat.h"

void CompareSignText(std::string& S, double Value, double Limit)
{
    // Compared unrounded: 10.001 against 10 gives "  >  " although both print as 10,00 with two
    // decimals.
    if (Value == Limit)
        S = "  =  ";
    else if (Value > Limit)
        S = "  >  ";
    else
        S = "  <  ";
}

// The same strict test as in CompareSignText, so red goes with the sign "  >  " and equality stays
// clNavy.
TColor ConditionColor(double Value, double Limit) { return Value > Limit ? clRed : clNavy; }

void PercentText(std::string& S, double Value, double Limit)
{
    if (Limit != 0)
        S = "     (" + FormatFloat("0.00", 100 * Value / Limit) + "%)";
    else
        S.clear();
}

void FormatAuto(std::string& S, double X) { S = FormatFloatAuto("0.000", X); }
void Format2(std::string& S, double X) { S = FormatFloat("0.00", X); }
void Format0(std::string& S, double X) { S = FormatFloat("0", X); }
void Format3(std::string& S, double X) { S = FormatFloat("0.000", X); }

void MinusMarkText(std::string& S, double X)
{
    if (X < 0)
        S = "(-) ";
    else
        S.clear();
}

void KrokiewSegmentText(int Segment, std::string& S)
{
    switch (Segment) {
    case 0:
        S = "na całej krokwi bez wspornika";
        break;
    case 1:
        S = "na środkowym odcinku krokwi";
        break;
    case 2:
        S = "na górnym odcinku krokwi";
        break;
    case 3:
        S = "na całej krokwi";
        break;
    default:
        break;
    }
}

void KrokiewCombinationText(int Combination, std::string& S, double Insulation)
{
    const std::string i = Insulation > 0 ? "+ocieplenie" : "";
    switch (Combination) {
    case 1:
        S = "A (obc.stałe max." + i + "+śnieg+wiatr)";
        break;
    case 2:
        S = "B (obc.stałe max." + i + "+śnieg)";
        break;
    case 3:
        S = "C (obc.stałe max." + i + ")";
        break;
    case 4:
        S = "D (obc.stałe min+wiatr)";
        break;
    default:
        break;
    }
}

void DeflectionLimitText(bool Renovated, bool Cantilever, std::string& S, double Code, double Limit)
{
    // Rounded numerically, so the result does not hang on the locale's separator.
    const double c = RoundHalfAway(Code, 6);
    // Rounding to six places makes a stray 0.0000001 count as code 0, thus l / 150, and not as a
    // typed limit. A typed 2.5 cm gives 25,0 mm, and Limit is then left out.
    if (c > 0) {
        S = FormatFloat("0.0", c * 10) + " mm";
        return;
    }
    // The case with both flags has to come first, or the next branch would drop the factor 1.5.
    if (Renovated && Cantilever)
        S = FormatFloat("0.0", 1.5) + "·" + FormatFloat("0.0", 2.0) + "·l / ";
    else if (Cantilever)
        S = FormatFloat("0.0", 2.0) + "·l / ";
    else if (Renovated)
        S = FormatFloat("0.0", 1.5) + "·l / ";
    else
        S = "l / ";
    static const char* const kDivisors[] = {
        "150 = ", "200 = ", "250 = ", "300 = ", "350 = ", "400 = ", "500 = "};
    // -c is 0 or positive here; anything beyond the table (or not finite) adds nothing.
    if (std::isfinite(c) && -c < 7.5) {
        // Code -3 gives k = 3 and "300 = ". The index test is still needed here, because -c may be
        // as large as 7.5.
        const auto k = Round(-c);
        if (k >= 0 && k <= 6) S += kDivisors[k];
    }
    S += FormatFloat("0.00", Limit) + " mm";
}

void SpacingLimitText(bool Renovated, std::string& S, double Limit)
{
    S = (Renovated ? FormatFloat("0.0", 1.5) + "·a / " : std::string("a / ")) +
        "200 = " + FormatFloat("0.00", Limit) + " mm";
}

std::string F0(double X) { return FormatFloat("0", X); }
std::string F1(double X) { return FormatFloat("0.0", X); }
std::string F2(double X) { return FormatFloat("0.00", X); }
std::string F3(double X) { return FormatFloat("0.000", X); }

std::string SignText(double Value, double Limit)
{
    std::string s;
    CompareSignText(s, Value, Limit);
    return s;
}

std::string PctText(double Value, double Limit)
{
    std::string s;
    PercentText(s, Value, Limit);
    return s;
}

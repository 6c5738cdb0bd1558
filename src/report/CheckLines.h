#pragma once
// The line patterns of the results builders: a stress against its strength, a ratio or a
// sum of terms against 1, a stress beside its strength, and the deflection against its
// limit. Checks are coloured by ConditionColor of exactly what they compare.

#include <string>

#include "analysis/common/WynikiObliczen.h"

#include "report/LineWriter.h"

// a + σ + " MPa " + sign + b + f + " MPa" + percent (both in MPa).
void StressCheckLine(LineWriter& W, const std::string& a, double Sigma, const std::string& b,
                     double F);
// a + r + sign + "1".
void RatioCheckLine(LineWriter& W, const std::string& a, double R);
// a + t1 + " + " + t2 [+ " + " + t3] + " = " + r + sign + "1".
void SumCheckLine(LineWriter& W, const std::string& a, double T1, double T2, double R);
void SumCheckLine(LineWriter& W, const std::string& a, double T1, double T2, double T3, double R);
// a + σ + b + f + " MPa", no colour.
void StressPairLine(LineWriter& W, const std::string& a, double Sigma, const std::string& b,
                    double F);
// "u_fin = .. mm" against u_net,fin with the limit text of the code (mm).
void DeflectionLine(LineWriter& W, bool Renovated, double Code, double U, double Limit);
// The bending ratio lines about y and z (k_m on the z term of the first sum): with both
// moments the k_m line and the two sums, else one ratio per loaded axis (y when none).
void BendingRatioLines(LineWriter& W, double My, double Mz, const TWynikiObliczen& R);

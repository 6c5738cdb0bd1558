#pragma once
// Small checks that several member calculations share.

#include <initializer_list>

// k_crit of lateral-torsional stability for the relative slenderness λ_rel,m:
// 1 up to 0.75, 1.56 − 0.75·λ up to 1.4, 1/λ² beyond.
double KcritFromLambda(double LambdaRelM);

// True when every value is a finite number (inputs read from an element).
bool AllFinite(std::initializer_list<double> Values);

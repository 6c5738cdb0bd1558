/*
 * Gives the stability factor by slenderness range and tests values for NaN and infinity.
 */
#include "analysis/common/CheckFunctions.h"

#include <cmath>

double KcritFromLambda(double L)
{
    if (L <= 0.75) return 1.0;
    if (L <= 1.4) return 1.56 - 0.75 * L;
    // A NaN fails both tests above and comes out as NaN.
    return 1.0 / (L * L);
}

bool AllFinite(std::initializer_list<double> Values)
{
    for (double V : Values)
        if (!std::isfinite(V)) return false;
    return true;
}

/*
 * Combines std::isfinite over the doubles of a result; integers, flags and strings play no part.
 */
#include <cmath>

#include "analysis/common/CalcStatus.h"
#include "analysis/common/ResultFields.h"

bool AllFieldsFinite(const TWynikiObliczen& R)
{
    bool finite = true;
    resultfields::ForEachDoubleValue(R,
                                     [&finite](double V) { finite = finite && std::isfinite(V); });
    return finite;
}

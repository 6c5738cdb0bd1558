/*
 * Picks a combination in three passes: a NaN ratio first, then the maximum, then its first holder
 * in Priority.
 */
#include "analysis/common/GoverningCombination.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

int GoverningCombination(std::span<const double> Ratio, std::span<const bool> Computed,
                         std::span<const int> Priority, int None)
{
    for (const int i : Priority) {
        const std::size_t k = static_cast<std::size_t>(i);
        if (Computed[k] && std::isnan(Ratio[k])) return i;
    }
    double Max = 0;
    for (std::size_t i = 0; i < Ratio.size(); ++i)
        if (Computed[i]) Max = std::max(Max, Ratio[i]);
    for (const int i : Priority) {
        const std::size_t k = static_cast<std::size_t>(i);
        // Exact comparison works because Max is a copy of a ratio, or 0 when none is positive.
        if (Computed[k] && Ratio[k] == Max) return i;
    }
    return None;
}

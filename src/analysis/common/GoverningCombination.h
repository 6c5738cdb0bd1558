#pragma once
// The choice of the governing load combination that the member checks share.

#include <span>

// The computed combination of the largest ratio (utilisation or deflection ratio, >= 0);
// of equal ratios the one listed first in Priority, which names every index of Ratio.
// A ratio that is not a number never governs. None when no computed combination has a
// ratio of at least 0 (none is computed, or each ratio is not a number).
int GoverningCombination(std::span<const double> Ratio, std::span<const bool> Computed,
                         std::span<const int> Priority, int None);

#pragma once
// The choice of the governing load combination that the member checks share.

#include <span>

// The computed combination of the largest ratio (utilisation or deflection ratio, >= 0);
// of equal ratios the one listed first in Priority, which names every index of Ratio.
// A computed ratio that is not a number governs (the first such in Priority), so that the
// calculation fails on it instead of a sound-looking combination hiding it. None when no
// combination is computed or none has a ratio of at least 0.
int GoverningCombination(std::span<const double> Ratio, std::span<const bool> Computed,
                         std::span<const int> Priority, int None);

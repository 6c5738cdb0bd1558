/*
 * Runs one table of cases through GoverningCombination, which picks the index of the governing
 * ratio among four. Flags first rule out the uncomputed entries, then the largest ratio wins, and
 * the priority order settles ties. Each row carries its own expected index.
 */
#include "analysis/common/GoverningCombination.h"

#include <array>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Every ordered comparison with NaN is false, so a plain search for the largest value would pass
// over it; the rows with kNaN demand that it wins.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

TEST(GoverningCombination, LargestComputedRatioTiesByPriority)
{
    // Ratio and Computed are indexed by combination, and so is the result Gov. Priority {0, 1, 3,
    // 2} puts 3 ahead of 2, so equal ratios of 0.6 there give 3. With nothing computed the answer
    // is -1.
    struct {
        const char* What;
        std::array<double, 4> Ratio;
        std::array<bool, 4> Computed;
        std::array<int, 4> Priority;
        int Gov;
    } Cases[] = {
        {"largest", {0.1, 0.7, 0.3, 0.2}, {true, true, true, true}, {0, 1, 2, 3}, 1},
        {"tie to the first listed",
         {0.5, 0.2, 0.5, 0.5},
         {true, true, true, true},
         {0, 1, 3, 2},
         0},
        {"D listed before C", {0.1, 0.2, 0.6, 0.6}, {true, true, true, true}, {0, 1, 3, 2}, 3},
        {"the last of equals", {0.4, 0.4, 0.1, 0.4}, {true, true, true, true}, {3, 2, 1, 0}, 3},
        {"an uncomputed one is no candidate",
         {0.2, 0.9, 0.3, 0},
         {true, false, true, false},
         {0, 1, 2, 3},
         2},
        {"all zero: the first computed listed",
         {0, 0, 0, 0},
         {false, true, true, false},
         {0, 1, 2, 3},
         1},
        // A ratio that is not a number governs, so the calculation fails on it rather than
        // a sound-looking combination hiding it.
        {"not a number governs", {0.3, 0.2, kNaN, 0.9}, {true, true, true, true}, {0, 1, 2, 3}, 2},
        {"the first not-a-number listed",
         {kNaN, 0.2, kNaN, 0},
         {true, true, true, true},
         {2, 1, 0, 3},
         2},
        {"an uncomputed not-a-number is no candidate",
         {kNaN, 0.2, 0.1, 0},
         {false, true, true, true},
         {0, 1, 2, 3},
         1},
        {"infinite governs", {0.2, kInf, 0.1, kInf}, {true, true, true, true}, {0, 1, 2, 3}, 1},
        {"nothing computed", {0.2, 0.1, 0, 0}, {false, false, false, false}, {0, 1, 2, 3}, -1},
        {"only numbers that are not",
         {kNaN, kNaN, 0, 0},
         {true, true, false, false},
         {1, 0, 2, 3},
         1},
    };
    for (const auto& c : Cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(GoverningCombination(c.Ratio, c.Computed, c.Priority, -1), c.Gov);
    }
}

} // namespace

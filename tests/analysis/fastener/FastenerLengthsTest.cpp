/*
 * Checks the lists of lengths offered for a nail or screw diameter. Both functions fill a list
 * passed in by the caller, and the tests compare texts and their order, not numbers.
 */
#include "analysis/fastener/FastenerLengths.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using List = std::vector<std::string>;

TEST(FastenerLengths, NailRowsByDiameterToOneDecimal)
{
    struct Case {
        double d;
        List lengths;
    };
    const Case cases[] = {
        {1.5, {"20", "25", "30", "38"}},
        {3.04, {"75", "80"}},             // row 3.0
        {3.06, {"80"}},                   // row 3.1
        {2.25, {"40", "45", "50", "55"}}, // 22.5 rounds to even: row 2.2
        {2.75, {"25", "45", "75"}},       // 27.5 rounds to even: row 2.8
        {4.0, {"75", "80", "90", "100", "110"}},
        {5.6, {"50", "65", "125", "140", "150"}}, // table order, not sorted
        {9.0, {"260", "275", "280", "300", "310"}},
        {2.6, {}},
        {10, {}},
        {std::nan(""), {}},
    };
    for (const Case& c : cases) {
        // The leftover entry proves that the list is replaced, not appended to, even when the
        // diameter has no row and the result is empty.
        List out{"stale"};
        DlugosciGwozdzi(out, c.d);
        EXPECT_EQ(out, c.lengths) << c.d;
    }
}

TEST(FastenerLengths, ScrewRows)
{
    List out{"stale"};
    DlugosciWkretow(out, 16);
    EXPECT_EQ(out, (List{"90", "100", "110", "120", "130", "140", "160", "180", "200"}));
    DlugosciWkretow(out, 4);
    EXPECT_EQ(out, (List{"12", "16", "20", "25", "30", "35", "40", "50", "60"}));
    DlugosciWkretow(out, 20);
    EXPECT_EQ(out.size(), 11u);
    EXPECT_EQ(out.front(), "70");
    // The list still holds the 11 lengths for 20 here, so an unknown diameter must clear it.
    DlugosciWkretow(out, 3.2); // a nail diameter
    EXPECT_TRUE(out.empty());
}

} // namespace

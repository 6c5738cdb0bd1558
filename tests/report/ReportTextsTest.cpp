/*
 * Checks the small text helpers from which report lines are put together: comparison signs,
 * percentages, number patterns, deflection and spacing limits and the rafter phrases. Each helper
 * writes into a string given by the caller, so many tests start from "old" or "keep" to tell a
 * replaced text from one left untouched. Expected numbers depend on the decimal separator, which a
 * SeparatorGuard fixes for the test.
 */
#include "report/ReportTexts.h"

#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace {

// There is no tolerance: 1.0 + 1e-15 is a different double from 1.0 and already counts as
// exceeded. The sign and the colour must agree, since both judge the same pair of values.
TEST(CompareSignText, EqualityIsSatisfiedAndAnyExcessIsRed)
{
    std::string s = "old";
    CompareSignText(s, 1.0, 1.0);
    EXPECT_EQ(s, "  =  ");
    EXPECT_EQ(ConditionColor(1.0, 1.0), clNavy);
    CompareSignText(s, 1.0 + 1e-15, 1.0);
    EXPECT_EQ(s, "  >  ");
    EXPECT_EQ(ConditionColor(1.0 + 1e-15, 1.0), clRed);
    CompareSignText(s, -3, 1);
    EXPECT_EQ(s, "  <  ");
    EXPECT_EQ(ConditionColor(-3, 1), clNavy);
}

TEST(PercentText, ZeroLimitGivesNothingElseFiveBlanksAndTwoDecimals)
{
    SeparatorGuard sep(',');
    std::string s = "old";
    PercentText(s, 4.5, 6);
    EXPECT_EQ(s, "     (75,00%)");
    // A zero limit must clear the old text instead of dividing by it.
    PercentText(s, 4.5, 0);
    EXPECT_EQ(s, "");
    PercentText(s, 1, 3); // 33.333..
    EXPECT_EQ(s, "     (33,33%)");
}

TEST(NumberTexts, PatternsAndMinusMark)
{
    SeparatorGuard sep('.');
    std::string s;
    Format2(s, 2.005); // FormatFloat rounds the 15-digit value half away: 2.01
    EXPECT_EQ(s, "2.01");
    // The minus sign goes when the value rounds to zero.
    Format0(s, -0.4);
    EXPECT_EQ(s, "0");
    Format3(s, 1.2345);
    EXPECT_EQ(s, "1.235");
    FormatAuto(s, 12.3456); // separator at position 3: "0.0"
    EXPECT_EQ(s, "12.3");
    MinusMarkText(s, -0.1);
    EXPECT_EQ(s, "(-) ");
    MinusMarkText(s, 0);
    EXPECT_EQ(s, "");
}

// A positive code is a limit typed in centimetres; zero or a negative whole number selects the
// span divisor. The limit field is the finished value in millimetres, printed only in the divisor
// forms.
struct DeflectionCase {
    const char* name;
    bool renovated, cantilever;
    double code, limit;
    const char* expected; // "," separator
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const DeflectionCase& C, std::ostream* Os) { *Os << C.name; }

class DeflectionLimitCases : public ::testing::TestWithParam<DeflectionCase> {};

TEST_P(DeflectionLimitCases, Text)
{
    SeparatorGuard sep(',');
    const auto& c = GetParam();
    std::string s = "old";
    DeflectionLimitText(c.renovated, c.cantilever, s, c.code, c.limit);
    EXPECT_EQ(s, c.expected);
}

// ExplicitCm prints 2.5 cm as 25,0 mm and ignores the limit 99 as well as both factors. Otherwise
// the factors are only shown and not applied: "Renovated" prints its 18 unchanged. The code is
// rounded before the choice, so -0.0000001 counts as 0 and gives l / 150. A code outside the table
// prints neither a divisor nor an equals sign, even at -1e300.
INSTANTIATE_TEST_SUITE_P(
    Codes, DeflectionLimitCases,
    ::testing::Values(
        DeflectionCase{"ExplicitCm", true, true, 2.5, 99, "25,0 mm"},
        DeflectionCase{"ExplicitCmRoundedToSixDecimals", false, false, 1.0000004, 1, "10,0 mm"},
        DeflectionCase{"Span200", false, false, -1, 16.667, "l / 200 = 16,67 mm"},
        DeflectionCase{"Span150IsCodeZero", false, false, 0, 20, "l / 150 = 20,00 mm"},
        DeflectionCase{"Span500", false, false, -6, 6, "l / 500 = 6,00 mm"},
        DeflectionCase{"Renovated", true, false, -2, 18, "1,5·l / 250 = 18,00 mm"},
        DeflectionCase{"Cantilever", false, true, -3, 4, "2,0·l / 300 = 4,00 mm"},
        DeflectionCase{"Both", true, true, -4, 5, "1,5·2,0·l / 350 = 5,00 mm"},
        DeflectionCase{"TinyNegativeRoundsToZero", false, false, -0.0000001, 20,
                       "l / 150 = 20,00 mm"},
        DeflectionCase{"OutsideTable", false, false, -7, 3.5, "l / 3,50 mm"},
        DeflectionCase{"FarOutsideTable", false, false, -1e300, 3.5, "l / 3,50 mm"}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit arrives with the factor already in it: 1.5 times 4.5 is the 6.75 passed in the second
// call.
TEST(SpacingLimitText, PlainAndRenovated)
{
    SeparatorGuard sep(',');
    std::string s;
    SpacingLimitText(false, s, 4.5);
    EXPECT_EQ(s, "a / 200 = 4,50 mm");
    SpacingLimitText(true, s, 6.75);
    EXPECT_EQ(s, "1,5·a / 200 = 6,75 mm");
}

// The number 0.3 alone does not bring in the insulation: combination A names it, while D with the
// same value does not.
TEST(KrokiewTexts, ListedValuesAndOthersLeaveTheText)
{
    std::string s = "keep";
    KrokiewSegmentText(4, s);
    EXPECT_EQ(s, "keep");
    KrokiewSegmentText(-1, s);
    EXPECT_EQ(s, "keep");
    KrokiewSegmentText(1, s);
    EXPECT_EQ(s, "na środkowym odcinku krokwi");
    KrokiewSegmentText(3, s);
    EXPECT_EQ(s, "na całej krokwi");

    s = "keep";
    KrokiewCombinationText(0, s, 1);
    EXPECT_EQ(s, "keep");
    KrokiewCombinationText(5, s, 1);
    EXPECT_EQ(s, "keep");
    KrokiewCombinationText(1, s, 0.3);
    EXPECT_EQ(s, "A (obc.stałe max.+ocieplenie+śnieg+wiatr)");
    KrokiewCombinationText(3, s, 0);
    EXPECT_EQ(s, "C (obc.stałe max.)");
    KrokiewCombinationText(4, s, 0.3);
    EXPECT_EQ(s, "D (obc.stałe min+wiatr)");
}

} // namespace

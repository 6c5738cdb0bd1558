/*
 * Checks the conversion of numbers to text and back, together with the rounding and bit helpers.
 * The conversions share one process-wide decimal separator, so a test whose result depends on it
 * holds a SeparatorGuard for its scope. Two rounding rules live side by side: formatting and
 * RoundHalfAway move halves away from zero, while Round and SameValue1 move them to the even
 * neighbour. Mixing them up changes results, as 2.5 gives 3 under the first and 2 under the
 * second.
 */
#include "model/text/NumberFormat.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// Keeps the process-wide separator as the test found it.
class SeparatorGuard {
public:
    // The initialiser list reads the old separator before the body replaces it; the other order
    // would save the new one.
    explicit SeparatorGuard(char sep) : saved_(GetDecimalSeparator()) { SetDecimalSeparator(sep); }
    // Runs on early exits from a test as well, and nested guards unwind in reverse order.
    ~SeparatorGuard() { SetDecimalSeparator(saved_); }

private:
    char saved_;
};

struct FormatCase {
    const char* pattern;
    double x;
    const char* expected; // with "," as separator
};

// Needs no state of its own; it only ties the table of cases to the test body.
class FormatFloatCases : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatFloatCases, MatchesHandValue)
{
    SeparatorGuard sep(',');
    const auto& c = GetParam();
    EXPECT_EQ(FormatFloat(c.pattern, c.x), c.expected) << c.pattern << " " << c.x;
}

// A "0" in the pattern forces a digit and a "#" shows one only if needed: "0.##" turns 1.5 into
// "1,5" and 2.0 into "2", losing the separator as well. With no "0" before the point, 0.25 under
// ".0" gives ",3". Rounding follows the decimal number as written, so 1.005 must give "1,01"
// although its stored value lies below the half.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatFloatCases,
    ::testing::Values(
        FormatCase{"0.00", 3.14159, "3,14"}, FormatCase{"0.000", 1234.5, "1234,500"},
        FormatCase{"0", 1234.5, "1235"}, // half away from zero
        FormatCase{"0", 2.5, "3"}, FormatCase{"0", -2.5, "-3"},
        FormatCase{"0.00", 0.125, "0,13"}, // 0.125 is exact in binary: a true half
        FormatCase{"0.00", 1.005, "1,01"}, // written 1.005, stored a hair below
        FormatCase{"0.00", 2.675, "2,68"},
        FormatCase{"0.0", 9.96, "10,0"}, // carry into a new integer digit
        FormatCase{"0.00", 0.004, "0,00"}, FormatCase{"0.00", -0.004, "0,00"}, // no "-0,00"
        FormatCase{"0", -0.4, "0"}, FormatCase{"0.000", -1.234, "-1,234"},
        FormatCase{"0.0", 0.0, "0,0"}, FormatCase{"000", 7.0, "007"},
        FormatCase{"000", 1234.0, "1234"}, FormatCase{"0.", 3.0, "3"}, FormatCase{".0", 0.25, ",3"},
        FormatCase{"0.##", 1.5, "1,5"}, FormatCase{"0.##", 2.0, "2"},
        FormatCase{"0.0000", 1e-5, "0,0000"}, FormatCase{"0.0000", 5e-5, "0,0001"},
        FormatCase{"0.00", 1e15, "1000000000000000,00"}, FormatCase{"0.00 m", 3.0, "3,00 m"}));

TEST(FormatFloat, NonFiniteNeverLooksLikeANumber)
{
    // These texts hold no separator, so no guard is needed.
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::quiet_NaN()), "NAN");
    EXPECT_EQ(FormatFloat("0.00", std::numeric_limits<double>::infinity()), "INF");
    EXPECT_EQ(FormatFloat("0.00", -std::numeric_limits<double>::infinity()), "-INF");
}

TEST(FormatFloat, UsesTheSeparatorSetting)
{
    SeparatorGuard sep('.');
    EXPECT_EQ(FormatFloat("0.00", 3.14159), "3.14");
    // 2.25 is exact in binary, a true half at one decimal; rounding to even would give "2.2".
    EXPECT_EQ(FloatToStrDec(1, 2.25), "2.3");
}

TEST(DecimalSeparator, DefaultsToComma)
{
    // No other test may leave it changed (SeparatorGuard), so this sees the start value.
    EXPECT_EQ(GetDecimalSeparator(), ',');
}

// The value is formatted twice: the 1-based place of the separator in the first text picks the
// decimals for the second. The place is not measured again after a carry, so 9.999 ends as "10,00"
// with two decimals, while 12.3456 gets one.
TEST(FormatFloatAuto, DecimalsFollowTheIntegerWidth)
{
    SeparatorGuard sep(',');
    struct {
        const char* pattern;
        double x;
        const char* expected;
    } cases[] = {
        {"0.000", 1.23456, "1,23"}, // separator at 2 -> "0.00"
        {"0.000", 12.3456, "12,3"}, // at 3 -> "0.0"
        {"0.000", 1234.5, "1235"},  // at 5 -> "0"
        {"0.000", 123.45, "123"},   // at 4 -> "0"
        {"0.000", -1.234, "-1,2"},  // the minus sign counts
        {"0", 12.0, "12"},          // no separator: the first text stays
        {"0.000", 0.5, "0,50"},
        {"0.000", 9.999, "10,00"}, // pattern gives "9,999" (at 2) -> "0.00" of 9.999
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloatAuto(c.pattern, c.x), c.expected) << c.pattern << " " << c.x;
}

TEST(FloatToStrDec, PatternFromDecimals)
{
    SeparatorGuard sep(',');
    EXPECT_EQ(FloatToStrDec(0, 2.5), "3");
    EXPECT_EQ(FloatToStrDec(2, 2.5), "2,50");
    // A true half at three decimals: it moves away from zero on the negative side too, where
    // rounding to even would give "-0,062".
    EXPECT_EQ(FloatToStrDec(3, -0.0625), "-0,063");
}

TEST(ToLocaleDecimal, FirstPointElseFirstComma)
{
    // Only one character is replaced: the first point, or the first comma if there is no point.
    // Later ones stay, as in "1,5.2".
    SeparatorGuard sep(',');
    EXPECT_EQ(ToLocaleDecimal("1.5.2"), "1,5.2");
    EXPECT_EQ(ToLocaleDecimal("1,5"), "1,5");
    // Changed under the guard, which still puts back the value it saved at the start.
    SetDecimalSeparator('.');
    EXPECT_EQ(ToLocaleDecimal("1,5,2"), "1.5,2");
    EXPECT_EQ(ToLocaleDecimal("abc"), "abc");
}

TEST(StrToFloatDef0, ReadsBothSeparatorsUnderEitherSetting)
{
    // The whole table runs under both settings, since reading must not depend on the separator
    // used for writing. Blanks around the number are accepted, but the rest must parse completely:
    // "1,5x", "1e" and "1.234,5" give 0. Names such as "nan", hexadecimal text and the overflowing
    // "1e999" give 0 too, so no non-finite value comes out of these texts.
    for (char setting : {',', '.'}) {
        SeparatorGuard sep(setting);
        struct {
            const char* text;
            double expected;
        } cases[] = {
            {"2,5", 2.5},    {"2.5", 2.5},      {"1,5", 1.5},  {" -3.25 ", -3.25}, {"+4", 4.0},
            {"1e3", 1000.0}, {"1,5E-2", 0.015}, {",5", 0.5},   {"7.", 7.0},        {"", 0.0},
            {"x", 0.0},      {"   ", 0.0},      {"1,5x", 0.0}, {"1.234,5", 0.0},   {"-", 0.0},
            {"1e", 0.0},     {"nan", 0.0},      {"inf", 0.0},  {"1e999", 0.0},     {"0x10", 0.0},
        };
        for (const auto& c : cases)
            EXPECT_DOUBLE_EQ(StrToFloatDef0(c.text), c.expected)
                << "'" << c.text << "' sep " << setting;
    }
}

TEST(TryStrToFloat, LeavesValueOnFailure)
{
    // A value no parse here yields, so an overwrite on failure would show.
    double v = 42.0;
    EXPECT_FALSE(TryStrToFloat("abc", v));
    EXPECT_EQ(v, 42.0);
    EXPECT_TRUE(TryStrToFloat("0,125", v));
    EXPECT_EQ(v, 0.125);
}

TEST(Round, HalvesToEven)
{
    struct {
        double x;
        std::int64_t expected;
    } cases[] = {
        {0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-0.5, 0}, {-1.5, -2},
        {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-7.6, -8}, {0.0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Round(c.x), c.expected) << c.x;
    // NaN gives 0 and values too large for 64 bits stop at the limits; a plain cast would be
    // undefined behaviour for all three.
    EXPECT_EQ(Round(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(Round(1e300), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(Round(-1e300), std::numeric_limits<std::int64_t>::min());
}

TEST(SameValue1, AgreesToOneDecimalWithHalvesToEven)
{
    // NaN needs care in the comparison: Round turns it into 0, so comparing rounded values alone
    // would call NaN and 0.0 the same.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct {
        double a, b;
        bool same;
    } cases[] = {
        // 10·a rounded: 30.4 -> 30, 30.6 -> 31; the halves 32.5 -> 32 and 37.5 -> 38 go to
        // even (3.25 and 3.75 are exact in binary, 3.05 is not).
        {3.04, 3.0, true},   {3.06, 3.0, false}, {3.06, 3.1, true},   {3.25, 3.2, true},
        {3.25, 3.3, false},  {3.75, 3.8, true},  {-2.04, -2.0, true}, {-2.06, -2.0, false},
        {0.04, -0.04, true}, {16.0, 16.0, true}, {nan, nan, false},   {nan, 0.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SameValue1(c.a, c.b), c.same) << c.a << " " << c.b;
        // The swapped call checks that the order of arguments does not matter.
        EXPECT_EQ(SameValue1(c.b, c.a), c.same) << c.b << " " << c.a;
    }
}

TEST(RoundHalfAway, AgreesWithFormatting)
{
    EXPECT_DOUBLE_EQ(RoundHalfAway(2.5), 3.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(-2.5), -3.0);
    EXPECT_DOUBLE_EQ(RoundHalfAway(1.005, 2), 1.01);
    EXPECT_DOUBLE_EQ(RoundHalfAway(1.23456789, 4), 1.2346);
    // This comparison takes -0.0 and 0.0 as equal, so it does not fix the sign of the zero.
    EXPECT_DOUBLE_EQ(RoundHalfAway(-0.00004, 4), 0.0);
}

// Position n stands for the value 1 << (n - 1), so 0b1010 has positions 2 and 4 set. Position 32
// is the sign bit: setting it on 0 gives the smallest int, and reading it from -1 gives 1, not -1.
// Positions outside 1 to 32 read as 0 and leave the value unchanged.
TEST(Bits, CountedFromOne)
{
    EXPECT_EQ(GetBit(0b1010, 1), 0);
    EXPECT_EQ(GetBit(0b1010, 2), 1);
    EXPECT_EQ(GetBit(-1, 32), 1);
    EXPECT_EQ(GetBit(0xFF, 0), 0);
    EXPECT_EQ(GetBit(0xFF, 33), 0);
    EXPECT_EQ(SetBit(0, 3, 1), 4);
    EXPECT_EQ(SetBit(7, 2, 0), 5);
    EXPECT_EQ(SetBit(7, 2, 2), 5); // only On = 1 sets
    EXPECT_EQ(SetBit(0, 32, 1), std::numeric_limits<int>::min());
    EXPECT_EQ(SetBit(5, 40, 1), 5);
}

} // namespace

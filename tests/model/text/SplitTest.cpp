/*
 * Checks the functions that cut a text at its first separator into a head and a tail. Functions
 * with different parameters are wrapped as SplitFn, so one table and one test body serve them all.
 * A separate test calls a function directly to check that the input string may also receive the
 * head.
 */
#include "model/text/Split.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using SplitFn = std::function<void(std::string, std::string&, std::string&)>;

struct SplitCase {
    const char* name;
    SplitFn split;
    std::string input, head, tail;
};

// GoogleTest finds this overload through the namespace of SplitCase, so it must stay beside the
// type. A failing case then prints as DoubleAt("a@b").
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name << "(\"" << c.input << "\")"; }

class SplitCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCases, HeadAndTail)
{
    const auto& c = GetParam();
    // Stale text in both outputs exposes a function that leaves one unwritten, for instance the
    // tail when no separator is found.
    std::string head = "stale", tail = "stale";
    c.split(c.input, head, tail);
    EXPECT_EQ(head, c.head);
    EXPECT_EQ(tail, c.tail);
}

const SplitFn kDoubleAt = SplitAtDoubleAt;
const SplitFn kDoubleAt2 = SplitAtDoubleAt2;
const SplitFn kCRLF = SplitAtCRLF;
const SplitFn kTab = SplitAtTab;
const SplitFn kAt = SplitAtAt;
// Fixes the separator, so that a function with four parameters fits the three of SplitFn.
const SplitFn kSemicolon = [](std::string s, std::string& h, std::string& t) {
    SplitAtChar(s, ';', h, t);
};
const SplitFn kDashes = [](std::string s, std::string& h, std::string& t) {
    SplitAtStr(s, "--", h, t);
};
const SplitFn kEmptySep = [](std::string s, std::string& h, std::string& t) {
    SplitAtStr(s, "", h, t);
};

// DoubleAt looks at the first "@" and cuts only if another follows at once. In "a@@@b" the pair at
// indexes 1 and 2 is removed, leaving "@b" as tail.
INSTANTIATE_TEST_SUITE_P(
    Family, SplitCases,
    ::testing::Values(
        SplitCase{"DoubleAt", kDoubleAt, "Długość@@l = 3.00 m", "Długość", "l = 3.00 m"},
        SplitCase{"DoubleAt", kDoubleAt, "abc", "abc", ""},
        SplitCase{"DoubleAt", kDoubleAt, "a@b", "a@b", ""},
        SplitCase{"DoubleAt", kDoubleAt, "a@b@@c", "a@b@@c", ""}, // only the first "@" decides
        SplitCase{"DoubleAt", kDoubleAt, "a@@@b", "a", "@b"},
        SplitCase{"DoubleAt", kDoubleAt, "a@@b@@c", "a", "b@@c"},
        SplitCase{"DoubleAt", kDoubleAt, "a@", "a@", ""},
        SplitCase{"DoubleAt", kDoubleAt, "@@", "", ""},
        SplitCase{"DoubleAt2", kDoubleAt2, "a@b@@c", "a@b@@c", ""},
        SplitCase{"DoubleAt2", kDoubleAt2, "x@@y", "x", "y"},
        SplitCase{"CRLF", kCRLF, "one\r\ntwo\r\nthree", "one", "two\r\nthree"},
        SplitCase{"CRLF", kCRLF, "one\ntwo\rthree", "one\ntwo\rthree", ""},
        SplitCase{"CRLF", kCRLF, "a\r\r\nb", "a\r", "b"},
        SplitCase{"Tab", kTab, "a\tb\tc", "a", "b\tc"}, SplitCase{"Tab", kTab, "ab", "ab", ""},
        SplitCase{"At", kAt, "a@b@@c", "a", "b@@c"}, SplitCase{"Char", kSemicolon, ";x", "", "x"},
        SplitCase{"Str", kDashes, "a--b--c", "a", "b--c"},
        SplitCase{"Str", kDashes, "a-b", "a-b", ""},
        SplitCase{"Str", kEmptySep, "abc", "abc", ""}));

TEST(Split, HeadMayBeTheInputString)
{
    std::string s = "label@@value", tail;
    // Called directly because SplitFn takes its input by value, and that copy would hide the
    // overlap. The tail must not be read from a string already cut to "label".
    SplitAtDoubleAt(s, s, tail);
    EXPECT_EQ(s, "label");
    EXPECT_EQ(tail, "value");
}

} // namespace

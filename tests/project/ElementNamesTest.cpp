// Names of elements added from a file: equal names, letter case aside, are numbered so
// that every tab stays distinct, and a numbered name stays within an element's 255
// characters.
#include "project/ElementNames.h"

#include <set>

#include <gtest/gtest.h>

namespace {

// Counts characters rather than bytes: a UTF-8 continuation byte has the form 10xxxxxx and is
// skipped. "ą" is C4 85, of which only C4 counts.
std::size_t Chars(const std::string& S)
{
    std::size_t n = 0;
    for (const unsigned char c : S) n += (c & 0xC0) != 0x80;
    return n;
}

} // namespace

TEST(NumberAddedNames, EqualOrEmptyNamesGetTheFirstFreeNumber)
{
    // Numbers start at 2, and a name given out earlier in the same call counts as taken. With
    // "Belka" present, "belka" gets (2) and "BELKA" gets (3), while the added "Belka (2)" now
    // equals "belka (2)" and takes a number of its own. An empty name is numbered even when
    // nothing else has it.
    const struct {
        const char* what;
        std::vector<std::string> taken, added, expected;
    } cases[] = {
        {"distinct names stay", {"Belka"}, {"Krokiew", "Płatew"}, {"Krokiew", "Płatew"}},
        {"letter case aside",
         {"Belka"},
         {"belka", "BELKA", "Belka (2)"},
         {"belka (2)", "BELKA (3)", "Belka (2) (2)"}},
        {"Polish letters fold too", {"Łata ŻÓŁTA"}, {"łata żółta"}, {"łata żółta (2)"}},
        {"a number taken already is skipped", {"A", "a (2)", "A (4)"}, {"A", "A"},
         {"A (3)", "A (5)"}},
        {"empty names", {}, {"", ""}, {" (2)", " (3)"}},
        {"equal names within the file", {}, {"Słup", "Słup"}, {"Słup", "Słup (2)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(NumberAddedNames(c.taken, c.added), c.expected);
    }
}

TEST(NumberAddedNames, ManyEqualNamesStayDistinct)
{
    const std::vector<std::string> added(2000, "Krokiew");
    // The name already present differs only in case, so the first added one is numbered as well
    // and the numbers run from 2 to 2001.
    const std::vector<std::string> names = NumberAddedNames({"krokiew"}, added);
    ASSERT_EQ(names.size(), 2000u);
    EXPECT_EQ(names.front(), "Krokiew (2)");
    EXPECT_EQ(names.back(), "Krokiew (2001)");
    std::set<std::string> folded;
    for (const std::string& n : names) folded.insert(FoldNameCase(n));
    // Compared after folding, because two names that differ only in letter case would count as
    // equal.
    EXPECT_EQ(folded.size(), 2000u);
}

TEST(NumberAddedNames, LongNamesMakeRoomForTheirNumber)
{
    // 255 characters, "ą" two bytes each in UTF-8: one in a record's Windows-1250.
    std::string full;
    for (int i = 0; i < 255; ++i) full += "ą";
    // The 250 copies get the numbers 2 to 251, which takes the suffix through one, two and three
    // digits.
    const std::vector<std::string> names = NumberAddedNames({full}, std::vector<std::string>(250, full));
    std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), 250u);
    for (const std::string& n : names) EXPECT_EQ(Chars(n), 255u) << n;
    // " (2)" takes 4 characters, " (10)" 5, " (100)" 6.
    EXPECT_EQ(names[0], full.substr(0, 2 * 251) + " (2)");
    // The name at index i carries number i + 2, so index 8 has (10) and index 98 has (100). substr
    // counts bytes: 250 letters of two bytes are 500 bytes.
    EXPECT_EQ(names[8], full.substr(0, 2 * 250) + " (10)");
    EXPECT_EQ(names[98], full.substr(0, 2 * 249) + " (100)");
}

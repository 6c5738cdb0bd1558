/*
 * Checks the conversion between UTF-8 and Windows-1250 in both directions. The Polish letters are
 * compared with a table written out here, the upper half of the code page with the system's iconv,
 * and damaged or unencodable UTF-8 with fixed expected bytes. A character without a code becomes
 * one question mark, while malformed input gives one for each rejected byte. Bytes that the code
 * page leaves undefined must still survive the way to UTF-8 and back.
 */
#include "model/record/Cp1250.h"

#include <iconv.h>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

struct PolishLetter {
    const char* utf8;
    unsigned char byte; // Windows-1250 code, from the code page chart
};

const PolishLetter kPolish[] = {
    {"ą", 0xB9}, {"ć", 0xE6}, {"ę", 0xEA}, {"ł", 0xB3}, {"ń", 0xF1}, {"ó", 0xF3},
    {"ś", 0x9C}, {"ź", 0x9F}, {"ż", 0xBF}, {"Ą", 0xA5}, {"Ć", 0xC6}, {"Ę", 0xCA},
    {"Ł", 0xA3}, {"Ń", 0xD1}, {"Ó", 0xD3}, {"Ś", 0x8C}, {"Ź", 0x8F}, {"Ż", 0xAF},
};

TEST(Cp1250, PolishLettersBothWays)
{
    for (const auto& l : kPolish) {
        SCOPED_TRACE(l.utf8);
        const std::string byte(1, char(l.byte));
        EXPECT_EQ(Utf8ToCp1250(l.utf8), byte);
        EXPECT_EQ(Cp1250ToUtf8(byte), l.utf8);
    }
    const std::string word = "Źdźbło żółtej łąki Ęą";
    EXPECT_EQ(Cp1250ToUtf8(Utf8ToCp1250(word)), word);
    EXPECT_EQ(Utf8ToCp1250(word).size(), 21u); // one byte per character
}

// glibc's own CP1250 table is an independent reference for the upper half.
std::string IconvToUtf8(iconv_t cd, unsigned char byte, bool& ok)
{
    char in[1] = {char(byte)};
    char out[8] = {};
    char* pin = in;
    char* pout = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    // The descriptor is shared by all calls, so its state is reset first; a failed conversion of
    // one byte must not affect the next.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    ok = iconv(cd, &pin, &inLeft, &pout, &outLeft) != std::size_t(-1);
    // The length comes from the space left over: B9 gives the two bytes C4 85, outLeft falls from
    // 8 to 6, and 2 bytes are returned.
    return std::string(out, sizeof out - outLeft);
}

TEST(Cp1250, UpperHalfMatchesSystemTableAndRoundTrips)
{
    iconv_t cd = iconv_open("UTF-8", "CP1250");
    if (cd == iconv_t(-1)) GTEST_SKIP() << "no CP1250 table in the system iconv";
    int defined = 0;
    for (int b = 0x80; b <= 0xFF; ++b) {
        SCOPED_TRACE(b);
        const std::string byte(1, char(b));
        bool ok = false;
        const std::string reference = IconvToUtf8(cd, (unsigned char)b, ok);
        const std::string utf8 = Cp1250ToUtf8(byte);
        if (ok) {
            ++defined;
            EXPECT_EQ(utf8, reference);
            EXPECT_TRUE(Cp1250CanEncode(Cp1250ToUnicode((unsigned char)b)));
        }
        // Defined or not, a byte read from a file is written back unchanged.
        EXPECT_EQ(Utf8ToCp1250(utf8), byte);
    }
    iconv_close(cd);
    EXPECT_EQ(defined, 123); // 128 less the five holes 81 83 88 90 98
}

// Includes the zero byte, so neither direction may stop at it as at the end of a C string.
TEST(Cp1250, AsciiAndControlsPassThrough)
{
    std::string all;
    for (int b = 0; b < 0x80; ++b) all += char(b);
    EXPECT_EQ(Cp1250ToUtf8(all), all);
    EXPECT_EQ(Utf8ToCp1250(all), all);
}

struct EncodeCase {
    const char* name;
    // A std::string and not a char pointer, because one case holds a zero byte in the middle.
    std::string utf8;
    std::string cp1250;
};

// Named rather than dumped byte by byte: the case record has padding.
void PrintTo(const EncodeCase& C, std::ostream* Os) { *Os << C.name; }

class Utf8ToCp1250Cases : public testing::TestWithParam<EncodeCase> {};

TEST_P(Utf8ToCp1250Cases, Encodes) { EXPECT_EQ(Utf8ToCp1250(GetParam().utf8), GetParam().cp1250); }

// After a rejected byte decoding resumes at the next one, so C5 followed by x keeps the x.
// Overlong forms, surrogates and values above 10FFFF are rejected byte by byte: ED A0 80 gives
// three marks. The literal with BD is split because the a after it would be read as a hex digit.
INSTANTIATE_TEST_SUITE_P(
    Cp1250, Utf8ToCp1250Cases,
    testing::Values(
        EncodeCase{"Empty", "", ""}, EncodeCase{"EuroAndQuotes", "€ „x”", "\x80 \x84x\x94"},
        EncodeCase{"GermanUmlaut", "ä", "\xE4"}, EncodeCase{"NotInCodePage", "ñ α 中", "? ? ?"},
        EncodeCase{"FourByteCharacterIsOneMark", "a😀b", "a?b"},
        EncodeCase{"StrayContinuation", "\x80x", "?x"}, EncodeCase{"TruncatedAtEnd", "x\xC5", "x?"},
        EncodeCase{"TruncatedKeepsNext", "\xC5x", "?x"},
        EncodeCase{"TruncatedThreeByte",
                   "\xE4\xBD"
                   "a",
                   "??a"},
        EncodeCase{"Overlong", "\xC0\xAF", "??"}, EncodeCase{"Surrogate", "\xED\xA0\x80", "???"},
        EncodeCase{"AboveUnicode", "\xF4\x90\x80\x80", "????"},
        EncodeCase{"InvalidLeadByte", "\xFF\xFE", "??"},
        EncodeCase{"EmbeddedNul", std::string("a\0b", 3), std::string("a\0b", 3)}),
    [](const auto& info) { return std::string(info.param.name); });

// The four characters take 1, 2, 3 and 4 bytes. NextUtf8 moves pos forward itself and returns
// false at the end of the text.
TEST(Cp1250, Utf8HelpersCoverAllLengths)
{
    const char32_t cps[] = {U'A', U'ł', U'€', U'😀'};
    std::string s;
    for (char32_t cp : cps) AppendUtf8(s, cp);
    EXPECT_EQ(s, "Ał€😀");
    std::size_t pos = 0;
    char32_t cp = 0;
    std::vector<char32_t> back;
    while (NextUtf8(s, pos, cp)) back.push_back(cp);
    EXPECT_EQ(back, std::vector<char32_t>(std::begin(cps), std::end(cps)));

    std::string bad;
    // A surrogate and a value above 10FFFF are no characters, so each is replaced by U+FFFD
    // instead of being dropped or written as invalid UTF-8.
    AppendUtf8(bad, 0xD800);
    AppendUtf8(bad, 0x110000);
    EXPECT_EQ(bad, "\uFFFD\uFFFD");
}

} // namespace

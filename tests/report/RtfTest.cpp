/*
 * Checks the RTF output in two ways: short markup samples against their exact fragments, and
 * longer ones by reading the result back through RtfReader. The exact cases fix the grouping and
 * escaping, while the round trips show that the text and its styles survive. The prologue is
 * compared byte for byte through both of its writers, and one test joins it with a fragment and a
 * closing brace to get a complete document. The small helpers for line ends and hex digits are
 * tested at the end.
 */
#include "report/Rtf.h"

#include <sstream>

#include <gtest/gtest.h>

#include "RtfReader.h"

namespace {

// Markup with its % codes and the exact fragment it must become.
struct MarkupCase {
    const char* markup;
    const char* rtf;
};

class MarkupToRtfCases : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(MarkupToRtfCases, ExactFragment)
{
    EXPECT_EQ(MarkupToRtf(GetParam().markup), GetParam().rtf) << GetParam().markup;
}

INSTANTIATE_TEST_SUITE_P(
    Fragments, MarkupToRtfCases,
    ::testing::Values(MarkupCase{"a{b}", R"({\f2 a\{b\}})"},
                      MarkupCase{"%Bx%N", R"({\f2\b x}{\f2 })"},
                      MarkupCase{"%B25%%N", R"({\f2\b 25%\f2 })"},
                      MarkupCase{"%Bab%x%N", R"({\f2\b ab%x}{\f2 })"},
                      MarkupCase{"t", R"({\f2 t})"}, MarkupCase{"", R"({\f2 })"},
                      MarkupCase{"%B%Utitle%N text", R"({\f2\b\ul title}{\f2  text})"},
                      MarkupCase{"M%Dy,d%N = 3", R"({\f2 M}{\sub y,d}{\f2  = 3})"},
                      MarkupCase{"x%G2%I3", R"({\f2 x}{\super 2}{\super 3})"},
                      MarkupCase{"100%", R"({\f2 100%})"},
                      MarkupCase{"%b%n%x", R"({\f2 %b%n%x})"}, // lower-case letters are no codes
                      MarkupCase{"50% %B", R"({\f2 50% }{\b })"},
                      // Mended escapes: backslash, Windows-1250 letters, characters outside it.
                      MarkupCase{R"(C:\temp)", R"({\f2 C:\\temp})"},
                      MarkupCase{"łąż €", R"({\f2 \'b3\'b9\'bf \'80})"},
                      MarkupCase{"Σ∑", R"({\f2 \u931?\u8721?})"},
                      MarkupCase{"😀", R"({\f2 \u-10179?\u-8704?})"},
                      MarkupCase{"a\tb\r\nc\nd\x01", R"({\f2 a\tab b\line c\line d})"},
                      // Symbol runs carry the character they show, the Symbol code as fallback.
                      MarkupCase{"%Sa%N", R"({\f2\f1 \u945a}{\f2 })"},
                      MarkupCase{"  %S®%N ", R"({\f2   }{\f1 \u8594\'ae}{\f2  })"},
                      MarkupCase{"%Ss%N%Dc,0,d%N", R"({\f2\f1 \u963s}{\f2\sub c,0,d}{\f2 })"},
                      MarkupCase{"%S(2)%N", R"({\f2\f1 (2)}{\f2 })"}));

TEST(MarkupToRtf, RoundTripsThroughAReader)
{
    // Backslash, braces, a Polish letter, characters outside Windows-1250 (∑, ≈, an emoji)
    // and a Symbol run: the reader must give back the text without its codes.
    const std::string markup = R"(%BPlik C:\dane\{x}.tmbd%N: ł ∑ ≈ 😀 %Sa%N = 5%)";
    // The reader throws on unbalanced braces, so an unescaped brace from the file name would fail
    // here even before the texts are compared.
    RtfReader reader(MarkupToRtf(markup));
    EXPECT_EQ(reader.Text(), R"(Plik C:\dane\{x}.tmbd: ł ∑ ≈ 😀 α = 5%)");

    const auto& runs = reader.Runs();
    // Needed before runs[0] is read.
    ASSERT_GE(runs.size(), 3u);
    EXPECT_TRUE(runs[0].bold);
    EXPECT_EQ(runs[0].text, R"(Plik C:\dane\{x}.tmbd)");
    bool sawAlpha = false;
    for (const auto& r : runs) {
        if (r.text == "α") {
            sawAlpha = true;
            // The α must come from a run in the Symbol font, and the bold of the file name must
            // not reach it.
            EXPECT_TRUE(r.symbol);
            EXPECT_FALSE(r.bold);
        }
    }
    EXPECT_TRUE(sawAlpha);
}

TEST(MarkupToRtf, StylesEndWithTheirGroup)
{
    RtfReader reader(MarkupToRtf("%Bf%Dm,d%N = 12,3 MPa"));
    // Bold "f", the subscript "m,d" and the plain rest. A style leaking out of its group would
    // change the flags or merge runs.
    ASSERT_EQ(reader.Runs().size(), 3u);
    EXPECT_TRUE(reader.Runs()[0].bold);
    EXPECT_TRUE(reader.Runs()[1].sub);
    EXPECT_FALSE(reader.Runs()[1].bold); // the text before %D closed the bold group
    EXPECT_EQ(reader.Runs()[2].text, " = 12,3 MPa");
    EXPECT_FALSE(reader.Runs()[2].sub);
}

TEST(RtfHeader, ThreePrologueLines)
{
    const std::string expected =
        "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}"
        "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\froman\\fcharset238 Arial;}}\r\n"
        "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n"
        "\\deflang1045\\pard\\plain\\f2\\fs20\\cf0 \r\n";
    // The text already in the stream must stay in front, which shows that the writer appends.
    std::string stream = "x";
    WriteRtfHeaderToStream("Arial", 20, stream);
    EXPECT_EQ(stream, "x" + expected);

    std::ostringstream file;
    WriteRtfHeader("Arial", 20, file);
    EXPECT_EQ(file.str(), expected);
}

TEST(RtfHeader, FontNameCannotBreakTheFontTable)
{
    std::string stream;
    // The name holds the very characters that would close the font table and open a new group.
    // Escaped, they remain part of the name.
    WriteRtfHeaderToStream("Bad;}{\\font", 24, stream);
    EXPECT_NE(stream.find("\\fcharset238 Bad\\}\\{\\\\font;}}"), std::string::npos) << stream;
    // The prologue leaves its outermost group open, so the document needs this closing brace. The
    // reader skips the font table, so only "ok" may come back.
    stream += MarkupToRtf("ok") + "}";
    EXPECT_EQ(RtfReader(stream).Text(), "ok");
}

TEST(StreamWriteLn, StopsAtNulAndEndsWithCrLf)
{
    std::string stream;
    StreamWriteLn(stream, "ab");
    // The length is given explicitly so that the string really contains the NUL and the "ef" after
    // it.
    StreamWriteLn(stream, std::string("cd\0ef", 5));
    StreamWriteLn(stream, "");
    EXPECT_EQ(stream, "ab\r\ncd\r\n\r\n");
}

TEST(ByteToHex, TwoLowercaseDigits)
{
    // Small values keep their leading zero, since \'xx needs exactly two digits.
    EXPECT_EQ(ByteToHex(0x00), "00");
    EXPECT_EQ(ByteToHex(0x0a), "0a");
    EXPECT_EQ(ByteToHex(0xAE), "ae");
    EXPECT_EQ(ByteToHex(0xff), "ff");
}

} // namespace

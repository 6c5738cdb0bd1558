/*
 * Compares generated RTF byte by byte with literal expected text, first for whole result documents
 * and then for single paragraphs, and checks the section characteristics lines that are built into
 * the same kind of block. The document tests fill an element and a result record, call the writer
 * and join the expected lines with Crlf after a shared three-line head. The paragraph tests skip
 * the head and give the writer a hand-made block, so tabs, splits, escapes, colours and marks can
 * be varied one at a time. Tests that print numbers hold a SeparatorGuard, because the decimal
 * separator is part of the expected text.
 */
#include "report/ReportRtf.h"

#include <gtest/gtest.h>

#include "report/SectionCharLines.h"
#include "report/WynikiLines.h"

#include "ReportFixture.h"

namespace {

// Puts a line end after the last line too, so an expected document must end in one.
std::string Crlf(std::initializer_list<const char*> lines)
{
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

// Font f2 carries the name passed to the writer, "Arial" in these tests, while f1 is Symbol for
// the Greek letters.
const char* const kHead1 =
    R"({\rtf1\ansi\deff0\deftab720{\fonttbl{\f0\fnil MS Sans Serif;}{\f1\froman\fcharset2 Symbol;}{\f2\froman\fcharset238 Arial;}})";
// The order of the entries gives the colour numbers used below: cf0 is black, cf1 blue and cf2
// red.
const char* const kHead2 =
    R"({\colortbl\red0\green0\blue0;\red0\green0\blue255;\red255\green0\blue0;})";
// The fs20 is the size argument 20 passed on unchanged; RTF counts it in half-points, so the text
// is 10 points high. The trailing blank belongs to the expected bytes.
const char* const kHead3 = R"(\deflang1045\pard\plain\f2\fs20\cf0 )";

TEST(WynikiRtf, SectionDesignTensionWholeDocument)
{
    SeparatorGuard sep(',');
    auto e = ZeroElement(KindSection, 0);
    e->Params.Nt = 120;
    TWynikiObliczen r;
    r.SigmaT0d = 6e6;
    r.Ft0d = 8e6;
    EXPECT_EQ(
        WynikiRtf(true, *e, r, "Arial", 20),
        Crlf(
            {kHead1, kHead2, kHead3, R"(\cf0 {\f2\ul Rozci\'b9ganie r\'f3wnoleg\'b3e:}{\f2 })",
             R"(\par \tab \cf0 {\f2 N}{\sub t}{\f2  = 120,00 kN})",
             R"(\par \tab \cf1 {\f2\f1 \u963s}{\f2\sub t,0,d}{\f2  = 6,00 MPa   <   f}{\sub t,0,d}{\f2  = 8,00 MPa     (75,00%)})",
             R"(\par })"}));
}

TEST(WynikiRtf, ColumnWholeDocumentWithMarks)
{
    SeparatorGuard sep(',');
    auto e = ZeroElement(KindColumn, 6); // no moments: compression parallel
    e->Params.Nc = 100;
    TWynikiObliczen r;
    r.LambdaY = 60, r.LambdaZ = 120;
    r.KcY = 0.85, r.KcZ = 0.35;
    r.Fc0d = 12.92e6;
    // The stresses come out on both sides of the limit: 5 / 0.85 = 5.88 MPa is 45,53% of 12.92 MPa
    // and stays blue, while 5 / 0.35 = 14.29 MPa is 110,57% and gives the ">" sign, the red colour
    // and the "(!!!)" mark.
    r.SigmaC0dByKcY = 5e6 / 0.85;
    r.SigmaC0dByKcZ = 5e6 / 0.35;
    std::string rtf;
    WriteWynikiRtf(true, e->Params, e->Buckling, e->Extra, e->Connection, r, "Arial", 20, true,
                   true, rtf);
    EXPECT_EQ(
        rtf,
        Crlf(
            {kHead1, kHead2, kHead3, R"(\cf0 {\f2\ul \'8cciskanie r\'f3wnoleg\'b3e:}{\f2 })",
             R"(\par \tab \cf0 {\f2 N}{\sub c}{\f2  = 100,00 kN})",
             R"(\par \cf0 {\f2 Warunek smuk\'b3o\'9cci:})",
             R"(\par \tab \cf1 {\f2\f1 \u955l}{\f2\sub y}{\f2  = 60,00  <   }{\f1 \u955l}{\f2\sub c}{\f2  = 150     (40,00%)})",
             R"(\par \tab \cf1 {\f2\f1 \u955l}{\f2\sub z}{\f2  = 120,00  <   }{\f1 \u955l}{\f2\sub c}{\f2  = 150     (80,00%)})",
             R"(\par \cf0 {\f2 Warunek no\'9cno\'9cci:})",
             R"(\par \tab \cf0 {\f2 k}{\sub c,y}{\f2  = 0,850;   k}{\sub c,z}{\f2  = 0,350})",
             R"(\par \tab \cf1 {\f2\f1 \u963s}{\f2\sub c,y,d}{\f2  = 5,88 MPa   <   f}{\sub c,0,d}{\f2  = 12,92 MPa     (45,53%)})",
             R"(\par \tab \cf2 {\f2\f1 \u963s}{\f2\sub c,z,d}{\f2  = 14,29 MPa   >   f}{\sub c,0,d}{\f2  = 12,92 MPa     (110,57%)}\tab \tab {\f2\b (!!!)}{\f2 })",
             R"(\par })"}));
    EXPECT_TRUE(ReportHasExceeded(*e, r));
}

// Both lines come without a \tab and in colour 0, and the values of the result record are not
// printed.
TEST(WynikiRtf, NotCalculatedPaneHasTwoLinesAtTheMargin)
{
    auto e = ZeroElement(KindSection, 0);
    TWynikiObliczen r;
    EXPECT_EQ(
        WynikiRtf(false, *e, r, "Arial", 20),
        Crlf(
            {kHead1, kHead2, kHead3, R"(\cf0 {\f2 Nie wykonano oblicze\'f1!})",
             R"(\par \cf0 {\f2 W celu uzyskania oblicze\'f1 w\'b3\'b9cz ikon\'ea "}{\b Przeliczanie}{\f2 "})",
             R"(\par })"}));
}

// The two level numbers are compared with the X1 of a line: a match with level2 gives one tab, a
// match with level3 gives two.
struct RtfLinesCase {
    const char* name;
    int first, last;
    int level2, level3;
    bool colours, marks;
    std::string expected;
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const RtfLinesCase& C, std::ostream* Os) { *Os << C.name; }

class ReportLinesRtf : public ::testing::TestWithParam<RtfLinesCase> {};

TEST_P(ReportLinesRtf, Paragraphs)
{
    const auto& c = GetParam();
    auto b = std::make_unique<TReportBlock>();
    ClearReportBlock(1, 2, 3, *b);
    // The three lines have X1 of 1, 2 and 3 and differ in colour. The third also holds braces and
    // a backslash, which must come out escaped, since RTF would otherwise read them as group
    // limits and a control word.
    b->Line(1) = TReportLine{1, 3, 0, "Head@@x", clBtnText, 0};
    b->Line(2) = TReportLine{2, 3, 0, "a@b@@c", clNavy, 0}; // first "@" single: no split
    b->Line(3) = TReportLine{3, 3, 0, "{x}@@y\\", clRed, 0};
    std::string out;
    WriteReportLinesRtf(*b, c.first, c.last, 1, c.level2, c.level3, c.colours, c.marks, out);
    EXPECT_EQ(out, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReportLinesRtf,
    ::testing::Values(
        RtfLinesCase{"OneLineHasNoPar", 2, 2, 2, 3, true, false, "\\tab \\cf1 {\\f2 a@b@@c}\r\n"},
        RtfLinesCase{"LastBeforeFirstWritesNothing", 3, 2, 2, 3, true, true, ""},
        RtfLinesCase{"NoColourCodesAtAll", 1, 3, 2, 3, false, false,
                     "{\\f2 Head}\\tab {\\f2 x}\r\n\\par \\tab {\\f2 a@b@@c}\r\n"
                     "\\par \\tab \\tab {\\f2 \\{x\\}}\\tab {\\f2 y\\\\}\r\n"},
        RtfLinesCase{"MarksOnlyOnRed", 2, 3, 2, 3, false, true,
                     "\\tab {\\f2 a@b@@c}\r\n\\par \\tab \\tab {\\f2 \\{x\\}}\\tab {\\f2 y\\\\}"
                     "\\tab \\tab {\\f2\\b (!!!)}{\\f2 }\r\n"},
        RtfLinesCase{"EqualLevelsGiveTwoTabs", 2, 2, 2, 2, false, false,
                     "\\tab \\tab {\\f2 a@b@@c}\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SectionCharLines, SolidAndBuiltUp)
{
    SeparatorGuard sep(',');
    auto b = std::make_unique<TReportBlock>();
    // An arbitrary count, set to show that the builder reports its own number of lines in
    // CharCount and leaves Count alone.
    b->Count = 9;
    TWynikiObliczen v;
    v.Area = 0.1 * 0.2;            // 200 cm²
    v.ModulusY = 0.1 * 0.04 / 6;   // 666,7 cm³ -> 667
    v.ModulusZ = 0.2 * 0.01 / 6;   // 333,3 cm³ -> 333
    v.InertiaY = 0.1 * 0.008 / 12; // 6666,7 cm⁴ -> 6667
    v.InertiaZ = 0.2 * 0.001 / 12; // 1666,7 cm⁴ -> 1667
    v.MassPerMetre = 7;            // separator at position 2: two decimals
    BuildSectionCharLines(v, 1, *b);
    EXPECT_EQ(b->CharCount, 5);
    EXPECT_EQ(b->Count, 9); // not the builder's
    EXPECT_EQ(b->Line(1).Text, "%U%BCharakterystyki przekroju%N");
    EXPECT_EQ(b->Line(1).Spacing, 1);
    EXPECT_EQ(b->Line(2).Text, "A = 200 cm%G2%N ");
    EXPECT_EQ(b->Line(3).Text, "W%Dy%N = 667 cm%G3%N @@W%Dz%N = 333 cm%G3%N ");
    EXPECT_EQ(b->Line(4).Text, "J%Dy%N = 6667 cm%G4%N @@J%Dz%N = 1667 cm%G4%N ");
    EXPECT_EQ(b->Line(5).Text, "m = 7,00 kg/m");
    EXPECT_EQ(b->Line(2).X1, 0);
    EXPECT_EQ(b->Line(2).X2, 120);

    // For a built-up section the W line is left out, so the count drops from 5 to 4 and the J line
    // moves up from 4 to 3. The second argument decides which J gets the "ef" index: only z for 3,
    // both y and z for 6.
    v.BuiltUp = 1;
    BuildSectionCharLines(v, 3, *b);
    EXPECT_EQ(b->CharCount, 4);
    EXPECT_EQ(b->Line(3).Text, "J%Dy%N = 6667 cm%G4%N @@J%Dz,ef%N = 1667 cm%G4%N ");
    BuildSectionCharLines(v, 6, *b);
    EXPECT_EQ(b->Line(3).Text, "J%Dy,ef%N = 6667 cm%G4%N @@J%Dz,ef%N = 1667 cm%G4%N ");
    EXPECT_EQ(b->Line(5).Text, ""); // reset
}

} // namespace

// Results lines of battens, rafters, hip or valley rafters and purlins. The result
// records hold numbers set by hand; the expected lines are written from those numbers in
// the note's format (units scaled, signs, percentages and colours worked out by hand).

#include <gtest/gtest.h>

#include "report/ReportRtf.h"
#include "report/WynikiLines.h"

#include "ReportFixture.h"

namespace {

// Short names for the colours in the expected tables: N is for headings and plain value lines, B
// for a check that holds and R for one above its limit.
constexpr TColor N = clBtnText, B = clNavy, R = clRed;
using Lines = std::vector<ShownLine>;

// Common base of the roof fixtures. GoogleTest builds a fresh fixture for each test, so a test may
// change the element and the record freely without affecting the next one.
struct RoofResults : ::testing::Test {
    // Declared first, so it is built before the other members and destroyed after them. The
    // expected texts are written with a decimal comma.
    SeparatorGuard sep{','};
    // Battens are only the starting kind. The derived fixtures put another element here in SetUp,
    // and the builder picks its lines from whatever element is held at the time of the call.
    std::unique_ptr<TElementRec> e = ZeroElement(KindBattens);
    TWynikiObliczen r;
    std::unique_ptr<TReportBlock> block = std::make_unique<TReportBlock>();

    Lines Build()
    {
        // The same block is reused by each call. Tests that build several times in a loop depend
        // on the builder clearing the earlier report first.
        BuildWynikiLines(1, 2, 3, *e, r, *block);
        EXPECT_TRUE(block->Line(1).Text.empty());
        return Shown(*block, 2);
    }
    std::vector<std::string> TextsOf()
    {
        Build();
        return Texts(*block, 2);
    }
};

// ---- battens ----

TEST_F(RoofResults, BattensWholeSectionWithStability)
{
    // Switches on the stability block, which is four lines: its heading, the coefficients and one
    // check per axis.
    e->Params.CheckStability = 1;
    r.GoverningUlsCombination = 2;
    r.BattenSlsCombination = 0; // no combination found: E
    // Batten moments are printed as they stand, 0.85 giving 0,85 kNm. The rafter and purlin
    // moments further down are divided by 1000 instead.
    r.BattenMy = 0.85, r.BattenMz = 0.12;
    // RatioBending2 belongs to the first printed formula and RatioBending1 to the second. The
    // values differ, so a swap of the two would show up in the texts.
    r.RatioBending2 = 0.7512, r.RatioBending1 = 0.6;
    r.KcritY = 0.95, r.KcritZ = 1;
    // Stresses and strengths are held in pascals and printed in megapascals: 9.5e6 becomes 9,50.
    r.SigmaMyd = 9.5e6, r.FmYd = 12e6, r.SigmaMzd = 2e6, r.FmZd = 12e6;
    // Batten deflections are held in metres and printed in millimetres: 0.0045 becomes 4,50.
    r.BattenDeflection = 0.0045, r.BattenDeflectionLimit = 0.005;
    // 0,95·12 = 11,40 MPa, 9,5/11,4 = 83,33 %; 2/12 = 16,67 %; 4,5/5 = 90 %.
    EXPECT_EQ(
        Build(),
        (Lines{
            {"%UZginanie%N", N, true},
            {"decyduje kombinacja: B (obc.stałe max.+śnieg)", N, true},
            {"Momenty obliczeniowe:", N, true},
            {"M%Dy%N = 0,85 kNm;     M%Dz%N = 0,12 kNm", N, false},
            {"Warunek nośności:", N, true},
            {"k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,751  <  1", B,
             false},
            {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,600  <  1", B,
             false},
            {"Warunek stateczności:", N, true},
            {"współczynniki zwichrzenia k%Dcrit,y%N = 0,950;     k%Dcrit,z%N = 1,000", N, false},
            {"%Ss%N%Dm,y,d%N = 9,50 MPa   <  k%Dcrit%N·f%Dm,y,d%N = 11,40 MPa     (83,33%)", B,
             false},
            {"%Ss%N%Dm,z,d%N = 2,00 MPa   <  k%Dcrit%N·f%Dm,z,d%N = 12,00 MPa     (16,67%)", B,
             false},
            {"%UUgięcie:%N", N, true},
            {"decyduje kombinacja: E  (obc.stałe+obc.montażowe)", N, false},
            {"u%Dfin%N = 4,50 mm  <   u%Dnet,fin%N = a / 200 = 5,00 mm     (90,00%)", B, false},
        }));
    // The highest use among these checks is the 90 % of the deflection, so nothing counts as
    // exceeded.
    EXPECT_FALSE(ReportHasExceeded(*e, r));
}

TEST_F(RoofResults, BattensWithoutStabilityRenovatedAndExceeded)
{
    // Renovation only changes the wording of the limit to "1,5·a / 200". The number is the
    // record's own: 0.0075 is printed as 7,50 and is not multiplied by 1.5 again.
    e->Params.Renovation = 1;
    r.GoverningUlsCombination = 9; // outside the list: nothing after the colon
    r.BattenSlsCombination = 3;
    r.RatioBending2 = 1.2;
    // 8,00 mm against 7,50 mm gives 106,67 %, so this line is red as well.
    r.BattenDeflection = 0.008, r.BattenDeflectionLimit = 0.0075;
    const auto t = Build();
    // The fourteen lines of the previous test less the four of the stability block. It is an
    // ASSERT because the indexes below would run past the end of a shorter list.
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[1].text, "decyduje kombinacja: ");
    EXPECT_EQ(t[5], (ShownLine{"k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = "
                               "1,200  >  1",
                               R, false}));
    EXPECT_EQ(t[7].text, "%UUgięcie:%N"); // no stability block
    // Code 3 means D in the deflection list, while in the bending list D is code 4. The two lists
    // are numbered separately and can't share one table.
    EXPECT_EQ(t[8], (ShownLine{"decyduje kombinacja: D  (obc.stałe+ssanie wiatru)", N, false}));
    EXPECT_EQ(t[9], (ShownLine{"u%Dfin%N = 8,00 mm  >   u%Dnet,fin%N = 1,5·a / 200 = 7,50 mm"
                               "     (106,67%)",
                               R, false}));
    EXPECT_TRUE(ReportHasExceeded(*e, r));
}

TEST_F(RoofResults, BattenCombinationTexts)
{
    // Code 2 is left to the first batten test, and a code outside the list to the second.
    const std::pair<int, const char*> uls[] = {{1, "A (obc.stałe max.+śnieg+wiatr)"},
                                               {3, "C (obc.stałe max.)"},
                                               {4, "D (obc.stałe min.+wiatr)"},
                                               {5, "E (obc.stałe max.+obc.montażowe)"}};
    for (auto [c, text] : uls) {
        r.GoverningUlsCombination = c;
        EXPECT_EQ(TextsOf()[1], std::string("decyduje kombinacja: ") + text) << c;
    }
    // Codes 0 and 3 are covered by the two tests above. These texts have two blanks after the
    // letter, the bending ones have one.
    const std::pair<int, const char*> sls[] = {{1, "A  (obc.stałe+śnieg)"},
                                               {2, "B  (obc.stałe+parcie wiatru)"},
                                               {4, "E  (obc.stałe+obc.montażowe)"}};
    for (auto [c, text] : sls) {
        r.BattenSlsCombination = c;
        // The combination stands just before the closing deflection check, so it is counted from
        // the end and does not depend on the number of bending lines. The temporary vector lives
        // until the end of the full expression, which keeps the access valid.
        EXPECT_EQ(TextsOf().end()[-2], std::string("decyduje kombinacja: ") + text) << c;
    }
}

// ---- rafters ----

struct RafterResults : RoofResults {
    // Baseline of the rafter tests: the span moment is the larger one, both strength checks hold
    // and the lower cantilever exceeds its deflection limit. Tests override single fields of it.
    void SetUp() override
    {
        // The element must be replaced before its parameters are set, since values written to the
        // old one would be lost with it.
        e = ZeroElement(KindRafter);
        // A load above zero selects the combination texts that mention "ocieplenie".
        e->Params.InsulationLoad = 0.3;
        r.GoverningUlsCombination = 1;
        // Moments here are in newton metres: 2346 is shown as 2,35 kNm and -1800 as -1,80 kNm,
        // with its sign kept.
        r.SpanMoment = 2346, r.SupportMoment = -1800;
        // The ratio is a field of its own and has to be set to match the stresses: 8.8 / 12.923 =
        // 0.681.
        r.SpanStress = 8.8e6, r.SpanFmd = 12.923e6, r.SpanRatio = 0.681;
        r.SupportStress = 6.75e6, r.SupportFmd = 12.923e6, r.SupportRatio = 0.522;
        // Rafter deflections are already in millimetres, unlike those of battens. A negative value
        // is printed as "(-)" followed by its size.
        r.DeflGovSegment = 1, r.DeflGov = -12.5, r.DeflGovLimit = 10;
        // A second deflection result, for the part between supports. It is printed only when the
        // governing segment is a cantilever.
        r.DeflSpanGovSegment = 2, r.DeflSpanGov = 8.2, r.DeflSpanGovLimit = 15.5;
    }
};

TEST_F(RafterResults, SpanGovernsAndTheLowerCantileverDeflectsUpwards)
{
    // |2346| > |−1800|: both moments and the span check. The cantilever's −12,5 mm is
    // compared by its size with 2,0·l/200 = 10 mm (125 %), then the span part 8,2/15,5.
    EXPECT_EQ(
        Build(),
        (Lines{
            {"%UZginanie%N", N, true},
            {"decyduje kombinacja A (obc.stałe max.+ocieplenie+śnieg+wiatr)", N, true},
            {"Momenty obliczeniowe:", N, true},
            {"M%Dprzęsł%N = 2,35 kNm;     M%Dpodp%N = -1,80 kNm", N, false},
            {"%UWarunek nośności%N - przęsło:", N, true},
            {"%Ss%N%Dm,y,d%N = 8,80 MPa,  f%Dm,y,d%N = 12,92 MPa", N, false},
            {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,681  <  1", B, false},
            {"Warunek nośności - podpora:", N, true},
            {"%Ss%N%Dm,y,d%N = 6,75 MPa,  f%Dm,y,d%N = 12,92 MPa", N, false},
            {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,522  <  1", B, false},
            {"%UUgięcie%N (wspornik):", N, true},
            {"u%Dfin%N = (-) 12,50 mm  >   u%Dnet,fin%N = 2,0·l / 200 = 10,00 mm"
             "     (125,00%)",
             R, false},
            {"%UUgięcie%N (odcinek środkowy):", N, true},
            {"u%Dfin%N = 8,20 mm  <   u%Dnet,fin%N = l / 200 = 15,50 mm     (52,90%)", B, false},
        }));
    // The 125 % of the cantilever is enough to report the rafter as exceeded, although the
    // strength checks and the span part hold.
    EXPECT_TRUE(ReportHasExceeded(*e, r));
}

TEST_F(RafterResults, SupportAtLeastAsLargeShowsOnlyTheSupport)
{
    // The new element no longer has the insulation load that SetUp gave the old one, while the
    // record keeps its values.
    e = ZeroElement(KindHipRafter); // hip and valley rafters read the same lines
    // A tie in size, 1500 against |−1500|, goes to the support: the span moment and its check
    // appear only when the span moment is strictly larger.
    r.SpanMoment = 1500, r.SupportMoment = -1500;
    r.GoverningUlsCombination = 4;
    const auto t = TextsOf();
    // Code 4 prints the letter E, so the letter can't be worked out by counting from A.
    EXPECT_EQ(t[1], "decyduje kombinacja E (obc.stałe min., wiatr)");
    EXPECT_EQ(t[2], "Moment obliczeniowy: ");
    EXPECT_EQ(t[3], "M%Dpodp%N = -1,50 kNm");
    EXPECT_EQ(t[4], "Warunek nośności - podpora:");
    // The span heading is searched for in the whole report, because finding the support heading at
    // index 4 does not prove that the span block is missing further down.
    EXPECT_EQ(std::count(t.begin(), t.end(), "%UWarunek nośności%N - przęsło:"), 0);
}

TEST_F(RafterResults, CombinationWithoutInsulationAndOutsideTheList)
{
    e->Params.InsulationLoad = 0;
    r.GoverningUlsCombination = 2;
    EXPECT_EQ(TextsOf()[1], "decyduje kombinacja B (obc.stałe max.+śnieg)");
    // A code outside the list leaves the line in place, ending after the blank, so the lines after
    // it keep their positions.
    r.GoverningUlsCombination = 0;
    EXPECT_EQ(TextsOf()[1], "decyduje kombinacja ");
}

// One deflection layout: which segment governs, the state of the rafter's top end and the
// renovation switch, with the texts that must follow from them.
struct SegmentCase {
    // 1 is the lower cantilever, 2 the middle part, 3 the upper part and 0 no particular segment,
    // which gives a heading without brackets.
    int segment;
    // A free top end turns segment 3 into a cantilever, and it makes segment 1 read "dolny
    // wspornik" to tell the two cantilevers apart.
    bool topFree, renovated;
    const char* heading;
    const char* limit;  // the limit text of the governing line
    const char* second; // heading of the span part, or null when there is none
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const SegmentCase& C, std::ostream* Os)
{
    *Os << "segment " << C.segment << (C.topFree ? ", top free" : "")
        << (C.renovated ? ", renovated" : "");
}

// WithParamInterface is added beside the fixture because RafterResults already derives from
// ::testing::Test; TestWithParam would bring in that base a second time.
class RafterSegments : public RafterResults, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(RafterSegments, HeadingLimitFactorAndSpanPart)
{
    const auto& c = GetParam();
    e->Params.Renovation = c.renovated;
    e->Extra.TopEndFree = c.topFree;
    r.DeflGovSegment = static_cast<std::uint8_t>(c.segment);
    // The span result is fixed to the upper part, so a second heading can only be "odcinek górny".
    r.DeflSpanGovSegment = 3;
    const auto t = TextsOf();
    // The deflection part is found by its heading, so the test does not depend on how many bending
    // lines precede it.
    const auto at = std::find(t.begin(), t.end(), c.heading);
    // These two must stop the test on failure, since at[1] below would otherwise read past the
    // end.
    ASSERT_NE(at, t.end());
    ASSERT_LT(at + 1, t.end());
    // The limit value stays at 10 mm in each case while the factor text changes, which shows that
    // the factors 2,0 and 1,5 are wording and are not applied to the number.
    EXPECT_NE(at[1].find(std::string(" u%Dnet,fin%N = ") + c.limit), std::string::npos) << at[1];
    if (c.second) {
        // Heading and check of the cantilever, then heading and check of the span part: four lines
        // up to the end of the report.
        ASSERT_EQ(t.end() - at, 4);
        EXPECT_EQ(at[2], c.second);
        // The span part never gets the cantilever factor 2,0, only the 1,5 of a renovation.
        EXPECT_NE(at[3].find(c.renovated ? "= 1,5·l / 200 = 15,50 mm" : "= l / 200 = 15,50 mm"),
                  std::string::npos)
            << at[3];
    } else {
        EXPECT_EQ(t.end() - at, 2);
    }
}

// Segment 3 appears with both states of the top end: fixed, it is a span with one check; free, it
// is a cantilever with factor 2,0 and a span part after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RafterSegments,
    ::testing::Values(
        SegmentCase{1, false, false, "%UUgięcie%N (wspornik):", "2,0·l / 200 = 10,00 mm",
                    "%UUgięcie%N (odcinek górny):"},
        SegmentCase{1, true, true, "%UUgięcie%N (dolny wspornik):", "1,5·2,0·l / 200 = 10,00 mm",
                    "%UUgięcie%N (odcinek górny):"},
        SegmentCase{2, true, false, "%UUgięcie%N (odcinek środkowy):", "l / 200 = 10,00 mm",
                    nullptr},
        SegmentCase{3, false, true, "%UUgięcie%N (odcinek górny):", "1,5·l / 200 = 10,00 mm",
                    nullptr},
        SegmentCase{3, true, false, "%UUgięcie%N (górny wspornik):", "2,0·l / 200 = 10,00 mm",
                    "%UUgięcie%N (odcinek górny):"},
        SegmentCase{0, true, false, "%UUgięcie%N:", "l / 200 = 10,00 mm", nullptr}));

// ---- purlins ----

struct PurlinResults : RoofResults {
    // Baseline of the purlin tests, set up to print the fullest report: type 2 together with a
    // cantilever gives both the support moments and the cantilever deflection.
    void SetUp() override
    {
        e = ZeroElement(KindPurlin);
        e->Params.PurlinType = 2;
        e->Buckling.PurlinCantilever = 1;
        // The text "obc.zmienne" needs both this switch and an amount other than zero on the next
        // line.
        e->Params.PurlinExtraLoad = 1;
        e->Params.PurlinExtraVariable = 0.5;
        r.GoverningUlsCombination = 1;
        // Newton metres again: 6400 is shown as 6,40 kNm.
        r.MySpan = 6400, r.MzSpan = 1200, r.MySupport = 7100, r.MzSupport = 1300;
        r.PurlinSupportGoverns = 1;
        r.SigmaMyd = 10.65e6, r.FmYd = 14.77e6, r.SigmaMzd = 2.1e6, r.FmZd = 14.77e6;
        r.Km = 0.5; // never shown: purlins print the constant 0,7
        // The ratios are printed as given and not worked out from the stresses above. One lies on
        // each side of 1, so the report has a navy and a red formula line.
        r.RatioBending2 = 0.6047, r.RatioBending1 = 1.0237;
        // Purlin deflection combinations are stored as finished text and not as a code, so the
        // line repeats whatever stands here.
        r.PurlinDeflCombination = "C (obc.stałe max.+śnieg)";
        // Metres, as for battens. The record holds the resultant next to its two components, and
        // the builder prints all three.
        r.PurlinUz = 0.009, r.PurlinUy = 0.003, r.PurlinUfin = 0.0094868, r.PurlinUnet = 0.02;
        r.PurlinCantDeflCombination = "B";
        r.PurlinCantUz = 0.004, r.PurlinCantUy = 0.001, r.PurlinCantUfin = 0.0041231;
        r.PurlinCantUnet = 0.004;
    }
};

// Checks the whole report at once: fourteen basic lines, two for the support moments and four for
// the cantilever deflection.
TEST_F(PurlinResults, CantileverPurlinWholeSection)
{
    // √(9² + 3²) = 9,49 mm of 20 mm (47,43 %); the cantilever's 4,12 of 4 mm is 103,08 %.
    EXPECT_EQ(
        Build(),
        (Lines{
            {"%UZginanie%N", N, true},
            {"decyduje kombinacja  A (obc.stałe max.+obc.zmienne+śnieg+wiatr-wariant I)", N, true},
            {"Momenty obliczeniowe (przęsłowe)%N", N, true},
            {"M%Dy,max%N = 6,40 kNm;     M%Dz,max%N = 1,20 kNm", N, false},
            {"Momenty obliczeniowe (podporowe)", N, true},
            {"M%Dy,max%N = 7,10 kNm;     M%Dz,max%N = 1,30 kNm", N, false},
            {"Warunek nośności:", N, true},
            {"%Ss%N%Dm,y,d%N = 10,65 MPa,  f%Dm,y,d%N = 14,77 MPa", N, false},
            {"%Ss%N%Dm,z,d%N = 2,10 MPa,  f%Dm,z,d%N = 14,77 MPa", N, false},
            {"k%Dm%N = 0,7", N, false},
            {"k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,605  <  1", B,
             false},
            {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = 1,024  >  1", R,
             false},
            {"%UUgięcie:%N (przęsło)", N, true},
            {"decyduje kombinacja C (obc.stałe max.+śnieg)", N, true},
            {"u%Dfin,z%N = 9,00 mm;     u%Dfin,y%N = 3,00 mm", N, false},
            {"u%Dfin%N = 9,49 mm  <   u%Dnet,fin%N = 20,00 mm     (47,43%)", B, false},
            {"%UUgięcie:%N (wspornik)", N, true},
            {"decyduje kombinacja B", N, true},
            {"u%Dfin,z%N = 4,00 mm;     u%Dfin,y%N = 1,00 mm", N, false},
            {"u%Dfin%N = 4,12 mm  >   u%Dnet,fin%N = 4,00 mm     (103,08%)", R, false},
        }));
}

// Which headings and blocks a purlin type must give, with the cantilever switch as second input.
struct PurlinTypeCase {
    int type;
    bool cantilever;
    const char* momentHeading;
    bool supportBlock, cantileverBlock;
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const PurlinTypeCase& C, std::ostream* Os)
{
    *Os << "type " << C.type << (C.cantilever ? " with cantilever" : "");
}

class PurlinTypes : public PurlinResults, public ::testing::WithParamInterface<PurlinTypeCase> {};

TEST_P(PurlinTypes, HeadingsAndBlocksFollowTheTypeAndTheCantilever)
{
    const auto& c = GetParam();
    e->Params.PurlinType = c.type;
    e->Buckling.PurlinCantilever = c.cantilever;
    const auto t = TextsOf();
    EXPECT_EQ(t[2], c.momentHeading);
    // Whole lines are compared. Type 6 has "(podporowe)%N" as its main heading, and the trailing
    // %N keeps it from being counted as the extra support block.
    EXPECT_EQ(std::count(t.begin(), t.end(), "Momenty obliczeniowe (podporowe)"),
              c.supportBlock ? 1 : 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "%UUgięcie:%N (wspornik)"), c.cantileverBlock ? 1 : 0);
    // The bare heading is used only when there is no cantilever. With one, the span heading gets
    // "(przęsło)" and is a different line.
    EXPECT_EQ(std::count(t.begin(), t.end(), "%UUgięcie:%N"), c.cantileverBlock ? 0 : 1);
    // Fourteen lines are common to all types. Type 4 with a cantilever has 14 + 2 + 4 = 20.
    EXPECT_EQ(t.size(), 14u + (c.supportBlock ? 2 : 0) + (c.cantileverBlock ? 4 : 0));
}

// Types 1, 3 and 6 have the switch on and still give no cantilever block, so the switch alone is
// not enough; type 2 is tried with the switch off.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurlinTypes,
    ::testing::Values(PurlinTypeCase{1, true, "Momenty obliczeniowe%N", false, false},
                      PurlinTypeCase{2, false, "Momenty obliczeniowe%N", false, false},
                      PurlinTypeCase{3, true, "Momenty obliczeniowe%N", false,
                                     false}, // no cantilever type
                      PurlinTypeCase{4, true, "Momenty obliczeniowe (przęsłowe)%N", true, true},
                      PurlinTypeCase{5, true, "Momenty obliczeniowe (przęsłowe)%N", true, true},
                      PurlinTypeCase{6, true, "Momenty obliczeniowe (podporowe)%N", false, false}));

TEST_F(PurlinResults, CombinationTextsWithAndWithoutTheExtraVariableLoad)
{
    // These texts start with a blank of their own, which makes two blanks after "kombinacja". Code
    // 1 is covered by the full report above, and 8 is outside the list.
    const std::pair<int, const char*> with[] = {
        {2, " B (obc.stałe max.+obc.zmienne+śnieg+wiatr-wariant II)"},
        {3, " C (obc.stałe max.+obc.zmienne+śnieg)"},
        {4, " D (obc.stałe max.+obc.zmienne)"},
        {5, " E (obc.stałe max.)"},
        {6, " F (obc.stałe min.+wiatr-wariant I)"},
        {7, " G (obc.stałe min.+wiatr-wariant II)"},
        {8, ""}};
    for (auto [c, text] : with) {
        r.GoverningUlsCombination = c;
        EXPECT_EQ(TextsOf()[1], std::string("decyduje kombinacja ") + text) << c;
    }
    r.GoverningUlsCombination = 4;
    e->Params.PurlinExtraVariable = 0; // switched on but empty
    // Without the variable load code 4 keeps its letter D, but its description becomes the same as
    // that of code 5.
    EXPECT_EQ(TextsOf()[1], "decyduje kombinacja  D (obc.stałe max.)");
    e->Params.PurlinExtraVariable = 0.5;
    // The opposite case: an amount is given but the switch is off, and the text must again leave
    // it out.
    e->Params.PurlinExtraLoad = 0;
    EXPECT_EQ(TextsOf()[1], "decyduje kombinacja  D (obc.stałe max.)");
}

TEST_F(PurlinResults, AFailedCalculationShowsOnlyItsStatus)
{
    // The moments and ratios from SetUp are still in the record, so this shows that a status other
    // than zero suppresses them all.
    r.Status = 2;
    EXPECT_EQ(Build().size(), 1u);
}

} // namespace

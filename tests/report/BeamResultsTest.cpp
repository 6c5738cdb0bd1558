// Results lines of beams, reinforced beams and fastener joints. The result records hold
// numbers set by hand; the expected lines are written from those numbers in the note's
// format (percentages and colours worked out by hand in the comments).

#include <gtest/gtest.h>

#include "report/ReportRtf.h"
#include "report/WynikiLines.h"

#include "ReportFixture.h"

namespace {

// Colours of the expected lines: N for plain text, B for a check that holds, equality included,
// and R for a check that is exceeded or for an error text.
constexpr TColor N = clBtnText, B = clNavy, R = clRed;
using Lines = std::vector<ShownLine>;

// GoogleTest makes a new fixture object for each test, so records and blocks changed by one test
// don't reach the next. The separator guard keeps the comma as decimal mark while the test runs
// and puts the former mark back afterwards; expected texts such as "7,50" depend on it.
struct BeamResults : ::testing::Test {
    SeparatorGuard sep{','};
    std::unique_ptr<TElementRec> e = ZeroElement(KindBeam);
    TWynikiObliczen r;
    std::unique_ptr<TReportBlock> block = std::make_unique<TReportBlock>();

    void SetUp() override
    {
        // Scheme 2 gives a span moment and a support moment, each with its own ratio line. Scheme
        // 0, used further down, gives a single moment and ratio.
        e->Params.BeamScheme = 2;
        // With -1 the limit is labelled "l / 200". The 16,67 mm printed beside it comes from
        // DeflGovLimit and not from a span, which stays zero in this element.
        e->Params.DeflectionLimit = -1;
        r.SpanMoment = 7.5, r.SupportMoment = -10, r.SpanRatio = 0.55, r.SupportRatio = 0.733;
        r.KcritY = 1, r.SigmaMyd = 8e6, r.FmYd = 14e6;
        r.BeamVmax = 12.5, r.ShearStress = 0.9375e6, r.Fvd = 1.3846e6, r.Kv = 1;
        // BeamSigmaC90 is held in MPa, while Fc90d and the bending and shear stresses are in Pa:
        // 2.0833 prints as 2,08 MPa and 2.7692e6 as 2,77 MPa. BeamRmaxSupport selects the letter
        // in the reaction line, 1 for A and 3 for C.
        r.BeamRmax = 25, r.BeamRmaxSupport = 3, r.Kc90 = 1, r.BeamSigmaC90 = 2.0833;
        r.Fc90d = 2.7692e6;
        r.DeflGov = 8.1, r.DeflGovLimit = 16.667;
    }
    Lines Build()
    {
        BuildWynikiLines(1, 2, 3, *e, r, *block);
        EXPECT_TRUE(block->Line(1).Text.empty());
        return Shown(*block, 2);
    }
};

TEST_F(BeamResults, ThreeSpanBeamWholeSection)
{
    // 8/14 = 57,14 %; 0,9375 → 0,94 MPa of 1,3846 (67,71 %); 2,0833 of 1·2,7692 (75,23 %);
    // 8,1 of l/200 = 16,667 mm (48,60 %). The greatest reaction is at the third support.
    EXPECT_EQ(
        Build(),
        (Lines{
            {"%UZginanie:%N", N, true},
            {"Warunek nośności:", N, true},
            {"przęsło:       M%Dmax%N = 7,50 kNm", N, false},
            {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,550  <  1", B, false},
            {"podpora:       M%Dmax%N = -10,00 kNm", N, false},
            {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,733  <  1", B, false},
            {"Warunek stateczności:", N, true},
            {"k%Dcrit%N = 1,000", N, false},
            {"%Ss%N%Dm,y,d%N = 8,00 MPa   <  k%Dcrit%N·f%Dm,y,d%N = 14,00 MPa     (57,14%)", B,
             false},
            {"%UŚcinanie:%N", N, true},
            {"V%Dmax%N = 12,50 kN", N, false},
            {"%St%N%Dd%N = 0,94 MPa   <   f%Dv,d%N = 1,38 MPa     (67,71%)", B, false},
            {"%UDocisk na podporze:%N", N, true},
            {"R%Dmax%N = R%DC%N = 25,00 kN,       k%Dc,90%N = 1,00", N, false},
            {"%Ss%N%Dc,90,d%N = 2,08 MPa   <   k%Dc,90%N·f%Dc,90,d%N = 2,77 MPa     (75,23%)", B,
             false},
            {"%UUgięcie:%N", N, true},
            {"u%Dfin%N = 8,10 mm  <   u%Dnet,fin%N = l / 200 = 16,67 mm     (48,60%)", B, false},
        }));
    // The function gets the records and not the block, so this checks the verdict separately from
    // the line colours. The greatest ratio here is the bearing one, 0,7523, still below 1.
    EXPECT_FALSE(ReportHasExceeded(*e, r));
}

TEST_F(BeamResults, SingleSpanHasOneMomentAndOneRatioLine)
{
    e->Params.BeamScheme = 0;
    // The comma operator finishes Build() before *block is evaluated, so Texts reads the block
    // already filled.
    const auto t = Texts((Build(), *block), 2);
    // Without the support pair the stability heading moves up from index 6 to index 4. The lines
    // after it are not compared here.
    EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 5),
              (std::vector<std::string>{"%UZginanie:%N", "Warunek nośności:", "M%Dmax%N = 7,50 kNm",
                                        "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,550  <  1",
                                        "Warunek stateczności:"}));
}

TEST_F(BeamResults, BearingAboveAndAtItsLimit)
{
    r.BeamRmaxSupport = 1;
    r.BeamSigmaC90 = 3.0; // above 1,0·2,7692: red with ">"
    auto t = Build();
    EXPECT_EQ(t[13].text, "R%Dmax%N = R%DA%N = 25,00 kN,       k%Dc,90%N = 1,00");
    // 3,0 / 2,7692 = 1,0833, hence 108,33 %. The sign, the colour and the percentage have to
    // change together.
    EXPECT_EQ(t[14], (ShownLine{"%Ss%N%Dc,90,d%N = 3,00 MPa   >   k%Dc,90%N·f%Dc,90,d%N = "
                                "2,77 MPa     (108,33%)",
                                R, false}));
    EXPECT_TRUE(ReportHasExceeded(*e, r));
    // 1,5 · 2 MPa gives exactly 3 MPa in binary too, so the equal case is reached without rounding
    // error. Equality prints "=", stays blue and shows 100,00 %.
    r.Kc90 = 1.5, r.Fc90d = 2e6; // exactly 3 MPa: equal holds
    t = Build();
    EXPECT_EQ(t[14], (ShownLine{"%Ss%N%Dc,90,d%N = 3,00 MPa   =   k%Dc,90%N·f%Dc,90,d%N = "
                                "3,00 MPa     (100,00%)",
                                B, false}));
}

// ---- reinforced beams ----

struct Reinforced : BeamResults {
    // The base SetUp is not called, so the beam values above are not set for these tests. The
    // deflection limit stays 0 until a test sets it.
    void SetUp() override
    {
        e = ZeroElement(KindReinforcedBeam, 0);
        e->Params.My = 10, e->Params.Mz = 2;
        // The timber and steel shares of a moment add up to 1: 0,6 + 0,4 about y and 0,7 + 0,3
        // about z. A change to one needs the matching change in the other and in the expected
        // moments.
        r.TimberShareV = 0.6, r.TimberShareH = 0.7, r.SteelShareV = 0.4, r.SteelShareH = 0.3;
        r.SigmaMyd = 9e6, r.FmYd = 15e6, r.SigmaMzd = 3e6, r.FmZd = 15e6, r.Km = 0.7;
        // The terms follow from the stresses: 9/15 = 0,6 and 0,7·3/15 = 0,14 give 0,74; with the
        // factor on the other term, 0,7·0,6 = 0,42 and 3/15 = 0,2 give 0,62.
        r.Bending2Y = 0.6, r.Bending2Z = 0.14, r.RatioBending2 = 0.74;
        r.Bending1Y = 0.42, r.Bending1Z = 0.2, r.RatioBending1 = 0.62;
        // The channel's x values appear in the report under y, and its y values under z:
        // ChannelMRx = 8 prints as M R,y. The ratios match the shares, 4/8 = 0,5 and 0,6/1,5 =
        // 0,4.
        r.ChannelMRx = 8, r.ChannelMRy = 1.5, r.ChannelRatioX = 0.5, r.ChannelRatioY = 0.4;
    }
};

TEST_F(Reinforced, BothMomentsWholeStrengthSection)
{
    // Shares: 10·0,6 = 6, 2·0,7 = 1,4 kNm in the timber; 4 and 0,6 kNm in the channels;
    // the steel sum 0,5 + 0,4 = 0,9 is formed by the report.
    EXPECT_EQ(Build(),
              (Lines{
                  {"%UZginanie:%N", N, true},
                  {"%UCzęść drewniana przekroju:%N", N, true},
                  {"k·M%Dy%N = 6,00 kNm", N, false},
                  {"%Ss%N%Dm,y,d%N = 9,00 MPa,     f%Dm,y,d%N = 15,00 MPa", N, false},
                  {"k·M%Dz%N = 1,40 kNm", N, false},
                  {"%Ss%N%Dm,z,d%N = 3,00 MPa,     f%Dm,z,d%N = 15,00 MPa", N, false},
                  {"Warunek nośności:", N, true},
                  {"k%Dm%N = 0,70", N, false},
                  {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,600 + 0,140 = "
                   "0,740  <  1",
                   B, false},
                  {"k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,420 + 0,200 = "
                   "0,620  <  1",
                   B, false},
                  {"%UCzęść stalowa przekroju:%N", N, true},
                  {"k·M%Dy%N = 4,00 kNm", N, false},
                  {"M%DR,y%N = 8,00 kNm", N, false},
                  {"k·M%Dz%N = 0,60 kNm", N, false},
                  {"M%DR,z%N = 1,50 kNm", N, false},
                  {"Warunek nośności:", N, true},
                  {"k·M%Dy%N/M%DR,y%N + k·M%Dz%N/M%DR,z%N = 0,500 + 0,400 = 0,900  <  1", B, false},
              }));
}

TEST_F(Reinforced, OnlyMzShowsOnlyTheZLinesInBothParts)
{
    e->Params.My = 0;
    // With My zero the timber line takes its number from RatioBending1, not from RatioBending2,
    // which is still 0,74. The steel ratio of 1,1 is set by hand and does not follow from 0,6/1,5,
    // so it shows that the ratio is read from the results; it alone turns red.
    r.RatioBending1 = 0.2, r.ChannelRatioY = 1.1;
    const auto t = Build();
    EXPECT_EQ(t, (Lines{
                     {"%UZginanie:%N", N, true},
                     {"%UCzęść drewniana przekroju:%N", N, true},
                     {"k·M%Dz%N = 1,40 kNm", N, false},
                     {"%Ss%N%Dm,z,d%N = 3,00 MPa,     f%Dm,z,d%N = 15,00 MPa", N, false},
                     {"Warunek nośności:", N, true},
                     {"%Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,200  <  1", B, false},
                     {"%UCzęść stalowa przekroju:%N", N, true},
                     {"k·M%Dz%N = 0,60 kNm", N, false},
                     {"M%DR,z%N = 1,50 kNm", N, false},
                     {"Warunek nośności:", N, true},
                     {"k·M%Dz%N/M%DR,z%N = 1,100  >  1", R, false},
                 }));
}

TEST_F(Reinforced, WithoutMomentsAboutYThenTheDeflectionAndAnyOtherCheck)
{
    // With both moments zero the y form is chosen. The moment and stress lines drop out, leaving
    // seven, and the ratios come from RatioBending2 and ChannelRatioX.
    e->Params.My = 0, e->Params.Mz = 0;
    auto t = Texts((Build(), *block), 2);
    EXPECT_EQ(t.size(), 7u);
    EXPECT_EQ(t[3], "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,740  <  1");
    EXPECT_EQ(t[6], "k·M%Dy%N/M%DR,y%N = 0,500  <  1");

    // Check 1 replaces the bending lines with the deflection ones: 12 of 20 mm is 60 %. Comparing
    // the full list also shows that nothing of the earlier build remains.
    e->Extra.ReinforcedCheck = 1;
    e->Extra.Myk = 6.5, e->Extra.AlphaK = 1.2;
    e->Params.DeflectionLimit = -1;
    r.DeflGov = 12, r.DeflGovLimit = 20;
    EXPECT_EQ(Build(), (Lines{{"%UUgięcie:%N", N, true},
                              {"M%Dk,y%N = 6,50 kNm;  %Sa%N%Dk%N = 1,20", N, false},
                              {"u%Dfin%N = 12,00 mm  <   u%Dnet,fin%N = l / 200 = 20,00 mm"
                               "     (60,00%)",
                               B, false}}));

    e->Extra.ReinforcedCheck = 2; // neither: the section design's check kind
    // Kind 0 leads to the lines for tension along the grain. Just the heading is compared, as no
    // tension results are set.
    e->Params.CheckKind = 0;
    EXPECT_EQ(Build()[0].text, "%URozciąganie równoległe:%N");
}

// ---- fastener joints ----

struct FastenerCase {
    const char* name;
    int joint, fastener;
    std::vector<ShownLine> lines;
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const FastenerCase& C, std::ostream* Os) { *Os << C.name; }

// WithParamInterface adds GetParam to the beam fixture, so Build and the records are reused for
// the table of cases.
class FastenerResults : public BeamResults, public ::testing::WithParamInterface<FastenerCase> {};

TEST_P(FastenerResults, CapacityByLoadAndFastener)
{
    const auto& c = GetParam();
    e = ZeroElement(KindFastener);
    e->Connection.JointType = c.joint;
    e->Connection.FastenerKind = static_cast<std::uint8_t>(c.fastener);
    // One capacity serves all cases, so they differ just in heading, symbol and added notes; 3.214
    // is cut to 3,21 by the two decimals.
    r.FastenerRd = 3.214;
    EXPECT_EQ(Build(), c.lines);
    // Shown would return an empty list for a count of 0 as well as 1. This line settles it: the
    // blank first line is counted even when no fastener is chosen.
    EXPECT_EQ(block->Count, static_cast<int>(c.lines.size()) + 1);
}

// Joint types 0 and 1 give the capacity per shear plane and type 2 the withdrawal capacity. Type 3
// with a bolt gives its tension capacity under another symbol, plus the note about the washer. The
// case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, FastenerResults,
    ::testing::Values(
        FastenerCase{"LateralNail",
                     0,
                     3,
                     {{"%UNośność obliczeniowa łącznika na jedno cięcie%N", N, true},
                      {"%BR%Dd%N%B = 3,21 kN %N", N, false}}},
        FastenerCase{"LateralSteelBolt",
                     1,
                     1,
                     {{"%UNośność obliczeniowa łącznika na jedno cięcie%N", N, true},
                      {"%BR%Dd%N%B = 3,21 kN %N", N, false}}},
        FastenerCase{"AxialBolt",
                     3,
                     1,
                     {{"%UNośność obliczeniowa śruby na rozciąganie%N", N, true},
                      {"%BS%DRt%N%B = 3,21 kN %N", N, false},
                      {"%NUwaga:%N", N, true},
                      {"%NNależy dodatkowo sprawdzić docisk pod podkładką oraz grubość podkładki "
                       "(wg p.7.6.2 normy).%N",
                       N, true}}},
        FastenerCase{"AxialScrew",
                     2,
                     2,
                     {{"%UNośność obliczeniowa łącznika na wyciąganie%N", N, true},
                      {"%BR%Dd%N%B = 3,21 kN %N", N, false}}},
        FastenerCase{"AxialRingNail",
                     2,
                     6,
                     {{"%UNośność obliczeniowa łącznika na wyciąganie%N", N, true},
                      {"%BR%Dd%N%B = 3,21 kN %N", N, false}}},
        FastenerCase{"AxialWithoutFastener", 2, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamResults, FastenerStatus21HasItsTwoLinesAndNoCapacity)
{
    e = ZeroElement(KindFastener);
    e->Connection.FastenerKind = 5;
    r.Status = 21;
    // A capacity is set on purpose although it must not be printed: its absence from the expected
    // lines shows that status 21 takes precedence.
    r.FastenerRd = 3;
    // Anchorage lengths are held in metres and printed in millimetres, 0.032 as 32,00 mm.
    r.FastenerAnchorage = 0.032, r.FastenerAnchorageMin = 0.048;
    EXPECT_EQ(Build(),
              (Lines{{"Zbyt mała długość zakotwienia łącznika (gwoździa okrągłego pierścieniowego "
                      "lub śrubowego).",
                      R, true},
                     {"długość zakotwienia łącznika %Nl%Def%N = 32,00 mm  < l%Def,min%N = 48,00 mm",
                      N, false}}));
    EXPECT_TRUE(ReportHasExceeded(*e, r));
}

} // namespace

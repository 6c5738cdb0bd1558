/*
 * Checks the results lines for status messages, single section checks, columns and fasteners. Each
 * test sets a few fields of a zeroed element and a result record, builds the block and compares
 * the lines with texts worked out by hand. The check kind of the element selects the layout,
 * moments and flags decide which lines appear within it, and a status other than zero replaces
 * them all. Several tests also ask ReportHasExceeded, which gets the element and the record and
 * not the block, so it has to agree with the red lines on its own.
 */
#include "report/WynikiLines.h"

#include <gtest/gtest.h>

#include "report/ReportRtf.h"

#include "ReportFixture.h"

namespace {

constexpr TColor N = clBtnText, B = clNavy, R = clRed;

// Starts with a section element whose check kind tests set as needed. Element, record and block
// are shared by the helper and the test body, so a second Build() in one test keeps the fields set
// for the first.
struct Wyniki : ::testing::Test {
    SeparatorGuard sep{','};
    std::unique_ptr<TElementRec> e = ZeroElement(KindSection);
    TWynikiObliczen r;
    std::unique_ptr<TReportBlock> block = std::make_unique<TReportBlock>();

    std::vector<ShownLine> Build(std::string_view reason = {})
    {
        BuildWynikiLines(1, 2, 3, *e, r, *block, reason);
        EXPECT_TRUE(block->Line(1).Text.empty()); // line 1 of a results block stays empty
        return Shown(*block, 2);
    }
};

// ---- status lines ----

struct StatusCase {
    // Used both for printing the case and as the suffix of the test name, so it must be unique and
    // made of letters and digits.
    const char* name;
    int kind;
    std::uint8_t status;
    const char* text;
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const StatusCase& C, std::ostream* Os) { *Os << C.name; }

class StatusLines : public Wyniki, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusLines, OneRedLineAtLevel2AndNothingOfTheRecord)
{
    const auto& c = GetParam();
    // The second argument is the check kind, here 4 for bending. Together with the moment below,
    // the record would give a full bending report if the status did not stop it.
    e = ZeroElement(c.kind, 4);
    e->Params.My = 5;
    r.Status = c.status;
    r.RatioBending2 = 7; // a stale value that would be a red check line
    const auto lines = Build();
    // The empty first line and the status message, nothing more. The check also protects lines[0].
    ASSERT_EQ(block->Count, 2);
    EXPECT_EQ(lines[0], (ShownLine{c.text, R, false}));
    EXPECT_EQ(block->Line(2).X1, 2);
    // A calculation that failed must count as exceeded even though no ratio was checked.
    EXPECT_TRUE(ReportHasExceeded(*e, r));
}

// An unknown status is printed with its number, 77 here, and is not dropped.
INSTANTIATE_TEST_SUITE_P(
    Codes, StatusLines,
    ::testing::Values(StatusCase{"NotForSection", KindSection, 1,
                                 "Obliczenia nie są wykonywane dla tego typu przekroju."},
                      StatusCase{
                          "SmallSection", KindRafter, 2,
                          "Powierzchnia przekroju z drewna litego mniejsza niż 4 000 mm%G2%N !"},
                      StatusCase{"CalcError", KindColumn, 3, "Błąd w obliczeniach"},
                      StatusCase{"Unknown", KindSection, 77, "Błąd nieokreślony (nr 77)."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wyniki, CalcErrorShowsItsReasonFromTheTrace)
{
    // The reason is the entry directly after the error message. The entries before it and the
    // closing one must not be picked up.
    CalcTrace trace;
    trace.Add("Obliczenia przekroju");
    trace.Add("Błąd w obliczeniach");
    trace.Add("zerowa wysokość przekroju");
    trace.Add("koniec");
    const std::string reason = CalcErrorReason(trace);
    EXPECT_EQ(reason, "zerowa wysokość przekroju");
    r.Status = 3;
    EXPECT_EQ(Build(reason), (std::vector<ShownLine>{{"Błąd w obliczeniach", R, false},
                                                     {"zerowa wysokość przekroju", R, false}}));
    // When the error message is the last entry, or the trace is empty, there is nothing after it
    // to read and the result is an empty string.
    CalcTrace plain;
    plain.Add("Błąd w obliczeniach");
    EXPECT_EQ(CalcErrorReason(plain), "");
    EXPECT_EQ(CalcErrorReason(CalcTrace{}), "");
}

TEST_F(Wyniki, AnchorageTooShortNamesTheFastenerAndClampsNegativeLengths)
{
    e = ZeroElement(KindFastener);
    r.Status = 21;
    // A negative length is shown as 0,00 mm. The required 0.048 m becomes 48,00 mm.
    r.FastenerAnchorage = -0.004;
    r.FastenerAnchorageMin = 0.048;
    // The fastener kind chooses the words in brackets. A kind without a name, here 1, leaves the
    // sentence without brackets and without its full stop.
    for (auto [kind, tail] :
         {std::pair{2, " (wkręta)."}, std::pair{4, " (gwoździa gładkiego okrągłego)."},
          std::pair{5, " (gwoździa okrągłego pierścieniowego lub śrubowego)."}, std::pair{1, ""}}) {
        e->Connection.FastenerKind = static_cast<std::uint8_t>(kind);
        EXPECT_EQ(Build(),
                  (std::vector<ShownLine>{
                      {std::string("Zbyt mała długość zakotwienia łącznika") + tail, R, true},
                      {"długość zakotwienia łącznika %Nl%Def%N = 0,00 mm  < l%Def,min%N = 48,00 mm",
                       N, false}}))
            << kind;
    }
}

// ---- section design ----

TEST_F(Wyniki, TensionParallelWithHandNumbers)
{
    e->Params.Nt = 120; // kN
    // 120 000 N / 0.02 m² = 6 MPa, and 6 / 8 gives the 75 % of the expected line.
    r.SigmaT0d = 6e6;   // 120 kN / (10 x 20 cm)
    r.Ft0d = 8e6;
    EXPECT_EQ(Build(), (std::vector<ShownLine>{
                           {"%URozciąganie równoległe:%N", N, true},
                           {"N%Dt%N = 120,00 kN", N, false},
                           {"%Ss%N%Dt,0,d%N = 6,00 MPa   <   f%Dt,0,d%N = 8,00 MPa     (75,00%)", B,
                            false}}));
    EXPECT_FALSE(ReportHasExceeded(*e, r));
    // The comparison uses the unrounded values, so the line can show 8,00 > 8,00 and 100,00 % and
    // still be red.
    r.SigmaT0d = 8.0000001e6; // shown as 8,00 but above the limit: red
    Build();
    EXPECT_EQ(block->Line(4).Color, R);
    EXPECT_EQ(block->Line(4).Text,
              "%Ss%N%Dt,0,d%N = 8,00 MPa   >   f%Dt,0,d%N = 8,00 MPa     (100,00%)");
    EXPECT_TRUE(ReportHasExceeded(*e, r));
}

TEST_F(Wyniki, TensionPerpendicularUsesTheElementsStressAndTheVolumeTextForGlulam)
{
    e->Params.CheckKind = 1;
    // The element holds this stress in megapascals while the strength in the record is in pascals:
    // 0.3 against 0.25e6 gives 120 %.
    e->Params.SigmaT90d = 0.3; // MPa, the element's own
    r.Ft90d = 0.25e6;
    r.SolidTimber = 1;
    auto lines = Build();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1],
              (ShownLine{"%Ss%N%Dt,90,d%N = 0,30 MPa   >   f%Dt,90,d%N = 0,25 MPa     (120,00%)", R,
                         false}));
    // Anything but solid timber adds the volume factor to the limit text. The number stays 0,25,
    // so the factor is not applied again when printing.
    r.SolidTimber = 0;
    lines = Build();
    EXPECT_EQ(lines[1].text, "%Ss%N%Dt,90,d%N = 0,30 MPa   >   f%Dt,90,d%N·(V%D0%N/V)%I0.2%N= 0,25 "
                             "MPa     (120,00%)");
}

TEST_F(Wyniki, CompressionWithBothSlendernessesAbove200HasNoKcLineAndTwoRedFailures)
{
    e->Params.CheckKind = 2;
    e->Params.Nc = 10;
    // Two thresholds meet here. The slenderness lines compare with 150, so 250 gives 166,67 % and
    // 201 gives 134 %; above 200 an axis also loses its strength check and gets a failure line.
    r.LambdaY = 250;
    r.LambdaZ = 201;
    EXPECT_EQ(Build(), (std::vector<ShownLine>{
                           {"%UŚciskanie równoległe:%N", N, true},
                           {"N%Dc%N = 10,00 kN", N, false},
                           {"Warunek smukłości:", N, true},
                           {"%Sl%N%Dy%N = 250,00  >   %Sl%N%Dc%N = 150     (166,67%)", R, false},
                           {"%Sl%N%Dz%N = 201,00  >   %Sl%N%Dc%N = 150     (134,00%)", R, false},
                           {"Warunek nośności:", N, true},
                           {"przekroczona maksymalna smukłość względem osi y", R, false},
                           {"przekroczona maksymalna smukłość względem osi z", R, false}}));
}

TEST_F(Wyniki, CompressionWithWeakeningAndOneAxisAbove200)
{
    e->Params.CheckKind = 2;
    // Adds the line with the design area to the strength part.
    e->Params.SectionWeakening = 1;
    r.DesignArea = 0.01234; // m² -> 123,4 cm²
    // The y axis stays below 200 and keeps its coefficient and stress check, while z at 210 gets
    // only the failure line.
    r.LambdaY = 80;
    r.LambdaZ = 210;
    r.KcY = 0.5124;
    r.SigmaC0dByKcY = 10e6;
    r.Fc0d = 10e6;
    const auto lines = Build();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[6].text, "powierzchnia obliczeniowa A%Dd%N = 123,4 cm%I2%D");
    EXPECT_EQ(lines[7].text, "k%Dc,y%N = 0,512;   ");
    // Utilisation exactly 1: "=" and navy.
    EXPECT_EQ(lines[8],
              (ShownLine{"%Ss%N%Dc,y,d%N = 10,00 MPa   =   f%Dc,0,d%N = 10,00 MPa     (100,00%)", B,
                         false}));
    EXPECT_EQ(lines[9].text, "przekroczona maksymalna smukłość względem osi z");
}

TEST_F(Wyniki, BendingWithoutMomentsShowsMyZeroAndTheRatioAboutYOnly)
{
    e->Params.CheckKind = 4;
    r.RatioBending2 = 0;
    r.RatioBending1 = 5; // about z: not shown without M_z
    // The comma operator runs Build() first and then passes the freshly filled block to Texts. The
    // same form is used in the tests below.
    EXPECT_EQ(Texts((Build(), *block), 2),
              (std::vector<std::string>{"%UZginanie:%N", "M%Dy%N = 0,00 kNm", "Warunek nośności:",
                                        "%Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,000  <  1"}));
}

TEST_F(Wyniki, BiaxialBendingMapsEachFormulaToItsOwnTerms)
{
    // The first formula (k_m on the z term) is RatioBending2 with Bending2Y/Z, the second
    // (k_m on the y term) RatioBending1 with Bending1Y/Z: never by number.
    e->Params.CheckKind = 4;
    e->Params.My = 3;
    // The sign of a moment is kept in the output.
    e->Params.Mz = -1.5;
    r.Km = 0.7;
    r.SigmaMyd = 9e6;
    r.FmYd = 14.77e6;
    r.SigmaMzd = 4.5e6;
    r.FmZd = 14.77e6;
    // The three numbers of each formula come from separate fields, so all six terms are given
    // different values where possible to catch a mix-up.
    r.Bending2Y = 0.1, r.Bending2Z = 0.2, r.RatioBending2 = 0.3;
    r.Bending1Y = 0.4, r.Bending1Z = 0.7, r.RatioBending1 = 1.1;
    EXPECT_EQ(Build(), (std::vector<ShownLine>{
                           {"%UZginanie:%N", N, true},
                           {"M%Dy%N = 3,00 kNm;    M%Dz%N = -1,50 kNm", N, false},
                           {"%Ss%N%Dm,y,d%N = 9,00 MPa,     f%Dm,y,d%N = 14,77 MPa", N, false},
                           {"%Ss%N%Dm,z,d%N = 4,50 MPa,     f%Dm,z,d%N = 14,77 MPa", N, false},
                           {"Warunek nośności:", N, true},
                           {"k%Dm%N = 0,70", N, false},
                           {"%Ss%N%Dm,y,d%N/f%Dm,y,d%N + k%Dm%N·%Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,100 "
                            "+ 0,200 = 0,300  <  1",
                            B, false},
                           {"k%Dm%N·%Ss%N%Dm,y,d%N/f%Dm,y,d%N + %Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,400 "
                            "+ 0,700 = 1,100  >  1",
                            R, false}}));
}

TEST_F(Wyniki, BendingAboutZOnlyWithCornerPointAndStability)
{
    e->Params.CheckKind = 4;
    // With M_z alone the single ratio comes from RatioBending1, here 0.6.
    e->Params.Mz = 2;
    e->Params.CheckStability = 1;
    r.RatioBending1 = 0.6;
    r.RatioBending2 = 0.5;
    // Adds a check for one corner of the cross-section. The part number 3 appears as the index of
    // the stress, and the negative stress selects the tension strength in the formula.
    r.PartExceeded = 1;
    r.GoverningPart = 3;
    r.GoverningPartStress = -1; // tension
    r.GoverningPartRatio = 1.25;
    // The limit is 0.75 · 10 = 7.5 MPa, and 8 / 7.5 gives 106,67 %.
    r.KcritZ = 0.75;
    r.SigmaMzd = 8e6;
    r.FmZd = 10e6;
    const auto t = Texts((Build(), *block), 2);
    EXPECT_EQ(
        t, (std::vector<std::string>{
               "%UZginanie:%N", "M%Dz%N = 2,00 kNm",
               "%Ss%N%Dm,z,d%N = 8,00 MPa,     f%Dm,z,d%N = 10,00 MPa", "Warunek nośności:",
               "%Ss%N%Dm,z,d%N/f%Dm,z,d%N = 0,600  <  1", "%Ss%N%D3%N/f%Dt,0,d%N = 1,250  >  1",
               "Warunek stateczności:", "k%Dcrit,z%N = 0,750",
               "%Ss%N%Dm,z,d%N = 8,00 MPa   >  k%Dcrit,z%N·f%Dm,z,d%N = 7,50 MPa     (106,67%)"}));
    EXPECT_EQ(block->Line(7).Color, R);
    // The corner point is left out when the larger sum already reaches its ratio.
    r.RatioBending2 = 1.25;
    EXPECT_EQ(Texts((Build(), *block), 2).size(), t.size() - 1);
}

TEST_F(Wyniki, BendingWithTensionWithoutMomentHasTheTwoBlankRatio)
{
    e->Params.CheckKind = 5;
    e->Params.Nt = 50;
    // Without a moment the sum shrinks to its tension term, and only the total is printed.
    r.RatioTensionBending1 = 0.25;
    const auto t = Texts((Build(), *block), 2);
    ASSERT_EQ(t.size(), 5u);
    EXPECT_EQ(t[1], "N%Dt%N = 50,00 kN");
    EXPECT_EQ(t[4], "%Ss%N%Dt,0,d%N/f%Dt,0,d%N  = 0,250  <  1");
}

TEST_F(Wyniki, BendingWithCompressionAboutYWithBucklingOnYOnly)
{
    e->Params.CheckKind = 6;
    e->Params.Nc = 40;
    e->Params.My = 2;
    r.LambdaY = 90;
    r.LambdaZ = 40;
    // This flag adds the y coefficient and selects the formula with buckling about y; the
    // slenderness values alone fill the slenderness lines.
    r.SlenderY = 1;
    r.KcY = 0.4567;
    r.CompressionTermY = 0.5, r.CompressionBendY1 = 0.3, r.RatioCompressionBending1 = 0.8;
    const auto t = Texts((Build(), *block), 2);
    ASSERT_EQ(t.size(), 10u);
    EXPECT_EQ(t[1], "N%Dc%N = 40,00 kN;    M%Dy%N = 2,00 kNm");
    EXPECT_EQ(t[6], "k%Dc,y%N = 0,457");
    EXPECT_EQ(t[9], "%Ss%N%Dc,0,d%N/(k%Dc,y%N·f%Dc,0,d%N) + %Ss%N%Dm,y,d%N/f%Dm,y,d%N = 0,500 + "
                    "0,300 = 0,800  <  1");
    // Buckling about z verified too: the z formula follows, with its two blanks.
    r.SlenderZ = 1;
    r.CompressionTermZ = 0.2, r.CompressionBendY2 = 0.1, r.RatioCompressionBending2 = 0.3;
    const auto t2 = Texts((Build(), *block), 2);
    ASSERT_EQ(t2.size(), 11u);
    EXPECT_EQ(t2[6], "k%Dc,y%N = 0,457;   k%Dc,z%N = 0,000");
    EXPECT_EQ(t2[10], "%Ss%N%Dc,0,d%N/(k%Dc,z%N·f%Dc,0,d%N) + %Ss%N%Dm,y,d%N/f%Dm,y,d%N  = "
                      "0,200 + 0,100 = 0,300  <  1");
}

TEST_F(Wyniki, ColumnIsCompressionOrBendingWithCompressionByItsMoments)
{
    // The column is given check kind 7, which would be shear for a section. It must be ignored: a
    // column is plain compression without moments and bending with compression as soon as one is
    // present.
    e = ZeroElement(KindColumn, 7);
    e->Params.Nc = 100;
    r.LambdaY = r.LambdaZ = 50;
    Build();
    EXPECT_EQ(block->Line(2).Text, "%UŚciskanie równoległe:%N");
    e->Params.Mz = 0.5;
    Build();
    EXPECT_EQ(block->Line(2).Text, "%UZginanie ze ściskaniem:%N");
    EXPECT_EQ(e->Params.CheckKind, 7); // the element keeps its own check kind
}

TEST_F(Wyniki, ShearNotchedComparesWithKvTimesFvd)
{
    e->Params.CheckKind = 7;
    e->Params.V = 12;
    e->Params.NotchedSupport = 1;
    // The limit is 0.61234 · 2 = 1.22468 MPa, shown as 1,22. The percentage uses the unrounded
    // value: 1.3 / 1.22468 = 106,15 %, where 1,22 would give 106,56 %.
    r.Kv = 0.61234;
    r.Fvd = 2e6;
    r.ShearStress = 1.3e6;
    const auto lines = Build();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].text, "k%Dv,d%N = 0,61    f%Dv,d%N = 2,00 MPa");
    EXPECT_EQ(lines[3],
              (ShownLine{"%St%N%Dd%N = 1,30 MPa   >   k%Dv%N·f%Dv,d%N = 1,22 MPa     (106,15%)", R,
                         false}));
}

TEST_F(Wyniki, TorsionShearAndShearTension90SumsWithABlankBeforeTheOne)
{
    e->Params.CheckKind = 9;
    e->Params.Mtor = 1;
    e->Params.V = 2;
    // 0.5 and 0.5 add up to exactly 1 in binary, so the line shows "=" and stays navy.
    r.RatioTorsion = 0.5, r.RatioShearSquared = 0.5, r.RatioTorsionShear = 1;
    auto lines = Build();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1].text, "M%Dtor%N = 1,00 kNm;     V = 2,00 kN");
    EXPECT_EQ(lines[6], (ShownLine{"%St%N%Dtor,d%N/f%Dv,d%N + (%St%N%Dd%N/f%Dv,d%N)%I2%N = 0,500 + "
                                   "0,500 = 1,000  =   1",
                                   B, false}));
    // Both stresses of this kind come from the element in megapascals, and the ratios from the
    // record. A sum of 1.1 turns the last line red.
    e->Params.CheckKind = 10;
    e->Params.TauD = 1.1;
    e->Params.SigmaT90d = 0.2;
    r.RatioShearTyped = 0.3, r.RatioTension90 = 0.8, r.RatioShearTension90 = 1.1;
    lines = Build();
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1].text, "%St%N%Dd%N = 1,10 MPa;     %Ss%N%Dt,90,d%N = 0,20 MPa");
    EXPECT_EQ(lines[4].color, R);
}

TEST_F(Wyniki, DeflectionLineWithItsLimitText)
{
    e->Params.CheckKind = 11;
    // Together with the renovation switch this gives the limit text "1,5·l / 200". The 20 mm in
    // the line is the record's value.
    e->Params.DeflectionLimit = -1;
    e->Params.Renovation = 1;
    e->Extra.Myk = 4.25;
    e->Extra.AlphaK = 1;
    // These deflections are in millimetres and are printed without scaling: 12.5 / 20 = 62,50 %.
    r.DeflGov = 12.5;
    r.DeflGovLimit = 20;
    EXPECT_EQ(Build(),
              (std::vector<ShownLine>{
                  {"%UUgięcie:%N", N, true},
                  {"M%Dk,y%N = 4,25 kNm;  %Sa%N%Dk%N = 1,00", N, false},
                  {"u%Dfin%N = 12,50 mm  <   u%Dnet,fin%N = 1,5·l / 200 = 20,00 mm     (62,50%)", B,
                   false}}));
}

TEST_F(Wyniki, CompressionPerpendicularAndObliqueAndTorsion)
{
    e->Params.CheckKind = 3;
    e->Params.BearingPerpendicular = 1;
    e->Params.SigmaC90d = 3; // MPa, the element's own
    // The limit is the product 1.5 · 1.6 = 2.40 MPa, and the element's 3 MPa is 125 % of it.
    r.Kc90 = 1.5;
    r.Fc90d = 1.6e6;
    r.Fc0d = 12e6;
    r.FcAlphad = 4e6;
    EXPECT_EQ(
        Build(),
        (std::vector<ShownLine>{
            {"%UŚciskanie prostopadłe:%N", N, true},
            {"k%Dc,90%N = 1,50;   f%Dc,90,d%N = 1,60 MPa", N, false},
            {"%Ss%N%Dc,90,d%N = 3,00 MPa   >   k%Dc,90%N·f%Dc,90,d%N = 2,40 MPa     (125,00%)", R,
             false}}));
    // With the switch off the same stress is compared with FcAlphad, 3 / 4 = 75 %, and the angle
    // becomes part of the indexes.
    e->Params.BearingPerpendicular = 0;
    e->Params.BearingAngle = 29.5; // shown rounded half away: 30
    EXPECT_EQ(Build(), (std::vector<ShownLine>{
                           {"%UŚciskanie skośne:%N", N, true},
                           {"f%Dc,0,d%N = 12,00 MPa;   f%Dc,90,d%N = 1,60 MPa", N, false},
                           {"%Ss%N%Dc,30,d%N = 3,00 MPa   <   f%Dc,30,d%N = 4,00 MPa     (75,00%)",
                            B, false}}));
    e->Params.CheckKind = 8;
    e->Params.Mtor = 0.75;
    r.TorsionStress = 1.5e6;
    // Stress and strength are equal, which counts as held: "=" and navy.
    r.Fvd = 1.5e6;
    EXPECT_EQ(Build(),
              (std::vector<ShownLine>{
                  {"%USkręcanie:%N", N, true},
                  {"M%Dtor%N = 0,75 kNm", N, false},
                  {"%St%N%Dtor%N = 1,50 MPa   =   f%Dv,d%N = 1,50 MPa     (100,00%)", B, false}}));
}

TEST_F(Wyniki, CheckKindOutsideTheListGivesNoLine)
{
    // One value just past the last kind, 11, and one below the first, 0.
    for (int check : {12, -1}) {
        e->Params.CheckKind = check;
        EXPECT_TRUE(Build().empty());
        // The empty first line still counts, so an empty report has a count of 1 and not 0.
        EXPECT_EQ(block->Count, 1);
        EXPECT_FALSE(ReportHasExceeded(*e, r));
    }
}

TEST_F(Wyniki, ResetClearsAnEarlierReportButKeepsX3)
{
    // Each field gets a value that the builder would not write itself, so any leftover can be
    // recognised.
    for (auto& line : block->Lines) line = TReportLine{9, 9, 7, "old", clRed, 2};
    // A short report, so that many old lines lie behind its end.
    e->Params.CheckKind = 0;
    Build();
    // Only the lines after the count are checked: a long report followed by a short one must not
    // leave its old tail there.
    for (int i = block->Count + 1; i <= kReportBlockLines; ++i) {
        EXPECT_EQ(block->Line(i).Text, "");
        // X1 and X2 are set to the third and last levels that Build() passes, 2 and 3, while X3
        // keeps the 7 written above.
        EXPECT_EQ(block->Line(i).X1, 2);
        EXPECT_EQ(block->Line(i).X2, 3);
        EXPECT_EQ(block->Line(i).X3, 7);
        EXPECT_EQ(block->Line(i).Color, clBtnText);
        EXPECT_EQ(block->Line(i).Spacing, 0);
    }
}

} // namespace

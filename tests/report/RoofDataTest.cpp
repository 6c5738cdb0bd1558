// Data lines of battens, rafters, hip or valley rafters and purlins: geometry and every
// load with its origin (typed, a covering table, a snow or wind case, a description that
// a load window returned). The expected lines are written from the note's format; the
// built-in snow and wind descriptions are the load module's own texts.

#include <gtest/gtest.h>

#include "model/record/DllString.h"

#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"
#include "materials/timber/DesignFactors.h"

#include "report/DaneLines.h"

#include "ReportFixture.h"

namespace {

// The data lines carry no verdict, so they share one neutral colour, unlike the navy and red of
// the results. In the expected lists the third member is true on the headings.
constexpr TColor N = clBtnText;
using Lines = std::vector<ShownLine>;

// A test sets fields of the element, then calls Kind or KindTexts, which build the block anew and
// return the part after the section and timber lines. The fixture starts with a batten. A test for
// another kind replaces the element, which drops everything set before, and so has to call Loads
// again before it sets its own values.
struct RoofData : ::testing::Test {
    SeparatorGuard sep{','};
    std::unique_ptr<TElementRec> e = ZeroElement(KindBattens);
    TKlasaDrewna klasa{};
    std::unique_ptr<TReportBlock> block = std::make_unique<TReportBlock>();

    void SetUp() override { Loads(); }
    // Gives each load its factor and marks it as typed by hand, which yields the plain one-line
    // form without a description. A test then clears a single flag to reach the described form of
    // that load, while the others stay in their short form.
    void Loads()
    {
        auto& p = e->Params;
        p.DeadLoadGammaF = 1.2, p.SnowGammaF = 1.5, p.InsulationGammaF = 1.2;
        e->Buckling.WindGammaF = 1.3;
        p.DeadLoadByHand = p.SnowByHand = p.WindByHand = p.InsulationByHand = 1;
        e->Extra.WindSuctionByHand = 1;
        e->Extra2.SnowBByHand = e->Extra2.WindPressureBByHand = e->Extra2.WindSuctionBByHand = 1;
    }
    void Text(TDllString& s, const char* t) { s = StrToDllStr(t); }
    // The lines of the kind: after the section lines (three, four with the rafter's notch)
    // and the four timber lines.
    Lines Kind()
    {
        BuildDaneLines(1, 2, 3, *e, klasa, klasa, *block);
        const int kind = e->Params.Kind;
        const int first = (kind == KindRafter || kind == KindHipRafter ? 4 : 3) + 4 + 1;
        EXPECT_EQ(block->Line(first - 4).Text, "%UDrewno:%N");
        for (int i = 1; i <= block->Count; ++i) EXPECT_EQ(block->Line(i).Color, clBtnText);
        return Shown(*block, first);
    }
    // For tests that look at single lines by position; index 0 is the geometry heading.
    std::vector<std::string> KindTexts()
    {
        std::vector<std::string> t;
        for (const auto& l : Kind()) t.push_back(l.text);
        return t;
    }
};

TEST_F(RoofData, BattensWholeSection)
{
    auto& p = e->Params;
    p.RoofSlope = 35, p.BattenSpacing = 0.32, p.Spacing = 0.9, p.BattenScheme = 1;
    // With the flag cleared and a covering name present, the dead load takes two lines: the
    // description, here with the standard named before the covering, and then the value behind
    // "@@".
    p.DeadLoadByHand = 0, p.CoveringName.Set("dachówka ceramiczna"), p.BattenDeadLoad = 0.45;
    p.SnowByHand = 0, p.SnowLoad = 0.672, p.SnowPN80.Zone = 1, p.Altitude = 300;
    p.WindPressure = 0.25;
    // Pressure stays typed while suction has a description, so the two wind loads appear in
    // different forms in one note. The suction keeps its minus sign in the printed value.
    e->Extra.WindSuctionByHand = 0, e->Extra.WindSuction = -0.2;
    Text(e->Extra.LoadTexts[LoadText::WindSuctionDesc], "ssanie wg tablicy");
    p.AssemblyForce = 1, p.AssemblyForceGammaF = 1.2;
    std::string snow;
    OpisSniegPN80(p.SnowPN80, snow, 300); // no description: the built-in one
    EXPECT_EQ(
        Kind(),
        (Lines{
            {"%UGeometria:%N", N, true},
            {"Kąt nachylenia połaci dachowej @@%Sa%N = 35,0%Io%N", N, false},
            {"Rozstaw łat @@a%D1%N = 0,32 m", N, false},
            {"Rozstaw podparć @@a = 0,90 m", N, false},
            {"Schemat: belka dwuprzęsłowa", N, false},
            {"%UObciążenia:%N", N, true},
            {" - obciążenie stałe (wg PN-82/B-02001: dachówka ceramiczna):", N, false},
            {"@@g%Dk%N = 0,450 kN/m%I2%N połaci dachowej;  %Sg%N%Df%N = 1,20", N, false},
            {" - obciążenie śniegiem (" + snow + "):", N, false},
            {"@@S%Dk%N = 0,672 kN/m%I2%N rzutu połaci dachowej,  %Sg%N%Df%N = 1,50", N, false},
            {" - obciążenie parciem wiatru p%Dk%N = 0,250 kN/m%I2%N połaci dachowej,  "
             "%Sg%N%Df%N = 1,30",
             N, false},
            {" - obciążenie ssaniem wiatru (ssanie wg tablicy):", N, false},
            {"@@p%Dk%N = -0,200 kN/m%I2%N połaci dachowej,  %Sg%N%Df%N = 1,30", N, false},
            {" - obciążenie skupione F%Dk%N = 1,00 kN;  %Sg%N%Df%N = 1,20", N, false},
        }));
}

// The loads are left at zero, and a batten still prints pressure and suction on separate lines,
// where the rafter kinds join two zero wind loads into one line. The renovation line comes at
// index 5 and pushes the loads heading to 6, so the dead load is at 7.
TEST_F(RoofData, BattensListBothWindLoadsAlsoWhenZeroAndShowTheRenovation)
{
    e->Params.Renovation = 1;
    const auto t = KindTexts();
    ASSERT_EQ(t.size(), 12u);
    EXPECT_EQ(t[4], "Schemat: belka jednoprzęsłowa");
    EXPECT_EQ(t[5], "element w remontowanym obiekcie starym");
    EXPECT_EQ(t[7], " - obciążenie stałe g%Dk%N = 0,000 kN/m%I2%N połaci dachowej;  "
                    "%Sg%N%Df%N = 1,20");
    EXPECT_EQ(t[8], " - obciążenie śniegiem  S%Dk%N = 0,000 kN/m%I2%N rzutu połaci dachowej,  "
                    "%Sg%N%Df%N = 1,50");
    EXPECT_EQ(t[9], " - obciążenie parciem wiatru p%Dk%N = 0,000 kN/m%I2%N połaci dachowej,  "
                    "%Sg%N%Df%N = 1,30");
    EXPECT_EQ(t[10], " - obciążenie ssaniem wiatru p%Dk%N = 0,000 kN/m%I2%N połaci dachowej,  "
                     "%Sg%N%Df%N = 1,30");
}

TEST_F(RoofData, RafterInPlanWithTypedLoadsAndNoInsulation)
{
    e = ZeroElement(KindRafter);
    Loads();
    auto& p = e->Params;
    // Dimensions in plan change both the wording and the index of the three lengths, from "w" to
    // "w,x" and so on. The values are printed as entered, without a conversion by the slope.
    p.RoofSlope = 40, p.Spacing = 0.9, p.DimensionsInPlan = 1, p.Renovation = 1;
    p.CantileverLength = 0.6, p.MiddleLength = 3.2, p.UpperLength = 2.1;
    // A covering entered by the user is shown by its name alone, without the standard that
    // precedes a covering from the table.
    p.DeadLoadByHand = 0, p.CoveringIsUser = 1, p.CoveringName.Set("Moja blacha");
    p.RoofDeadLoad = 0.35, p.RafterSelfWeight = 1, p.SnowLoad = 0.9;
    p.InsulationRange = 1; // no insulation load: neither the part nor the factor
    // The wording is compared literally, down to small differences. The described dead load of a
    // rafter has a comma before the factor where the batten has a semicolon, and the insulation
    // line without a load ends in a blank.
    EXPECT_EQ(
        Kind(),
        (Lines{
            {"%UGeometria:%N", N, true},
            {"Kąt nachylenia połaci dachowej @@%Sa%N = 40,0%Io%N", N, false},
            {"Rozstaw krokwi @@a = 0,90 m", N, false},
            {"Długość rzutu poziomego wspornika  @@l%Dw,x%N = 0,60 m", N, false},
            {"Długość rzutu poziomego odcinka środkowego @@l%Dd,x%N = 3,20 m", N, false},
            {"Długość rzutu poziomego odcinka górnego @@l%Dg,x%N = 2,10 m", N, false},
            {"element w remontowanym obiekcie starym", N, false},
            {"%UObciążenia dachu:%N", N, true},
            {" - obciążenie stałe (Moja blacha):", N, false},
            {"@@g%Dk%N = 0,350 kN/m%I2%N połaci dachowej,  %Sg%N%Df%N = 1,20", N, false},
            {" - uwzględniono ciężar własny krokwi", N, false},
            {" - obciążenie śniegiem  S%Dk%N = 0,900 kN/m%I2%N rzutu połaci dachowej,  "
             "%Sg%N%Df%N = 1,50",
             N, false},
            {" - obciążenie wiatrem p%Dk%N = 0,000 kN/m%I2%N połaci dachowej,  "
             "%Sg%N%Df%N = 1,30",
             N, false},
            {" - obciążenie ociepleniem g%Dkk%N = 0,000 kN/m%I2%N połaci dachowej ", N, false},
        }));
}

// Clearing the wind flag and choosing standard 1 brings in the description by OpisWiatrAz1, built
// from the zone and the altitude of 200. Suction stays zero, so only pressure is listed.
TEST_F(RoofData, RafterWithDescribedInsulationAndOnlyThePressureFromTheAmendment)
{
    e = ZeroElement(KindRafter);
    Loads();
    auto& p = e->Params;
    p.CantileverLength = 0.6;
    // The same range value 1 that stays hidden without a load now adds the insulated part and the
    // factor to the value line.
    p.InsulationByHand = 0, p.InsulationName.Set("wełna mineralna 15 cm");
    p.InsulationLoad = 0.25, p.InsulationRange = 1;
    p.WindByHand = 0, p.WindPressure = 0.3;
    e->Buckling.WindStandard = 1, e->Buckling.WindAz1.Zone = 1, p.Altitude = 200;
    std::string wind;
    OpisWiatrAz1(e->Buckling.WindAz1, wind, 200);
    const auto t = KindTexts();
    // Nine lines come before the wind: seven of geometry with the loads heading, then one each for
    // the dead load and the snow. Wind and insulation take two lines each, which makes 13.
    ASSERT_EQ(t.size(), 13u);
    EXPECT_EQ(t[3], "Długość wspornika  @@l%Dw%N = 0,60 m");
    EXPECT_EQ(t[4], "Długość odcinka środkowego @@l%Dd%N = 0,00 m");
    EXPECT_EQ(t[9], " - obciążenie parciem wiatru (" + wind + "):");
    EXPECT_EQ(t[10], "@@p%Dk%N = 0,300 kN/m%I2%N połaci dachowej,  %Sg%N%Df%N = 1,30");
    EXPECT_EQ(t[11], " - obciążenie ociepleniem (wełna mineralna 15 cm):");
    EXPECT_EQ(t[12], "@@g%Dkk%N = 0,250 kN/m%I2%N połaci dachowej na środkowym odcinku krokwi;  "
                     "%Sg%N%Df%N = 1,20");
}

// The described form needs both a cleared flag and a name. With the flag cleared and the name
// empty the line falls back to the short form, so no empty brackets appear, and the total stays at
// 11 lines.
TEST_F(RoofData, CoveringAndInsulationWithoutANameKeepTheOneLine)
{
    e = ZeroElement(KindRafter);
    Loads();
    e->Params.DeadLoadByHand = 0, e->Params.InsulationByHand = 0; // but no names
    e->Params.RoofDeadLoad = 0.6;
    const auto t = KindTexts();
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t[7], " - obciążenie stałe g%Dk%N = 0,600 kN/m%I2%N połaci dachowej;  "
                    "%Sg%N%Df%N = 1,20");
    EXPECT_EQ(t[10], " - obciążenie ociepleniem g%Dkk%N = 0,000 kN/m%I2%N połaci dachowej ");
}

// A description left by the load window takes precedence over the built-in one. The fixture is
// built twice: first with no window text, which gives the text of standard 1, then with one.
// Without the renovation line the snow of a batten is at index 7.
TEST_F(RoofData, SnowDescriptionOfTheWindowOrOfTheChosenStandard)
{
    auto& p = e->Params;
    p.SnowByHand = 0, p.SnowLoad = 1.2, p.SnowStandard = 1, p.SnowAz1.Zone = 2;
    std::string az1;
    OpisSniegAz1(p.SnowAz1, az1, p.Altitude);
    EXPECT_EQ(KindTexts()[7], " - obciążenie śniegiem (" + az1 + "):");
    Text(e->Extra.LoadTexts[LoadText::SnowDesc], "śnieg z okna obciążeń");
    EXPECT_EQ(KindTexts()[7], " - obciążenie śniegiem (śnieg z okna obciążeń):");
}

TEST_F(RoofData, HipRafterWithTwoSidesListsEachSide)
{
    e = ZeroElement(KindHipRafter);
    Loads();
    auto& p = e->Params;
    auto& d2 = e->Extra2;
    // DimensionsSide 1 only changes which side the three lengths are labelled with; their values
    // still come from the common fields. Side A takes its slope and loads from Params, and side B
    // takes its own from Extra2.
    p.DifferentSlopes = 1, p.RoofSlope = 40, d2.SlopeB = 30, d2.DimensionsSide = 1;
    p.CantileverLength = 0.8, p.MiddleLength = 4, p.UpperLength = 1.5;
    p.RoofDeadLoad = 0.5, p.HipRafterSelfWeight = 1, p.InsulationRange = 3;
    p.SnowLoad = 0.7, p.WindPressure = 0.2;
    // Only the snow of side B gets a description, so that side shows two snow lines while side A
    // keeps one. Side B has no wind at all and gets the joint zero line, whereas side A lists its
    // pressure alone.
    d2.SnowBByHand = 0, d2.SnowLoadB = 0.5;
    Text(d2.SideBTexts[SideBText::SnowDesc], "śnieg B");
    // Loads common to both sides, the dead load, the self weight and the insulation, come before
    // the headings of the sides. Those headings start with %N instead of %U.
    EXPECT_EQ(
        Kind(),
        (Lines{
            {"%UGeometria:%N", N, true},
            {"Kąt nachylenia połaci dachowej A  @@%Sa%N%DA%N = 40,0%Io%N", N, false},
            {"Kąt nachylenia połaci dachowej B @@%Sa%N%DB%N  = 30,0%Io%N", N, false},
            {"Długość wspornika połaci B@@l%Dw%N = 0,80 m", N, false},
            {"Długość odcinka środkowego połaci B@@l%Dd%N = 4,00 m", N, false},
            {"Długość odcinka górnego połaci B@@l%Dg%N = 1,50 m", N, false},
            {"%UObciążenia dachu:%N", N, true},
            {" - obciążenie stałe g%Dk%N = 0,500 kN/m%I2%N połaci dachowej,  "
             "%Sg%N%Df%N = 1,20",
             N, false},
            {" - uwzględniono ciężar własny krokwi", N, false},
            {" - obciążenie ociepleniem g%Dkk%N = 0,000 kN/m%I2%N połaci dachowej na całej "
             "krokwi;  %Sg%N%Df%N = 1,20",
             N, false},
            {"%NObciążenia połaci A:", N, true},
            {" - obciążenie śniegiem  S%Dk%N = 0,700 kN/m%I2%N rzutu połaci dachowej,  "
             "%Sg%N%Df%N = 1,50",
             N, false},
            {" - obciążenie parciem wiatru p%Dk%N = 0,200 kN/m%I2%N połaci dachowej,  "
             "%Sg%N%Df%N = 1,30",
             N, false},
            {"%NObciążenia połaci B:", N, true},
            {" - obciążenie śniegiem (śnieg B):", N, false},
            {"@@S%Dk%N = 0,500 kN/m%I2%N rzutu połaci dachowej,  %Sg%N%Df%N = 1,50", N, false},
            {" - obciążenie wiatrem p%Dk%N = 0,000 kN/m%I2%N połaci dachowej,  "
             "%Sg%N%Df%N = 1,30",
             N, false},
        }));
}

// With one kind of side the note has no side headings, and the insulation moves behind the wind,
// to the last of the 11 lines. Both wind components are nonzero here, so each gets its own line.
TEST_F(RoofData, HipRafterWithOneKindOfSideEndsWithItsInsulation)
{
    e = ZeroElement(KindHipRafter);
    Loads();
    e->Params.RoofSlope = 45;
    e->Extra2.DimensionsSide = 1; // not read with one kind of side
    e->Params.WindPressure = 0.2, e->Extra.WindSuction = -0.1;
    const auto t = KindTexts();
    ASSERT_EQ(t.size(), 11u);
    EXPECT_EQ(t[1], "Kąt nachylenia połaci dachowych @@%Sa%N = 45,0%Io%N");
    EXPECT_EQ(t[2], "Długość wspornika @@l%Dw%N = 0,00 m");
    EXPECT_EQ(std::count(t.begin(), t.end(), "%NObciążenia połaci A:"), 0);
    EXPECT_EQ(t[8], " - obciążenie parciem wiatru p%Dk%N = 0,200 kN/m%I2%N połaci dachowej,  "
                    "%Sg%N%Df%N = 1,30");
    EXPECT_EQ(t[9], " - obciążenie ssaniem wiatru p%Dk%N = -0,100 kN/m%I2%N połaci dachowej,  "
                    "%Sg%N%Df%N = 1,30");
    // The hip rafter names the insulated part and the factor even without a load.
    EXPECT_EQ(t[10], " - obciążenie ociepleniem g%Dkk%N = 0,000 kN/m%I2%N połaci dachowej "
                     "na całej krokwi bez wspornika;  %Sg%N%Df%N = 1,20");
}

// ---- purlins ----

struct PurlinData : RoofData {
    // Replaces the setup of RoofData without calling it, so Loads does not run and the flags for
    // typed loads are not set. A purlin has its own dead load factor, and the snow and wind
    // factors it needs are set here. Type 4 with a cantilever shows each of the geometry lines:
    // span, cantilever and saddle length.
    void SetUp() override
    {
        e = ZeroElement(KindPurlin);
        auto& p = e->Params;
        p.PurlinType = 4, p.PurlinSpan = 4, p.StrutDistance = 0.5;
        e->Buckling.PurlinCantilever = 1, e->Buckling.PurlinCantileverLength = 1.2;
        e->Buckling.WindGammaF = 1.3;
        p.PurlinDeadLoad = 2.345, p.PurlinDeadGammaF = 1.1, p.PurlinSelfWeight = 1;
        p.PurlinSnowLoad = 1.8, p.SnowGammaF = 1.5;
    }
};

TEST_F(PurlinData, CantileverPurlinOnSaddlesWholeSection)
{
    auto& p = e->Params;
    Text(e->Extra.LoadTexts[LoadText::PurlinDeadDesc], "dach i krokwie");
    // The field names and the printed indices cross: PurlinWindY is printed as "k,z" and
    // PurlinWindZ as "k,y". The different values 0.1 and 0.2 would reveal a swap.
    p.PurlinWindY = 0.1, p.PurlinWindZ = 0.2;
    // The switch adds an indented block after the wind, with a dead and a variable part that have
    // their own factors, and the duration class of the variable part.
    p.PurlinExtraLoad = 1, p.PurlinExtraDead = 0.4, p.PurlinExtraVariable = 0.6;
    p.PurlinExtraDeadGammaF = 1.2, p.PurlinExtraVariableGammaF = 1.4;
    e->Extra2.PurlinVariableDuration = 3;
    std::string duration;
    KlasaObciazeniaName(3, duration);
    EXPECT_EQ(Kind(),
              (Lines{
                  {"%UGeometria:%N", N, true},
                  {"Płatew ze wspornikiem podparta jednostronnie siodełkiem", N, false},
                  {"Rozstaw słupów @@l = 4,00 m", N, false},
                  {"Wysięg wspornika @@l%Dw%N = 1,20 m", N, false},
                  {"Długość wysięgu siodełek @@a%Dm%N = 0,50 m", N, false},
                  {"%UObciążenia płatwi:%N", N, true},
                  {" - obciążenie stałe [dach i krokwie]", N, false},
                  {"@@G%Dk%N = 2,345 kN/m;  %Sg%N%Df%N = 1,10", N, false},
                  {" - uwzględniono dodatkowo ciężar własny płatwi", N, false},
                  {" - obciążenie śniegiem  S%Dk%N = 1,800 kN/m;  %Sg%N%Df%N = 1,50", N, false},
                  {" - obciążenie wiatrem W%Dk,z%N = 0,100 kN/m;  W%Dk,y%N = 0,200 kN/m;  "
                   "%Sg%N%Df%N = 1,30",
                   N, false},
                  {" - dodatkowe obciążenie płatwi:", N, false},
                  {"    - obciążenie stałe G%Dk,z%N = 0,400 kN/m;  %Sg%N%Df%N = 1,20", N, false},
                  {"    - obciążenie zmienne G%Dk,z%N = 0,600 kN/m;  %Sg%N%Df%N = 1,40", N, false},
                  {"    - klasa trwania obciążenia zmiennego: @@" + duration, N, false},
              }));
}

// Holds only what depends on the type, so the loads can change without touching these cases.
struct PurlinGeometryCase {
    int type;
    bool cantilever;
    std::vector<std::string> lines; // the geometry lines after the heading
};

// By type: the padding bytes of the case would otherwise be printed.
void PrintTo(const PurlinGeometryCase& C, std::ostream* Os)
{
    *Os << "type " << C.type << (C.cantilever ? " with cantilever" : "");
}

class PurlinGeometry : public PurlinData,
                       public ::testing::WithParamInterface<PurlinGeometryCase> {};

TEST_P(PurlinGeometry, ByTypeAndCantilever)
{
    const auto& c = GetParam();
    e->Params.PurlinType = c.type;
    e->Buckling.PurlinCantilever = c.cantilever;
    const auto t = KindTexts();
    // There must be at least one line after the expected ones, besides the heading at index 0,
    // because the last check reads it. Finding the loads heading there proves that no further
    // geometry line was printed.
    ASSERT_GT(t.size(), c.lines.size());
    EXPECT_EQ(std::vector<std::string>(t.begin() + 1, t.begin() + 1 + long(c.lines.size())),
              c.lines);
    EXPECT_EQ(t[1 + c.lines.size()], "%UObciążenia płatwi:%N");
}

// The cantilever switch matters only for some types: type 1 has it set and still shows no
// cantilever line. Type 5 rests on posts alone and so has no strut distance. Type 6 prints the
// span of 4,00 m as the length of the cantilever.
INSTANTIATE_TEST_SUITE_P(
    Types, PurlinGeometry,
    ::testing::Values(
        PurlinGeometryCase{1,
                           true,
                           {"Płatew podparta obustronnie mieczami", "Rozstaw słupów @@l = 4,00 m",
                            "Odległość podparcia płatwi mieczem @@a%Dm%N = 0,50 m"}},
        PurlinGeometryCase{2,
                           true,
                           {"Płatew ze wspornikiem podparta jednostronnie mieczem",
                            "Rozstaw słupów @@l = 4,00 m", "Wysięg wspornika @@l%Dw%N = 1,20 m",
                            "Odległość podparcia płatwi mieczem @@a%Dm%N = 0,50 m"}},
        PurlinGeometryCase{3,
                           false,
                           {"Płatew podparta obustronnie siodełkami", "Rozstaw słupów @@l = 4,00 m",
                            "Długość wysięgu siodełek @@a%Dm%N = 0,50 m"}},
        // The input and the calculation give type 5 a cantilever too.
        PurlinGeometryCase{5,
                           true,
                           {"Płatew ze wspornikiem podparta tylko słupami",
                            "Rozstaw słupów @@l = 4,00 m", "Wysięg wspornika @@l%Dw%N = 1,20 m"}},
        PurlinGeometryCase{
            5, false, {"Płatew podparta tylko słupami", "Rozstaw słupów @@l = 4,00 m"}},
        PurlinGeometryCase{
            6, false, {"Płatew wysunięta wspornikowo", "Wysięg wspornika @@l = 4,00 m"}}));

// The numbers 1 and 2 stand for the two wind variants; y is the vertical component and z the
// horizontal one, as in the element fields.
struct WindCase {
    const char* name;
    double y1, z1, y2, z2;
    const char *descY1, *descZ1; // descriptions of variant I (vertical, horizontal)
    std::vector<std::string> lines;
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const WindCase& C, std::ostream* Os) { *Os << C.name; }

class PurlinWind : public PurlinData, public ::testing::WithParamInterface<WindCase> {};

TEST_P(PurlinWind, ListingsByTheNonZeroComponents)
{
    const auto& c = GetParam();
    auto& p = e->Params;
    p.PurlinWindY = c.y1, p.PurlinWindZ = c.z1;
    e->Extra.PurlinWindYMin = c.y2, e->Extra.PurlinWindZMin = c.z2;
    Text(e->Extra.LoadTexts[LoadText::PurlinWindYDesc], c.descY1);
    Text(e->Extra.LoadTexts[LoadText::PurlinWindZDesc], c.descZ1);
    // With the values of PurlinData the geometry and the loads heading fill indices 0 to 5, and
    // the dead load, the self weight and the snow fill 6 to 8. The wind therefore starts at 9. No
    // extra load is switched on, so everything from there to the end must be wind.
    const auto t = KindTexts();
    // After the dead load (one line), the self weight and the snow line.
    ASSERT_GE(t.size(), 9u);
    EXPECT_EQ(std::vector<std::string>(t.begin() + 9, t.end()), c.lines);
}

// The common end of the wind value lines; its 1,30 is the WindGammaF set in the fixture.
const std::string G = " kN/m;  %Sg%N%Df%N = 1,30";

// One nonzero component is enough to list a variant, with the other printed as 0,000. The labels
// "wariant I" and "wariant II" appear only when both are listed, so variant II alone looks like a
// single wind load. A description on one component splits the variant into a vertical and a
// horizontal line, and only the described one moves its value to a second line. With four zeros a
// single zero line remains.
INSTANTIATE_TEST_SUITE_P(
    Cases, PurlinWind,
    ::testing::Values(
        WindCase{"AllZeroOneLine",
                 0,
                 0,
                 0,
                 0,
                 "",
                 "",
                 {" - obciążenie wiatrem W%Dk,z%N = 0,000 kN/m;  W%Dk,y%N = 0,000" + G}},
        WindCase{
            "BothVariants",
            0.1,
            0.2,
            -0.3,
            0.4,
            "",
            "",
            {" - obciążenie wiatrem - wariant I W%Dk,z%N = 0,100 kN/m;  W%Dk,y%N = 0,200" + G,
             " - obciążenie wiatrem - wariant II W%Dk,z%N = -0,300 kN/m;  W%Dk,y%N = 0,400" + G}},
        WindCase{"VariantIWithOneDescription",
                 0.1,
                 0.2,
                 0,
                 0,
                 "parcie z okna",
                 "",
                 {" - obciążenie wiatrem (pionowe) [parcie z okna]", "@@W%Dk,z%N = 0,100" + G,
                  " - obciążenie wiatrem (poziome) W%Dk,y%N = 0,200" + G}},
        WindCase{"VariantIIAlone",
                 0,
                 0,
                 -0.3,
                 0.4,
                 "",
                 "",
                 {" - obciążenie wiatrem W%Dk,z%N = -0,300 kN/m;  W%Dk,y%N = 0,400" + G}},
        // A variant with one component is listed as well (its load is in the check).
        WindCase{"OneComponentOfVariantI",
                 0.1,
                 0,
                 0,
                 0,
                 "",
                 "",
                 {" - obciążenie wiatrem W%Dk,z%N = 0,100 kN/m;  W%Dk,y%N = 0,000" + G}},
        WindCase{
            "VariantIAndHalfOfVariantII",
            0.1,
            0.2,
            0,
            0.4,
            "",
            "",
            {" - obciążenie wiatrem - wariant I W%Dk,z%N = 0,100 kN/m;  W%Dk,y%N = 0,200" + G,
             " - obciążenie wiatrem - wariant II W%Dk,z%N = 0,000 kN/m;  W%Dk,y%N = 0,400" + G}}),
    [](const auto& info) { return std::string(info.param.name); });

// The description alone selects the two-line form here, with no flag to clear, and purlin loads
// put it in square brackets where the roof loads use round ones.
TEST_F(PurlinData, SnowFromTheLoadWindowShowsItsDescription)
{
    Text(e->Extra.LoadTexts[LoadText::PurlinSnowDesc], "śnieg na płatew");
    const auto t = KindTexts();
    EXPECT_EQ(t[8], " - obciążenie śniegiem [śnieg na płatew]");
    EXPECT_EQ(t[9], "@@S%Dk%N = 1,800 kN/m;  %Sg%N%Df%N = 1,50");
}

} // namespace

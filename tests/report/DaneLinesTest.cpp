/*
 * Checks the input-data lines of the report: a zeroed element is filled with a few values,
 * BuildDaneLines writes them to a block, and the resulting texts are compared. A build gives the
 * section lines first, then four timber lines, then lines that depend on the element kind and its
 * check. The shape table covers the first part, while the single tests cut off the first two parts
 * with After and look at the rest. Fields that a test leaves alone stay zero or keep the defaults
 * of ZeroElement, and some of these defaults show up in the expected texts.
 */
#include "report/DaneLines.h"

#include <gtest/gtest.h>

#include "ReportFixture.h"

namespace {

struct Dane : ::testing::Test {
    SeparatorGuard sep{','};
    // Check 11 adds nothing after the timber lines, so the default element shows the common part
    // alone. Tests for a particular check or kind override it.
    std::unique_ptr<TElementRec> e = ZeroElement(KindSection, 11);
    TKlasaDrewna klasa{};
    std::unique_ptr<TReportBlock> block = std::make_unique<TReportBlock>();

    std::vector<std::string> Build()
    {
        BuildDaneLines(1, 2, 3, *e, klasa, klasa, *block);
        return Texts(*block, 1);
    }
    // The lines of the kind after the section and the four timber lines.
    std::vector<std::string> After(std::size_t sectionLines)
    {
        // Skips the section lines and the four timber lines: a plain rectangle has heading, width
        // and height, so After(3) starts at index 7. The timber heading is checked at index 3,
        // which exposes a wrong section count. EXPECT is used because the ASSERT macros cannot
        // stand in a function that returns a value.
        auto t = Build();
        EXPECT_GE(t.size(), sectionLines + 4);
        EXPECT_EQ(t[sectionLines], "%UDrewno:%N");
        return {t.begin() + static_cast<long>(sectionLines + 4), t.end()};
    }
    // Sets the dimensions for many shapes at once; a shape prints just those it uses, so a wrong
    // pick shows up as a wrong number. Call it after the element is replaced, because ZeroElement
    // returns a new record without these values.
    void Section(int shape)
    {
        auto& p = e->Params;
        p.SectionShape = static_cast<std::uint8_t>(shape);
        p.Width = 6, p.Height = 16, p.UpperWidth = 12, p.UpperHeight = 4.5;
        // 3.25 is exact in binary and is expected as 3,3, so a half is rounded up and not to the
        // even digit. The spacing of 150.4 below is printed without decimals, as 150 mm.
        p.LowerWidth = 10, p.LowerHeight = 3.25, p.PackingThickness = 2.5, p.PackingSpacing = 40;
        p.FastenerKind = 1, p.FastenerDiameter = 12, p.FastenerSpacing = 150.4, p.Span = 4.5;
        p.FlatCut = 2.0f;
    }
};

TEST_F(Dane, TimberLinesCloseTheSectionAndDesignWithCheck11EndsThere)
{
    // The service class is stored from zero, so 1 prints as "klasa 2".
    e->Params.ServiceClass = 1;
    e->Params.TimberType = 0;
    Section(1);
    const auto t = Build();
    // ASSERT stops the test here if the count is wrong, before the indexes below are used.
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0], "%UWymiary przekroju:%N@@przekrój prostokątny");
    EXPECT_EQ(block->Line(1).X1, 1);
    EXPECT_EQ(t[1], "Szerokość @@b = 6,0 cm");
    EXPECT_EQ(t[2], "Wysokość @@h = 16,0 cm");
    EXPECT_EQ(t[3], "%UDrewno:%N");
    EXPECT_EQ(block->Line(4).X1, 1);
    EXPECT_EQ(t[4].substr(0, 7), " drewno");
    EXPECT_EQ(t[6], "Klasa użytkowania konstrukcji: @@klasa 2");
    // A heading starts in the first column passed to the builder. An ordinary line is shifted by
    // one: its X1 is the second column and its X2 the third.
    EXPECT_EQ(block->Line(7).X1, 2);
    EXPECT_EQ(block->Line(7).X2, 3);
    for (int i = 1; i <= block->Count; ++i) EXPECT_EQ(block->Line(i).Color, clBtnText);
}

TEST_F(Dane, GirderHasOnlyTheFourTimberLines)
{
    e = ZeroElement(KindGirder);
    EXPECT_EQ(Build().size(), 4u);
    EXPECT_EQ(block->Line(1).Text, "%UDrewno:%N");
}

struct ShapeCase {
    const char* name;
    int kind;
    int shape;
    std::vector<std::string> lines; // the section lines
};

// By name: the padding bytes of the case would otherwise be printed.
void PrintTo(const ShapeCase& C, std::ostream* Os) { *Os << C.name; }

class DaneShapes : public Dane, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(DaneShapes, SectionLines)
{
    const auto& c = GetParam();
    // The element is replaced before Section fills it; in the other order the dimensions would be
    // lost.
    e = ZeroElement(c.kind, 11);
    Section(c.shape);
    auto t = Build();
    // The length is asserted before resize, which would otherwise pad a short list with empty
    // strings. Cutting the list drops the timber lines and what follows them.
    ASSERT_GE(t.size(), c.lines.size());
    t.resize(c.lines.size());
    EXPECT_EQ(t, c.lines);
    // The line right after the expected ones must be the timber heading, so a surplus section line
    // fails as well.
    EXPECT_EQ(Texts(*block, 1)[c.lines.size()], "%UDrewno:%N");
}

// Start of the section heading, followed by the name of the shape. An unknown shape, such as 11 in
// the table, prints this text alone.
const std::string kHead = "%UWymiary przekroju:%N@@";

// The table pairs a kind with a shape because both matter. Shapes 3 and 4 show the span for a
// section but not for a column; a beam given shape 7 and a rafter given shape 5 are still
// described as rectangles. Round and flattened shapes take their diameter from Height, 16 cm. The
// rafter notch reads 0,0 because Section does not set NotchDepth.
INSTANTIATE_TEST_SUITE_P(
    Shapes, DaneShapes,
    ::testing::Values(
        ShapeCase{"Double",
                  KindSection,
                  2,
                  {kHead + "przekrój podwójny prostokątny", "Szerokość @@b = 6,0 cm",
                   "Wysokość @@h = 16,0 cm"}},
        ShapeCase{"Packings",
                  KindSection,
                  3,
                  {kHead + "przekrój podwójny prostokątny z przewiązkami", "Szerokość @@b = 6,0 cm",
                   "Wysokość @@h = 16,0 cm", "Grubość przewiązek @@b = 2,5 cm",
                   "Rozstaw przewiązek @@l%D1%N = 40,0 cm", "%UŁączniki:%N @@śruby",
                   "Średnica łączników @@d = 12,0 mm", "Rozpiętość przęsła @@l = 4,50 m"}},
        ShapeCase{"PackingsInColumnHaveNoSpan",
                  KindColumn,
                  3,
                  {kHead + "przekrój podwójny prostokątny z przewiązkami", "Szerokość @@b = 6,0 cm",
                   "Wysokość @@h = 16,0 cm", "Grubość przewiązek @@b = 2,5 cm",
                   "Rozstaw przewiązek @@l%D1%N = 40,0 cm", "%UŁączniki:%N @@śruby",
                   "Średnica łączników @@d = 12,0 mm"}},
        ShapeCase{"Tee",
                  KindSection,
                  4,
                  {kHead + "przekrój teowy", "Element górny  @@b%D1%N/ h%D1%N = 12,0 / 4,5 cm",
                   "Element środkowy  @@b%D2%N/ h%D2%N = 6,0 / 16,0 cm", "%UŁączniki:%N śruby",
                   "Średnica łączników @@d = 12,0 mm",
                   "Odległość między łącznikami @@s%D1%N = 150 mm",
                   "Rozpiętość przęsła @@l = 4,50 m"}},
        ShapeCase{"TeeInColumnHasNoSpan",
                  KindColumn,
                  4,
                  {kHead + "przekrój teowy", "Element górny  @@b%D1%N/ h%D1%N = 12,0 / 4,5 cm",
                   "Element środkowy  @@b%D2%N/ h%D2%N = 6,0 / 16,0 cm", "%UŁączniki:%N śruby",
                   "Średnica łączników @@d = 12,0 mm",
                   "Odległość między łącznikami @@s%D1%N = 150 mm"}},
        ShapeCase{"IBeamReinforced",
                  KindReinforcedBeam,
                  6,
                  {kHead + "przekrój dwuteowy z nakładkami bocznymi",
                   "Element górny  @@b%D1%N/ h%D1%N = 12,0 / 4,5 cm",
                   "Element środkowy  @@b%D2%N/ h%D2%N = 6,0 / 16,0 cm",
                   "Element dolny  @@b%D3%N/ h%D3%N = 10,0 / 3,3 cm", "%UŁączniki:%N @@śruby",
                   "Średnica łączników @@d = 12,0 mm",
                   "Odległość między łącznikami @@s%D1%N = 150 mm",
                   "Rozpiętość przęsła @@l = 4,50 m"}},
        ShapeCase{"Round", KindSection, 7, {kHead + "przekrój okrągły", "Średnica @@d = 16,0 cm"}},
        ShapeCase{
            "HalfRound", KindColumn, 8, {kHead + "przekrój półokrągły", "Średnica @@d = 16,0 cm"}},
        ShapeCase{"Flattened",
                  KindSection,
                  9,
                  {kHead + "przekrój sfazowany jednostronnie", "Średnica @@d = 16,0 cm",
                   "Wysokość ścięcia @@c = 2,0 cm"}},
        ShapeCase{"FlattenedTwice",
                  KindSection,
                  10,
                  {kHead + "przekrój sfazowany dwustronnie", "Średnica @@d = 16,0 cm",
                   "Wysokość ścięcia @@c = 2,0 cm"}},
        ShapeCase{"UnknownShapeHeadingOnly", KindSection, 11, {"%UWymiary przekroju:%N@@"}},
        ShapeCase{"RafterNotch",
                  KindRafter,
                  5,
                  {kHead + "przekrój prostokątny", "Szerokość @@b = 6,0 cm",
                   "Wysokość @@h = 16,0 cm", "Zacios na podporach @@t%Dk%N = 0,0 cm"}},
        ShapeCase{
            "BeamAlwaysRectangular",
            KindBeam,
            7,
            {kHead + "przekrój prostokątny", "Szerokość @@b = 6,0 cm", "Wysokość @@h = 16,0 cm"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Dane, HipRafterMarksADoubledSection)
{
    e = ZeroElement(KindHipRafter);
    // The doubling is added to the heading text and brings no line of its own, so the notch stays
    // at index 3, after width and height.
    e->Params.DoubleSection = 1;
    e->Params.NotchDepth = 2.5;
    const auto t = Build();
    EXPECT_EQ(t[0], kHead + "przekrój prostokątny, podwójny");
    EXPECT_EQ(t[3], "Zacios na podporach @@t%Dk%N = 2,5 cm");
}

TEST_F(Dane, CompressionWithWeakeningOfCase2HasNoDescription)
{
    e->Params.CheckKind = 2;
    e->Params.Nc = 12.345;
    e->Params.BucklingLengthY = 3;
    e->Params.BucklingLengthZ = 1.5;
    e->Params.SectionWeakening = 1;
    e->Params.NetArea = 80;
    // Case 2 ends with the net area, whereas case 1 below adds a line describing the weakening.
    // The medium-term load class in the expected lines comes from ZeroElement.
    e->Params.WeakeningCase = 2;
    EXPECT_EQ(After(3), (std::vector<std::string>{
                            "%UObciążenia:%N", "Siła ściskająca @@N%Dc%N = 12,35 kN",
                            "Klasa trwania obciążenia: @@średniotrwałe",
                            "Długość wyboczeniowa @@l%Dey%N = 3,00 m",
                            "Długość wyboczeniowa @@l%Dez%N = 1,50 m", "%UOsłabienie przekroju:%N",
                            "Pole przekroju netto @@A%Dn%N = 80,00 cm%I2%D"}));
    e->Params.WeakeningCase = 1;
    EXPECT_EQ(After(3).back(), "- niesymetryczne osłabienia nie naruszają krawędzi pręta");
}

TEST_F(Dane, CompressionPerpendicularAndOblique)
{
    e->Params.CheckKind = 3;
    e->Params.BearingPerpendicular = 1;
    e->Params.SigmaC90d = 2.5;
    e->Params.BearingEdgeDistance = 40, e->Params.BearingLength = 120,
    e->Params.BearingSpacing = 300;
    EXPECT_EQ(After(3).size(), 6u);
    // The same check now takes the oblique form. The bearing distances are still set but no longer
    // printed, so six lines become four, and the angle of 30 appears twice: in its own line and in
    // the index of the stress.
    e->Params.BearingPerpendicular = 0;
    e->Params.BearingAngle = 30;
    EXPECT_EQ(After(3), (std::vector<std::string>{
                            "%UObciążenia:%N", "Kąt nachylenia przekroju @@%Sa%N = 30%Io%N",
                            "Naprężenie ściskające @@%Ss%N%Dc,30,d%N = 2,50 MPa",
                            "Klasa trwania obciążenia: @@średniotrwałe"}));
}

TEST_F(Dane, BendingWithCompressionWithStability)
{
    e->Params.CheckKind = 6;
    e->Params.CheckStability = 1;
    e->Params.LateralLength = 2.4;
    e->Params.LoadLevel = 0.5;
    const auto t = After(3);
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[5], "Zwichrzeniowa długość obliczeniowa @@l%Dd%N = 2,40 m");
    EXPECT_EQ(t[6], "Poziom przyłożenia obciążenia: @@na górnej (ściskanej) powierzchni");
    // The buckling length about z was left at zero and is printed all the same, as 0,00 m.
    EXPECT_EQ(t[8], "Długość wyboczeniowa @@l%Dez%N = 0,00 m");
}

TEST_F(Dane, ShearAtANotchedSupport)
{
    e->Params.CheckKind = 7;
    e->Params.NotchedSupport = 1;
    e->Params.EffectiveHeight = 12;
    e->Params.ChamferStart = 5;
    e->Params.ChamferLength = 8;
    // The notched edge decides whether the chamfer is described. On the tension edge two chamfer
    // lines follow the description, making eight.
    e->Params.NotchOnTensionEdge = 1;
    auto t = After(3);
    ASSERT_EQ(t.size(), 8u);
    EXPECT_EQ(t[5], "podcięcie krawędzi rozciąganej");
    EXPECT_EQ(t[7], "długość skosu @@l = 8,0 cm");
    // The chamfer values remain in the record, but a notch on the compression edge does not print
    // them: the list ends with the description at index 5.
    e->Params.NotchOnTensionEdge = 0;
    t = After(3);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[5], "podcięcie krawędzi ściskanej");
}

TEST_F(Dane, ReinforcedDeflectionWithoutMkzShowsNeitherZLine)
{
    e = ZeroElement(KindReinforcedBeam);
    e->Extra.ReinforcedCheck = 1;
    // One-sided gives the singular "Ceownik"; zero, as in the next test, gives "Dwa ceowniki".
    e->Extra.OneSided = 1;
    e->Extra.Channel.Name.Set("C 120");
    e->Extra.SteelGrade.Set("St3SX");
    e->Extra.Myk = 3.5;
    // The factor 5/48 is part of the printed text and is not multiplied in: 0.9 appears as (5/48)
    // x 0,90.
    e->Extra.AlphaK = 0.9;
    e->Params.EffectiveSpan = 4.2;
    EXPECT_EQ(After(3),
              (std::vector<std::string>{
                  "%UWzmocnienie stalowe:%N", "Ceownik C 120 ze stali St3SX", "%UObciążenia:%N",
                  "Moment zginający charakterystyczny @@M%Dk,y%N = 3,50 kNm",
                  "%UWarunki ugięcia:%N", "Rozpiętość obliczeniowa @@l%Deff%N = 4,20 m",
                  "Współczynnik ugięcia @@%Sa%N%Dk%N = (5/48) x 0,90"}));
    // A moment about z and the renovation flag together add three lines to the seven above.
    e->Extra.Mzk = 1;
    e->Params.Renovation = 1;
    EXPECT_EQ(After(3).size(), 10u);
}

TEST_F(Dane, ReinforcedChannelLineIsCutBeforeTheGrade)
{
    e = ZeroElement(KindReinforcedBeam);
    e->Extra.ReinforcedCheck = 7; // no further lines
    e->Extra.OneSided = 0;
    std::string name;
    // The name is four letters longer than the 60 that fit. Each ż takes two bytes, so the kept
    // part is 120 bytes long; a cut that counted bytes would leave fewer letters and fail.
    for (int i = 0; i < 64; ++i) name += "ż";
    e->Extra.Channel.Name.Set(name);
    e->Extra.SteelGrade.Set("18G2A");
    const auto t = After(3);
    ASSERT_EQ(t.size(), 2u);
    // "Dwa ceowniki " (13) + name cut to 73 characters, then " ze stali " within 83.
    EXPECT_EQ(
        t[1], "Dwa ceowniki " + [] {
            std::string s;
            for (int i = 0; i < 60; ++i) s += "ż";
            return s;
        }() + " ze stali 18G2A");
}

TEST_F(Dane, ColumnLines)
{
    // Check 3 on a plain section gives the bearing lines tested above. A column ignores it and
    // prints its geometry, buckling factors and loads.
    e = ZeroElement(KindColumn, 3);
    e->Params.Span = 3.2;
    e->Buckling.MuY = 1;
    e->Buckling.MuZ = 0.7;
    e->Params.Nc = 150;
    e->Params.My = 1.25;
    // The moment about z is listed although it is zero, unlike the characteristic one in the
    // reinforced deflection lines.
    EXPECT_EQ(
        After(3),
        (std::vector<std::string>{
            "%UGeometria:%N", "Wysokość słupa @@l%Dcol%N = 3,20 m",
            "Współczynniki długości wyboczeniowej:", " - względem osi y@@%Sm%N%Dy%N = 1,00",
            " - względem osi z@@%Sm%N%Dz%N = 0,70", "%UObciążenia:%N",
            "Siła ściskająca @@N%Dc%N = 150,00 kN", "Moment zginający @@M%Dy%N = 1,25 kNm",
            "Moment zginający @@M%Dz%N = 0,00 kNm", "Klasa trwania obciążenia: @@średniotrwałe"}));
    EXPECT_EQ(block->Line(8).X1, 1);
    EXPECT_EQ(block->Line(10).X1, 2); // the coefficients' label is no heading
}

} // namespace

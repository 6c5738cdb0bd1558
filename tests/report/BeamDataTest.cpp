// Data lines of beams and the data section of fastener joints, written from the note's
// format; the material and property texts are the timber module's own.

#include <gtest/gtest.h>

#include "materials/timber/DesignFactors.h"

#include "report/DaneLines.h"

#include "ReportFixture.h"

namespace {

constexpr TColor N = clBtnText;
using Lines = std::vector<ShownLine>;

struct BeamData : ::testing::Test {
    SeparatorGuard sep{','};
    std::unique_ptr<TElementRec> e = ZeroElement(KindBeam);
    TKlasaDrewna klasa1{}, klasa2{};
    std::unique_ptr<TReportBlock> block = std::make_unique<TReportBlock>();

    // Refills the same block on each call from the current e, klasa1 and klasa2, so a test can
    // change one input and call it again. It also checks that each line has the plain text colour.
    // The result starts at line first.
    Lines Build(int first = 1)
    {
        BuildDaneLines(1, 2, 3, *e, klasa1, klasa2, *block);
        for (int i = 1; i <= block->Count; ++i) EXPECT_EQ(block->Line(i).Color, clBtnText);
        return Shown(*block, first);
    }
    static std::string Duration(int c)
    {
        std::string s;
        KlasaObciazeniaName(c, s);
        return s;
    }
};

TEST_F(BeamData, ContinuousBeamAfterItsSectionAndTimber)
{
    auto& p = e->Params;
    p.BeamScheme = 2, p.EffectiveSpan = 4.5, p.SupportWidth = 12, p.Renovation = 1;
    p.BeamDeadLoad = 1.25, p.BeamDeadGammaF = 1.1, p.BeamSelfWeight = 1;
    p.BeamVariableLoad = 3, p.BeamVariableGammaF = 1.4, p.BeamVariableDuration = 2;
    p.LoadLevel = 0.5;
    EXPECT_EQ(
        Build(8),
        (Lines{
            {"%UGeometria:%N", N, true},
            {"Belka trójprzęsłowa", N, false},
            {"Rozpiętość przęsła @@l%Deff%N = 4,50 m", N, false},
            {"Szerokość podpór @@b = 12,0 cm", N, false},
            {"element w remontowanym obiekcie starym", N, false},
            {"%UObciążenia belki:%N", N, true},
            {"Obciążenie stałe g%Dk%N = 1,25 kN/m;  %Sg%N%Df%N = 1,10", N, false},
            {" - uwzględniono ciężar własny belki", N, false},
            {"Obciążenie zmienne  q%Dk%N = 3,00 kN/m;  %Sg%N%Df%N = 1,40", N, false},
            {" - klasa trwania obciążenia zmiennego: @@" + Duration(2), N, false},
            {" - poziom przyłożenia obciążenia: @@na górnej (ściskanej) powierzchni", N, false},
        }));
    EXPECT_EQ(block->Line(4).Text, "%UDrewno:%N");
}

TEST_F(BeamData, SingleSpanWithoutSelfWeight)
{
    const auto t = Texts((Build(), *block), 8);
    // Two lines fewer than the eleven above: with Renovation and BeamSelfWeight at zero their
    // lines drop out, while the zero loads below are still printed.
    ASSERT_EQ(t.size(), 9u);
    EXPECT_EQ(t[1], "Belka jednoprzęsłowa");
    EXPECT_EQ(t[5], "Obciążenie stałe g%Dk%N = 0,00 kN/m;  %Sg%N%Df%N = 0,00");
    EXPECT_EQ(t[6], "Obciążenie zmienne  q%Dk%N = 0,00 kN/m;  %Sg%N%Df%N = 0,00");
}

// ---- fastener joints ----

struct FastenerData : BeamData {
    // gtest runs this before each test. The beam record made by the base is replaced by a zeroed
    // fastener record, and each test then sets only the fields it is about.
    void SetUp() override
    {
        e = ZeroElement(KindFastener);
        e->Params.TimberType = 0;
        // Counted from zero in the record: 1 is printed as "klasa 2".
        e->Params.ServiceClass = 1;
        e->Params.LoadDurationClass = 3;
        auto& c = e->Connection;
        c.Member2TimberType = 1, c.Member2Class.Set("GL24h");
        // The same 16 and 160 are printed in three ways: "M16" without the length for a bolt,
        // "16x160" for a screw and "16,0x160 mm" for a nail.
        c.Diameter = 16, c.Length = 160, c.BoltClass = 1;
        c.Thickness1 = 5, c.Thickness2 = 7.5, c.PlateThickness = 8;
        c.Angle1 = 30, c.Angle2 = 90;
        c.FastenerKind = 1;
    }
    std::string Material(int type, const std::string& cls)
    {
        std::string m;
        OpisMaterialu(type, cls, false, m);
        return m;
    }
    std::string Props(const TKlasaDrewna& k)
    {
        std::string s;
        OpisWlasciwosci(k, s);
        return s;
    }
};

TEST_F(FastenerData, BoltInASteelTimberJointUnderLateralLoad)
{
    // JointType covers load direction and materials together: 0 and 1 are lateral, 2 and 3 axial;
    // 0 and 2 join timber to timber, 1 and 3 steel to timber. Only the lateral ones add a line for
    // the layout of the joint, chosen by TimberTimberType or SteelTimberType.
    e->Connection.JointType = 1;
    e->Connection.SteelTimberType = 2;
    klasa1.fmk = 24e6;
    EXPECT_EQ(Build(),
              (Lines{
                  {"%UCharakterystyka łącznika:%N", N, true},
                  {"śruba  M16 kl.4.6", N, false},
                  {"%USchemat obciążenia łącznika:%N", N, true},
                  {"Łącznik obciążony poprzecznie w złączu stal-drewno", N, false},
                  {"Złącze z dwiema zewnętrznymi płytkami stalowymi", N, false},
                  {"%UElement 1:%N", N, true},
                  {Material(0, "C24"), N, false},
                  {Props(klasa1), N, false},
                  {"Grubość elementu drewnianego @@t%D1%N = 5,0 cm", N, false},
                  {"Kąt nachylenia siły w stosunku do włókien elementu @@%Sa%N%D1%N = 30,0%Io%N", N,
                   false},
                  {"%UPłytka stalowa:%N", N, true},
                  {"Grubość płytki stalowej  @@t = 8,0 mm", N, false},
                  {"%UWarunki środowiskowe:%N", N, true},
                  {"Klasa użytkowania konstrukcji: @@klasa 2", N, false},
                  {"Klasa trwania obciążenia: @@" + Duration(3), N, false},
              }));
    // The expected material text above comes from a call to the timber module, so this fixed
    // prefix makes sure it is not empty on both sides.
    EXPECT_EQ(block->Line(7).Text.substr(0, 6), "Drewno");
}

TEST_F(FastenerData, BoltInATimberTimberJointShowsBothMembers)
{
    e->Connection.JointType = 0;
    e->Connection.TimberTimberType = 1;
    const auto t = Texts((Build(), *block), 1);
    // Eighteen lines: the two of the steel plate give way to five for the second member, 15 - 2 +
    // 5.
    ASSERT_EQ(t.size(), 18u);
    EXPECT_EQ(t[3], "Łącznik obciążony poprzecznie w złączu drewno-drewno");
    EXPECT_EQ(t[4], "Złącze dwucięte"); // 1 is the input's double shear
    EXPECT_EQ(t[10], "%UElement 2:%N");
    EXPECT_EQ(t[11], Material(1, "GL24h"));
    EXPECT_EQ(t[12], Props(klasa2));
    EXPECT_EQ(t[13], "Grubość elementu drewnianego @@t%D2%N = 7,5 cm");
    EXPECT_EQ(t[14], "Kąt nachylenia siły w stosunku do włókien elementu @@%Sa%N%D2%N = 90,0%Io%N");
    e->Connection.TimberTimberType = 0;
    EXPECT_EQ(Texts((Build(), *block), 1)[4], "Złącze jednocięte");
}

TEST_F(FastenerData, AxialNailWithAnUnlimitedMemberAndNoAngles)
{
    e->Connection.FastenerKind = 4;
    e->Connection.JointType = 2;
    e->Params.UnlimitedThickness = 1;
    // Twelve lines, with no joint layout and no angles. Member 1 shows its material and properties
    // without a thickness, member 2 its thickness alone.
    EXPECT_EQ(Texts((Build(), *block), 1),
              (std::vector<std::string>{
                  "%UCharakterystyka łącznika:%N",
                  "gwóźdź gładki (bez nawierconego otworu)  16,0x160 mm",
                  "%USchemat obciążenia łącznika:%N",
                  "Łącznik obciążony osiowo w złączu drewno-drewno",
                  "%UElement 1:%N",
                  Material(0, "C24"),
                  Props(klasa1),
                  "%UElement 2:%N",
                  "Grubość elementu drewnianego @@t%D2%N = 7,5 cm",
                  "%UWarunki środowiskowe:%N",
                  "Klasa użytkowania konstrukcji: @@klasa 2",
                  "Klasa trwania obciążenia: @@" + Duration(3),
              }));
}

TEST_F(FastenerData, AxialScrewIntoSteelShowsTheMemberThicknessAndThePlate)
{
    e->Connection.FastenerKind = 2;
    e->Connection.JointType = 3;
    const auto t = Texts((Build(), *block), 1);
    // Two lines for the fastener, two for the load, four for the member, two for the plate and
    // three for the conditions.
    ASSERT_EQ(t.size(), 13u);
    EXPECT_EQ(t[1], "wkręt stalowy  16x160");
    EXPECT_EQ(t[3], "Łącznik obciążony osiowo w złączu stal-drewno");
    EXPECT_EQ(t[7], "Grubość elementu drewnianego @@t%D1%N = 5,0 cm");
    EXPECT_EQ(t[8], "%UPłytka stalowa:%N");
}

TEST_F(FastenerData, FastenerTextsAndAnEmptyKindKeepsItsLine)
{
    const std::pair<int, const char*> kinds[] = {
        {3, "gwóźdź gładki (z nawierconym otworem)  16,0x160 mm"},
        {5, "gwóźdź pierściowy lub śrubowy (z nawierconym otworem)  16,0x160 mm"},
        {6, "gwóźdź pierściowy lub śrubowy (bez nawierconego otworu)  16,0x160 mm"}};
    for (auto [k, text] : kinds) {
        e->Connection.FastenerKind = static_cast<std::uint8_t>(k);
        EXPECT_EQ(Texts((Build(), *block), 1)[1], text);
    }
    e->Connection.FastenerKind = 1;
    e->Connection.BoltClass = 7; // outside the list: nothing after " kl."
    EXPECT_EQ(Texts((Build(), *block), 1)[1], "śruba  M16 kl.");

    e->Connection.FastenerKind = 0;
    e->Connection.JointType = 7; // outside the list too: an empty scheme line
    // An unlisted joint type leaves out both member sections and the plate, so 2 + 2 + 3 = 7 lines
    // remain.
    EXPECT_EQ(Build(), (Lines{{"%UCharakterystyka łącznika:%N", N, true},
                              {"", N, false},
                              {"%USchemat obciążenia łącznika:%N", N, true},
                              {"", N, false},
                              {"%UWarunki środowiskowe:%N", N, true},
                              {"Klasa użytkowania konstrukcji: @@klasa 2", N, false},
                              {"Klasa trwania obciążenia: @@" + Duration(3), N, false}}));
    // The block held longer reports from the builds before, so this also shows that the count
    // starts afresh.
    EXPECT_EQ(block->Count, 7);
}

} // namespace

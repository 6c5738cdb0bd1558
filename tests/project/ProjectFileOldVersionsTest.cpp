// Files of the older versions, built byte by byte from their layout tables, and what the
// reader makes of them.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "project/ProjectFile.h"

#include "FileFixture.h"

namespace {

using Lines = std::vector<std::string>;

// Offsets inside the current calculation-parameter block and, for the fields behind the
// three bytes that versions 10 and 11 lack, inside the old block (3 less).
namespace Cur {
// In a current record the block starts at byte 524: TimberClass at 16 is byte 540 of the record
// and FlatCut at 275 is byte 799.
constexpr std::size_t Kind = 0, TimberClass = 16, Reserved796 = 272, FlatCut = 275,
                      DoubleSection = 279, Width = 280, FastenerDiameter = 364,
                      RafterSelfWeight = 584, DifferentSlopes = 585, RoofSlope = 611,
                      RoofDeadLoad = 638, InsulationLoad = 646, DeadLoadGammaF = 710,
                      InsulationGammaF = 718, Altitude = 745, CoveringName = 753,
                      InsulationName = 1009, CoveringIsUser = 1265, WindPN77 = 1266,
                      SnowPN80 = 1277, SnowAz1 = 1279, SnowStandard = 1281, InsulationRange = 1282,
                      InsulationByHand = 1287, PurlinSpan = 1288, PurlinType = 1304,
                      PurlinPosition = 1402, SnowGammaF = 1404, GirderLength = 1412,
                      GirderType = 1428, UnlimitedThickness = 1430, HipRafterOption = 1431,
                      DeflectionLimit = 1432, BeamScheme = 1440, BeamVariableGammaF = 1489;
}
// The old block lacks bytes 1279 to 1281, SnowAz1 and SnowStandard. What follows moves down:
// InsulationRange from 1282 to 1279, PurlinSpan from 1288 to 1285. Those three offsets have no
// place in the old block and must not be passed in.
constexpr std::size_t Old(std::size_t current) { return current >= 1282 ? current - 3 : current; }

// The fields of the first 1,279 bytes, identical in both layouts.
void PutCommonParams(Bytes& b, std::size_t base)
{
    // The reserved bytes, FlatCut, DoubleSection and the three bytes from RafterSelfWeight get
    // values that the conversion of versions 10 and 11 replaces. ExpectOldParams can so tell a
    // field that was reset from one that was copied.
    b.I32(base + Cur::Kind, 2)
        .Str(base + Cur::TimberClass, "C35")
        .Fill(base + Cur::Reserved796, 3, 9)
        .F32(base + Cur::FlatCut, 2.5f)
        .U8(base + Cur::DoubleSection, 1)
        .F64(base + Cur::Width, 7.5)
        .F64(base + Cur::FastenerDiameter, 6.0)
        .Fill(base + Cur::RafterSelfWeight, 3, 1)
        .F64(base + Cur::RoofSlope, 35)
        .F64(base + Cur::RoofDeadLoad, 0.55)
        .F64(base + Cur::InsulationLoad, 0.3)
        .F64(base + Cur::DeadLoadGammaF, 1.2)
        .F64(base + Cur::InsulationGammaF, 1.2)
        .F64(base + Cur::Altitude, 250)
        .Str(base + Cur::CoveringName, "Gonty (podwójnie)")
        .Str(base + Cur::InsulationName, "Wełna")
        .U8(base + Cur::CoveringIsUser, 0)
        .U8(base + Cur::WindPN77, 1)
        .U8(base + Cur::WindPN77 + 1, 2)
        .U8(base + Cur::WindPN77 + 2, 1)
        .F64(base + Cur::WindPN77 + 3, 8.5)
        .U8(base + Cur::SnowPN80, 2)
        .U8(base + Cur::SnowPN80 + 1, 1);
}

// The fields from 1,279 on, at the offsets of the given layout.
void PutLateParams(Bytes& b, std::size_t base, std::size_t (*at)(std::size_t))
{
    // The mapping is a parameter so that one list of values serves both layouts: Old for versions
    // 10 and 11, Same for the later ones. SnowGammaF 1.5, UnlimitedThickness 1 and HipRafterOption
    // 5 again differ from what the old conversion sets.
    b.U8(base + at(Cur::InsulationRange), 3)
        .U8(base + at(Cur::InsulationByHand), 0)
        .F64(base + at(Cur::PurlinSpan), 5.5)
        .I32(base + at(Cur::PurlinType), 4)
        .I16(base + at(Cur::PurlinPosition), 3)
        .F64(base + at(Cur::SnowGammaF), 1.5)
        .F64(base + at(Cur::GirderLength), 15.0)
        .I16(base + at(Cur::GirderType), 2)
        .U8(base + at(Cur::UnlimitedThickness), 1)
        .U8(base + at(Cur::HipRafterOption), 5)
        .F64(base + at(Cur::DeflectionLimit), -4)
        .I32(base + at(Cur::BeamScheme), 3)
        .F64(base + at(Cur::BeamVariableGammaF), 1.35);
}

// Stands in for Old where the offsets need no shift.
std::size_t Same(std::size_t current) { return current; }

void PutOldParams(Bytes& b, std::size_t base)
{
    PutCommonParams(b, base);
    PutLateParams(b, base, Old);
}

void PutCurrentParams(Bytes& b, std::size_t base)
{
    PutCommonParams(b, base);
    PutLateParams(b, base, Same);
    // Only the current layout has these three bytes. In an old block the same offsets hold
    // InsulationRange and the fields after it, so writing them there would spoil those.
    b.U8(base + Cur::SnowAz1, 3).U8(base + Cur::SnowAz1 + 1, 1).U8(base + Cur::SnowStandard, 1);
}

// The 1,055-byte print header of versions 11 to 21.
void PutPrintHeader(Bytes& b, std::size_t base, std::int32_t w, std::int32_t h)
{
    // Each of the four texts takes 256 bytes with its length byte: 4, 260, 516 and 772, ending at
    // 1028. One byte of placement, two 4-byte sizes and ten options lead to 1047, and eight spare
    // bytes complete the 1,055.
    b.I16(base + 0, 3)
        .I16(base + 2, 12)
        .Str(base + 4, "Jan Nowak")
        .Str(base + 260, "Hala")
        .Str(base + 516, "Obiekt")
        .Str(base + 772, "P-7")
        .U8(base + 1028, 2)
        .I32(base + 1029, w)
        .I32(base + 1033, h);
    // Options 4 and 5 are 1 and 0, the opposite of what versions 11 and 13 must give, so the tests
    // see whether the reader replaced them or kept them as in versions 20 and 21.
    const std::uint8_t options[10] = {1, 0, 1, 1, 0, 1, 1, 1, 1, 1};
    for (int i = 0; i < 10; ++i) b.U8(base + 1037 + i, options[i]);
    // Directly behind the ten options. A reader that copied twenty flags would bring 0xEE into
    // flags 11 to 18, where ExpectHeaderPrint wants 0.
    b.Fill(base + 1047, 8, 0xEE);
}

// The load block of versions 11 to 21: a few marks.
void PutExtra(Bytes& b, std::size_t base)
{
    // The channel size, the first load text as a 4-byte length with its characters behind it, and
    // ShowReactions. They differ from a new element's 5, empty text and 1, so a block left at its
    // defaults is noticed.
    b.I16(base + 6, 7).I32(base + 1044, 4).Raw(base + 1048, "abcd").U8(base + 17041, 0);
}

void PutConnection(Bytes& b, std::size_t base, std::uint8_t libraryFlag)
{
    // C24 and 5.0 differ from the parameters' C35 and 6.0, which shows whether a joint was read
    // from the file or made from the parameters. The last byte, TimberTimberType, is 0 here and 1
    // in a joint that was made.
    b.U8(base, libraryFlag).Str(base + 13, "C24").F64(base + 537, 5.0).U8(base + 594, 0);
}

void ExpectOldParams(const TParametryObliczen& p)
{
    EXPECT_EQ(p.Kind, 2);
    EXPECT_EQ(p.TimberClass.Get(), "C35");
    EXPECT_EQ(p.Width, 7.5);
    EXPECT_EQ(p.RoofSlope, 35);
    EXPECT_EQ(p.Altitude, 250);
    EXPECT_EQ(p.CoveringName.Get(), "Gonty (podwójnie)");
    const TWindParams w = p.WindPN77;
    // One decimal digit for each field: roof type 1, zone 2 as 20 and terrain 1 as 100 give 121,
    // so swapped bytes change the sum.
    EXPECT_EQ(w.RoofType + 10 * w.Zone + 100 * w.Terrain, 121);
    EXPECT_EQ(w.Z, 8.5);
    const TSnowParams s = p.SnowPN80;
    EXPECT_EQ(s.Zone, 2);
    EXPECT_EQ(s.Flag, 1);
    // The fields behind the gap, moved by three bytes.
    EXPECT_EQ(p.InsulationRange, 3);
    EXPECT_EQ(p.InsulationByHand, 0);
    EXPECT_EQ(p.PurlinSpan, 5.5);
    EXPECT_EQ(p.PurlinType, 4);
    EXPECT_EQ(p.PurlinPosition, 3);
    EXPECT_EQ(p.GirderLength, 15.0);
    EXPECT_EQ(p.GirderType, 2);
    EXPECT_EQ(p.DeflectionLimit, -4);
    EXPECT_EQ(p.BeamScheme, 3);
    EXPECT_EQ(p.BeamVariableGammaF, 1.35);
    // What the conversion sets whatever the file held.
    EXPECT_EQ(p.Reserved796 + p.Reserved797 + p.Reserved798, 0);
    EXPECT_EQ(p.FlatCut, 1.0f);
    EXPECT_EQ(p.DoubleSection, 0);
    EXPECT_EQ(p.RafterSelfWeight + p.DifferentSlopes + p.Reserved1110, 0);
    const TSnowParams az1 = p.SnowAz1;
    // These bytes do not exist in the old file and must come out as 0, not as the InsulationRange
    // that stands at their offset.
    EXPECT_EQ(az1.Zone + az1.Flag, 0);
    EXPECT_EQ(p.SnowStandard, 0);
    // The file says 1.5 here; the conversion puts 1.4 whatever it finds.
    EXPECT_EQ(p.SnowGammaF, 1.4);
    EXPECT_EQ(p.UnlimitedThickness, 0);
    EXPECT_EQ(p.HipRafterOption, 0);
}

void ExpectHeaderPrint(const TParametryWydruku& p, double w, double h,
                       const std::vector<std::uint8_t>& flags)
{
    EXPECT_EQ(p.FirstPage, 3);
    EXPECT_EQ(p.PageCount, 12);
    EXPECT_EQ(p.Author.Get(), "Jan Nowak");
    EXPECT_EQ(p.Title.Get(), "Hala");
    EXPECT_EQ(p.Object.Get(), "Obiekt");
    EXPECT_EQ(p.ProjectNumber.Get(), "P-7");
    EXPECT_EQ(p.CommentPlacement, 2);
    EXPECT_EQ(p.Layout.Pairs[0].Width, w);
    EXPECT_EQ(p.Layout.Pairs[0].Height, h);
    // The header holds one drawing size, which goes to pair 0. The other eight pairs take these
    // defaults, and entry 0 of both tables is not used.
    const double dw[9] = {6, 8, 10, 14, 10, 10, 6, 10, 6};
    const double dh[9] = {5, 5, 7, 7, 6, 4, 5, 6, 6};
    for (int i = 1; i < 9; ++i) {
        EXPECT_EQ(p.Layout.Pairs[i].Width, dw[i]) << i;
        EXPECT_EQ(p.Layout.Pairs[i].Height, dh[i]) << i;
    }
    // The header has ten options; flags 11 to 20 must be zero.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(p.Flags[i], i < 10 ? flags[i] : 0) << "flag " << i + 1;
}

// The blocks that versions 10 to 13 did not have.
void ExpectOldOptions(const TElementRec& e, const TWindParams& wind)
{
    // The tag is cleared in the loaded record, whichever version the file named.
    EXPECT_EQ(std::string(e.VersionTag, 4), std::string(4, '\0'));
    EXPECT_EQ(e.ElementCount, 1);
    EXPECT_EQ(e.ActiveIndex, 0);
    // These files hold a single element without a name, so it gets the name of a new project's
    // first element.
    EXPECT_EQ(e.Name.Get(), "Element 1");
    EXPECT_TRUE(e.Description.Empty());
    EXPECT_EQ(e.Buckling.MuY, 1.0);
    EXPECT_EQ(e.Buckling.MuZ, 1.0);
    EXPECT_EQ(e.Buckling.SchemeY.KnownScheme, 1);
    // Not a new element's values, which are 1.5 and 1: a converted project gets 1.3 and 0.
    EXPECT_EQ(e.Buckling.WindGammaF, 1.3);
    EXPECT_EQ(e.Buckling.WindStandard, 0);
    const TWindParams az1 = e.Buckling.WindAz1;
    // These versions stored no second wind block, so it must be a byte for byte copy of the first
    // one.
    EXPECT_EQ(std::memcmp(&az1, &wind, sizeof az1), 0);
    EXPECT_EQ(e.Extra2.SlopeB, 30.0);
    EXPECT_EQ(e.Extra2.PurlinVariableDuration, 2);
    EXPECT_EQ(e.Extra2.InsulationTo, 1.0);
}

bool Load(const std::string& file, TTarnList& list, Lines& lines)
{
    return LoadProjectFile(lines, file, list);
}

// With position 0 rfind tries only the start of the text, so this is a prefix test without a
// search through the rest.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Returns the n-th part, counted from 1, between "@@" marks: part 5 of
// "snieg@@Tabela@@0@@strefa@@2@@H250" is "2". The text must have at least n parts, since a mark
// that is not found goes unnoticed in the loop. The last part may end without a mark.
std::string Field(const std::string& def, int n)
{
    std::size_t start = 0;
    for (int i = 1; i < n; ++i) start = def.find("@@", start) + 2;
    return def.substr(start, def.find("@@", start) - start);
}

} // namespace

TEST(ProjectFileOld, Version11)
{
    FakeMessageBox box;
    ScratchDir dir;
    // The tag takes 4 bytes, the old parameters 1,494, the load block 17,042, the print header
    // 1,055 and the joint 596: together 20,191. The comments follow from there to the end of the
    // file.
    Bytes b(20191);
    b.Raw(0, "01.1");
    PutOldParams(b, 4);
    PutExtra(b, 1498);
    PutPrintHeader(b, 18540, 12, 9);
    PutConnection(b, 19595, 0);
    b.Append(Utf8ToCp1250("Linia 1\r\nLinia 2"));
    TTarnList list;
    Lines lines;
    ASSERT_TRUE(Load(dir.Write("v11.tmbd", b), list, lines));
    // Converting an old file shows no message.
    EXPECT_EQ(box.Count(), 0u);
    ASSERT_EQ(list.size(), 1u);
    const TElementRec& e = list[0];
    ExpectOldParams(e.Params);
    EXPECT_EQ(e.Extra.ChannelSize, 7);
    EXPECT_EQ(DllStrToStr(e.Extra.LoadTexts[0]), "abcd");
    EXPECT_EQ(e.Extra.ShowReactions, 0);
    // Only the active element is printed: options 4 and 5 become 0 and 1.
    ExpectHeaderPrint(e.PrintParams, 12, 9, {1, 0, 1, 0, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(e.Connection.Member1Class.Get(), "C24");
    EXPECT_EQ(e.Connection.Diameter, 5.0);
    EXPECT_EQ(e.Connection.TimberTimberType, 0);
    ExpectOldOptions(e, e.Params.WindPN77);
    EXPECT_EQ(lines, (Lines{"Linia 1", "Linia 2"}));
}

TEST(ProjectFileOld, Version11LibraryFlagRebuildsTheJoint)
{
    FakeMessageBox box;
    ScratchDir dir;
    Bytes b(20191);
    b.Raw(0, "01.1");
    PutOldParams(b, 4);
    PutPrintHeader(b, 18540, 40, 1); // drawing size outside 3..20 cm is clamped
    PutConnection(b, 19595, 1);
    TTarnList list;
    Lines lines;
    ASSERT_TRUE(Load(dir.Write("v11.tmbd", b), list, lines));
    const TDaneLacznika& c = list[0].Connection;
    // A flag of 1 in the file has the joint made anew from the parameters, C35, 7.5 and 6.0, in
    // place of the stored C24 and 5.0. The flag itself ends as 0.
    EXPECT_EQ(c.LibraryFlag, 0);
    EXPECT_EQ(c.Member1Class.Get(), "C35");
    EXPECT_EQ(c.Member2Class.Get(), "C35");
    EXPECT_EQ(c.Thickness1, 7.5);
    EXPECT_EQ(c.Diameter, 6.0);
    EXPECT_EQ(c.Length, 75.0);
    EXPECT_EQ(c.TimberTimberType, 1);
    EXPECT_EQ(list[0].PrintParams.Layout.Pairs[0].Width, 20.0);
    EXPECT_EQ(list[0].PrintParams.Layout.Pairs[0].Height, 3.0);
    // Nothing follows the fixed part, which gives one empty line and not an empty list.
    EXPECT_EQ(lines, Lines{""});
}

TEST(ProjectFileOld, Version13)
{
    FakeMessageBox box;
    ScratchDir dir;
    // Three bytes more than version 11, because the parameters are in the current layout; each
    // block behind them starts three bytes later.
    Bytes b(20194);
    b.Raw(0, "01.3");
    PutCurrentParams(b, 4);
    PutExtra(b, 1501);
    PutPrintHeader(b, 18543, 12, 9);
    PutConnection(b, 19598, 0);
    b.Append(Utf8ToCp1250("Opis żurawia"));
    TTarnList list;
    Lines lines;
    ASSERT_TRUE(Load(dir.Write("v13.tmbd", b), list, lines));
    const TElementRec& e = list[0];
    const TParametryObliczen& p = e.Params;
    // Copied whole; only the double section is cleared.
    EXPECT_EQ(p.FlatCut, 2.5f);
    EXPECT_EQ(p.DoubleSection, 0);
    // Kept from the file, where versions 10 and 11 get 1.4.
    EXPECT_EQ(p.SnowGammaF, 1.5);
    EXPECT_EQ(p.SnowStandard, 1);
    const TSnowParams az1 = p.SnowAz1;
    EXPECT_EQ(az1.Zone, 3);
    EXPECT_EQ(p.UnlimitedThickness, 1);
    EXPECT_EQ(p.HipRafterOption, 5);
    EXPECT_EQ(p.PurlinPosition, 3);
    EXPECT_EQ(p.BeamVariableGammaF, 1.35);
    EXPECT_EQ(e.Extra.ChannelSize, 7);
    ExpectHeaderPrint(e.PrintParams, 12, 9, {1, 0, 1, 0, 1, 1, 1, 1, 1, 1});
    EXPECT_EQ(e.Connection.Member1Class.Get(), "C24");
    ExpectOldOptions(e, p.WindPN77);
    EXPECT_EQ(lines, Lines{"Opis żurawia"}); // from byte 20,194
}

TEST(ProjectFileOld, Version10RebuildsLoadDefinitions)
{
    FakeMessageBox box;
    ScratchDir dir;
    // Tag 4, old parameters 1,494 and a header of 1,047 bytes. There is neither a load block nor a
    // joint, so the reader has to make both.
    Bytes b(2545);
    b.Raw(0, "01.0");
    PutOldParams(b, 4);
    // The 1,047-byte header: the common fields, then the two option bytes.
    b.I16(1498, 3)
        .I16(1500, 12)
        .Str(1502, "Jan Nowak")
        .Str(1758, "Hala")
        .Str(2014, "Obiekt")
        .Str(2270, "P-7")
        .U8(2526, 2)
        .U8(2527, 0)
        .U8(2528, 1)
        .Fill(2529, 16, 0xEE);
    b.Append(std::string("nie czytane"));
    TTarnList list;
    // Starts with a line in it, to show that the reader empties the list although it takes no
    // comments from this version.
    Lines lines = {"stare"};
    ASSERT_TRUE(Load(dir.Write("v10.tmbd", b), list, lines));
    const TElementRec& e = list[0];
    ExpectOldParams(e.Params);
    EXPECT_TRUE(lines.empty());
    // Drawing 6 x 6; option 1 from the first byte, options 2 and 3 from the second,
    // only the active element.
    ExpectHeaderPrint(e.PrintParams, 6, 6, {0, 1, 1, 0, 1, 0, 0, 0, 0, 0});

    const std::string covering = DllStrToStr(e.Extra.LoadTexts[0]);
    EXPECT_TRUE(StartsWith(covering, "stałe@@Tabela@@8@@poz@@21@@")) << covering;
    // The zone and the altitude come from the parameters: SnowPN80 zone 2 and 250.
    const std::string snow = DllStrToStr(e.Extra.LoadTexts[2]);
    EXPECT_TRUE(StartsWith(snow, "snieg@@Tabela@@0@@strefa@@2@@H250@@nieogrz@@1@@Alf")) << snow;
    // The roof slope is written in tenths: 35 becomes 350.
    EXPECT_EQ(Field(snow, 10), "350");
    const std::string wind = DllStrToStr(e.Extra.LoadTexts[5]);
    // Zone 2 gives st2 and terrain 1 gives tn1. Lengths and angles are in tenths here too: Z 8.5
    // becomes Z85 and the slope of 35 becomes a350.
    EXPECT_TRUE(StartsWith(wind, "wiatr@@Z1-9@st2@tn1@H250@Z85@a350@B100@L")) << wind;
    // The wind definition is stored in two places, which must agree.
    EXPECT_EQ(DllStrToStr(e.Extra.LoadTexts[6]), wind);
    const std::string insulation = DllStrToStr(e.Extra.LoadTexts[1]);
    // The load factor is written in hundredths, 1.2 as 120, and the load in thousandths, 0.3 as
    // 300.
    EXPECT_TRUE(StartsWith(insulation, "user@@T@@Ocieplenia@@t@@1@@p@@Wełna@@gf@@120@@w@@300@@"))
        << insulation;
    EXPECT_EQ(DllStrToStr(e.Extra.LoadTexts[10]), "stale"); // the rest as a new element
    EXPECT_EQ(e.Extra.ChannelSize, 5);

    // The joint is made from the parameters.
    EXPECT_EQ(e.Connection.Member1Class.Get(), "C35");
    EXPECT_EQ(e.Connection.Thickness2, 7.5);
    EXPECT_EQ(e.Connection.Diameter, 6.0);
    ExpectOldOptions(e, e.Params.WindPN77);
}

TEST(ProjectFileOld, Version10InsulationTypedByHandKeepsNoDefinition)
{
    FakeMessageBox box;
    ScratchDir dir;
    Bytes b(2545);
    b.Raw(0, "01.0");
    PutOldParams(b, 4);
    // Byte 4 + 1284 = 1288 of the file. It has to follow PutOldParams, which writes 0 there.
    b.U8(4 + Old(Cur::InsulationByHand), 1);
    TTarnList list;
    Lines lines;
    ASSERT_TRUE(Load(dir.Write("v10.tmbd", b), list, lines));
    // With the load typed by hand no definition is made, even though the file still names an
    // insulation.
    EXPECT_EQ(list[0].Extra.LoadTexts[1].Length, 0);
}

TEST(ProjectFileOld, Version20TwoElements)
{
    FakeMessageBox box;
    ScratchDir dir;
    // One record: tag, count and active index 12 bytes, name 256, parameters 1,497, load block
    // 17,042, print header 1,055, joint 596, buckling 93 and a spare byte. The blocks therefore
    // start at 268, 1765, 18807, 19862 and 20458.
    constexpr std::size_t R = 20552;
    Bytes b(2 * R);
    for (std::size_t k = 0; k < 2; ++k) {
        const std::size_t base = k * R;
        // The second record's count of 55 is wrong on purpose. Two elements must still come out,
        // so the count is taken from the first record.
        b.I32(base + 4, k == 0 ? 2 : 55)
            .I32(base + 8, 1)
            .Str(base + 12, k == 0 ? "Płatew" : "Belka");
        PutCurrentParams(b, base + 268);
        // Written over the values of PutCurrentParams, so it has to come after it. The widths are
        // 8 and 12, which tells the two records apart.
        b.F64(base + 268 + Cur::Width, 8.0 + 4 * k)
            .U8(base + 268 + Cur::WindPN77, 0)
            .U8(base + 268 + Cur::WindPN77 + 1, 1)
            .U8(base + 268 + Cur::WindPN77 + 2, 2)
            .F64(base + 268 + Cur::WindPN77 + 3, 12.0);
        PutExtra(b, base + 1765);
        PutPrintHeader(b, base + 18807, 12, 9);
        PutConnection(b, base + 19862, 0);
        // The first 93 bytes of the buckling block, then the spare byte.
        b.F64(base + 20458, 2.0)
            .I32(base + 20458 + 9, 3)
            .F64(base + 20458 + 42, 0.7)
            .U8(base + 20458 + 84, 1)
            .F64(base + 20458 + 85, 1.7)
            .U8(base + 20551, 0xEE);
    }
    // Only the first record carries the version tag; the second one's stays zero.
    b.Raw(0, "02.0");
    b.Append(Utf8ToCp1250("Hala\r\nsprzedaży"));
    TTarnList list;
    Lines lines;
    ASSERT_TRUE(Load(dir.Write("v20.tmbd", b), list, lines));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ElementCount, 2);
    EXPECT_EQ(list[0].ActiveIndex, 1);
    EXPECT_EQ(list[0].Name.Get(), "Płatew");
    EXPECT_EQ(list[1].Name.Get(), "Belka");
    for (const TElementRec& e : list) {
        EXPECT_EQ(std::string(e.VersionTag, 4), std::string(4, '\0'));
        EXPECT_TRUE(e.Description.Empty());
        EXPECT_EQ(e.Params.FlatCut, 1.0f);
        EXPECT_EQ(e.Params.DoubleSection, 0);
        EXPECT_EQ(e.Params.SnowStandard, 1); // copied whole
        EXPECT_EQ(e.Extra.ChannelSize, 7);
        EXPECT_EQ(e.Connection.Member1Class.Get(), "C24");
        // Options 4 and 5 arrive as stored, 1 and 0, unlike in versions 11 and 13.
        ExpectHeaderPrint(e.PrintParams, 12, 9, {1, 0, 1, 1, 0, 1, 1, 1, 1, 1});
        const TDaneWyboczenia& w = e.Buckling;
        EXPECT_EQ(w.MuY, 2.0);
        EXPECT_EQ(w.SchemeY.SchemeIndex, 3);
        EXPECT_EQ(w.MuZ, 0.7);
        EXPECT_EQ(w.PurlinCantilever, 1);
        EXPECT_EQ(w.PurlinCantileverLength, 1.7);
        // The 93 bytes of this version's buckling block end before WindGammaF, so this and the
        // next fields come from the conversion, with WindAz1 copied from the parameters' zone 1,
        // terrain 2 and Z 12.
        EXPECT_EQ(w.WindGammaF, 1.3);
        EXPECT_EQ(w.WindStandard, 0);
        const TWindParams az1 = w.WindAz1;
        EXPECT_EQ(az1.Zone, 1);
        EXPECT_EQ(az1.Terrain, 2);
        EXPECT_EQ(az1.Z, 12.0);
        EXPECT_EQ(e.Extra2.SlopeB, 30.0);
    }
    EXPECT_EQ(list[1].Params.Width, 12.0);
    EXPECT_EQ(lines, (Lines{"Hala", "sprzedaży"}));
}

TEST(ProjectFileOld, Version21TakesTheDefaultDrawingSizes)
{
    FakeMessageBox box;
    ScratchDir dir;
    // Twenty bytes more than a version 20 record: the buckling block has 113 bytes instead of 93,
    // and the spare byte moves to 20571.
    Bytes b(20572);
    b.Raw(0, "02.1").I32(4, 1).I32(8, 0).Str(12, "Słup");
    PutCurrentParams(b, 268);
    PutPrintHeader(b, 18807, 14, 11);
    // The added part of the block: an 8-byte factor at 93, the standard at 101, then three wind
    // bytes from 102 and the height at 105, ending at 113.
    b.F64(20458 + 93, 1.45)
        .U8(20458 + 101, 1)
        .U8(20458 + 102, 0)
        .U8(20458 + 103, 2)
        .U8(20458 + 104, 1)
        .F64(20458 + 105, 15.0)
        .U8(20571, 0xEE);
    TTarnList list;
    Lines lines;
    ASSERT_TRUE(Load(dir.Write("v21.tmbd", b), list, lines));
    const TElementRec& e = list[0];
    EXPECT_EQ(e.Name.Get(), "Słup");
    EXPECT_EQ(e.Params.FlatCut, 2.5f);    // only version 20 resets it
    EXPECT_EQ(e.Params.DoubleSection, 1); // and clears the double section
    // The header says 14 x 11, yet pair 0 must be the default 6 x 5. Both sizes lie within 3 to
    // 20, so clamping could not explain the change.
    ExpectHeaderPrint(e.PrintParams, 6, 5, {1, 0, 1, 1, 0, 1, 1, 1, 1, 1});
    EXPECT_EQ(e.Buckling.WindGammaF, 1.45);
    EXPECT_EQ(e.Buckling.WindStandard, 1);
    const TWindParams az1 = e.Buckling.WindAz1;
    EXPECT_EQ(az1.Zone, 2);
    EXPECT_EQ(az1.Terrain, 1);
    // Zone 2 and terrain 1 are the same in the parameters' wind block, but its Z is 8.5. The 15.0
    // shows that the block was read from its own place and not copied.
    EXPECT_EQ(az1.Z, 15.0);
    EXPECT_EQ(e.Extra2.PurlinVariableDuration, 2);
    EXPECT_EQ(lines, Lines{""});
}

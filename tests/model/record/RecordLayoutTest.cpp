// Values written through the fields must land at the file's byte offsets, in the file's
// byte order. Expected bytes are written out by hand (IEEE 754, two's complement,
// little-endian, Windows-1250), not derived from the structs.

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/record/ElementRec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Little-endian puts the sign and exponent last: 1.0 is 3FF0000000000000 in hex, so its only
// non-zero bytes are the seventh and the eighth.
const Bytes kD1_0 = {0, 0, 0, 0, 0, 0, 0xF0, 0x3F};                    // 1.0
const Bytes kD1_5 = {0, 0, 0, 0, 0, 0, 0xF8, 0x3F};                    // 1.5
const Bytes kD0_5 = {0, 0, 0, 0, 0, 0, 0xE0, 0x3F};                    // 0.5
// The sign is the top bit of the last byte, which turns the 40 of 2.0 into C0.
const Bytes kDm2_0 = {0, 0, 0, 0, 0, 0, 0x00, 0xC0};                   // -2.0
const Bytes kD100 = {0, 0, 0, 0, 0, 0, 0x59, 0x40};                    // 100.0
// 0.33 has no exact binary form, so all eight bytes are non-zero and a lost, swapped or shifted
// byte shows anywhere in the number.
const Bytes kD0_33 = {0x1F, 0x85, 0xEB, 0x51, 0xB8, 0x1E, 0xD5, 0x3F}; // 0.33
const Bytes kI32_9 = {0x09, 0, 0, 0};
const Bytes kI32_m2 = {0xFE, 0xFF, 0xFF, 0xFF};  // -2
// Four different bytes tell every byte order apart, which 9 with its three zero bytes does less
// sharply.
const Bytes kI32_big = {0x44, 0x33, 0x22, 0x11}; // 0x11223344
const Bytes kI16_m3 = {0xFD, 0xFF};              // -3
// 258 is 0x0102, so the low byte 02 comes first; a value below 256 would leave the high byte
// untested.
const Bytes kI16_258 = {0x02, 0x01};             // 258
// For fields of one byte. The value is not zero, so it stands out from the cleared record around
// it.
const Bytes kByte = {0xA5};

// One write and its expected trace in the file: `apply` makes the write on a cleared record, and
// `bytes` must then stand at `offset`, counted from the start of the whole record and not of the
// block.
struct FieldCase {
    const char* write;
    std::size_t offset;
    // Called with a fresh record for its row, so it must not count on what another row wrote.
    std::function<void(TElementRec&)> apply;
    Bytes bytes;
};

// Makes a row from an assignment or call on the record: `#expr` keeps its text for the failure
// message and the lambda runs it on `r`. The bytes are taken as `__VA_ARGS__` because the
// preprocessor splits a braced list at its commas. For the same reason `expr` may hold no comma
// outside parentheses.
#define ROW(expr, offset, ...)                                                                     \
    FieldCase                                                                                      \
    {                                                                                              \
#expr, offset, [](TElementRec & r) { r.expr; }, __VA_ARGS__                                \
    }

// Rows follow the record from front to back. Offsets can be checked by adding sizes: Name starts
// at 12 and takes 256 bytes, so Description is at 268 and Params at 524. A load text takes 516
// bytes, a 4-byte length and 512 characters, so the entry at 10289 is the fourteenth after the one
// at 3065 (3065 + 14 * 516). Text rows list the length byte first, then the Windows-1250
// characters. The last row writes byte 24379, the final one of the record.
const FieldCase kCases[] = {
    ROW(VersionTag[3] = '2', 3, {0x32}),
    ROW(ElementCount = 9, 4, kI32_9),
    ROW(ActiveIndex = -2, 8, kI32_m2),
    ROW(Name.Set("Łata"), 12, {0x04, 0xA3, 'a', 't', 'a'}),
    ROW(Description.Set("ab"), 268, {0x02, 'a', 'b'}),
    // TParametryObliczen
    ROW(Params.Kind = 9, 524, kI32_9),
    ROW(Params.TimberType = 0x11223344, 528, kI32_big),
    ROW(Params.ServiceClass = -2, 532, kI32_m2),
    ROW(Params.LoadDurationClass = 9, 536, kI32_9),
    ROW(Params.TimberClass.Set("C30"), 540, {0x03, 'C', '3', '0'}),
    ROW(Params.Reserved798 = 0xA5, 798, kByte),
    ROW(Params.FlatCut = 1.0f, 799, {0x00, 0x00, 0x80, 0x3F}),
    ROW(Params.DoubleSection = 0xA5, 803, kByte),
    ROW(Params.Width = 1.5, 804, kD1_5),
    ROW(Params.PackingSpacing = 100.0, 868, kD100),
    ROW(Params.SectionShape = 0xA5, 876, kByte),
    ROW(Params.FastenerKind = 0xA5, 877, kByte),
    ROW(Params.Reserved878[1] = 0xA5, 879, kByte),
    ROW(Params.Reserved880 = 100.0, 880, kD100),
    ROW(Params.CheckKind = 9, 912, kI32_9),
    ROW(Params.BearingPerpendicular = 0xA5, 972, kByte),
    ROW(Params.EffectiveHeight = 1.5, 973, kD1_5),
    ROW(Params.NotchOnTensionEdge = 0xA5, 997, kByte),
    ROW(Params.WeakeningCase = 0xA5, 1002, kByte),
    ROW(Params.LoadLevel = 0.5, 1003, kD0_5),
    ROW(Params.BattenSpacing = 0.33, 1099, kD0_33),
    ROW(Params.Reserved1110 = 0xA5, 1110, kByte),
    ROW(Params.CantileverLength = 1.5, 1111, kD1_5),
    ROW(Params.FoldedRafter = 0xA5, 1153, kByte),
    ROW(Params.BattenDeadLoad = -2.0, 1154, kDm2_0),
    ROW(Params.Altitude = 100.0, 1269, kD100),
    ROW(Params.CoveringName.Set("Ż"), 1277, {0x01, 0xAF}),
    ROW(Params.InsulationName.Set("ś"), 1533, {0x01, 0x9C}),
    ROW(Params.CoveringIsUser = 0xA5, 1789, kByte),
    ROW(Params.WindPN77.RoofType = 0xA5, 1790, kByte),
    ROW(Params.WindPN77.Terrain = 0xA5, 1792, kByte),
    ROW(Params.WindPN77.Z = 1.0, 1793, kD1_0),
    ROW(Params.SnowPN80.Flag = 0xA5, 1802, kByte),
    ROW(Params.SnowAz1.Zone = 0xA5, 1803, kByte),
    ROW(Params.SnowStandard = 0xA5, 1805, kByte),
    ROW(Params.InsulationByHand = 0xA5, 1811, kByte),
    ROW(Params.PurlinType = 9, 1828, kI32_9),
    ROW(Params.PurlinInsulationRange = -2, 1922, kI32_m2),
    ROW(Params.PurlinPosition = -3, 1926, kI16_m3),
    ROW(Params.SnowGammaF = 1.5, 1928, kD1_5),
    ROW(Params.GirderType = 258, 1952, kI16_258),
    ROW(Params.UnlimitedThickness = 0xA5, 1954, kByte),
    ROW(Params.HipRafterOption = 0xA5, 1955, kByte),
    ROW(Params.DeflectionLimit = -2.0, 1956, kDm2_0),
    ROW(Params.BeamScheme = 9, 1964, kI32_9),
    ROW(Params.BeamSelfWeight = 0xA5, 1984, kByte),
    ROW(Params.BeamVariableDuration = 0x11223344, 1985, kI32_big),
    ROW(Params.BeamVariableGammaF = 1.5, 2013, kD1_5),
    // TDaneDodatkowe
    ROW(Extra.ReinforcedCheck = 9, 2021, kI32_9),
    ROW(Extra.ChannelType = -3, 2025, kI16_m3),
    ROW(Extra.ChannelSize = 258, 2027, kI16_258),
    ROW(Extra.Channel.Name.Set("C 80"), 2029, {0x04, 'C', ' ', '8', '0'}),
    ROW(Extra.Channel.H = 100.0, 2094, kD100),
    ROW(Extra.Channel.R1 = 1.0, 2134, kD1_0),
    ROW(Extra.Channel.Reserved113[0] = 0xA5, 2142, kByte),
    ROW(Extra.Channel.Ix = 1.5, 2174, kD1_5),
    ROW(Extra.Channel.Wy = 0.5, 2198, kD0_5),
    ROW(Extra.Channel.Reserved177[535] = 0xA5, 2741, kByte),
    ROW(Extra.OneSided = 0xA5, 2742, kByte),
    ROW(Extra.SteelGrade.Set("St3"), 2743, {0x03, 'S', 't', '3'}),
    ROW(Extra.AlphaK = 1.0, 2999, kD1_0),
    ROW(Extra.Mzk = -2.0, 3023, kDm2_0),
    ROW(Extra.WindSuction = 0.5, 3039, kD0_5),
    ROW(Extra.WindSuctionByHand = 0xA5, 3063, kByte),
    ROW(Extra.TopEndFree = 0xA5, 3064, kByte),
    ROW(Extra.LoadTexts[LoadText::CoveringDef].Length = 9, 3065, kI32_9),
    ROW(Extra.LoadTexts[LoadText::CoveringDef].Text[0] = '\xA5', 3069, kByte),
    ROW(Extra.LoadTexts[LoadText::SnowWindShared1].Length = 9, 10289, kI32_9),
    ROW(Extra.LoadTexts[LoadText::PurlinExtraVariableDesc].Length = 9, 16997, kI32_9),
    ROW(Extra.LoadTexts[LoadText::BeamVariableDesc].Text[511] = '\xA5', 19060, kByte),
    ROW(Extra.WindDefinitionFlag = 0xA5, 19061, kByte),
    ROW(Extra.ShowReactions = 0xA5, 19062, kByte),
    // TParametryWydruku
    ROW(PrintParams.FirstPage = -3, 19063, kI16_m3),
    ROW(PrintParams.PageCount = 258, 19065, kI16_258),
    ROW(PrintParams.Author.Set("Ąb"), 19067, {0x02, 0xA5, 'b'}),
    ROW(PrintParams.Title.Set("t"), 19323, {0x01, 't'}),
    ROW(PrintParams.Object.Set("o"), 19579, {0x01, 'o'}),
    ROW(PrintParams.ProjectNumber.Set("7"), 19835, {0x01, '7'}),
    ROW(PrintParams.CommentPlacement = 0xA5, 20091, kByte),
    ROW(PrintParams.Layout.Pairs[0].Width = 1.5, 20092, kD1_5),
    ROW(PrintParams.Layout.Pairs[1].Height = 0.5, 20116, kD0_5), // pair 2 at 1029 + 16
    ROW(PrintParams.Layout.Pairs[8].Height = 100.0, 20228, kD100),
    ROW(PrintParams.Flags[0] = 0xA5, 20236, kByte),
    ROW(PrintParams.Flags[19] = 0xA5, 20255, kByte),
    // TDaneLacznika
    ROW(Connection.LibraryFlag = 0xA5, 20256, kByte),
    ROW(Connection.Member1TimberType = 0x11223344, 20257, kI32_big),
    ROW(Connection.LoadDurationClass = 9, 20265, kI32_9),
    ROW(Connection.Member1Class.Set("D"), 20269, {0x01, 'D'}),
    ROW(Connection.Member2TimberType = -2, 20525, kI32_m2),
    ROW(Connection.Member2Class.Set("E"), 20529, {0x01, 'E'}),
    ROW(Connection.BoltClass = 9, 20789, kI32_9),
    ROW(Connection.Diameter = 1.5, 20793, kD1_5),
    ROW(Connection.Length = 100.0, 20825, kD100),
    ROW(Connection.Angle2 = -2.0, 20841, kDm2_0),
    ROW(Connection.TimberTimberType = 0xA5, 20850, kByte),
    ROW(Connection.FastenerKind = 0xA5, 20851, kByte),
    // TDaneWyboczenia
    ROW(Buckling.MuY = 0.5, 20852, kD0_5),
    ROW(Buckling.SchemeY.KnownScheme = 0xA5, 20860, kByte),
    ROW(Buckling.SchemeY.SchemeIndex = 0x11223344, 20861, kI32_big),
    ROW(Buckling.SchemeY.TrussCase = 9, 20865, kI32_9),
    ROW(Buckling.SchemeY.PinConnection = 0xA5, 20869, kByte),
    ROW(Buckling.SchemeY.BracingSpacing = -2.0, 20870, kDm2_0),
    ROW(Buckling.MuZ = 1.5, 20894, kD1_5),
    ROW(Buckling.SchemeZ.Reserved26 = 1.0, 20928, kD1_0),
    ROW(Buckling.PurlinCantilever = 0xA5, 20936, kByte),
    ROW(Buckling.PurlinCantileverLength = 1.0, 20937, kD1_0),
    ROW(Buckling.WindGammaF = 1.5, 20945, kD1_5),
    ROW(Buckling.WindStandard = 0xA5, 20953, kByte),
    ROW(Buckling.WindAz1.Zone = 0xA5, 20955, kByte),
    ROW(Buckling.WindAz1.Z = 100.0, 20957, kD100),
    // TDaneDodatkowe2
    ROW(Extra2.SlopeB = 0.5, 20965, kD0_5),
    ROW(Extra2.WindSuctionB = 1.0, 20989, kD1_0),
    ROW(Extra2.WindPressureBByHand = 0xA5, 20999, kByte),
    ROW(Extra2.DimensionsSide = -2, 21000, kI32_m2),
    ROW(Extra2.SideBTexts[SideBText::SnowDef].Length = 9, 21004, kI32_9),
    ROW(Extra2.SideBTexts[SideBText::Wind2Desc].Text[0] = '\xA5', 23588, kByte),
    ROW(Extra2.PurlinVariableDuration = 9, 24100, kI32_9),
    ROW(Extra2.AlphaKText.Set("ź"), 24104, {0x01, 0x9F}),
    ROW(Extra2.InsulationFrom = 0.5, 24360, kD0_5),
    ROW(Extra2.InsulationTo = 1.0, 24368, kD1_0),
    ROW(Extra2.Reserved24376 = 0xA5, 24376, kByte),
    ROW(Padding[2] = 0xA5, 24379, kByte),
};

#undef ROW

// Each row gets its own record, which is then compared as a whole: the bytes of the row must be in
// place and all the others still zero. A field that is too wide or a setter that writes too far
// fails here as well as a field in the wrong place.
TEST(ElementRecLayout, FieldsLandAtTheirFileOffsets)
{
    // A wrong total means that some field has moved, so the test stops here instead of reporting
    // row after row.
    ASSERT_EQ(sizeof(TElementRec), 24380u);
    for (const auto& c : kCases) {
        // Puts the text of the write, such as `Params.Width = 1.5`, into any failure reported for
        // this row.
        SCOPED_TRACE(c.write);
        // The braces clear the record. Without them the bytes outside the field would be undefined
        // and could not be compared with zero.
        TElementRec r{};
        c.apply(r);
        std::vector<std::uint8_t> raw(sizeof r);
        // Copies the record exactly as it lies in memory, so no field's own reading code takes
        // part in the check.
        std::memcpy(raw.data(), &r, sizeof r);

        // Zero everywhere but at the row's bytes. `Name.Set("Łata")` must therefore leave the
        // unused characters after its five bytes at zero.
        Bytes expected(sizeof r, 0);
        // Guards the copy below, which would run past the end of `expected` if a row had a wrong
        // offset.
        ASSERT_LE(c.offset + c.bytes.size(), expected.size());
        std::copy(c.bytes.begin(), c.bytes.end(), expected.begin() + long(c.offset));
        // Report the first differing byte rather than 24 kB of dump.
        for (std::size_t i = 0; i < raw.size(); ++i)
            if (raw[i] != expected[i]) {
                // Without `int` the stream would print each byte as a character and not as a
                // number.
                ADD_FAILURE() << "byte " << i << " is " << int(raw[i]) << ", expected "
                              << int(expected[i]);
                // Leaves only the loop over the bytes; the rows that follow are still checked.
                break;
            }
    }
}

// Blocks handed alone to a calculation see their fields at the block offsets.
TEST(ElementRecLayout, BlocksReadFromRawFileBytes)
{
    // The other direction: the bytes are laid down by hand and the fields must find them, so an
    // error shared by writing and reading cannot cancel out.
    std::vector<std::uint8_t> raw(sizeof(TElementRec), 0);
    const Bytes width = kD1_5, channelType = kI16_m3;
    std::copy(width.begin(), width.end(), raw.begin() + 804);
    std::copy(channelType.begin(), channelType.end(), raw.begin() + 2025);
    raw[20953] = 1;
    // The length byte of AlphaKText; the three characters follow it straight away at 24105 to
    // 24107.
    raw[24104] = 3;
    raw[24105] = 'a';
    raw[24106] = 0xB3; // ł
    raw[24107] = 'b';

    // Left uninitialised because the copy fills every byte: `raw` was made with the size of the
    // record.
    TElementRec r;
    std::memcpy(&r, raw.data(), raw.size());
    // Each block is copied out by value, so its fields are now found from the block's own start:
    // Width lies 804 - 524 = 280 bytes into Params, and ChannelType 2025 - 2021 = 4 bytes into
    // Extra.
    const TParametryObliczen p = r.Params;
    const TDaneDodatkowe e = r.Extra;
    const TDaneWyboczenia w = r.Buckling;
    const TDaneDodatkowe2 e2 = r.Extra2;
    EXPECT_EQ(p.Width, 1.5);
    EXPECT_EQ(e.ChannelType, -3);
    EXPECT_EQ(w.WindStandard, 1);
    // Three stored characters come back as four UTF-8 bytes, since ł takes two.
    EXPECT_EQ(e2.AlphaKText.Get(), "ałb");
}

// Most numbers lie at odd offsets; reading them through references (std::max, test
// macros) must stay clean under the undefined-behaviour sanitizer.
TEST(ElementRecLayout, UnalignedFieldsReadLikeNumbers)
{
    // Beyond plain reading, the fields have to work in templates, compound assignment and
    // increments as an ordinary number would.
    TElementRec r{};
    r.Params.EffectiveHeight = 12.5; // element offset 973
    r.Params.ChamferLength = 20.0;   // 981
    // `std::max` takes both arguments by const reference and deduces one type for them, so the two
    // fields must be of the same type, and the result must still compare with a plain double.
    EXPECT_EQ(std::max(r.Params.EffectiveHeight, r.Params.ChamferLength), 20.0);
    // 20.0 - 7.5 = 12.5, and twice that is 25.0. Each step has to read the stored value, change it
    // and write it back.
    r.Params.ChamferLength -= 7.5;
    r.Params.ChamferLength *= 2.0;
    EXPECT_EQ(r.Params.ChamferLength, 25.0);
    r.Params.BeamVariableDuration = 3; // 1985
    // The prefix form returns the new value, 4. The postfix form on the next line returns the old
    // value, also 4, and leaves 3 behind, which the third check confirms.
    EXPECT_EQ(++r.Params.BeamVariableDuration, 4);
    EXPECT_EQ(r.Params.BeamVariableDuration--, 4);
    EXPECT_EQ(r.Params.BeamVariableDuration, 3);
    const double& copy = r.Params.EffectiveHeight;
    EXPECT_EQ(copy, 12.5);
}

} // namespace

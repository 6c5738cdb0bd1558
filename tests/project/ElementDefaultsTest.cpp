/*
 * Checks the values a new element record starts with and the blocks it is put together from. The
 * first test reads the finished record through its raw bytes, which pins the offset of a value as
 * well as the value; the later ones call the block makers directly, or run SetElementDefaults on a
 * record that already holds something else. Blocks and records are filled with a byte pattern
 * beforehand where the point is which bytes get written. The settings store is passed in on each
 * call, so author and drawing sizes follow what it holds at that moment.
 */
#include "project/ElementDefaults.h"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "project/MemorySettingsStore.h"
#include "project/Settings.h"

namespace {

const std::uint8_t* Bytes(const TElementRec& e)
{
    return reinterpret_cast<const std::uint8_t*>(&e);
}

template <typename T>
T At(const TElementRec& e, std::size_t offset)
{
    // Copied out with memcpy because fields stand at odd offsets, such as the double at 973;
    // reading it through a double pointer would need an alignment the record does not give.
    T v;
    std::memcpy(&v, Bytes(e) + offset, sizeof v);
    return v;
}

std::string ShortAt(const TElementRec& e, std::size_t offset)
{
    // The byte at the offset is the length and the text starts one byte later: at 12 stands 9, and
    // "Element 1" fills bytes 13 to 21. The bytes are returned as stored, without conversion to
    // UTF-8, so this suits plain ASCII texts only.
    return std::string(reinterpret_cast<const char*>(Bytes(e)) + offset + 1, Bytes(e)[offset]);
}

} // namespace

// Every non-zero default of a new element, by its offset in the record (the table of
// element defaults), read from the raw bytes.
TEST(ElementDefaults, NewElementHoldsTheDefaultsAtTheirOffsets)
{
    MemorySettingsStore s;
    TElementRec e;
    SetElementDefaults(s, e);

    EXPECT_EQ(ShortAt(e, 12), "Element 1");
    EXPECT_EQ(ShortAt(e, 540), "C30");
    // Compared as bytes in little-endian order: 0x3F800000 is 1.0 in single precision, where a
    // double at this place would look different.
    EXPECT_EQ(std::memcmp(Bytes(e) + 799, "\x00\x00\x80\x3F", 4), 0); // single 1.0

    struct I32 {
        std::size_t off;
        std::int32_t v;
    };
    // The offset goes into the message, since a failure would otherwise name the same source line
    // for each row of the table.
    for (const I32& c : std::vector<I32>{{532, 1}, {912, 4}, {1828, 1}, {1985, 1}})
        EXPECT_EQ(At<std::int32_t>(e, c.off), c.v) << c.off;
    EXPECT_EQ(At<std::int16_t>(e, 1952), 1);

    struct U8 {
        std::size_t off;
        std::uint8_t v;
    };
    for (const U8& c : std::vector<U8>{{876, 1},
                                       {877, 4},
                                       {997, 1},
                                       {1002, 2},
                                       {1107, 1},
                                       {1108, 1},
                                       {1151, 1},
                                       {1266, 1},
                                       {1268, 1},
                                       {1805, 1},
                                       {1806, 1},
                                       {1807, 1},
                                       {1808, 1},
                                       {1809, 1},
                                       {1810, 1},
                                       {1811, 1},
                                       {1872, 1},
                                       {1984, 1}})
        EXPECT_EQ(At<std::uint8_t>(e, c.off), c.v) << c.off;

    struct F64 {
        std::size_t off;
        double v;
    };
    for (const F64& c : std::vector<F64>{
             {804, 5.0},    {812, 10.0},  {820, 3.0},   {828, 10.0},  {836, 5.0},   {844, 10.0},
             {852, 5.0},    {860, 5.0},   {868, 100.0}, {880, 100.0}, {888, 4.0},   {896, 100.0},
             {904, 3.0},    {940, 100.0}, {948, 100.0}, {956, 150.0}, {964, 45.0},  {973, 10.0},
             {989, 10.0},   {1003, 0.5},  {1011, 5.0},  {1019, 5.0},  {1027, 5.0},  {1035, 50.0},
             {1091, 150.0}, {1099, 0.33}, {1111, 0.9},  {1119, 3.0},  {1127, 1.0},  {1135, 27.5},
             {1143, 0.9},   {1234, 1.1},  {1242, 1.2},  {1250, 1.0},  {1258, 1.2},  {1269, 300.0},
             {1793, 10.0},  {1812, 4.5},  {1820, 0.9},  {1864, 1.1},  {1890, 1.2},  {1898, 1.4},
             {1906, 3.0},   {1914, 1.0},  {1928, 1.5},  {1936, 12.4}, {1944, 40.0}, {1956, -2.0},
             {1968, 3.0},   {1976, 10.0}, {2005, 1.1},  {2013, 1.4}})
        EXPECT_EQ(At<double>(e, c.off), c.v) << c.off;

    // Print parameters: page numbering, empty author, the built-in layout, flags.
    EXPECT_EQ(At<std::int16_t>(e, 19063), 1);
    EXPECT_EQ(At<std::int16_t>(e, 19065), 100);
    EXPECT_EQ(ShortAt(e, 19067), "");
    EXPECT_EQ(At<double>(e, 20092), 6.0);
    // A pair is two doubles, width then height, 16 bytes in all. Index 3 therefore starts at 20092
    // + 48 = 20140 and its height stands at 20148. Nine pairs end at 20092 + 144 = 20236, where
    // the flags begin.
    EXPECT_EQ(At<double>(e, 20092 + 16 * 3 + 8), 7.0); // pair 4 height
    // Six values are written out and the language sets the other fourteen to 0, so the memcmp also
    // requires flags 7 to 20 to be zero.
    const std::uint8_t flags[20] = {1, 1, 1, 1, 0, 1};
    EXPECT_EQ(std::memcmp(Bytes(e) + 20236, flags, 20), 0);

    // Joint: member thicknesses are the section width, the diameter is 3.2 although the
    // built-up section's fastener is 4.0 mm.
    EXPECT_EQ(At<double>(e, 20793), 3.2);
    EXPECT_EQ(At<double>(e, 20801), 5.0);
    EXPECT_EQ(At<double>(e, 20809), 5.0);
    // The twenty flags end before 20256, where the joint begins: its first timber class is at byte
    // 13 of the block (20269) and its diameter at byte 537 (20793).
    EXPECT_EQ(ShortAt(e, 20269), "C30");
    EXPECT_EQ(At<std::uint8_t>(e, 20850), 1);
    EXPECT_EQ(At<std::uint8_t>(e, 20851), 4);

    EXPECT_EQ(At<std::uint8_t>(e, 19061), 1);
    EXPECT_EQ(At<std::uint8_t>(e, 19062), 1);
}

TEST(ElementDefaults, NothingOfAResetElementSurvives)
{
    MemorySettingsStore s;
    TElementRec fresh, reset;
    SetElementDefaults(s, fresh);
    // Each byte gets a pattern, reserved bytes and the unused tails of texts included, so anything
    // SetElementDefaults left unwritten would differ from the fresh record in the memcmp.
    std::memset(static_cast<void*>(&reset), 0xAB, sizeof reset);
    // Set after the fill, so that the record holds a description with a proper length and text for
    // the reset to remove.
    reset.Description.Set("opis\r\nstary");
    SetElementDefaults(s, reset);
    EXPECT_EQ(std::memcmp(&fresh, &reset, sizeof fresh), 0);
    EXPECT_EQ(reset.Params.V, 0.0);
    EXPECT_TRUE(reset.Description.Empty());
    EXPECT_EQ(reset.Params.DifferentSlopes, 0);
    EXPECT_EQ(reset.Params.Renovation, 0);
    EXPECT_EQ(reset.PrintParams.Flags[18] + reset.PrintParams.Flags[19], 0);
}

TEST(ElementDefaults, BlocksAsGiven)
{
    TDaneDodatkowe x;
    std::memset(static_cast<void*>(&x), 0x5A, sizeof x);
    DefaultLoadBlock(x);
    // The size number and the channel's data must agree: number 5 goes with the row of C 80.
    EXPECT_EQ(x.ChannelSize, 5);
    EXPECT_EQ(x.Channel.Name.Get(), "C 80");
    EXPECT_EQ(x.Channel.Wy, 6.36);
    // Both bytes held 0x5A before the call, so a sum of 0 means that both were cleared.
    EXPECT_EQ(x.Channel.Reserved113[0] + x.Channel.Reserved177[535], 0);
    EXPECT_EQ(x.SteelGrade.Get(), "St3");
    EXPECT_EQ(x.AlphaKz, 1.0);
    EXPECT_EQ(x.LoadTexts[10].Length, 5);
    // A load text is a length beside 512 characters padded with spaces: 5 letters and 507 spaces
    // here. The padding is compared too, because it is part of the record's bytes.
    EXPECT_EQ(std::string(x.LoadTexts[10].Text, 512), "stale" + std::string(507, ' '));
    EXPECT_EQ(DllStrToStr(x.LoadTexts[11]), "zmienne");
    EXPECT_EQ(DllStrToStr(x.LoadTexts[12]), "stale");
    EXPECT_EQ(DllStrToStr(x.LoadTexts[13]), "zmienne");
    EXPECT_EQ(x.LoadTexts[0].Length, 0);
    // An unused text has length 0 and holds spaces, not zero bytes.
    EXPECT_EQ(std::string(x.LoadTexts[30].Text, 512), std::string(512, ' '));
    EXPECT_EQ(x.Reserved3031, 0.0);

    TDaneWyboczenia w;
    DefaultElementOptions(w);
    EXPECT_EQ(w.SchemeZ.KnownScheme, 1);
    EXPECT_EQ(w.SchemeZ.PinConnection, 1);
    EXPECT_EQ(w.SchemeY.BracingSpacing, -1.0);
    EXPECT_EQ(w.WindGammaF, 1.5);
    EXPECT_EQ(w.WindStandard, 1);
    EXPECT_EQ(w.WindAz1.Z, 10.0);

    TDaneDodatkowe2 b;
    DefaultElementExtra(b);
    EXPECT_EQ(b.SlopeB, 30.0);
    // Three flags of 1 each add up to 3.
    EXPECT_EQ(b.SnowBByHand + b.WindSuctionBByHand + b.WindPressureBByHand, 3);
    EXPECT_EQ(b.PurlinVariableDuration, 2);
    EXPECT_EQ(b.InsulationTo, 1.0);
    EXPECT_EQ(std::string(b.SideBTexts[5].Text, 512), std::string(512, ' '));
}

TEST(ElementDefaults, ConnectionFollowsTheParametersAndKeepsItsFirstByte)
{
    TParametryObliczen p;
    // Start from the defaults, then change what the joint should copy to something else, for
    // example 12.5 for the default width of 5 and D40 for C30. A joint built from fixed defaults
    // would then fail.
    DefaultCalcParams(p);
    p.Width = 12.5;
    p.TimberClass.Set("D40");
    p.TimberType = 3;
    p.ServiceClass = 2;
    p.LoadDurationClass = 3;
    p.FastenerDiameter = 6.0;
    p.FastenerKind = 1;
    TDaneLacznika c;
    std::memset(static_cast<void*>(&c), 0x77, sizeof c);
    MakeConnectionBlock(p, c);
    // The fill pattern is still there, so MakeConnectionBlock does not write this byte. A caller
    // that needs a definite flag has to set it itself.
    EXPECT_EQ(c.LibraryFlag, 0x77);
    EXPECT_EQ(c.Thickness1, 12.5);
    EXPECT_EQ(c.Thickness2, 12.5);
    EXPECT_EQ(c.Member1Class.Get(), "D40");
    EXPECT_EQ(c.Member2Class.Get(), "D40");
    EXPECT_EQ(c.Member1TimberType, 3);
    EXPECT_EQ(c.Member2TimberType, 3);
    EXPECT_EQ(c.ServiceClass, 2);
    EXPECT_EQ(c.LoadDurationClass, 3);
    EXPECT_EQ(c.Diameter, 6.0);
    EXPECT_EQ(c.FastenerKind, 1);
    // From here on the values are the block's own starting values, not copies of the parameters
    // set above.
    EXPECT_EQ(c.PlateThickness, 2.0);
    EXPECT_EQ(c.Length, 75.0);
    EXPECT_EQ(c.Angle1 + c.Angle2, 0.0);
    EXPECT_EQ(c.JointType + c.BoltClass + c.SteelTimberType, 0);
    EXPECT_EQ(c.TimberTimberType, 1);
}

TEST(ElementDefaults, AuthorAndLayoutComeFromTheSettingsWhenMade)
{
    MemorySettingsStore s;
    s.Write(kBrenlowKey, kParamsSection, "DefaultName", "inż. Łucja Kowalczyk");
    // Sizes are kept as text with a decimal comma, and the keys count from 1: "Rys2" is Pairs[1]
    // and "Rys3" is Pairs[2].
    s.Write(kProductKey, kAdvancedSection, "Rys2 X", "12,5");
    s.Write(kProductKey, kAdvancedSection, "Rys2 Y", "abc"); // reads 0, clamped to 3
    s.Write(kProductKey, kAdvancedSection, "Rys3 Y", "45");  // clamped to 20
    TElementRec e;
    SetElementDefaults(s, e);
    EXPECT_EQ(e.PrintParams.Author.Get(), "inż. Łucja Kowalczyk");
    EXPECT_EQ(e.PrintParams.Layout.Pairs[1].Width, 12.5);
    EXPECT_EQ(e.PrintParams.Layout.Pairs[1].Height, 3.0);
    EXPECT_EQ(e.PrintParams.Layout.Pairs[2].Height, 20.0);

    // The same record is filled a second time, so the author left by the first call has to be
    // cleared by the empty setting.
    s.Write(kBrenlowKey, kParamsSection, "DefaultName", "");
    SetElementDefaults(s, e);
    EXPECT_TRUE(e.PrintParams.Author.Empty());
}

/*
 * Turns one raw record of an older project file into the current element record, copying blocks
 * from fixed byte offsets and filling in what the older layout lacked. Both record converters
 * clear the output first, then fill the parameters before anything derived from them, such as the
 * wind settings of the buckling block. Both pass the print header through ConvertPrintHeader,
 * which expects the 1,055-byte form. No length is checked here, so Raw must cover a whole record
 * of the given version.
 */
#include "project/ProjectFileConvert.h"

#include <cstring>

#include "materials/loaddefs/ObcDef.h"

#include "project/ElementDefaults.h"
#include "project/Settings.h"

using namespace OldLayout;

namespace {

template <typename T>
void Zero(T& Block)
{
    std::memset(static_cast<void*>(&Block), 0, sizeof Block);
}

// A Size below sizeof(T) replaces only the front of Block; the bytes after it keep what they held.
template <typename T>
void CopyBlock(T& Block, const std::uint8_t* From, std::size_t Size = sizeof(T))
{
    std::memcpy(static_cast<void*>(&Block), From, Size);
}

// Offsets such as 1029 are not multiples of four, so the value is copied out instead of being read
// through an int pointer.
std::int32_t Int32At(const std::uint8_t* P)
{
    std::int32_t v;
    std::memcpy(&v, P, sizeof v);
    return v;
}

// The old parameter block lacks the three bytes of the amended snow standard at 1,279.
void ConvertOldParams(const std::uint8_t* Old, TParametryObliczen& P)
{
    Zero(P);
    auto* cur = reinterpret_cast<std::uint8_t*>(&P);
    std::memcpy(cur, Old, 1279);
    // The tail moves up by three bytes: the 215 bytes from old offset 1279 land at 1282 and end at
    // 1497, the length of the block in versions 13 and 20.
    std::memcpy(cur + 1282, Old + 1279, kOldParamsSize - 1279);
    // Set after the copies, which would otherwise overwrite these fields with the old record's
    // bytes.
    P.Reserved796 = P.Reserved797 = P.Reserved798 = 0;
    P.FlatCut = 1.0f;
    P.DoubleSection = 0;
    P.RafterSelfWeight = 0;
    P.DifferentSlopes = 0;
    P.Reserved1110 = 0;
    P.SnowAz1 = TSnowParams{0, 0};
    P.SnowStandard = 0;
    P.SnowGammaF = 1.4;
    P.UnlimitedThickness = 0;
    P.HipRafterOption = 0;
}

// Version 10 kept no load definitions: they are rebuilt from the loads themselves.
void RebuildLoadDefinitions(const TParametryObliczen& P, TDaneDodatkowe& X)
{
    // The texts are written to X from names and numbers in P, so P must be converted before this
    // runs.
    MakePokrycieDef(P.CoveringName.Get(), P.CoveringIsUser != 0, X.LoadTexts[LoadText::CoveringDef],
                    P.RoofDeadLoad, P.DeadLoadGammaF);
    const TSnowParams snow = P.SnowPN80;
    MakeSniegDef(snow.Zone, snow.Flag != 0, X.LoadTexts[LoadText::SnowDef], P.Altitude,
                 P.RoofSlope);
    const TWindParams wind = P.WindPN77;
    MakeWiatrDef(wind.RoofType, wind.Zone, wind.Terrain, P.Altitude, wind.Z, P.RoofSlope,
                 X.LoadTexts[LoadText::WindPressureDef]);
    X.LoadTexts[LoadText::WindSuctionDef] = X.LoadTexts[LoadText::WindPressureDef];
    // With insulation entered by hand no text is made, and X keeps the one it had from
    // DefaultLoadBlock.
    if (P.InsulationByHand == 0)
        MakeOciepleniaDef(P.InsulationName.Get(), X.LoadTexts[LoadText::InsulationDef],
                          P.InsulationLoad, P.InsulationGammaF);
}

// Version 10's 1,047-byte header made into the 1,055-byte one.
void WidenPrintHeaderV10(const std::uint8_t* Old, std::uint8_t* Header)
{
    std::memset(Header, 0, kPrintHeaderSize);
    // The first 1,029 bytes lie alike in both layouts; the sizes and options behind them are
    // placed one by one.
    std::memcpy(Header, Old, kHeaderComment + 1);
    const std::int32_t six = 6;
    std::memcpy(Header + kHeaderWidth, &six, 4);
    std::memcpy(Header + kHeaderHeight, &six, 4);
    std::uint8_t* option = Header + kHeaderOptions; // option n at option[n - 1]
    option[0] = Old[1029];
    // One old byte supplies both option 2 and option 3.
    option[1] = Old[1030];
    option[2] = Old[1030];
    option[3] = 0;
    option[4] = 1;
}

// Buckling block of the versions that had none: the defaults with the wind settings of
// PN-77/B-02011 without its amendment.
void OldBuckling(const TParametryObliczen& P, TDaneWyboczenia& B)
{
    // The defaults must come first, as the wind fields below override part of them.
    DefaultElementOptions(B);
    B.WindGammaF = 1.3;
    B.WindStandard = 0;
    B.WindAz1 = P.WindPN77;
}

void RebuildConnection(const TParametryObliczen& P, TDaneLacznika& C)
{
    Zero(C);
    MakeConnectionBlock(P, C);
}

} // namespace

void ConvertPrintHeader(const std::uint8_t* Header, TParametryWydruku& Out)
{
    Zero(Out);
    // First page, page count, the four strings and the comment placement lie as in the
    // current block.
    std::memcpy(static_cast<void*>(&Out), Header, kHeaderComment + 1);
    // Only the first pair comes from the header, the other eight keep their defaults. A stored
    // width of 25 becomes 20, a stored 0 becomes 3.
    TDrawingLayout layout;
    DefaultDrawingLayout(layout);
    layout.Pairs[0].Width = ClampDrawingSize(Int32At(Header + kHeaderWidth));
    layout.Pairs[0].Height = ClampDrawingSize(Int32At(Header + kHeaderHeight));
    Out.Layout = layout;
    for (int i = 0; i < 10; ++i) Out.Flags[i] = Header[kHeaderOptions + i];
}

void ConvertRecordV2x(const std::uint8_t* Raw, int Version, TElementRec& Out)
{
    Zero(Out);
    Out.ElementCount = Int32At(Raw + kV2xCount);
    Out.ActiveIndex = Int32At(Raw + kV2xActive);
    CopyBlock(Out.Name, Raw + kV2xName);
    CopyBlock(Out.Params, Raw + kV2xParams);
    CopyBlock(Out.Extra, Raw + kV2xExtra);
    CopyBlock(Out.Connection, Raw + kV2xConnection);
    if (Version == 20) {
        Out.Params.FlatCut = 1.0f;
        Out.Params.DoubleSection = 0;
    }
    ConvertPrintHeader(Raw + kV2xPrint, Out.PrintParams);
    if (Version == 21) {
        // In version 21 the layout just built from the header is replaced by the defaults, its
        // first pair included.
        TDrawingLayout layout;
        DefaultDrawingLayout(layout);
        Out.PrintParams.Layout = layout;
        CopyBlock(Out.Buckling, Raw + kV2xBuckling);
    } else {
        // Version 20 holds only 93 bytes of this block; what lies beyond them is still zero from
        // the clearing above until the wind fields are set.
        CopyBlock(Out.Buckling, Raw + kV2xBuckling, kBucklingV20Size);
        Out.Buckling.WindGammaF = 1.3;
        Out.Buckling.WindStandard = 0;
        Out.Buckling.WindAz1 = Out.Params.WindPN77;
    }
    DefaultElementExtra(Out.Extra2);
}

void ConvertRecordV1x(const std::uint8_t* Raw, int Version, TElementRec& Out)
{
    Zero(Out);
    // No count, index or name is read from these records, so they are set as for a list of one
    // element.
    Out.ElementCount = 1;
    Out.ActiveIndex = 0;
    Out.Name.Set("Element 1");

    if (Version == 13) {
        CopyBlock(Out.Params, Raw + kV13Params);
        Out.Params.DoubleSection = 0;
    } else {
        ConvertOldParams(Raw + (Version == 10 ? kV10Params : kV11Params), Out.Params);
    }

    std::uint8_t header[kPrintHeaderSize];
    if (Version == 10) {
        DefaultLoadBlock(Out.Extra);
        RebuildLoadDefinitions(Out.Params, Out.Extra);
        WidenPrintHeaderV10(Raw + kV10Print, header);
        RebuildConnection(Out.Params, Out.Connection);
    } else {
        const bool v13 = Version == 13;
        CopyBlock(Out.Extra, Raw + (v13 ? kV13Extra : kV11Extra));
        std::memcpy(header, Raw + (v13 ? kV13Print : kV11Print), kPrintHeaderSize);
        header[kHeaderOptions + 3] = 0; // print the active element only
        header[kHeaderOptions + 4] = 1;
        CopyBlock(Out.Connection, Raw + (v13 ? kV13Connection : kV11Connection));
        // A non-zero flag drops the connection just copied and builds it again from the
        // parameters; with zero the stored block stands.
        if (Out.Connection.LibraryFlag != 0) RebuildConnection(Out.Params, Out.Connection);
    }
    ConvertPrintHeader(header, Out.PrintParams);
    OldBuckling(Out.Params, Out.Buckling);
    DefaultElementExtra(Out.Extra2);
}

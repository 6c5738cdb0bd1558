#pragma once
// TDaneDodatkowe (reinforcement, deflection data, further wind values, the load texts)
// and TDaneDodatkowe2 (roof side B of hip and valley rafters, further options).

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/record/DllString.h"
#include "model/record/RecordLayout.h"
#include "model/record/ShortString.h"
#include "model/record/SubRecords.h"
#include "model/record/Unaligned.h"

// Where the blocks lie in the element record.
inline constexpr std::size_t kExtraOffset = 2021;
inline constexpr std::size_t kExtra2Offset = 20965;

// Indexes of TDaneDodatkowe::LoadTexts. A definition is a load-definition text of
// fields separated by "@@"; a description is the text shown in the report.
namespace LoadText {
enum : int {
    CoveringDef = 0,
    InsulationDef = 1,
    SnowDef = 2,
    RidgeSnow1Def = 3, // ridge purlin, first slope
    RidgeSnow2Def = 4, // ridge purlin, second slope
    WindPressureDef = 5,
    WindSuctionDef = 6,
    RidgeWindward1Def = 7,       // ridge purlin, windward slope, variant I
    RidgeWindward2Def = 8,       // ridge purlin, windward slope, variant II
    RidgeLeewardDef = 9,         // ridge purlin, leeward slope
    PurlinExtraDeadDef = 10,     // "stale" until defined
    PurlinExtraVariableDef = 11, // "zmienne" until defined
    BeamDeadDef = 12,            // "stale" until defined
    BeamVariableDef = 13,        // "zmienne" until defined
    SnowWindShared1 = 14,        // shared by the library's snow and wind dialogs; "@@H@@" altitude
    SnowWindShared2 = 15,
    SnowDesc = 16,
    WindPressureDesc = 17,
    WindSuctionDesc = 18, // ridge purlin: the ridge wind
    CoveringDesc = 19,
    InsulationDesc = 20,
    PurlinDeadDesc = 21,
    PurlinSnowDesc = 22,
    PurlinWindYDesc = 23,
    PurlinWindZDesc = 24,
    PurlinWindYMinDesc = 25,
    PurlinWindZMinDesc = 26,
    PurlinExtraVariableDesc = 27, // variable before permanent, unlike 10/11
    PurlinExtraDeadDesc = 28,
    BeamDeadDesc = 29,
    BeamVariableDesc = 30,
    Count = 31
};
} // namespace LoadText

// Indexes of TDaneDodatkowe2::SideBTexts.
namespace SideBText {
enum : int {
    SnowDef = 0,
    Wind1Def = 1,
    Wind2Def = 2,
    SnowDesc = 3,
    Wind1Desc = 4,
    Wind2Desc = 5,
    Count = 6
};
} // namespace SideBText

#pragma pack(push, 1)
struct TDaneDodatkowe {
    Unaligned<std::int32_t> ReinforcedCheck; // 0 bending, 1 deflection
    Unaligned<std::int16_t> ChannelType;     // channel type 0 to 3
    Unaligned<std::int16_t> ChannelSize;     // index in the channel table
    TCeownikRec Channel;                     // copy of the chosen channel
    std::uint8_t OneSided;                   // 1 one channel on one side, 0 channels on both sides
    ShortString<255> SteelGrade;             // steel grade name of the channels
    Unaligned<double> AlphaK;  // deflection coefficient α_k about y: u = α_k·(5/48)·M·l²/EI
    Unaligned<double> AlphaKz; // the same about z; no input sets it
    Unaligned<double> Myk;     // characteristic moment M_y,k of the deflection check, kNm
    Unaligned<double> Mzk;     // characteristic moment M_z,k, kNm; no input sets it
    Unaligned<double> Reserved3031; // not written and not used
    Unaligned<double> WindSuction;  // wind suction p_k (−) on the roof, kN/m²
    Unaligned<double>
        PurlinWindYMin; // variant II, input "W_k,z_", added to the vertical load, kN/m
    Unaligned<double>
        PurlinWindZMin;             // variant II, input "W_k,y_", horizontal (absolute value), kN/m
    std::uint8_t WindSuctionByHand; // 1 typed, 0 from the wind window or the library
    std::uint8_t TopEndFree;        // the rafter's upper end is not supported
    TDllString LoadTexts[LoadText::Count]; // load definitions and descriptions, see LoadText
    std::uint8_t WindDefinitionFlag; // exchanged with the snow and wind dialog of the load library
    std::uint8_t ShowReactions;      // the drawing shows the support reactions
};

struct TDaneDodatkowe2 {
    Unaligned<double> SlopeB;                // hip or valley rafter: slope of roof side B, degrees
    Unaligned<double> SnowLoadB;             // snow load on side B, kN/m²
    Unaligned<double> WindPressureB;         // wind pressure on side B, kN/m²
    Unaligned<double> WindSuctionB;          // wind suction on side B, kN/m²
    std::uint8_t SnowBByHand;                // 1 typed, 0 from a window or the library
    std::uint8_t WindSuctionBByHand;         // 1 typed, 0 from a window or the library
    std::uint8_t WindPressureBByHand;        // 1 typed, 0 from a window or the library
    Unaligned<std::int32_t> DimensionsSide;  // roof lengths given for 0 side A, 1 side B
    TDllString SideBTexts[SideBText::Count]; // side B: 0-2 snow, wind 1, wind 2 definitions; 3-5
                                             // their descriptions
    Unaligned<std::int32_t>
        PurlinVariableDuration;  // load-duration class of the purlin's variable loads, 0 to 4
    ShortString<255> AlphaKText; // description of α_k from the deflection-coefficient library
    Unaligned<double>
        InsulationFrom; // start of the user's insulation range, fraction a/l of the rafter
    Unaligned<double> InsulationTo; // end of the user's insulation range, b/l
    std::uint8_t Reserved24376;     // zero; not used
};
#pragma pack(pop)

static_assert(sizeof(TDaneDodatkowe) == 17042);
static_assert(std::is_trivially_copyable_v<TDaneDodatkowe> &&
              std::is_standard_layout_v<TDaneDodatkowe>);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, ReinforcedCheck, 2021, 0);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, ChannelType, 2025, 4);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, ChannelSize, 2027, 6);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, Channel, 2029, 8);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, OneSided, 2742, 721);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, SteelGrade, 2743, 722);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, AlphaK, 2999, 978);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, AlphaKz, 3007, 986);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, Myk, 3015, 994);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, Mzk, 3023, 1002);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, Reserved3031, 3031, 1010);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, WindSuction, 3039, 1018);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, PurlinWindYMin, 3047, 1026);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, PurlinWindZMin, 3055, 1034);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, WindSuctionByHand, 3063, 1042);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, TopEndFree, 3064, 1043);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, LoadTexts, 3065, 1044);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, WindDefinitionFlag, 19061, 17040);
LUMORA_BLOCK_AT(TDaneDodatkowe, kExtraOffset, ShowReactions, 19062, 17041);

static_assert(sizeof(TDaneDodatkowe2) == 3412);
static_assert(std::is_trivially_copyable_v<TDaneDodatkowe2> &&
              std::is_standard_layout_v<TDaneDodatkowe2>);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, SlopeB, 20965, 0);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, SnowLoadB, 20973, 8);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, WindPressureB, 20981, 16);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, WindSuctionB, 20989, 24);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, SnowBByHand, 20997, 32);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, WindSuctionBByHand, 20998, 33);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, WindPressureBByHand, 20999, 34);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, DimensionsSide, 21000, 35);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, SideBTexts, 21004, 39);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, PurlinVariableDuration, 24100, 3135);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, AlphaKText, 24104, 3139);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, InsulationFrom, 24360, 3395);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, InsulationTo, 24368, 3403);
LUMORA_BLOCK_AT(TDaneDodatkowe2, kExtra2Offset, Reserved24376, 24376, 3411);

// Element offsets of the load texts.
constexpr std::size_t LoadTextElementOffset(int i)
{
    return kExtraOffset + offsetof(TDaneDodatkowe, LoadTexts) + sizeof(TDllString) * std::size_t(i);
}
constexpr std::size_t SideBTextElementOffset(int i)
{
    return kExtra2Offset + offsetof(TDaneDodatkowe2, SideBTexts) +
           sizeof(TDllString) * std::size_t(i);
}
static_assert(LoadTextElementOffset(LoadText::CoveringDef) == 3065);
static_assert(LoadTextElementOffset(LoadText::InsulationDef) == 3581);
static_assert(LoadTextElementOffset(LoadText::SnowDef) == 4097);
static_assert(LoadTextElementOffset(LoadText::RidgeSnow1Def) == 4613);
static_assert(LoadTextElementOffset(LoadText::RidgeSnow2Def) == 5129);
static_assert(LoadTextElementOffset(LoadText::WindPressureDef) == 5645);
static_assert(LoadTextElementOffset(LoadText::WindSuctionDef) == 6161);
static_assert(LoadTextElementOffset(LoadText::RidgeWindward1Def) == 6677);
static_assert(LoadTextElementOffset(LoadText::RidgeWindward2Def) == 7193);
static_assert(LoadTextElementOffset(LoadText::RidgeLeewardDef) == 7709);
static_assert(LoadTextElementOffset(LoadText::PurlinExtraDeadDef) == 8225);
static_assert(LoadTextElementOffset(LoadText::PurlinExtraVariableDef) == 8741);
static_assert(LoadTextElementOffset(LoadText::BeamDeadDef) == 9257);
static_assert(LoadTextElementOffset(LoadText::BeamVariableDef) == 9773);
static_assert(LoadTextElementOffset(LoadText::SnowWindShared1) == 10289);
static_assert(LoadTextElementOffset(LoadText::SnowWindShared2) == 10805);
static_assert(LoadTextElementOffset(LoadText::SnowDesc) == 11321);
static_assert(LoadTextElementOffset(LoadText::WindPressureDesc) == 11837);
static_assert(LoadTextElementOffset(LoadText::WindSuctionDesc) == 12353);
static_assert(LoadTextElementOffset(LoadText::CoveringDesc) == 12869);
static_assert(LoadTextElementOffset(LoadText::InsulationDesc) == 13385);
static_assert(LoadTextElementOffset(LoadText::PurlinDeadDesc) == 13901);
static_assert(LoadTextElementOffset(LoadText::PurlinSnowDesc) == 14417);
static_assert(LoadTextElementOffset(LoadText::PurlinWindYDesc) == 14933);
static_assert(LoadTextElementOffset(LoadText::PurlinWindZDesc) == 15449);
static_assert(LoadTextElementOffset(LoadText::PurlinWindYMinDesc) == 15965);
static_assert(LoadTextElementOffset(LoadText::PurlinWindZMinDesc) == 16481);
static_assert(LoadTextElementOffset(LoadText::PurlinExtraVariableDesc) == 16997);
static_assert(LoadTextElementOffset(LoadText::PurlinExtraDeadDesc) == 17513);
static_assert(LoadTextElementOffset(LoadText::BeamDeadDesc) == 18029);
static_assert(LoadTextElementOffset(LoadText::BeamVariableDesc) == 18545);
static_assert(SideBTextElementOffset(SideBText::SnowDef) == 21004);
static_assert(SideBTextElementOffset(SideBText::Wind1Def) == 21520);
static_assert(SideBTextElementOffset(SideBText::Wind2Def) == 22036);
static_assert(SideBTextElementOffset(SideBText::SnowDesc) == 22552);
static_assert(SideBTextElementOffset(SideBText::Wind1Desc) == 23068);
static_assert(SideBTextElementOffset(SideBText::Wind2Desc) == 23584);

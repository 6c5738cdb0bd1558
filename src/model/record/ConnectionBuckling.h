#pragma once
// TDaneLacznika (the dowel-type fastener joint) and TDaneWyboczenia (buckling-length
// coefficients of columns, the purlin cantilever, the wind settings of the amendment).

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/record/RecordLayout.h"
#include "model/record/ShortString.h"
#include "model/record/SubRecords.h"
#include "model/record/Unaligned.h"

// Where the blocks lie in the element record.
inline constexpr std::size_t kConnectionOffset = 20256;
inline constexpr std::size_t kBucklingOffset = 20852;

#pragma pack(push, 1)
// The 596-byte layout is also the contract with the fastener-capacity library.
struct TDaneLacznika {
    std::uint8_t
        LibraryFlag; // never written while running; non-zero in v11/v13 files: rebuild the block
    Unaligned<std::int32_t> Member1TimberType; // timber type code of member 1
    Unaligned<std::int32_t> ServiceClass;      // service class of the joint
    Unaligned<std::int32_t> LoadDurationClass; // load-duration class of the joint
    ShortString<255> Member1Class;             // timber class of member 1
    Unaligned<std::int32_t> Member2TimberType; // timber type code of member 2
    ShortString<255> Member2Class;             // timber class of member 2
    Unaligned<std::int32_t>
        JointType; // 0/1 laterally loaded timber-timber/steel-timber, 2/3 axially loaded
    Unaligned<std::int32_t> BoltClass; // bolt class 0 to 6: 3.6, 4.6, 4.8, 5.6, 5.8, 6.6, 6.8
    Unaligned<double> Diameter;        // fastener diameter d, mm
    Unaligned<double> Thickness1;      // thickness t₁ of member 1, cm
    Unaligned<double> Thickness2;      // thickness t₂ of member 2, cm
    Unaligned<double> PlateThickness;  // steel plate thickness t, mm
    Unaligned<double> Length;          // fastener length l, mm
    Unaligned<double> Angle1; // angle α₁ between the force and the grain of member 1, degrees
    Unaligned<double> Angle2; // angle α₂ between the force and the grain of member 2, degrees
    std::uint8_t SteelTimberType;  // 0 one outer plate, 1 inner plate, 2 two outer plates
    std::uint8_t TimberTimberType; // 0 single shear, 1 double shear
    std::uint8_t FastenerKind;     // fastener kind 0 to 6, as TParametryObliczen::FastenerKind
};

struct TDaneWyboczenia {
    Unaligned<double> MuY;                    // buckling-length coefficient μ_y of a column
    TBucklingScheme SchemeY;                  // dialog state behind μ_y
    Unaligned<double> MuZ;                    // buckling-length coefficient μ_z of a column
    TBucklingScheme SchemeZ;                  // dialog state behind μ_z
    std::uint8_t PurlinCantilever;            // the purlin's end extends as a cantilever
    Unaligned<double> PurlinCantileverLength; // reach l_w of the purlin cantilever, m
    Unaligned<double> WindGammaF;             // partial factor γ_f of wind
    std::uint8_t WindStandard;                // 0 PN-77/B-02011, 1 with its amendment Az1:2009
    TWindParams WindAz1;                      // wind case for the amendment
};
#pragma pack(pop)

static_assert(sizeof(TDaneLacznika) == 596);
static_assert(std::is_trivially_copyable_v<TDaneLacznika> &&
              std::is_standard_layout_v<TDaneLacznika>);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, LibraryFlag, 20256, 0);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Member1TimberType, 20257, 1);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, ServiceClass, 20261, 5);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, LoadDurationClass, 20265, 9);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Member1Class, 20269, 13);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Member2TimberType, 20525, 269);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Member2Class, 20529, 273);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, JointType, 20785, 529);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, BoltClass, 20789, 533);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Diameter, 20793, 537);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Thickness1, 20801, 545);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Thickness2, 20809, 553);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, PlateThickness, 20817, 561);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Length, 20825, 569);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Angle1, 20833, 577);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, Angle2, 20841, 585);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, SteelTimberType, 20849, 593);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, TimberTimberType, 20850, 594);
LUMORA_BLOCK_AT(TDaneLacznika, kConnectionOffset, FastenerKind, 20851, 595);

static_assert(sizeof(TDaneWyboczenia) == 113);
static_assert(std::is_trivially_copyable_v<TDaneWyboczenia> &&
              std::is_standard_layout_v<TDaneWyboczenia>);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, MuY, 20852, 0);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, SchemeY, 20860, 8);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, MuZ, 20894, 42);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, SchemeZ, 20902, 50);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, PurlinCantilever, 20936, 84);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, PurlinCantileverLength, 20937, 85);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, WindGammaF, 20945, 93);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, WindStandard, 20953, 101);
LUMORA_BLOCK_AT(TDaneWyboczenia, kBucklingOffset, WindAz1, 20954, 102);

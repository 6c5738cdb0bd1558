#pragma once
// Small sub-records of the element record.

#include <cstdint>
#include <type_traits>

#include "model/record/RecordLayout.h"
#include "model/record/ShortString.h"
#include "model/record/Unaligned.h"

#pragma pack(push, 1)

// One steel channel section, as in the channel table and copied into the element.
struct TCeownikRec {
    ShortString<64> Name;          // section name, for example "C 80"
    Unaligned<double> H;           // height h, mm
    Unaligned<double> B;           // flange width b, mm
    Unaligned<double> Tw;          // web thickness t_w, mm
    Unaligned<double> Tf;          // flange thickness t_f, mm
    Unaligned<double> R;           // root radius r, mm
    Unaligned<double> R1;          // toe radius r₁, mm
    std::uint8_t Reserved113[32];  // section values that this program does not read
    Unaligned<double> Ix;          // second moment of area I_x, cm⁴
    Unaligned<double> Iy;          // second moment of area I_y, cm⁴
    Unaligned<double> Wx;          // section modulus W_x, cm³
    Unaligned<double> Wy;          // section modulus W_y, cm³
    std::uint8_t Reserved177[536]; // further table data that this program does not read
};

// A wind case.
struct TWindParams {
    std::uint8_t RoofType; // 0 "Dach dwuspadowy (Z1-3)", 1 "Wiata dwuspadowa (Z1-9)"
    std::uint8_t Zone;     // wind zone, 0-based
    std::uint8_t Terrain;  // terrain category 0 A, 1 B, 2 C
    Unaligned<double> Z;   // building height z, m
};

// A snow case.
struct TSnowParams {
    std::uint8_t Zone; // snow zone, 0-based
    std::uint8_t Flag; // PN-80: canopy or flat roof over an unheated building; Az1: object lower
                       // than its surroundings
};

// State of the buckling-length coefficient dialog for one axis of a column.
struct TBucklingScheme {
    std::uint8_t KnownScheme;            // 1 member with a known end-support scheme, 0 truss member
    Unaligned<std::int32_t> SchemeIndex; // index of the chosen end-support scheme picture
    Unaligned<std::int32_t> TrussCase;   // 0 chord in plane, 1 braced chord out of plane, 2
                                         // post/diagonal in plane, 3 out of plane
    std::uint8_t PinConnection;       // 1 post or diagonal joined by a pin or a single ring group
    Unaligned<double> BracingSpacing; // bracing spacing a, m; negative = the column length
    Unaligned<double> Reserved18;     // zero; not used
    Unaligned<double> Reserved26;     // zero; not used
};

#pragma pack(pop)

static_assert(sizeof(TCeownikRec) == 713);
static_assert(std::is_trivially_copyable_v<TCeownikRec> && std::is_standard_layout_v<TCeownikRec>);
LUMORA_AT(TCeownikRec, Name, 0);
LUMORA_AT(TCeownikRec, H, 65);
LUMORA_AT(TCeownikRec, B, 73);
LUMORA_AT(TCeownikRec, Tw, 81);
LUMORA_AT(TCeownikRec, Tf, 89);
LUMORA_AT(TCeownikRec, R, 97);
LUMORA_AT(TCeownikRec, R1, 105);
LUMORA_AT(TCeownikRec, Reserved113, 113);
LUMORA_AT(TCeownikRec, Ix, 145);
LUMORA_AT(TCeownikRec, Iy, 153);
LUMORA_AT(TCeownikRec, Wx, 161);
LUMORA_AT(TCeownikRec, Wy, 169);
LUMORA_AT(TCeownikRec, Reserved177, 177);

static_assert(sizeof(TWindParams) == 11);
static_assert(std::is_trivially_copyable_v<TWindParams> && std::is_standard_layout_v<TWindParams>);
LUMORA_AT(TWindParams, RoofType, 0);
LUMORA_AT(TWindParams, Zone, 1);
LUMORA_AT(TWindParams, Terrain, 2);
LUMORA_AT(TWindParams, Z, 3);

static_assert(sizeof(TSnowParams) == 2);
static_assert(std::is_trivially_copyable_v<TSnowParams> && std::is_standard_layout_v<TSnowParams>);
LUMORA_AT(TSnowParams, Zone, 0);
LUMORA_AT(TSnowParams, Flag, 1);

static_assert(sizeof(TBucklingScheme) == 34);
static_assert(std::is_trivially_copyable_v<TBucklingScheme> &&
              std::is_standard_layout_v<TBucklingScheme>);
LUMORA_AT(TBucklingScheme, KnownScheme, 0);
LUMORA_AT(TBucklingScheme, SchemeIndex, 1);
LUMORA_AT(TBucklingScheme, TrussCase, 5);
LUMORA_AT(TBucklingScheme, PinConnection, 9);
LUMORA_AT(TBucklingScheme, BracingSpacing, 10);
LUMORA_AT(TBucklingScheme, Reserved18, 18);
LUMORA_AT(TBucklingScheme, Reserved26, 26);

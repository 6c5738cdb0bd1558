#pragma once
// TElementRec: one element of the project, a packed record of 24,380 bytes with no
// pointers, copied and stored whole; the project file is the records back to back.
//
// The fields are packed and mostly unaligned: read and assign them by value; a
// non-const reference or pointer to a scalar field is not allowed (copy it out and back).

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "model/record/AdditionalData.h"
#include "model/record/CalcParams.h"
#include "model/record/ConnectionBuckling.h"
#include "model/record/DllString.h"
#include "model/record/PrintParams.h"
#include "model/record/RecordLayout.h"
#include "model/record/ShortString.h"
#include "model/record/SubRecords.h"
#include "model/record/Unaligned.h"

inline constexpr std::size_t kElementRecSize = 24380;

#pragma pack(push, 1)
struct TElementRec {
    char VersionTag[4];                   // first record: "02.2"
    Unaligned<std::int32_t> ElementCount; // first record: number of elements
    Unaligned<std::int32_t> ActiveIndex;  // first record: active element, 0-based
    ShortString<255> Name;
    ShortString<255> Description; // lines joined with CR LF
    TParametryObliczen Params;
    TDaneDodatkowe Extra;
    TParametryWydruku PrintParams; // used in the first record only
    TDaneLacznika Connection;
    TDaneWyboczenia Buckling;
    TDaneDodatkowe2 Extra2;
    std::uint8_t Padding[3];
};
#pragma pack(pop)

static_assert(sizeof(TElementRec) == kElementRecSize);
static_assert(std::is_trivially_copyable_v<TElementRec> && std::is_standard_layout_v<TElementRec>);

LUMORA_AT(TElementRec, VersionTag, 0);
LUMORA_AT(TElementRec, ElementCount, 4);
LUMORA_AT(TElementRec, ActiveIndex, 8);
LUMORA_AT(TElementRec, Name, 12);
LUMORA_AT(TElementRec, Description, 268);
LUMORA_AT(TElementRec, Params, 524);
LUMORA_AT(TElementRec, Extra, 2021);
LUMORA_AT(TElementRec, PrintParams, 19063);
LUMORA_AT(TElementRec, Connection, 20256);
LUMORA_AT(TElementRec, Buckling, 20852);
LUMORA_AT(TElementRec, Extra2, 20965);
LUMORA_AT(TElementRec, Padding, 24377);

static_assert(offsetof(TElementRec, Params) == kParamsOffset);
static_assert(offsetof(TElementRec, Extra) == kExtraOffset);
static_assert(offsetof(TElementRec, PrintParams) == kPrintParamsOffset);
static_assert(offsetof(TElementRec, Connection) == kConnectionOffset);
static_assert(offsetof(TElementRec, Buckling) == kBucklingOffset);
static_assert(offsetof(TElementRec, Extra2) == kExtra2Offset);

// The project: its elements in display order.
using TTarnList = std::vector<TElementRec>;

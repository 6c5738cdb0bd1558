#pragma once
// TParametryWydruku: the project's print parameters. Every element record carries the
// block; only the first record's is used.

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "model/record/RecordLayout.h"
#include "model/record/ShortString.h"
#include "model/record/Unaligned.h"

// Where the block lies in the element record.
inline constexpr std::size_t kPrintParamsOffset = 19063;

#pragma pack(push, 1)

// Size of one printed drawing, cm.
struct TDrawingSize {
    Unaligned<double> Width;
    Unaligned<double> Height;
};

// Nine drawing sizes; pair n (1-based) is Pairs[n - 1]. Pairs 1 to 8 belong to the
// element kinds 0, 1, 2, 3, 4, 5, 9, 8; pair 9 to none.
struct TDrawingLayout {
    TDrawingSize Pairs[9];
};

struct TParametryWydruku {
    Unaligned<std::int16_t> FirstPage; // first page number
    Unaligned<std::int16_t> PageCount; // page count shown in the header
    ShortString<255> Author;
    ShortString<255> Title;
    ShortString<255> Object;
    ShortString<255> ProjectNumber;
    std::uint8_t CommentPlacement; // 0 not printed, 1 before the note, 2 after it
    TDrawingLayout Layout;
    // Print option flag n (1-based) is Flags[n - 1]: 1 data, 2 results, 3 drawing,
    // 4 all elements, 5 active element only, 6 element names; 7 to 20 unused.
    std::uint8_t Flags[20];
};

#pragma pack(pop)

static_assert(sizeof(TDrawingSize) == 16);
static_assert(sizeof(TDrawingLayout) == 144);
static_assert(sizeof(TParametryWydruku) == 1193);
static_assert(std::is_trivially_copyable_v<TParametryWydruku> &&
              std::is_standard_layout_v<TParametryWydruku>);

LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, FirstPage, 19063, 0);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, PageCount, 19065, 2);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, Author, 19067, 4);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, Title, 19323, 260);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, Object, 19579, 516);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, ProjectNumber, 19835, 772);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, CommentPlacement, 20091, 1028);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, Layout, 20092, 1029);
LUMORA_BLOCK_AT(TParametryWydruku, kPrintParamsOffset, Flags, 20236, 1173);
// Pair n at 1029 + 16·(n − 1); flags 1 to 20 at 1173 to 1192.
static_assert(offsetof(TParametryWydruku, Layout) + 8 * sizeof(TDrawingSize) == 1029 + 16 * 8);
static_assert(offsetof(TParametryWydruku, Flags) + 19 == 1192);

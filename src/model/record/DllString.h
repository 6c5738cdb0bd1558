#pragma once
// TDllString: a text as the load-definition texts are stored in the record, an int32
// length and 512 Windows-1250 characters padded with blanks.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/record/Unaligned.h"

#pragma pack(push, 1)
struct TDllString {
    Unaligned<std::int32_t> Length; // characters, 0 to 512
    char Text[512];                 // Windows-1250, the rest blanks
};
#pragma pack(pop)

static_assert(sizeof(TDllString) == 516);
static_assert(offsetof(TDllString, Length) == 0);
static_assert(offsetof(TDllString, Text) == 4);
static_assert(std::is_trivially_copyable_v<TDllString>);

inline constexpr std::size_t kDllStringCapacity = 512;

// UTF-8 text -> TDllString: all 512 characters blanks, then the text (Windows-1250,
// "?" for what it cannot hold) cut to its first 512 characters.
TDllString StrToDllStr(std::string_view utf8);

// TDllString -> UTF-8 text: the first Length characters; a Length above 512 reads as
// 512, a Length of 0 or below as the empty text.
std::string DllStrToStr(const TDllString& s);

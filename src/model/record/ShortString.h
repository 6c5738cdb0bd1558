#pragma once
// string[N] of the element record: a length byte and N bytes of Windows-1250 text.
// A length byte above N (possible in a damaged or foreign file) reads as N, so a read
// never runs into the next field. The bytes past the length are kept as they are.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "model/record/Cp1250.h"

#pragma pack(push, 1)
template <std::size_t N>
struct ShortString {
    static_assert(N >= 1 && N <= 255, "string[N] holds 1 to 255 characters");

    std::uint8_t Len;
    char Chars[N];

    static constexpr std::size_t Capacity = N;

    std::size_t Length() const { return std::min<std::size_t>(Len, N); }
    bool Empty() const { return Length() == 0; }

    // The stored Windows-1250 bytes.
    std::string_view Raw() const { return std::string_view(Chars, Length()); }

    // Stores Windows-1250 bytes, cut at N. The bytes past the new length stay as held.
    void SetRaw(std::string_view cp1250)
    {
        const std::size_t n = std::min(cp1250.size(), N);
        if (n > 0) std::memmove(Chars, cp1250.data(), n);
        Len = static_cast<std::uint8_t>(n);
    }

    // The text in UTF-8.
    std::string Get() const { return Cp1250ToUtf8(Raw()); }

    // Stores UTF-8 text, cut at N characters; a character Windows-1250 cannot hold
    // becomes "?".
    void Set(std::string_view utf8) { SetRaw(Utf8ToCp1250(utf8)); }
};
#pragma pack(pop)

static_assert(sizeof(ShortString<255>) == 256);
static_assert(sizeof(ShortString<64>) == 65);
static_assert(alignof(ShortString<255>) == 1);

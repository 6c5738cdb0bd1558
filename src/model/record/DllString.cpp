/*
 * Converts between UTF-8 strings and the fixed-size record text; the capacity counts Windows-1250
 * bytes, so the cut comes after encoding and cannot split a character.
 */
#include "model/record/DllString.h"

#include <algorithm>
#include <cstring>

#include "model/record/Cp1250.h"

TDllString StrToDllStr(std::string_view utf8)
{
    TDllString s;
    std::memset(s.Text, ' ', sizeof s.Text);
    const std::string bytes = Utf8ToCp1250(utf8);
    const std::size_t n = std::min(bytes.size(), kDllStringCapacity);
    if (n > 0) std::memcpy(s.Text, bytes.data(), n);
    s.Length = static_cast<std::int32_t>(n);
    return s;
}

std::string DllStrToStr(const TDllString& s)
{
    const std::int32_t length = s.Length;
    // Tested while still signed: a negative length cast to size_t would become huge and read as
    // 512.
    if (length <= 0) return {};
    const std::size_t n = std::min<std::size_t>(std::size_t(length), kDllStringCapacity);
    return Cp1250ToUtf8(std::string_view(s.Text, n));
}

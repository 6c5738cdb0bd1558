/*
 * Converts text between Windows-1250 and UTF-8, one character at a time, with a Unicode code point
 * as the middle step. Bytes below 0x80 are the same in both, so one table covers the upper half
 * and serves both directions: indexed for decoding, searched for encoding. Bad UTF-8 never stops a
 * conversion; it turns into U+FFFD, which the table lacks, and so ends as "?" in Windows-1250.
 */
#include "model/record/Cp1250.h"

#include <array>

namespace {

// Characters of the bytes 0x80..0xFF.
constexpr std::array<char16_t, 128> kHigh = {
    // 0x80
    0x20AC,
    0x0081,
    0x201A,
    0x0083,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x0088,
    0x2030,
    0x0160,
    0x2039,
    0x015A,
    0x0164,
    0x017D,
    0x0179,
    // 0x90
    0x0090,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0098,
    0x2122,
    0x0161,
    0x203A,
    0x015B,
    0x0165,
    0x017E,
    0x017A,
    // 0xA0
    0x00A0,
    0x02C7,
    0x02D8,
    0x0141,
    0x00A4,
    0x0104,
    0x00A6,
    0x00A7,
    0x00A8,
    0x00A9,
    0x015E,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x017B,
    // 0xB0
    0x00B0,
    0x00B1,
    0x02DB,
    0x0142,
    0x00B4,
    0x00B5,
    0x00B6,
    0x00B7,
    0x00B8,
    0x0105,
    0x015F,
    0x00BB,
    0x013D,
    0x02DD,
    0x013E,
    0x017C,
    // 0xC0
    0x0154,
    0x00C1,
    0x00C2,
    0x0102,
    0x00C4,
    0x0139,
    0x0106,
    0x00C7,
    0x010C,
    0x00C9,
    0x0118,
    0x00CB,
    0x011A,
    0x00CD,
    0x00CE,
    0x010E,
    // 0xD0
    0x0110,
    0x0143,
    0x0147,
    0x00D3,
    0x00D4,
    0x0150,
    0x00D6,
    0x00D7,
    0x0158,
    0x016E,
    0x00DA,
    0x0170,
    0x00DC,
    0x00DD,
    0x0162,
    0x00DF,
    // 0xE0
    0x0155,
    0x00E1,
    0x00E2,
    0x0103,
    0x00E4,
    0x013A,
    0x0107,
    0x00E7,
    0x010D,
    0x00E9,
    0x0119,
    0x00EB,
    0x011B,
    0x00ED,
    0x00EE,
    0x010F,
    // 0xF0
    0x0111,
    0x0144,
    0x0148,
    0x00F3,
    0x00F4,
    0x0151,
    0x00F6,
    0x00F7,
    0x0159,
    0x016F,
    0x00FA,
    0x0171,
    0x00FC,
    0x00FD,
    0x0163,
    0x02D9,
};

} // namespace

char32_t Cp1250ToUnicode(unsigned char byte)
{
    return byte < 0x80 ? char32_t(byte) : char32_t(kHigh[byte - 0x80]);
}

int UnicodeToCp1250(char32_t cp)
{
    if (cp < 0x80) return int(cp);
    // The index found is the byte less 0x80: U+0142 stands at index 0x33 and gives 0xB3.
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (char32_t(kHigh[i]) == cp) return int(0x80 + i);
    return -1;
}

// The lead byte sets the sequence length, its payload bits and the smallest value that length may
// carry. pos moves by at least one byte whenever the result is true, so a loop over the text ends.
bool NextUtf8(std::string_view s, std::size_t& pos, char32_t& cp)
{
    if (pos >= s.size()) return false;
    const auto b0 = static_cast<unsigned char>(s[pos]);
    if (b0 < 0x80) {
        cp = b0;
        ++pos;
        return true;
    }
    int extra = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1;
        value = b0 & 0x1F;
        minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2;
        value = b0 & 0x0F;
        minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3;
        value = b0 & 0x07;
        minimum = 0x10000;
    } else {
        cp = 0xFFFD;
        ++pos;
        return true;
    }
    // The last continuation byte lies at pos + extra, so this check keeps the loop below inside
    // the text.
    if (pos + extra >= s.size()) { // truncated at the end
        cp = 0xFFFD;
        ++pos;
        return true;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[pos + k]);
        // Only the lead byte is skipped, so the byte that broke the sequence is read again as a
        // possible start.
        if ((b & 0xC0) != 0x80) {
            cp = 0xFFFD;
            ++pos;
            return true;
        }
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        value = (value << 6) | (b & 0x3F);
    }
    // E0 80 80 is well formed but gives 0, below the minimum 0x800, and is refused as overlong.
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        cp = 0xFFFD;
        ++pos;
        return true;
    }
    cp = value;
    pos += extra + 1;
    return true;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        // U+0142 becomes C5 82: 0x142 >> 6 is 5, and the low six bits are 2.
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::string Cp1250ToUtf8(std::string_view cp1250)
{
    std::string out;
    out.reserve(cp1250.size() * 2);
    for (char c : cp1250) AppendUtf8(out, Cp1250ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

std::string Utf8ToCp1250(std::string_view utf8)
{
    std::string out;
    // Each pass reads at least one byte and writes exactly one, so the result never outgrows this
    // reserve.
    out.reserve(utf8.size());
    std::size_t pos = 0;
    char32_t cp = 0;
    while (NextUtf8(utf8, pos, cp)) {
        const int byte = UnicodeToCp1250(cp);
        out += byte >= 0 ? char(byte) : '?';
    }
    return out;
}

#pragma once
// Windows-1250 <-> UTF-8. Files and records hold Windows-1250; the engine works in UTF-8.
//
// The five bytes the code page leaves undefined (0x81, 0x83, 0x88, 0x90, 0x98) decode to
// the C1 controls of the same value and encode back to the same byte, so a name read
// from a file is written back byte for byte.

#include <cstddef>
#include <string>
#include <string_view>

// Windows-1250 bytes -> UTF-8 text. Never fails.
std::string Cp1250ToUtf8(std::string_view cp1250);

// UTF-8 text -> Windows-1250 bytes. A character the code page cannot hold and every
// invalid UTF-8 sequence become "?".
std::string Utf8ToCp1250(std::string_view utf8);

// The Unicode character of one Windows-1250 byte.
char32_t Cp1250ToUnicode(unsigned char byte);

// The Windows-1250 byte of a character, or -1 when the code page cannot hold it.
int UnicodeToCp1250(char32_t cp);

inline bool Cp1250CanEncode(char32_t cp) { return UnicodeToCp1250(cp) >= 0; }

// Reads the next character of UTF-8 text at pos and moves pos past it. An invalid or
// truncated sequence (overlong form, surrogate, above U+10FFFF, stray continuation byte)
// yields U+FFFD and moves past one byte. Returns false at the end of the text.
bool NextUtf8(std::string_view utf8, std::size_t& pos, char32_t& cp);

// Appends a character as UTF-8; a surrogate or a value above U+10FFFF appends U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

#pragma once
// The Symbol font: text written in it ("%S" in the markup) uses Latin codes for Greek
// letters and signs ("a" shows as α, 0xAE as →). This is the table from those codes to
// the Unicode characters they show, for writers that cannot rely on the font being there.

// The character a code of the Symbol font shows. Codes the font leaves empty (below
// 0x20, 0x7F to 0x9F, 0xF0, 0xFF) map to the Windows-1250 character of the same code.
char32_t SymbolToUnicode(unsigned char Code);

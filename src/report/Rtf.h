#pragma once
// RTF of the results pane and the word-processor export: the prologue and the conversion
// of %-markup text. The RTF written here is plain ASCII: characters of Windows-1250 go out
// as \'xx (the text font is declared with that code page), others as \uN with "?" for
// readers without Unicode, and Symbol-font text as \uN of the character it shows with the
// Symbol code as the fallback, so Greek letters survive a reader without the Symbol font.

#include <ostream>
#include <string>

// One run of UTF-8 text as RTF: "\", "{" and "}" escaped, TAB as \tab, a line break (CR LF,
// CR or LF) as \line, other control characters dropped. Symbol: the run is in the Symbol font.
std::string RtfEscapeText(const std::string& Text, bool Symbol = false);

// One %-markup text as an RTF fragment for the prologue's fonts (font 2 the text font,
// font 1 Symbol): "%B" \b, "%U" \ul, "%S" \f1, "%D" \sub, "%G" and "%I" \super, "%N" \f2.
// Each text before a code closes its group and opens the next, so styles do not carry
// across text: "%B%Utitle%N text" -> "{\f2\b\ul title}{\f2  text}". A "%" before any other
// character is literal: "%B25%%N" -> "{\f2\b 25%\f2 }".
std::string MarkupToRtf(const std::string& S);

// The three prologue lines (font table, colour table black/blue/red, paragraph start with
// the font size in half points), each ended by CR LF. F must be a binary stream.
void WriteRtfHeader(const std::string& FontName, int FontSize, std::ostream& F);
void WriteRtfHeaderToStream(const std::string& FontName, int FontSize, std::string& Stream);

// Appends S (up to its first NUL character) and CR LF.
void StreamWriteLn(std::string& Stream, const std::string& S);

// Two lowercase hexadecimal digits.
std::string ByteToHex(unsigned char B);

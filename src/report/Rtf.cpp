/*
 * Turns UTF-8 text and %-markup into RTF fragments and produces the prologue they depend on.
 * MarkupToRtf cuts its input at the codes and passes each run of text to RtfEscapeText, which
 * decides character by character between plain ASCII, a code page escape and a Unicode escape. The
 * font numbers tie the two halves together: \f1 and \f2 in the fragments mean what the font table
 * in HeaderText declares, so a change to one needs the other.
 */
#include "report/Rtf.h"

#include <string_view>

#include "model/record/Cp1250.h"
#include "model/text/SymbolFont.h"

namespace {

void AppendUnicode(std::string& out, char32_t cp, const std::string& fallback)
{
    auto one = [&](unsigned unit) {
        // RTF takes \uN as a signed 16-bit number.
        const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
        out += "\\u";
        out += std::to_string(n);
        out += fallback;
    };
    if (cp > 0xFFFF) {
        const char32_t v = cp - 0x10000;
        one(0xD800 + static_cast<unsigned>(v >> 10));
        one(0xDC00 + static_cast<unsigned>(v & 0x3FF));
    } else {
        one(static_cast<unsigned>(cp));
    }
}

// A Windows-1250 code as RTF text (ASCII as itself, escaped; the rest as \'xx).
std::string CodeText(unsigned char b)
{
    // The braces build a string of two characters; with parentheses the first argument would be
    // taken as a repeat count.
    if (b == '\\' || b == '{' || b == '}') return std::string{'\\', static_cast<char>(b)};
    if (b >= 0x20 && b < 0x7F) return std::string(1, static_cast<char>(b));
    std::string text = "\\'";
    text += ByteToHex(b);
    return text;
}

bool IsControl(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

} // namespace

std::string RtfEscapeText(const std::string& Text, bool Symbol)
{
    std::string out;
    const std::string_view text(Text);
    std::size_t pos = 0;
    char32_t cp = 0;
    while (NextUtf8(text, pos, cp)) {
        if (cp == '\t') {
            out += "\\tab ";
            continue;
        }
        if (cp == '\r' || cp == '\n') {
            // NextUtf8 has already moved pos past the CR, so text[pos] is the character after it.
            // Skipping the LF here keeps CR LF from giving two line breaks.
            if (cp == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
            out += "\\line ";
            continue;
        }
        if (IsControl(cp)) continue;
        const int code = UnicodeToCp1250(cp);
        if (code < 0) {
            AppendUnicode(out, cp, "?");
            continue;
        }
        const auto b = static_cast<unsigned char>(code);
        if (Symbol && SymbolToUnicode(b) != cp)
            AppendUnicode(out, SymbolToUnicode(b), CodeText(b));
        else
            out += CodeText(b);
    }
    return out;
}

std::string MarkupToRtf(const std::string& S)
{
    static const std::string_view kCodes = "BDGINSU";
    // Once no code is left, the loop ends and the remaining text goes out in one piece, literal
    // percent signs included.
    auto hasCode = [](const std::string& s) {
        for (std::size_t i = s.find('%'); i != std::string::npos; i = s.find('%', i + 1))
            if (i + 1 < s.size() &&
                std::string_view("NBUSDGI").find(s[i + 1]) != std::string_view::npos)
                return true;
        return false;
    };

    std::string rest = S;
    std::string out = "{\\f2";
    bool afterControl = true; // a control word was written last: text needs a delimiter
    bool symbol = false;      // the Symbol font is in force for the text that follows

    while (hasCode(rest)) {
        const std::size_t p = rest.find('%');
        const char next = p + 1 < rest.size() ? rest[p + 1] : '\0';
        // "W%Dy%N = 5" becomes {\f2 W}{\sub y}{\f2  = 5}. With no text before the code the group
        // stays open, so adjacent codes add up.
        if (next != '\0' && kCodes.find(next) != std::string_view::npos) {
            const std::string t = rest.substr(0, p);
            rest.erase(0, p + 2);
            if (!t.empty()) {
                if (afterControl) out += ' ';
                out += RtfEscapeText(t, symbol);
                out += "}{";
                symbol = false; // the new group starts in the text font
            }
            switch (next) {
            case 'B':
                out += "\\b";
                break;
            case 'U':
                out += "\\ul";
                break;
            case 'S':
                out += "\\f1";
                symbol = true;
                break;
            case 'D':
                out += "\\sub";
                break;
            case 'G':
            case 'I':
                out += "\\super";
                break;
            case 'N':
                out += "\\f2";
                symbol = false;
                break;
            }
            afterControl = true;
        } else {
            // One "%" is consumed as text, so a second one right behind it can still begin a code.
            // The group stays open and its styles stay in force.
            const std::string t = rest.substr(0, p + 1);
            rest.erase(0, p + 1);
            if (afterControl) out += ' ';
            out += RtfEscapeText(t, symbol);
            afterControl = false;
        }
    }
    // The delimiter is written even when rest is empty; a reader swallows it as part of the
    // control word.
    if (afterControl) out += ' ';
    out += RtfEscapeText(rest, symbol);
    out += '}';
    return out;
}

namespace {

std::string HeaderText(const std::string& FontName, int FontSize)
{
    std::string name = RtfEscapeText(FontName);
    std::erase(name, ';'); // would end the font table entry
    std::string h;
    // Charset 238 has to match the Windows-1250 codes that RtfEscapeText writes as \'xx.
    h += "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}"
         "{\\f1\\froman\\fcharset2 Symbol;}{\\f2\\froman\\fcharset238 " +
         name + ";}}\r\n";
    h += "{\\colortbl\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green0\\blue0;}\r\n";
    h += "\\deflang1045\\pard\\plain\\f2\\fs" + std::to_string(FontSize) + "\\cf0 \r\n";
    return h;
}

} // namespace

void WriteRtfHeader(const std::string& FontName, int FontSize, std::ostream& F)
{
    F << HeaderText(FontName, FontSize);
}

void WriteRtfHeaderToStream(const std::string& FontName, int FontSize, std::string& Stream)
{
    Stream += HeaderText(FontName, FontSize);
}

void StreamWriteLn(std::string& Stream, const std::string& S)
{
    Stream.append(S.c_str()); // up to the first NUL
    Stream += "\r\n";
}

std::string ByteToHex(unsigned char B)
{
    static const char kDigits[] = "0123456789abcdef";
    return std::string{kDigits[B >> 4], kDigits[B & 0x0F]};
}

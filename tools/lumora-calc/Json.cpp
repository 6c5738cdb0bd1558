/*
 * Streams JSON text straight to an output, without building a document first. Strings are scanned
 * byte by byte against a UTF-8 check, and numbers go through std::to_chars. The record writers
 * walk the field tables of resultfields and let the type of each member pointer choose the JSON
 * form, so a field gets its name and its value from the same table entry. Commas are put before
 * every entry but the first.
 */
#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <type_traits>

#include "analysis/common/ResultFields.h"

namespace {

// Length of the valid UTF-8 sequence at S[i], or 0.
std::size_t Utf8Length(std::string_view S, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(S[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    // Leads C0 and C1 could only start overlong forms and leads above F4 only codes past U+10FFFF,
    // so both fall through to 0.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07;
    else
        return 0;
    // A sequence cut off by the end of the text is invalid; this also keeps the loop below inside
    // S.
    if (i + n > S.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Two-byte overlongs are already excluded by the lead range. ED A0 80 decodes to 0xD800, a
    // surrogate, and is refused below.
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

void Pad(std::ostream& Out, int N)
{
    for (int i = 0; i < N; ++i) Out.put(' ');
}

void WriteClassJson(std::ostream& Out, const TKlasaDrewna& K)
{
    using namespace resultfields;
    Out << '{';
    bool first = true;
    for (const ClassField& F : kClassFields) {
        if (!first) Out << ", ";
        first = false;
        WriteJsonString(Out, F.Name);
        Out << ": ";
        std::visit(
            [&](auto P) {
                using T = std::decay_t<decltype(K.*P)>;
                // if constexpr drops the branches that would not compile for T. The cast in the
                // last one makes a one-byte integer print as a number, not as a character.
                if constexpr (std::is_same_v<T, std::string>)
                    WriteJsonString(Out, K.*P);
                else if constexpr (std::is_same_v<T, double>)
                    WriteJsonNumber(Out, K.*P);
                else
                    Out << static_cast<int>(K.*P);
            },
            F.Member);
    }
    Out << '}';
}

} // namespace

void WriteJsonString(std::ostream& Out, std::string_view Text)
{
    static const char* const kHex = "0123456789abcdef";
    Out.put('"');
    std::size_t plain = 0; // start of the bytes not yet written
    // Writes the pending run [plain, i) in one call; bytes that need no change are only stepped
    // over until then.
    auto flush = [&](std::size_t i) {
        if (i > plain) Out.write(Text.data() + plain, static_cast<std::streamsize>(i - plain));
    };
    for (std::size_t i = 0; i < Text.size();) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        const std::size_t n = Utf8Length(Text, i);
        if (n == 1 && c != '"' && c != '\\' && c >= 0x20 && c != 0x7F) {
            ++i;
            continue;
        }
        if (n > 1) {
            i += n;
            continue;
        }
        // The run before this byte has to go out first, or the replacement would land ahead of it.
        flush(i);
        if (n == 0) {
            // One U+FFFD per bad byte, since i moves on by one: a text ending in E2 82 gets two.
            Out << "\xEF\xBF\xBD";
        } else if (c == '"' || c == '\\') {
            Out.put('\\');
            Out.put(static_cast<char>(c));
        } else if (c == '\n') {
            Out << "\\n";
        } else if (c == '\r') {
            Out << "\\r";
        } else if (c == '\t') {
            Out << "\\t";
        } else {
            Out << "\\u00" << kHex[c >> 4] << kHex[c & 15];
        }
        ++i;
        plain = i;
    }
    flush(Text.size());
    Out.put('"');
}

std::string JsonString(std::string_view Text)
{
    std::ostringstream out;
    WriteJsonString(out, Text);
    return std::move(out).str();
}

void WriteJsonNumber(std::ostream& Out, double X)
{
    if (!std::isfinite(X)) {
        Out << "null";
        return;
    }
    // The shortest form of a double takes at most 24 characters, so the buffer cannot run out. The
    // stream's locale and precision have no effect on it.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, X);
    Out.write(buf, res.ptr - buf);
}

void WriteResultJson(std::ostream& Out, const TWynikiObliczen& R, int Indent)
{
    using namespace resultfields;
    Out << "{\n";
    bool first = true;
    for (const ResultField& F : kResultFields) {
        if (!first) Out << ",\n";
        first = false;
        // The opening brace is not indented, as it follows the caller's key; fields sit two blanks
        // deeper than the closing brace.
        Pad(Out, Indent + 2);
        WriteJsonString(Out, F.Name);
        Out << ": ";
        std::visit(
            [&](auto P) {
                using T = std::decay_t<decltype(R.*P)>;
                const T& V = R.*P;
                if constexpr (std::is_same_v<T, double>) {
                    WriteJsonNumber(Out, V);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    WriteJsonString(Out, V);
                } else if constexpr (std::is_same_v<T, TKlasaDrewna>) {
                    WriteClassJson(Out, V);
                } else if constexpr (std::is_same_v<T, EnvelopeSeries>) {
                    Out << '[';
                    for (std::size_t i = 0; i < V.size(); ++i) {
                        if (i) Out << ", ";
                        Out << "{\"M\": ";
                        WriteJsonNumber(Out, V[i].M);
                        Out << ", \"u\": ";
                        WriteJsonNumber(Out, V[i].u);
                        Out << '}';
                    }
                    Out << ']';
                } else if constexpr (std::is_same_v<T, Triple>) {
                    Out << '[';
                    for (std::size_t i = 0; i < V.size(); ++i) {
                        if (i) Out << ", ";
                        WriteJsonNumber(Out, V[i]);
                    }
                    Out << ']';
                } else {
                    // Integral and enumeration fields end here, widened so that one-byte types
                    // print as numbers.
                    Out << static_cast<long long>(V);
                }
            },
            F.Member);
    }
    Out << '\n';
    Pad(Out, Indent);
    Out << '}';
}

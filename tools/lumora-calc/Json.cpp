#include "Json.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "project/ResultFields.h"

namespace {

// Length of the valid UTF-8 sequence at S[i], or 0.
std::size_t Utf8Length(std::string_view S, std::size_t i)
{
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(S[k]); };
    const unsigned char c = b(i);
    std::size_t n;
    std::uint32_t cp;
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07;
    else
        return 0;
    if (i + n > S.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string Pad(int N) { return std::string(static_cast<std::size_t>(N), ' '); }

std::string ClassJson(const TKlasaDrewna& K)
{
    using namespace resultfields;
    std::string out = "{";
    bool first = true;
    for (const ClassField& F : kClassFields) {
        out += first ? "" : ", ";
        first = false;
        out += JsonString(F.Name) + ": ";
        std::visit(
            [&](auto P) {
                using T = std::decay_t<decltype(K.*P)>;
                if constexpr (std::is_same_v<T, std::string>)
                    out += JsonString(K.*P);
                else if constexpr (std::is_same_v<T, double>)
                    out += JsonNumber(K.*P);
                else
                    out += std::to_string(static_cast<int>(K.*P));
            },
            F.Member);
    }
    return out + "}";
}

} // namespace

std::string JsonString(std::string_view Text)
{
    static const char* const kHex = "0123456789abcdef";
    std::string out = "\"";
    for (std::size_t i = 0; i < Text.size();) {
        const unsigned char c = static_cast<unsigned char>(Text[i]);
        const std::size_t n = Utf8Length(Text, i);
        if (n == 0) {
            out += "\xEF\xBF\xBD";
            ++i;
            continue;
        }
        if (n > 1) {
            out.append(Text.substr(i, n));
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c < 0x20 || c == 0x7F) {
            out += "\\u00";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
        i += n;
    }
    return out + "\"";
}

std::string JsonNumber(double X)
{
    if (!std::isfinite(X)) return "null";
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, X);
    return std::string(buf, res.ptr);
}

std::string ResultJson(const TWynikiObliczen& R, int Indent)
{
    using namespace resultfields;
    const std::string inner = Pad(Indent + 2);
    std::string out = "{\n";
    bool first = true;
    for (const ResultField& F : kResultFields) {
        out += first ? "" : ",\n";
        first = false;
        out += inner + JsonString(F.Name) + ": ";
        std::visit(
            [&](auto P) {
                using T = std::decay_t<decltype(R.*P)>;
                const T& V = R.*P;
                if constexpr (std::is_same_v<T, double>) {
                    out += JsonNumber(V);
                } else if constexpr (std::is_same_v<T, std::string>) {
                    out += JsonString(V);
                } else if constexpr (std::is_same_v<T, TKlasaDrewna>) {
                    out += ClassJson(V);
                } else if constexpr (std::is_same_v<T, EnvelopeSeries>) {
                    out += "[";
                    for (std::size_t i = 0; i < V.size(); ++i)
                        out += (i ? ", " : "") + std::string("{\"M\": ") + JsonNumber(V[i].M) +
                               ", \"u\": " + JsonNumber(V[i].u) + "}";
                    out += "]";
                } else if constexpr (std::is_same_v<T, Triple>) {
                    out += "[";
                    for (std::size_t i = 0; i < V.size(); ++i)
                        out += (i ? ", " : "") + JsonNumber(V[i]);
                    out += "]";
                } else {
                    out += std::to_string(static_cast<long long>(V));
                }
            },
            F.Member);
    }
    return out + "\n" + Pad(Indent) + "}";
}

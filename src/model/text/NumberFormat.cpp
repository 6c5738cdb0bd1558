/*
 * Turns doubles into text by pattern, parses text back into doubles, and rounds numbers.
 * FormatFloat and RoundHalfAway both take their digits from FixedDigits, which rounds decimal
 * digits instead of the binary value, so shown and computed roundings agree. FormatFloatAuto and
 * FloatToStrDec only choose a pattern for FormatFloat. The decimal separator is one process-wide
 * setting, read anew by the formatting and parsing calls.
 */
#include "model/text/NumberFormat.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::atomic<char> g_decimalSeparator{','};

// |X| as the digits of a fixed-point number with Decimals decimals, rounded half away
// from zero on its 15 significant digits. IntDigits has no leading zeros ("" for 0).
void FixedDigits(double X, int Decimals, std::string& IntDigits, std::string& FracDigits)
{
    IntDigits.clear();
    FracDigits.assign(static_cast<std::size_t>(Decimals), '0');
    const double ax = std::fabs(X);
    if (ax == 0.0) return;

    // The text printf's "%.14e" gives (to_chars is specified as it), without its cost.
    char buf[40];
    // Fifteen significant digits hide the binary error: 2.675 is stored slightly below that value
    // but prints as 2.67500000000000e+00, so two decimals give 2.68. The last byte of buf is kept
    // for the terminator that atoi needs, as to_chars writes none.
    const auto end =
        std::to_chars(buf, buf + sizeof buf - 1, ax, std::chars_format::scientific, 14);
    *end.ptr = '\0';
    // The 15 digits of the mantissa (kept apart from the strings: this runs for every
    // number of every trace).
    char mantissa[40];
    int digitCount = 0;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') mantissa[digitCount++] = *p;
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;

    // The value is 0.<mantissa> x 10^pointPos; keep the digits down to 10^-Decimals.
    int pointPos = exponent + 1;
    // The number of mantissa digits that survive: 2.675 has pointPos 1, so two decimals keep 3. A
    // negative count means the value is below a tenth of the last place and stays zero. A count of
    // 0 must go on, since 0.006 still rounds up to 0.01.
    const long keep = static_cast<long>(pointPos) + Decimals;
    if (keep < 0) return;
    std::string digits;
    if (keep >= digitCount) {
        digits.assign(mantissa, static_cast<std::size_t>(digitCount));
    } else {
        digits.assign(mantissa, static_cast<std::size_t>(keep));
        if (mantissa[keep] >= '5') {
            int i = static_cast<int>(digits.size()) - 1;
            while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9')
                digits[static_cast<std::size_t>(i--)] = '0';
            if (i >= 0) {
                ++digits[static_cast<std::size_t>(i)];
            } else {
                // Every kept digit was 9, or none was kept, so the carry adds a leading digit and
                // moves the point: 9.99 to one decimal goes from "99" to "00" to "100" with
                // pointPos 2, which is 10.0.
                digits.insert(digits.begin(), '1');
                ++pointPos;
            }
        }
    }
    // Large numbers have fewer digits than places; zeros fill the rest, so digits beyond the
    // fifteenth print as 0.
    const long total = static_cast<long>(pointPos) + Decimals;
    if (static_cast<long>(digits.size()) < total)
        digits.append(static_cast<std::size_t>(total - static_cast<long>(digits.size())), '0');
    // Restores the zeros between the point and the first digit: 0.006 rounded to "1" with pointPos
    // -1 becomes "01".
    if (pointPos < 0) {
        digits.insert(0, static_cast<std::size_t>(-pointPos), '0');
        pointPos = 0;
    }
    // The integer digits without their leading zeros, then the fraction's.
    const auto intEnd = static_cast<std::size_t>(pointPos);
    std::size_t nz = 0;
    while (nz < intEnd && digits[nz] == '0') ++nz;
    IntDigits.assign(digits, nz, intEnd - nz);
    FracDigits.assign(digits, intEnd, std::string::npos);
}

bool IsPlaceholder(char c) { return c == '0' || c == '#' || c == '.'; }

} // namespace

char GetDecimalSeparator() { return g_decimalSeparator.load(); }

void SetDecimalSeparator(char Separator) { g_decimalSeparator.store(Separator); }

std::string FormatFloat(const std::string& Pattern, double X)
{
    if (std::isnan(X)) return "NAN";
    if (std::isinf(X)) return X < 0 ? "-INF" : "INF";

    // Literal prefix, placeholders, literal suffix.
    std::size_t first = 0;
    while (first < Pattern.size() && !IsPlaceholder(Pattern[first])) ++first;
    std::size_t last = Pattern.size();
    while (last > first && !IsPlaceholder(Pattern[last - 1])) --last;
    const std::string prefix = Pattern.substr(0, first);
    const std::string suffix = Pattern.substr(last);

    int minInt = 0, minFrac = 0, optFrac = 0;
    bool afterPoint = false;
    for (std::size_t i = first; i < last; ++i) {
        const char c = Pattern[i];
        if (c == '.') {
            afterPoint = true;
        } else if (!afterPoint) {
            if (c == '0') ++minInt;
        } else if (c == '0') {
            minFrac += 1 + optFrac; // a "0" after a "#" makes the digits before it shown too
            optFrac = 0;
        } else if (c == '#') {
            ++optFrac;
        }
    }

    std::string intDigits, fracDigits;
    FixedDigits(X, minFrac + optFrac, intDigits, fracDigits);
    // Tested on the rounded digits before padding, so that -0.004 with "0.00" prints without a
    // minus sign.
    const bool isZero = intDigits.empty() && fracDigits.find_first_not_of('0') == std::string::npos;
    // Only "#" places lose their zeros: with "0.##", 1.5 keeps one decimal, and 2 keeps none and
    // so gets no separator.
    while (static_cast<int>(fracDigits.size()) > minFrac && fracDigits.back() == '0')
        fracDigits.pop_back();
    if (static_cast<int>(intDigits.size()) < minInt)
        intDigits.insert(0, static_cast<std::size_t>(minInt) - intDigits.size(), '0');

    std::string out = prefix;
    if (X < 0 && !isZero) out += '-';
    out += intDigits;
    if (!fracDigits.empty()) {
        out += GetDecimalSeparator();
        out += fracDigits;
    }
    out += suffix;
    return out;
}

std::string FormatFloatAuto(const std::string& Pattern, double X)
{
    const std::string s = FormatFloat(Pattern, X);
    const std::size_t at = s.find(GetDecimalSeparator());
    if (at == std::string::npos) return s;
    // The separator's position counted from 1, so longer integer parts get fewer decimals: 1.25
    // has it at 2 and keeps two, 12.3 at 3 keeps one, 123.4 at 4 keeps none. A minus sign or a
    // prefix counts as a character too.
    const std::size_t p = at + 1;
    if (p == 2) return FormatFloat("0.00", X);
    if (p == 3) return FormatFloat("0.0", X);
    if (p >= 4 && p <= 100) return FormatFloat("0", X);
    return s;
}

std::string FloatToStrDec(unsigned char Decimals, double X)
{
    if (Decimals == 0) return FormatFloat("0", X);
    return FormatFloat("0." + std::string(Decimals, '0'), X);
}

std::string ToLocaleDecimal(const std::string& S)
{
    std::string out = S;
    // Only one character is replaced, and a point takes precedence over a comma. In "1,234.5" the
    // comma therefore stays, and TryStrToFloat refuses the text instead of guessing at thousands.
    std::size_t at = out.find('.');
    if (at == std::string::npos) at = out.find(',');
    if (at != std::string::npos) out[at] = GetDecimalSeparator();
    return out;
}

bool TryStrToFloat(const std::string& S, double& Value)
{
    // Lets both "1.5" and "1,5" parse whether the separator is a comma or a point. Value is
    // written only on success.
    std::string t = ToLocaleDecimal(S);
    const char sep = GetDecimalSeparator();
    const auto b = t.find_first_not_of(" \t");
    if (b == std::string::npos) return false;
    const auto e = t.find_last_not_of(" \t");
    t = t.substr(b, e - b + 1);

    // Only sign, digits, one separator and an exponent; no hex, no "inf", no "nan".
    std::string norm;
    std::size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
        // A plus sign is checked but not copied, because from_chars does not accept a leading one.
        if (t[i] == '-') norm += '-';
        ++i;
    }
    bool digits = false, point = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            norm += c;
        } else if (c == sep && !point) {
            point = true;
            norm += '.';
        } else {
            break;
        }
    }
    if (!digits) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        norm += 'e';
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) norm += t[i++];
        bool expDigits = false;
        for (; i < t.size() && t[i] >= '0' && t[i] <= '9'; ++i) {
            expDigits = true;
            norm += t[i];
        }
        if (!expDigits) return false;
    }
    // Whatever stopped the scan, such as a second separator, a unit or an inner space, makes the
    // whole text invalid.
    if (i != t.size()) return false;

    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(norm.data(), norm.data() + norm.size(), v);
    if (ec != std::errc() || ptr != norm.data() + norm.size() || !std::isfinite(v)) return false;
    Value = v;
    return true;
}

double StrToFloatDef0(const std::string& S)
{
    double v = 0.0;
    return TryStrToFloat(S, v) ? v : 0.0;
}

std::int64_t Round(double X)
{
    if (std::isnan(X)) return 0;
    constexpr double kLimit = 9223372036854775807.0; // 2^63
    // Converting a double outside the 64-bit range is undefined, so such values are clamped first.
    if (X >= kLimit) return std::numeric_limits<std::int64_t>::max();
    if (X < -kLimit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(std::nearbyint(X)); // default mode: halves to even
}

bool SameValue1(double A, double B)
{
    // Compares rounded tenths, not a distance: 0.96 and 1.04 match, but 1.04 and 1.06 do not. NaN
    // is excluded first because Round turns it into 0, which would equal a real zero.
    return !std::isnan(A) && !std::isnan(B) && Round(10 * A) == Round(10 * B);
}

double RoundHalfAway(double X, int Decimals)
{
    if (!std::isfinite(X)) return X;
    if (Decimals < 0) Decimals = 0;
    std::string intDigits, fracDigits;
    FixedDigits(X, Decimals, intDigits, fracDigits);
    std::string text;
    if (X < 0) text += '-';
    // With no decimals a value such as 0.3 yields no digits at all, and from_chars would have
    // nothing to read. The text always uses a point, since from_chars ignores the separator
    // setting.
    text += intDigits.empty() ? std::string("0") : intDigits;
    if (!fracDigits.empty()) {
        text += '.';
        text += fracDigits;
    }
    double v = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

int GetBit(int Value, int N)
{
    if (N < 1 || N > 32) return 0;
    // Bits count from 1, so GetBit(5, 3) is 1. The unsigned shift brings bit 32, the sign, down
    // like the others.
    return static_cast<int>((static_cast<unsigned>(Value) >> (N - 1)) & 1u);
}

int SetBit(int Value, int N, int On)
{
    if (N < 1 || N > 32) return Value;
    const unsigned mask = 1u << (N - 1);
    const unsigned v = static_cast<unsigned>(Value);
    // Any On other than 1 clears the bit: SetBit(5, 2, 1) gives 7, and SetBit(7, 2, 0) gives 5.
    return static_cast<int>(On == 1 ? (v | mask) : (v & ~mask));
}

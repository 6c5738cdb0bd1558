/*
 * Converts the user's timber classes between TAB-separated text lines and records in Pa. Reading
 * loads the whole file, skips the first line and parses the others into a local list, which
 * replaces the caller's list only after the last line has parsed. Writing checks the class count
 * and every name while it builds the complete text in memory, and only then hands it over in one
 * write, so a refused class leaves the file alone. The parser is lenient with values, which fall
 * back to 0, but strict with the kind, where one bad field rejects the whole file.
 */
#include "materials/timber/UserClassesFile.h"

#include <cmath>

#include "model/record/Cp1250.h"
#include "model/text/NumberFormat.h"
#include "model/text/TextFile.h"

namespace {

constexpr double kMPa = 1e6;
constexpr double kGPa = 1e9;

// Head := S up to its first TAB, S := the rest after it (empty without a TAB).
std::string_view TakeField(std::string_view& S)
{
    // Without a TAB the whole remainder is the field and S becomes empty. Further calls then
    // return empty fields, so a line that is too short needs no special handling.
    const std::size_t tab = S.find('\t');
    std::string_view head = S.substr(0, tab);
    S = tab == std::string_view::npos ? std::string_view() : S.substr(tab + 1);
    return head;
}

// Accepts spaces around the number, one leading plus sign and leading zeros, so " +7 " and "007"
// both give 7. A blank field, "-1", "1.0" and "256" are refused, and Kind is then left as it was.
bool ParseKind(std::string_view Text, std::uint8_t& Kind)
{
    const std::size_t b = Text.find_first_not_of(' ');
    if (b == std::string_view::npos) return false;
    Text = Text.substr(b, Text.find_last_not_of(' ') - b + 1);
    if (!Text.empty() && Text.front() == '+') Text.remove_prefix(1);
    // Three digits at most keep v at 999 or below, so the sum cannot overflow before the range
    // test.
    if (Text.empty() || Text.size() > 3) return false;
    int v = 0;
    for (char c : Text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v > 255) return false;
    Kind = static_cast<std::uint8_t>(v);
    return true;
}

// Value with at least MinDecimals decimals and up to ten more where it has them.
std::string Number(double X, int MinDecimals)
{
    // Builds a pattern of required digits followed by optional ones: MinDecimals 1 gives
    // "0.0##########".
    std::string pattern = "0.";
    pattern.append(static_cast<std::size_t>(MinDecimals), '0');
    pattern.append(10, '#');
    return FormatFloat(pattern, X);
}

bool NameWritable(const std::string& Name)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < Name.size()) {
        const std::size_t start = pos;
        NextUtf8(Name, pos, cp);
        // A TAB would shift all later fields of the line, and a line end would split the class in
        // two.
        if (cp == '\t' || cp == '\r' || cp == '\n') return false;
        // A replacement character decoded from a single byte marks a broken sequence, since a real
        // U+FFFD takes three bytes in UTF-8.
        if (cp == 0xFFFD && pos - start == 1) return false; // not UTF-8
        if (!Cp1250CanEncode(cp)) return false;
    }
    return true;
}

} // namespace

bool ParseKlasaDrewnaLine(std::string_view Line, TKlasaDrewna& Rec)
{
    Rec = TKlasaDrewna{};
    std::string_view rest = Line;
    Rec.Klasa = CutClassName(TakeField(rest));
    // The order is that of the columns in the file, and the units below depend on it: indexes 0..5
    // are strengths in MPa, 6..9 moduli in GPa, 10 and 11 densities taken as they are.
    // FormatKlasaDrewnaLine must keep the same order and factors.
    double* const values[12] = {&Rec.fmk,     &Rec.ft0k,  &Rec.ft90k,  &Rec.fc0k,
                                &Rec.fc90k,   &Rec.fvk,   &Rec.E0mean, &Rec.E005,
                                &Rec.E90mean, &Rec.Gmean, &Rec.qk,     &Rec.qmean};
    for (int i = 0; i < 12; ++i) {
        const double v = StrToFloatDef0(std::string(TakeField(rest)));
        const double scaled = i < 6 ? v * kMPa : i < 10 ? v * kGPa : v;
        // A number too large for its unit (1e305 MPa) is no number either.
        *values[i] = std::isfinite(scaled) ? scaled : 0;
    }
    Rec.typ = 0;
    // Covers both a line that stops before the kind and one that ends with the TAB in front of it.
    // An empty kind followed by another TAB is not covered and is refused.
    if (rest.empty()) return true;
    // Text behind the kind field is ignored.
    return ParseKind(TakeField(rest), Rec.typ);
}

std::string FormatKlasaDrewnaLine(const TKlasaDrewna& Rec)
{
    std::string line = Rec.Klasa + '\t';
    auto add = [&line](const std::string& field) {
        line += field;
        line += '\t';
    };
    add(Number(Rec.fmk / kMPa, 0));
    add(Number(Rec.ft0k / kMPa, 0));
    add(Number(Rec.ft90k / kMPa, 1));
    add(Number(Rec.fc0k / kMPa, 0));
    add(Number(Rec.fc90k / kMPa, 1));
    add(Number(Rec.fvk / kMPa, 1));
    add(Number(Rec.E0mean / kGPa, 0));
    add(Number(Rec.E005 / kGPa, 1));
    add(Number(Rec.E90mean / kGPa, 2));
    add(Number(Rec.Gmean / kGPa, 2));
    add(Number(Rec.qk, 0));
    add(Number(Rec.qmean, 0));
    add(std::to_string(static_cast<int>(Rec.typ)));
    add(""); // def_typ
    return line;
}

bool ReadKlasyDrewnaFile(const std::string& Path, std::vector<TKlasaDrewna>& Classes, bool& Missing,
                         std::string& Error)
{
    std::vector<std::string> lines;
    if (!ReadTextFileLines(Path, lines, Missing, Error, kUserClassesMaxBytes)) return false;
    // One line more than the limit is allowed for the header, so 2000 classes in 2001 lines still
    // load.
    if (lines.size() > kMaxUserClasses + 1) {
        Error = "plik ma więcej niż " + std::to_string(kMaxUserClasses) + " klas drewna";
        return false;
    }
    std::vector<TKlasaDrewna> read;
    read.reserve(lines.size());
    // Starts behind the header without checking its text. A file with no lines or just the header
    // gives an empty list and success.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        TKlasaDrewna rec;
        if (!ParseKlasaDrewnaLine(lines[i], rec)) {
            Error = "wiersz " + std::to_string(i + 1) +
                    ": rodzaj drewna nie jest liczbą całkowitą 0..255";
            return false;
        }
        read.push_back(std::move(rec));
    }
    Classes = std::move(read);
    return true;
}

bool WriteKlasyDrewnaFile(const std::string& Path, const std::vector<TKlasaDrewna>& Classes,
                          std::string& Error)
{
    if (Classes.size() > kMaxUserClasses) {
        Error = "Nie można zapisać więcej niż " + std::to_string(kMaxUserClasses) +
                " klas drewna użytkownika.";
        return false;
    }
    std::string text(KlasyDrewnaHeader);
    text += "\r\n";
    for (const TKlasaDrewna& rec : Classes) {
        if (!NameWritable(rec.Klasa)) {
            Error = "Znak klasy drewna \"" + rec.Klasa +
                    "\" zawiera znak, którego nie można zapisać w pliku (tabulator, koniec "
                    "wiersza lub znak spoza strony kodowej Windows-1250).";
            return false;
        }
        text += FormatKlasaDrewnaLine(rec);
        text += "\r\n";
    }
    // The same byte limit as in reading, so a file that would be too large to load again is not
    // written.
    return WriteTextFileAtomic(Path, text, Error, kUserClassesMaxBytes);
}

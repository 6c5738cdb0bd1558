/*
 * Supplies the built-in table of roof coverings and reads and writes load tables as text files. A
 * file holds two lines per row, the name and then the value, and both directions depend on that
 * pairing. The reader shortens long names and checks the values; the writer refuses any name that
 * LoadTableNameError rejects. Both apply the same row limit and pass on the same byte limit.
 */
#include "materials/loaddefs/LoadTables.h"

#include <array>

#include "model/record/Cp1250.h"
#include "model/text/NumberFormat.h"
#include "model/text/TextFile.h"

namespace {

struct Covering {
    std::string_view Name;
    double Value;
};

// The order matters: BuiltInCoverings replaces the name at index 25 by position, so a row inserted
// before it would shift the replacement to the wrong covering.
constexpr std::array<Covering, 27> kCoverings{{
    {"Blacha fałdowa stalowa T-40 gr. 0.88 mm", 0.097},
    {"Blacha fałdowa stalowa T-40 gr. 1.00 mm", 0.110},
    {"Blacha fałdowa stalowa T-55 gr. 0.75 mm", 0.091},
    {"Blacha fałdowa stalowa T-55 gr. 0.88 mm", 0.107},
    {"Blacha fałdowa stalowa T-55 gr. 1.00 mm", 0.121},
    {"Blacha fałdowa stalowa T-55 gr. 1.25 mm", 0.151},
    {"Blacha fałdowa stalowa T-80 gr. 0.75 mm", 0.099},
    {"Blacha fałdowa stalowa T-80 gr. 0.88 mm", 0.116},
    {"Blacha fałdowa stalowa T-80 gr. 1.00 mm", 0.132},
    {"Blacha fałdowa stalowa T-80 gr. 1.25 mm", 0.164},
    {"Blacha fałdowa stalowa T-100 gr. 0.75 mm", 0.113},
    {"Blacha fałdowa stalowa T-100 gr. 0.88 mm", 0.132},
    {"Blacha fałdowa stalowa T-100 gr. 1.00 mm", 0.150},
    {"Blacha fałdowa stalowa T-100 gr. 1.25 mm", 0.188},
    {"Dachówka cementowa karpiówka (podwójnie) i marsylska", 0.75},
    {"Dachówka cementowa żłobkowana", 0.60},
    {"Dachówka ceramiczna holenderska i klasztorna", 0.90},
    {"Dachówka ceramiczna karpiówka (pojedyncza)", 0.90},
    {"Dachówka ceramiczna karpiówka (podwójnie)", 0.95},
    {"Dachówka ceramiczna zakładkowa ciągniona", 0.70},
    {"Gonty (podwójnie)", 0.40},
    {"Łupek z podkładem z papy na deskowaniu pełnym", 0.60},
    {"Łupek z podkładem z papy na łatach", 0.50},
    {"Papa pojedynczo na deskowaniu, bez posypywania żwirkiem", 0.30},
    {"Papa podwójnie na deskowaniu, bez posypywania żwirkiem", 0.35},
    {"Papa pojedyncza na deskowaniu, posypywana żwirkiem", 0.35},
    {"Papa podwójnie na deskowaniu, posypywana żwirkiem", 0.40},
}};

// Name cut to kMaxLoadTableName characters, never inside a UTF-8 sequence.
std::string CutName(const std::string& Name)
{
    // The limit counts characters while pos counts bytes: "Łupek" is 5 characters but 6 bytes. pos
    // moves by whole characters, so the cut falls between them.
    std::size_t pos = 0, count = 0;
    char32_t cp = 0;
    while (count < kMaxLoadTableName && NextUtf8(Name, pos, cp)) ++count;
    return Name.substr(0, pos);
}

std::string TooManyRows()
{
    return "tabela ma więcej niż " + std::to_string(kMaxLoadTableRows) + " pozycji";
}

constexpr std::string_view kBattensRow26 = "Papa pojedynczo na deskowaniu, posypywana żwirkiem";

} // namespace

std::vector<TLoadTableRow> BuiltInCoverings(bool BattensVariant)
{
    std::vector<TLoadTableRow> rows;
    rows.reserve(kCoverings.size());
    for (std::size_t i = 0; i < kCoverings.size(); ++i) {
        // Index 25 is the 26th row. Only its name changes in the battens variant; the value stays
        // 0.35.
        const std::string_view name =
            BattensVariant && i == 25 ? kBattensRow26 : kCoverings[i].Name;
        rows.push_back({std::string(name), LoadTableValueText(kCoverings[i].Value)});
    }
    return rows;
}

// Keeps three decimals, trailing zeros included, so 0.75 is written with the digits 750 after the
// separator.
std::string LoadTableValueText(double Value) { return FormatFloat("0.000", Value); }

// Rows is replaced only after the whole file has passed, so on false the caller keeps the old
// table.
bool ReadLoadTableFile(const std::string& Path, std::vector<TLoadTableRow>& Rows, bool& Missing,
                       std::string& Error)
{
    std::vector<std::string> lines;
    if (!ReadTextFileLines(Path, lines, Missing, Error, kLoadTableMaxBytes)) return false;
    // Two lines make a row, so exactly twice the row limit still fits and one more line is too
    // many.
    if (lines.size() > 2 * kMaxLoadTableRows) {
        Error = TooManyRows();
        return false;
    }
    std::vector<TLoadTableRow> read;
    read.reserve(lines.size() / 2 + 1);
    for (std::size_t i = 0; i < lines.size(); i += 2) {
        // With an odd number of lines the last name has no partner; it is kept with an empty
        // value, which skips the number check.
        TLoadTableRow row{CutName(lines[i]), i + 1 < lines.size() ? lines[i + 1] : std::string()};
        if (i + 1 < lines.size()) {
            double v = 0;
            if (!TryStrToFloat(row.Value, v) || v < 0 || v > kMaxTableLoad) {
                Error = "wiersz " + std::to_string(i + 2) + ": \"" + row.Value +
                        "\" nie jest wartością obciążenia 0..100 kN/m²";
                return false;
            }
        }
        read.push_back(std::move(row));
    }
    Rows = std::move(read);
    return true;
}

// Returns an empty string for an acceptable name, otherwise the message for the user. Line breaks
// must be refused because they would upset the pairing of lines in the file.
std::string LoadTableNameError(std::string_view Name)
{
    if (Name.empty()) return "Nazwa obciążenia nie może być wartością pustą!";
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < Name.size()) {
        const std::size_t start = pos;
        NextUtf8(Name, pos, cp);
        // U+FFFD itself takes three bytes in UTF-8, so meeting it after a step of one byte means a
        // byte that did not decode.
        const bool bad = cp == '@' || cp == '\t' || cp == '\r' || cp == '\n' ||
                         (cp == 0xFFFD && pos - start == 1) || !Cp1250CanEncode(cp);
        if (bad)
            return "Nazwa obciążenia nie może zawierać znaku \"@\", tabulatora, końca wiersza ani "
                   "znaku spoza strony kodowej Windows-1250.";
    }
    // Reusing CutName makes this limit agree with the reader: an accepted name is not shortened
    // when read back.
    if (CutName(std::string(Name)).size() < Name.size())
        return "Nazwa obciążenia może mieć najwyżej " + std::to_string(kMaxLoadTableName) +
               " znaków.";
    return {};
}

bool WriteLoadTableFile(const std::string& Path, const std::vector<TLoadTableRow>& Rows,
                        std::string& Error)
{
    if (Rows.size() > kMaxLoadTableRows) {
        Error = TooManyRows();
        return false;
    }
    // The full text is put together before anything is written, so a rejected name in a later row
    // leaves the existing file alone.
    std::string text;
    for (const TLoadTableRow& row : Rows) {
        const std::string why = LoadTableNameError(row.Name);
        if (!why.empty()) {
            Error = "\"" + row.Name + "\": " + why;
            return false;
        }
        text += row.Name + "\r\n" + row.Value + "\r\n";
    }
    return WriteTextFileAtomic(Path, text, Error, kLoadTableMaxBytes);
}

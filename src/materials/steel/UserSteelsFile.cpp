#include "materials/steel/UserSteelsFile.h"

#include <cmath>

#include "model/record/Cp1250.h"
#include "model/text/NumberFormat.h"
#include "model/text/Split.h"

#include "materials/steel/SteelTable.h"

namespace {

std::string LineRef(std::size_t Index) { return "wiersz " + std::to_string(Index + 1) + ": "; }

// One range line into range slot i of G.
bool ParseRangeLine(const std::string& Line, TStal03200& G, std::size_t i)
{
    std::string Rest = Line, Fields[4];
    for (int k = 0; k < 3; ++k) SplitAtTab(Rest, Fields[k], Rest);
    Fields[3] = Rest;
    double v[4];
    for (int k = 0; k < 4; ++k) {
        // Stresses are held in Pa: a value that overflows there is refused as well.
        const double Scale = k == 0 ? 1.0 : 1e6;
        if (!TryStrToFloat(Fields[k], v[k]) || v[k] < 0 || !std::isfinite(v[k] * Scale))
            return false;
        v[k] *= Scale;
    }
    G.Thicknesses[i] = v[0];
    G.ReMin[i] = v[1];
    G.RmByRange[i] = v[2];
    G.Fd[i] = v[3];
    return true;
}

// "@@" separates a table cell's parts, so the table would keep only what comes before it;
// TAB, CR and LF break the file's lines and fields.
bool NameFitsFormat(const std::string& Name)
{
    return Name.find("@@") == std::string::npos &&
           Name.find_first_of("\t\r\n") == std::string::npos;
}

// The title line, blanks at its end allowed (a hand-edited file).
bool IsTitleLine(const std::string& Line)
{
    const std::size_t e = Line.find_last_not_of(" \t");
    return e != std::string::npos && Line.compare(0, e + 1, Stal03200TitleLine) == 0;
}

bool WritableName(const std::string& Name)
{
    return NameFitsFormat(Name) && Cp1250ToUtf8(Utf8ToCp1250(Name)) == Name;
}

} // namespace

bool ParseStal03200Lines(const std::vector<std::string>& Lines, std::vector<TStal03200>& Grades,
                         std::string& Error)
{
    Grades.clear();
    std::size_t i = 0;
    const std::size_t n = Lines.size();
    while (i < n) {
        if (Lines[i].empty()) {
            ++i;
            continue;
        }
        TStal03200 G;
        std::string Head, Name;
        SplitAtTab(Lines[i], Head, Name);
        if (Lines[i].find('\t') == std::string::npos) Name.clear();
        G.Name = CutSteelName(Name);
        G.IsUserGrade = 1;
        G.E = SteelE;
        if (!NameFitsFormat(G.Name)) {
            Error = LineRef(i) + "nazwa gatunku zawiera \"@@\" lub znak tabulacji";
            return false;
        }
        ++i;
        // Without its title line a block's first range would be taken for the title.
        if (i >= n || !IsTitleLine(Lines[i])) {
            Error = LineRef(i) + "brak wiersza tytułowego gatunku \"" + G.Name + "\"";
            return false;
        }
        ++i;
        // The first range line is read whatever it holds; an empty one fails as a number.
        do {
            if (G.RangeCount == MaxSteelRanges) {
                Error = LineRef(i) + "gatunek \"" + G.Name + "\" ma więcej niż " +
                        std::to_string(MaxSteelRanges) + " zakresów grubości";
                return false;
            }
            const std::string Line = i < n ? Lines[i] : std::string();
            if (!ParseRangeLine(Line, G, static_cast<std::size_t>(G.RangeCount))) {
                Error = LineRef(i) + "nieprawidłowy zakres grubości gatunku \"" + G.Name + "\"";
                return false;
            }
            ++G.RangeCount;
            ++i;
        } while (i < n && !Lines[i].empty());
        Grades.push_back(std::move(G));
    }
    return true;
}

bool FormatStal03200File(const std::vector<std::array<std::string, 5>>& Rows, std::string& Text,
                         std::string& Error)
{
    static const std::string kCrLf = "\r\n";
    std::string Out;
    for (const auto& Row : Rows) {
        const std::string Name = SteelRowName(Row[0]);
        if (!WritableName(Name)) {
            Error = "Nazwa gatunku stali \"" + Name + "\" zawiera znaki, których plik nie zapisze.";
            return false;
        }
        Out += "Gatunek\t" + Name + kCrLf;
        Out += std::string(Stal03200TitleLine) + kCrLf;
        std::vector<std::string> Parts[4];
        for (int c = 0; c < 4; ++c) Parts[c] = SplitCellParts(Row[static_cast<std::size_t>(c + 1)]);
        const std::size_t Count = Parts[1].size();
        for (std::size_t r = 0; r < Count; ++r) {
            for (int c = 0; c < 4; ++c) {
                if (c > 0) Out += '\t';
                if (r < Parts[c].size()) Out += Parts[c][r];
            }
            Out += kCrLf;
        }
        Out += kCrLf;
    }
    Text = std::move(Out);
    return true;
}

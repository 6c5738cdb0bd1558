/*
 * Converts steel grades to rows of text cells and back. GradeToRow joins the first RangeCount
 * entries of each array into one cell, and RowToGrade splits the cells and refills the arrays. A
 * grade holds stresses in Pa and a row holds them in MPa, so the factor 1e6 must stay the same in
 * both directions.
 */
#include "materials/steel/SteelTable.h"

#include <algorithm>
#include <cmath>

#include "model/text/NumberFormat.h"

namespace {

const std::string kSep = "@@";
// Starts with kSep on purpose: SteelRowName cuts the marker off with the separator, and
// SteelRowIsPipe needs to find only the separator.
const std::string kPipeMarker = "@@*)";

std::string Join(const std::array<double, MaxSteelRanges>& Values, int Count, double Scale)
{
    std::string s;
    for (int i = 0; i < Count; ++i) {
        if (i > 0) s += kSep;
        s += FormatSteelValue(Values[static_cast<std::size_t>(i)] / Scale);
    }
    return s;
}

} // namespace

const TSteelRow& SteelTitleRow()
{
    static const TSteelRow kTitles = {"Gatunek@@stali", "Grubości@@[mm]", "R%De min%N@@[MPa]",
                                      "R%Dm%N@@[MPa]", "f%Dd%N@@[MPa]"};
    return kTitles;
}

std::string SteelRowName(const std::string& NameCell)
{
    const std::size_t p = NameCell.find(kSep);
    return p == std::string::npos ? NameCell : NameCell.substr(0, p);
}

bool SteelRowIsPipe(const std::string& NameCell)
{
    return NameCell.find(kSep) != std::string::npos;
}

std::vector<std::string> SplitCellParts(const std::string& Cell)
{
    std::vector<std::string> Parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t p = Cell.find(kSep, start);
        if (p == std::string::npos) break;
        Parts.push_back(Cell.substr(start, p - start));
        start = p + kSep.size();
    }
    Parts.push_back(Cell.substr(start));
    return Parts;
}

std::string FormatSteelValue(double X)
{
    // Infinity equals its own rounding, so without the isfinite test it would pass as a whole
    // number.
    if (std::isfinite(X) && X == std::round(X)) return FormatFloat("0", X);
    return FormatFloat("0.###", X);
}

TSteelRow GradeToRow(const TStal03200& Grade)
{
    const int n = std::clamp<int>(Grade.RangeCount, 0, MaxSteelRanges);
    TSteelRow Row;
    Row[0] = Grade.Name + (Grade.IsPipeSteel ? kPipeMarker : std::string());
    Row[1] = Join(Grade.Thicknesses, n, 1.0);
    Row[2] = Join(Grade.ReMin, n, 1e6);
    Row[3] = Join(Grade.RmByRange, n, 1e6);
    Row[4] = Join(Grade.Fd, n, 1e6);
    return Row;
}

bool RowToGrade(const TSteelRow& Row, TStal03200& Grade)
{
    // Cell 2 alone sets the number of ranges; a value cell with fewer parts fails in the loop
    // below.
    const std::size_t n = SplitCellParts(Row[2]).size();
    if (n > static_cast<std::size_t>(MaxSteelRanges)) return false;
    // Work on a copy, so that a bad part in the last cell cannot leave Grade half changed.
    TStal03200 G = Grade;
    G.Name = CutSteelName(SteelRowName(Row[0]));
    G.RangeCount = static_cast<std::int32_t>(n);
    std::array<double, MaxSteelRanges>* Targets[4] = {&G.Thicknesses, &G.ReMin, &G.RmByRange,
                                                      &G.Fd};
    for (std::size_t c = 0; c < 4; ++c) {
        const std::vector<std::string> Parts = SplitCellParts(Row[c + 1]);
        const double Scale = c == 0 ? 1.0 : 1e6;
        for (std::size_t i = 0; i < n; ++i) {
            double v = 0;
            if (i >= Parts.size() || !TryStrToFloat(Parts[i], v) || !std::isfinite(v * Scale))
                return false;
            (*Targets[c])[i] = v * Scale;
        }
        // The copy still holds the old ranges: going from 5 ranges to 3 must clear slots 3 and 4.
        for (std::size_t i = n; i < static_cast<std::size_t>(MaxSteelRanges); ++i)
            (*Targets[c])[i] = 0;
    }
    Grade = G;
    return true;
}

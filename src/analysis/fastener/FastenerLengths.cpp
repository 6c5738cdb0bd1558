/*
 * Looks up the standard lengths for a diameter in two constant tables, one for nails and one for
 * screws. The public functions only choose the table; FillLengths turns the diameter into a whole
 * key in tenths of a millimetre, finds the row by linear search and writes its lengths as texts
 * into the caller's list.
 */
#include "analysis/fastener/FastenerLengths.h"

#include <cstdint>
#include <initializer_list>

#include "model/text/NumberFormat.h"

namespace {

// An initializer_list does not own its numbers; it refers to an array that lasts as long as the
// table it is written in. Rows should therefore be written in place in these tables, not assembled
// at run time.
struct LengthRow {
    int tenths;                         // diameter × 10
    std::initializer_list<int> lengths; // mm
};

const LengthRow kNails[] = {
    {15, {20, 25, 30, 38}},
    {16, {20, 25, 30, 32}},
    {18, {20, 25, 30, 32, 35, 40}},
    {20, {25, 27, 30, 35, 40, 45}},
    {21, {32, 40, 45, 50}},
    {22, {40, 45, 50, 55}},
    {23, {50}},
    {24, {25, 40, 45, 50, 55}},
    {25, {40, 45, 50, 55, 60, 65}},
    {27, {25, 40, 45, 80}},
    {28, {25, 45, 75}},
    {30, {75, 80}},
    {31, {80}},
    {32, {75, 85}},
    {34, {25, 75, 80, 90}},
    {35, {80, 90}},
    {37, {70, 80}},
    {38, {70, 75, 80, 85, 90, 100, 115}},
    {39, {90}},
    {40, {75, 80, 90, 100, 110}},
    {41, {90, 130}},
    {42, {75, 90, 100, 110, 120}},
    {44, {100}},
    {45, {90, 95, 100, 125}},
    {46, {100, 130}},
    {49, {100, 110}},
    {50, {100, 110, 115, 125, 140, 145, 150}},
    {51, {100, 112, 125}},
    {52, {115, 120}},
    {54, {125}},
    {55, {125, 140, 145, 150, 160}},
    {56, {50, 65, 125, 140, 150}},
    {57, {125, 135}},
    {58, {125, 140}},
    {59, {140}},
    {60, {125, 140, 150, 160, 175, 180}},
    {61, {65, 160}},
    {62, {140, 150}},
    {64, {160}},
    {65, {160, 180}},
    {66, {180}},
    {67, {150, 180}},
    {70, {180, 200, 210, 225, 230, 250, 300}},
    {72, {200}},
    {76, {230, 260}},
    {80, {200, 230, 250}},
    {86, {260}},
    {88, {260}},
    {90, {260, 275, 280, 300, 310}},
};

const LengthRow kScrews[] = {
    {40, {12, 16, 20, 25, 30, 35, 40, 50, 60}},
    {50, {12, 16, 20, 25, 30, 35, 40, 45, 50, 90}},
    {60, {20, 25, 30, 35, 40, 45, 50, 90, 100, 110}},
    {80, {25, 30, 35, 40, 45, 50, 90, 100, 110, 120, 130, 140}},
    {100, {30, 35, 40, 45, 50, 90, 100, 110, 120, 130, 140, 160}},
    {120, {40, 45, 50, 90, 100, 110, 120, 130, 140, 160, 180, 200}},
    {160, {90, 100, 110, 120, 130, 140, 160, 180, 200}},
    {200, {70, 80, 90, 100, 110, 120, 130, 140, 160, 180, 200}},
};

template <std::size_t N>
void FillLengths(const LengthRow (&Rows)[N], std::vector<std::string>& Strings, double d)
{
    // Cleared before the search, so a diameter without a row does not keep the lengths of the
    // previous one. For d = 8 the key is 80: nails give 200, 230 and 250, screws twelve lengths
    // from 25 to 140.
    Strings.clear();
    const std::int64_t key = Round(10 * d); // NaN gives 0, which is no row
    for (const LengthRow& row : Rows) {
        if (row.tenths != key) continue;
        for (int l : row.lengths) Strings.push_back(std::to_string(l));
        return;
    }
}

} // namespace

void DlugosciGwozdzi(std::vector<std::string>& Strings, double d)
{
    FillLengths(kNails, Strings, d);
}

void DlugosciWkretow(std::vector<std::string>& Strings, double d)
{
    FillLengths(kScrews, Strings, d);
}

#pragma once
// The grade table as the grades window shows it: one row of five text cells per grade,
//   0 the name, followed by "@@*)" for a steel for pipes (drawn as a raised "*)");
//   1 the thickness bounds (mm), 2 R_e,min, 3 R_m, 4 f_d (MPa), each joined by "@@".
// Row 0 of the table holds the column titles.

#include <array>
#include <string>
#include <vector>

#include "materials/steel/Stal03200.h"

using TSteelRow = std::array<std::string, 5>;

// "Gatunek@@stali", "Grubości@@[mm]", "R%De min%N@@[MPa]", "R%Dm%N@@[MPa]", "f%Dd%N@@[MPa]".
const TSteelRow& SteelTitleRow();

// The grade's name in a name cell: the part before the first "@@".
std::string SteelRowName(const std::string& NameCell);
// True when the name cell carries the marker of a steel for pipes.
bool SteelRowIsPipe(const std::string& NameCell);

// The "@@"-separated parts of a cell; an empty cell is one empty part.
std::vector<std::string> SplitCellParts(const std::string& Cell);

// A cell value: a whole number as "0" shows it, otherwise with the decimals it needs (at
// most three), so a bound of 16.5 mm stays 16.5 and never becomes 17.
std::string FormatSteelValue(double X);

// The row of a grade (stresses in MPa).
TSteelRow GradeToRow(const TStal03200& Grade);

// A row into a grade: Name from cell 0 before "@@", RangeCount from the parts of cell 2,
// the parts of cells 1..4 as numbers (stresses times 1 000 000). False, Grade untouched,
// when a part is no number or not finite once scaled, or the row has more than 20
// ranges. Sets neither E nor the two flags.
bool RowToGrade(const TSteelRow& Row, TStal03200& Grade);

#pragma once
// The user's steel grades file "stal_03200.def": one block per grade,
//   "Gatunek" TAB name
//   "t\tR_e,min\tR_m\tf_d"
//   one line per range: bound (mm) TAB R_e,min TAB R_m TAB f_d (MPa)
//   an empty line
// Written in Windows-1250 with CR LF; read in Windows-1250 or UTF-8 with "," or "." as
// decimal separator.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "materials/steel/Stal03200.h"

inline constexpr std::string_view UserSteelsFileName = "stal_03200.def";
inline constexpr std::string_view Stal03200TitleLine = "t\tR_e,min\tR_m\tf_d";

// Reads the blocks of the file's lines (UTF-8, without line ends) in file order. Each block
// gives a grade with IsUserGrade 1, E 205 GPa and its name cut to 40 characters. Empty
// lines before a block are skipped. A name that the file could not give back as it is
// (one holding "@@", TAB or CR), a second line that is not the title line, a range value
// that is no number, is negative or does not fit a double once taken to Pa, a block
// without a range, or a block of more than 20 ranges stops the reading: false with Error
// naming the line; Grades then holds the blocks read before the failing one.
bool ParseStal03200Lines(const std::vector<std::string>& Lines, std::vector<TStal03200>& Grades,
                         std::string& Error);

// The text of the file (UTF-8, CR LF) for grades given as table rows of five cells (name,
// bounds, R_e,min, R_m, f_d; a name cell may carry the "@@*)" marker, the value cells hold
// "@@"-joined parts). The number of ranges of a row is the number of parts of its R_e,min
// cell. False with Error when a name holds TAB, CR or LF or a character Windows-1250
// cannot hold, as it would not read back.
bool FormatStal03200File(const std::vector<std::array<std::string, 5>>& Rows, std::string& Text,
                         std::string& Error);

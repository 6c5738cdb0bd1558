#pragma once
// Text files of the program: read in Windows-1250 or UTF-8 (a file that is valid UTF-8
// is taken as UTF-8, a BOM skipped), lines ended by CR LF or LF; written in Windows-1250
// with CR LF through a temporary file renamed over the old one.

#include <string>
#include <vector>

// The file's lines as UTF-8, without line ends; a last line end adds no empty line.
// False when the file cannot be opened or read (Error says why; Missing tells a file that
// does not exist).
bool ReadTextFileLines(const std::string& Path, std::vector<std::string>& Lines, bool& Missing,
                       std::string& Error);

// Decodes file bytes: UTF-8 when they are valid UTF-8 (BOM dropped), else Windows-1250.
std::string DecodeTextFileBytes(const std::string& Bytes);

// Writes Utf8Text converted to Windows-1250 (the caller has put the CR LF in) into a
// temporary file beside Path and renames it over Path; creates the folder when missing.
// On failure the old file is untouched and the temporary file removed.
bool WriteTextFileAtomic(const std::string& Path, const std::string& Utf8Text, std::string& Error);

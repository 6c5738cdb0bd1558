#pragma once
// The user's timber classes file "klasy_drewna.def": a header line, then one line per
// class of fifteen TAB-terminated fields (name, twelve values in MPa, GPa and kg/m³,
// kind, an empty def_typ). Written in Windows-1250 with CR LF; read in Windows-1250 or
// UTF-8 with "," or "." as decimal separator.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "materials/timber/KlasaDrewna.h"

inline constexpr std::string_view UserClassesFileName = "klasy_drewna.def";
// The file holds at most this many classes and this many bytes: far more than a table
// typed by hand, few enough for the window to show at once.
inline constexpr std::size_t kMaxUserClasses = 2000;
inline constexpr std::uint64_t kUserClassesMaxBytes = std::uint64_t(1) << 20;
inline constexpr std::string_view KlasyDrewnaHeader =
    "Klasa\tfmk\tft0k\tft90k\tfc0k\tfc90k\tfvk\tE0mean\tE0,05\tE90mean\tGmean\tqk\tqmean\ttyp\tdef_"
    "typ";

// One class line (UTF-8, no line end) into Rec. Values that are no number read 0; a
// missing kind field reads 0. Returns false when the kind field is present but is no
// integer in 0..255; Rec is then unspecified. Fields not in the line (panel values) are 0.
bool ParseKlasaDrewnaLine(std::string_view Line, TKlasaDrewna& Rec);

// One class line (UTF-8, no line end). Every value is written with as many decimals as
// it needs, never fewer than the table shows ("0" strengths, "0.0" f_t,90,k, f_c,90,k,
// f_v,k and E_0,05, "0.00" E_90,mean and G_mean), so 16.5 MPa stays 16.5.
std::string FormatKlasaDrewnaLine(const TKlasaDrewna& Rec);

// Reads a file's class lines (header skipped, empty lines included as classes "").
// Missing: false with Missing set. A read or parse failure, more than kMaxUserClasses
// classes or a file over kUserClassesMaxBytes: false, Error set, Classes untouched.
// Classes gets only the class lines (no unused element 0).
bool ReadKlasyDrewnaFile(const std::string& Path, std::vector<TKlasaDrewna>& Classes, bool& Missing,
                         std::string& Error);

// Writes the header and one line per class through a temporary file renamed over Path,
// creating the folder when needed. A failure leaves the old file as it was and returns
// false with Error set. Names holding TAB, CR, LF or characters Windows-1250 cannot hold,
// and more than kMaxUserClasses classes, are refused, as they would not read back.
bool WriteKlasyDrewnaFile(const std::string& Path, const std::vector<TKlasaDrewna>& Classes,
                          std::string& Error);

#pragma once
// The dead loads of roof coverings (the built-in table after PN-82/B-02001) and the user's
// tables of coverings ("user.obc") and insulation loads ("ociepl.obc2"), in kN/m² of the
// roof slope.
//
// A user file is one line per cell: for each entry its name, then its value written
// "0.000" with the program's decimal separator. Written in Windows-1250 with CR LF through
// a temporary file renamed over the old one; read in Windows-1250 or UTF-8 with "," or "."
// as separator. A file with an odd number of lines ends in an entry without a value.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view UserCoveringsFileName = "user.obc";
inline constexpr std::string_view UserInsulationFileName = "ociepl.obc2";
// The row an empty user table shows; it is never written.
inline constexpr std::string_view EmptyLoadTableName = "(brak)";
// The largest load a table entry takes, kN/m².
inline constexpr double kMaxTableLoad = 100.0;
// The longest name of an entry, in characters (as the entry dialog takes it); a longer one
// in a file is cut.
inline constexpr std::size_t kMaxLoadTableName = 255;
// A user table holds at most this many entries and its file this many bytes: far more
// than a table typed by hand, few enough for the window to show at once.
inline constexpr std::size_t kMaxLoadTableRows = 2000;
inline constexpr std::uint64_t kLoadTableMaxBytes = std::uint64_t(1) << 20;

struct TLoadTableRow {
    std::string Name;  // UTF-8
    std::string Value; // as shown: "0.000" with the program's separator; "" for none
    bool operator==(const TLoadTableRow&) const = default;
};

// The 27 coverings of the built-in table, values "0.000". The covering window of the
// battens names row 26 "Papa pojedynczo ..." where the others have "Papa pojedyncza ...".
std::vector<TLoadTableRow> BuiltInCoverings(bool BattensVariant);

// Value in kN/m² as a table shows it ("0.000").
std::string LoadTableValueText(double Value);

// Reads a user table. Missing: false with Missing set (an empty table, no error). An entry
// whose value is not a number in 0..100, more than kMaxLoadTableRows entries, a file over
// kLoadTableMaxBytes or one that does not read: false with Error naming the line or the
// cause; Rows untouched. Names are cut to kMaxLoadTableName characters.
bool ReadLoadTableFile(const std::string& Path, std::vector<TLoadTableRow>& Rows, bool& Missing,
                       std::string& Error);

// Writes every row, name line then value line (an empty table: an empty file). A name
// that would not read back (empty, "@", TAB, CR, LF, a character Windows-1250 cannot hold,
// over kMaxLoadTableName characters) or more than kMaxLoadTableRows rows are refused with
// Error set and the old file kept.
bool WriteLoadTableFile(const std::string& Path, const std::vector<TLoadTableRow>& Rows,
                        std::string& Error);

// Why a name cannot be stored in a load table ("" when it can).
std::string LoadTableNameError(std::string_view Name);

#pragma once
// The table of steel channel sections "00000010.tps2" in the program folder: TCeownikRec
// records of 713 bytes back to back, no header. A missing, empty or truncated file (its
// size not a whole number of records), or one that is no regular file or is over 1 MiB,
// cannot be used: every reader here then returns
// false with a reason for the message box and leaves the caller's data as they were.

#include <string>
#include <string_view>
#include <vector>

#include "model/record/SubRecords.h"

inline constexpr std::string_view ChannelTableFileName = "00000010.tps2";

// Dir (with or without a trailing separator) + "00000010.tps2".
std::string ChannelTablePath(const std::string& Dir);

// Every record of the table at Path, in file order.
bool ReadChannelTable(const std::string& Path, std::vector<TCeownikRec>& Records,
                      std::string& Error);

// Record Index (0-based) of the table in Dir; an index past the end or a negative index
// gives the last record.
bool ReadChannelSection(const std::string& Dir, int Index, TCeownikRec& Rec, std::string& Error);

// The section names of the table in Dir, in file order (the list index is the record
// index that an element stores in ChannelSize).
bool ReadChannelNames(const std::string& Dir, std::vector<std::string>& Names, std::string& Error);

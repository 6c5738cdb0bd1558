#pragma once
// The project file (*.tmbd): the element records back to back as held in memory,
// followed by the project's description lines (Windows-1250, joined by CR LF). Versions
// 10, 11, 13, 20, 21 and 22 are read (older records are converted to the current
// layout); version 22 is written.
//
// Failures are shown through the message box (error kind, OK) and returned as false;
// the caller's project and description lines are then left as they were.

#include <cstdint>
#include <string>
#include <vector>

#include "model/record/ElementRec.h"

inline constexpr int kProjectFileVersion = 22;

// The largest project file read or written (about 11,000 elements): a larger file, a
// FIFO or a device is a read error.
inline constexpr std::uint64_t kProjectFileMaxBytes = std::uint64_t(256) << 20;

// Record sizes of the versions read.
inline constexpr std::size_t kRecordSizeV10 = 2545;
inline constexpr std::size_t kRecordSizeV11 = 20191;
inline constexpr std::size_t kRecordSizeV13 = 20194;
inline constexpr std::size_t kRecordSizeV20 = 20552;
inline constexpr std::size_t kRecordSizeV21 = 20572;
inline constexpr std::size_t kRecordSizeV22 = kElementRecSize;

// The version of a file from its first four bytes ("02.2" is 22), or -1 when it has none
// (shorter than four bytes, another form, or not readable).
int GetFileVersionTag(const std::string& FileName);
// The version of a tag of four bytes, or -1.
int VersionOfTag(const char Tag[4]);

// Reads the project. On success replaces Elements and Comments; the element count and
// the active index are then ElementCount and ActiveIndex of the first record (an active
// index outside the elements reads as 0).
bool LoadProjectFile(std::vector<std::string>& Comments, const std::string& FileName,
                     TTarnList& Elements);

// Reads the file from byte Offset to its end as lines (UTF-8): CR LF or a lone CR ends a
// line, a final CR too; the last line is added even when empty, so a position at or past
// the end gives one empty line. False, Lines untouched, when the file cannot be read.
bool LoadTextLines(std::vector<std::string>& Lines, const std::string& FileName,
                   std::uint64_t Offset);
// The same on bytes already read.
std::vector<std::string> SplitTextLines(const char* Data, std::size_t Size);

// Writes the first Count elements in the current version, with the first record's tag,
// count and active index set (an active index outside 0..Count-1 is written as 0), and
// the lines joined by CR LF. The file is replaced only once it is complete: a failure
// leaves the old file as it was, is reported and returns false. A symbolic link is kept
// and the file it leads to replaced; a read-only file, or a project too large to read
// back, is refused.
bool SaveProjectFile(const std::vector<std::string>& Comments, const std::string& FileName,
                     const TTarnList& Elements, int Count, int ActiveIndex);

// The file name without its folder, as the messages show it.
std::string FileNameOnly(const std::string& FileName);

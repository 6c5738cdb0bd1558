#pragma once
// Files of the program read whole or by offset: only regular files, each kind under a
// size cap, so a FIFO never blocks, a device (/dev/zero) is never read without end and
// a huge file is refused before anything is allocated for it.
//
// Text files: read in Windows-1250 or UTF-8 (a file that is valid UTF-8 is taken as UTF-8,
// a BOM skipped), lines ended by CR LF, LF or a lone CR; written in Windows-1250 with CR LF through a
// temporary file renamed over the old one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The size cap of the user's tables (timber classes, steel grades, load definitions):
// far above any table typed by hand.
inline constexpr std::uint64_t kUserTableMaxBytes = std::uint64_t(64) << 20;

// A regular file open for reading. Open refuses a missing file, a folder, a FIFO, a
// device or a socket (symbolic links are followed to what they name) and a file larger
// than MaxBytes, with a short Polish reason in Error(); it never waits for a FIFO's
// writer.
class RegularFileReader {
public:
    RegularFileReader() = default;
    ~RegularFileReader();
    RegularFileReader(const RegularFileReader&) = delete;
    RegularFileReader& operator=(const RegularFileReader&) = delete;

    bool Open(const std::string& Path, std::uint64_t MaxBytes);
    // The size found by Open; reads never go past it, even when the file grows.
    std::uint64_t Size() const { return size_; }
    // Exactly Size bytes from Offset; false when the file ends before them or the read fails.
    bool ReadAt(std::uint64_t Offset, void* Data, std::size_t Size);

    // Open failed because nothing is at the path.
    bool Missing() const { return missing_; }
    const std::string& Error() const { return error_; }

private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
    bool missing_ = false;
    std::string error_;
};

// The whole file, through RegularFileReader. False, Bytes untouched, on any failure
// (Error says why; Missing tells a file that does not exist).
bool ReadRegularFile(const std::string& Path, std::uint64_t MaxBytes, std::string& Bytes,
                     bool& Missing, std::string& Error);

// The file's lines as UTF-8, without line ends; a last line end adds no empty line.
// False, Lines untouched, when the file cannot be read (as ReadRegularFile).
bool ReadTextFileLines(const std::string& Path, std::vector<std::string>& Lines, bool& Missing,
                       std::string& Error, std::uint64_t MaxBytes = kUserTableMaxBytes);

// Decodes file bytes: UTF-8 when they are valid UTF-8 (BOM dropped), else Windows-1250.
std::string DecodeTextFileBytes(const std::string& Bytes);

// Writes Utf8Text converted to Windows-1250 (the caller has put the CR LF in) into a
// temporary file beside Path and renames it over Path (AtomicFileWriter); creates the
// folder when missing. A text whose file would be larger than MaxBytes, or whose
// Windows-1250 bytes would read as UTF-8, is refused, as it would not read back. On failure the old file is untouched and the temporary file removed.
bool WriteTextFileAtomic(const std::string& Path, const std::string& Utf8Text, std::string& Error,
                         std::uint64_t MaxBytes = kUserTableMaxBytes);

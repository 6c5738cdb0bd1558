/*
 * Reads regular files under a size cap and turns their bytes into UTF-8 lines, and writes text
 * back so that the reader gets the same characters. Reading goes from RegularFileReader through
 * ReadRegularFile to the decoder and the line splitter, each step filling the caller's output only
 * once it has succeeded. Writing converts first, refuses what would not read back, and only then
 * touches the disk file through AtomicFileWriter. The reader and the writer share the same UTF-8
 * test, so a change to it affects both.
 */
#include "model/text/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "model/record/Cp1250.h"
#include "model/text/AtomicFile.h"

namespace fs = std::filesystem;

namespace {

bool IsValidUtf8(const std::string& s)
{
    std::size_t pos = 0;
    char32_t cp = 0;
    while (pos < s.size()) {
        const std::size_t start = pos;
        NextUtf8(s, pos, cp);
        if (cp == 0xFFFD && pos - start == 1) return false; // invalid byte, not a real U+FFFD
    }
    return true;
}

// A regular file within the cap; otherwise false with the reason.
bool Acceptable(const struct stat& St, std::uint64_t MaxBytes, std::string& Error)
{
    if (S_ISDIR(St.st_mode)) {
        Error = "to jest folder, nie plik";
        return false;
    }
    if (!S_ISREG(St.st_mode)) {
        Error = "to nie jest zwykły plik (potok, urządzenie lub gniazdo)";
        return false;
    }
    // The sign is checked before the cast, which would turn a negative size into a huge one. A
    // file of exactly MaxBytes is accepted.
    if (St.st_size < 0 || static_cast<std::uint64_t>(St.st_size) > MaxBytes) {
        Error = "plik jest za duży (ponad " + std::to_string(MaxBytes) + " bajtów)";
        return false;
    }
    return true;
}

} // namespace

std::string DecodeTextFileBytes(const std::string& Bytes)
{
    static const std::string bom = "\xEF\xBB\xBF";
    if (Bytes.compare(0, bom.size(), bom) == 0) return Bytes.substr(bom.size());
    // UTF-8 is tried first because its multi-byte patterns can be checked, while a single-byte
    // code page gives no such test. The lone byte 0xB3 is not valid UTF-8, so it is read as the
    // Windows-1250 "ł".
    if (IsValidUtf8(Bytes)) return Bytes;
    return Cp1250ToUtf8(Bytes);
}

RegularFileReader::~RegularFileReader()
{
    if (fd_ >= 0) ::close(fd_);
}

bool RegularFileReader::Open(const std::string& Path, std::uint64_t MaxBytes)
{
    // Everything from an earlier Open is dropped, so one reader can serve several files in turn
    // and a failed Open leaves nothing readable.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    size_ = 0;
    missing_ = false;
    error_.clear();
    // A look before opening, so that a device is never opened at all; O_NONBLOCK keeps
    // the open of a FIFO that appears in between from waiting for a writer.
    struct stat st {};
    if (::stat(Path.c_str(), &st) != 0) {
        // ENOTDIR means that a folder in the path is really a file, so nothing can exist there
        // either.
        missing_ = errno == ENOENT || errno == ENOTDIR;
        error_ = missing_ ? "plik nie istnieje" : "nie można odczytać pliku";
        return false;
    }
    if (!Acceptable(st, MaxBytes, error_)) return false;
    const int fd = ::open(Path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error_ = errno == EACCES ? "brak uprawnień do odczytu pliku" : "nie można otworzyć pliku";
        return false;
    }
    // What was opened is what counts: the path may have been replaced since the look.
    if (::fstat(fd, &st) != 0 || !Acceptable(st, MaxBytes, error_)) {
        // Acceptable sets its own reason; an empty one, cleared at the start, means that fstat
        // itself failed.
        if (error_.empty()) error_ = "błąd odczytu";
        ::close(fd);
        return false;
    }
    // The descriptor is kept only after both checks have passed; until then each failure path
    // leaves fd_ at -1, which ReadAt refuses.
    fd_ = fd;
    size_ = static_cast<std::uint64_t>(st.st_size);
    return true;
}

bool RegularFileReader::ReadAt(std::uint64_t Offset, void* Data, std::size_t Size)
{
    // The subtraction cannot wrap because Offset is compared first, whereas Offset + Size could.
    // With 10 bytes in the file, 3 bytes from offset 8 are refused, as 3 > 2.
    if (fd_ < 0 || Offset > size_ || Size > size_ - Offset) return false;
    char* p = static_cast<char*>(Data);
    // pread may return fewer bytes than asked, so the loop goes on from where it stopped. On
    // failure Data may already be partly filled.
    while (Size > 0) {
        const ssize_t n = ::pread(fd_, p, Size, static_cast<off_t>(Offset));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false; // a read error, or the file was cut short meanwhile
        p += n;
        Offset += static_cast<std::uint64_t>(n);
        Size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadRegularFile(const std::string& Path, std::uint64_t MaxBytes, std::string& Bytes,
                     bool& Missing, std::string& Error)
{
    RegularFileReader f;
    Missing = false;
    if (!f.Open(Path, MaxBytes)) {
        Missing = f.Missing();
        Error = f.Error();
        return false;
    }
    // The allocation is bounded, as Open has already held the size to MaxBytes.
    std::string bytes(static_cast<std::size_t>(f.Size()), '\0');
    if (!f.ReadAt(0, bytes.data(), bytes.size())) {
        Error = "błąd odczytu";
        return false;
    }
    Bytes = std::move(bytes);
    return true;
}

bool ReadTextFileLines(const std::string& Path, std::vector<std::string>& Lines, bool& Missing,
                       std::string& Error, std::uint64_t MaxBytes)
{
    std::string bytes;
    if (!ReadRegularFile(Path, MaxBytes, bytes, Missing, Error)) return false;
    const std::string text = DecodeTextFileBytes(bytes);
    std::vector<std::string> lines;
    std::size_t start = 0;
    // "a\r\n\r\nb" gives "a", "" and "b". When no line end is left, start moves past the end of
    // the text and the loop stops; an empty file gives no lines.
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
        if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n')
            ++start; // CR LF is one line end
    }
    Lines = std::move(lines);
    return true;
}

bool WriteTextFileAtomic(const std::string& Path, const std::string& Utf8Text, std::string& Error,
                         std::uint64_t MaxBytes)
{
    std::error_code ec;
    const fs::path target(Path);
    // A bare file name has no parent path, and there is then no folder to create.
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            Error =
                "nie można utworzyć folderu " + target.parent_path().string() + ": " + ec.message();
            return false;
        }
    }
    const std::string bytes = Utf8ToCp1250(Utf8Text);
    if (bytes.size() > MaxBytes) {
        Error = "nie zapisano pliku " + Path + ": byłby za duży (ponad " +
                std::to_string(MaxBytes) + " bajtów), więc nie dałby się odczytać";
        return false;
    }
    // The reader takes a file that is valid UTF-8 for UTF-8: Windows-1250 letters that
    // happen to form UTF-8 sequences would read back as other characters.
    const bool ascii = std::all_of(bytes.begin(), bytes.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    // The bytes C5 82 are "Ĺ‚" in Windows-1250 but "ł" in UTF-8. Pure ASCII also passes as UTF-8,
    // yet reads the same both ways, so it is let through.
    if (!ascii && IsValidUtf8(bytes)) {
        Error = "nie zapisano pliku " + Path +
                ": jego znaki w stronie kodowej Windows-1250 odczytałyby się jako inne znaki";
        return false;
    }
    AtomicFileWriter out(Path);
    // The order matters: Commit is reached only when every byte was written, so a partial text
    // never replaces the old file.
    if (out.Open() && out.Write(bytes.data(), bytes.size()) && out.Commit()) return true;
    const std::string reason = out.Reason();
    Error = "błąd zapisu pliku " + Path + (reason.empty() ? "" : ": " + reason);
    return false;
}

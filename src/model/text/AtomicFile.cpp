#include "model/text/AtomicFile.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kMaxLinkHops = 40; // as the system's own limit on a path
constexpr std::size_t kMaxNameBytes = 255;
const std::string kTempSuffix = ".lumora-tmp";

std::string FolderOf(const std::string& Path)
{
    const std::size_t slash = Path.rfind('/');
    return slash == std::string::npos ? std::string() : Path.substr(0, slash + 1);
}

std::string NameOf(const std::string& Path)
{
    const std::size_t slash = Path.rfind('/');
    return slash == std::string::npos ? Path : Path.substr(slash + 1);
}

// Path with its symbolic links followed to the file they lead to, which need not exist.
bool FollowLinks(const std::string& Path, std::string& Out, int& Errno)
{
    std::string p = Path;
    for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno != ENOENT) {
                Errno = errno;
                return false;
            }
            Out = p; // a new file, or the missing file a link leads to
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            Out = p;
            return true;
        }
        std::string link(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 256, '\0');
        for (;;) {
            const ssize_t n = ::readlink(p.c_str(), link.data(), link.size());
            if (n < 0) {
                Errno = errno;
                return false;
            }
            if (static_cast<std::size_t>(n) < link.size()) {
                link.resize(static_cast<std::size_t>(n));
                break;
            }
            link.resize(link.size() * 2); // the link changed meanwhile
        }
        if (link.empty()) {
            Errno = ENOENT;
            return false;
        }
        p = link[0] == '/' ? link : FolderOf(p) + link;
    }
    Errno = ELOOP;
    return false;
}

// Why a path is refused as too long: a name over the system's 255 bytes, or the whole path.
std::string LongNameReason(const std::string& Path)
{
    std::size_t from = 0;
    while (from <= Path.size()) {
        std::size_t slash = Path.find('/', from);
        if (slash == std::string::npos) slash = Path.size();
        if (slash - from > kMaxNameBytes)
            return "Nazwa pliku lub folderu jest dłuższa niż " + std::to_string(kMaxNameBytes) +
                   " bajtów.";
        from = slash + 1;
    }
    return "Ścieżka pliku jest za długa.";
}

bool SameFile(const struct stat& St, dev_t Dev, ino_t Ino)
{
    return St.st_dev == Dev && St.st_ino == Ino;
}

// Removes what a save killed before its rename left at Temp. False when another save holds
// it (Busy), a folder is in its place (Folder) or it cannot be removed.
bool RemoveLeftover(const std::string& Temp, bool& Busy, bool& Folder, int& Errno)
{
    struct stat st {};
    if (::lstat(Temp.c_str(), &st) != 0) {
        Errno = errno;
        return errno == ENOENT; // gone meanwhile
    }
    if (S_ISDIR(st.st_mode)) {
        Folder = true;
        Errno = EISDIR;
        return false;
    }
    if (S_ISREG(st.st_mode)) {
        // A save under way holds a lock on its temporary file; a killed one held none.
        int fd = ::open(Temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            fd = ::open(Temp.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd >= 0) {
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
                ::close(fd);
                Busy = true;
                return false;
            }
            struct stat opened {};
            const bool same = ::fstat(fd, &opened) == 0 && SameFile(opened, st.st_dev, st.st_ino);
            // Unlinked while the lock is held, so no save can take it over in between.
            const bool removed = !same || ::unlink(Temp.c_str()) == 0 || errno == ENOENT;
            Errno = errno;
            ::close(fd);
            return removed;
        }
    }
    // Anything else in its place (a link, a FIFO, a file that cannot be opened): removing
    // the name touches nothing it may lead to.
    if (::unlink(Temp.c_str()) == 0 || errno == ENOENT) return true;
    Errno = errno;
    return false;
}

std::uint64_t Fnv1a(const std::string& s)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const unsigned char c : s) h = (h ^ c) * 1099511628211ull;
    return h;
}

// "." + the name of Target + Tag + ".lumora-tmp" in its folder; a name too long for that
// is shortened and given a hash of the whole name.
std::string TempPath(const std::string& Target, const std::string& Tag)
{
    std::string name = NameOf(Target);
    if (1 + name.size() + Tag.size() + kTempSuffix.size() > kMaxNameBytes) {
        char hash[24];
        std::snprintf(hash, sizeof hash, "~%016llx", static_cast<unsigned long long>(Fnv1a(name)));
        name = name.substr(0, 200) + hash;
    }
    return FolderOf(Target) + "." + name + Tag + kTempSuffix;
}

// A tag that no other save is likely to draw: the process, the time and a counter.
std::string UniqueTag()
{
    static std::atomic<std::uint64_t> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    const std::string seed = std::to_string(::getpid()) + ":" + std::to_string(now) + ":" +
                             std::to_string(counter.fetch_add(1));
    char tag[24];
    std::snprintf(tag, sizeof tag, "~%08llx",
                  static_cast<unsigned long long>(Fnv1a(seed) & 0xffffffffull));
    return tag;
}

// Why an existing target cannot be replaced, "" when it can: only a regular file is.
std::string NotAFileReason(const struct stat& St)
{
    if (S_ISREG(St.st_mode)) return std::string();
    if (S_ISDIR(St.st_mode)) return "W tym miejscu jest folder, nie plik.";
    return "To nie jest zwykły plik (potok, urządzenie lub gniazdo), więc nie zostanie nadpisany.";
}

} // namespace

std::string AtomicFileTempPath(const std::string& Target) { return TempPath(Target, ""); }

AtomicFileWriter::AtomicFileWriter(std::string FileName) : target_(std::move(FileName)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open()
{
    if (fd_ >= 0 || error_ || !temp_.empty()) return false;
    int err = 0;
    if (!FollowLinks(target_, path_, err)) {
        error_ = err;
        if (err == ENAMETOOLONG) reason_ = LongNameReason(path_.empty() ? target_ : path_);
        return false;
    }
    bool keepMode = false;
    mode_t mode = 0666; // less the user's umask, as any file the user saves
    struct stat old {};
    if (::lstat(path_.c_str(), &old) == 0) {
        // A FIFO or a device is never replaced by a file, nor a folder.
        reason_ = NotAFileReason(old);
        if (!reason_.empty()) {
            error_ = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
            return false;
        }
        // The read-only attribute binds everyone, the owner and root too.
        if ((old.st_mode & 0222) == 0 ||
            (::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EACCES)) {
            readOnly_ = true;
            error_ = EACCES;
            return false;
        }
        if (::faccessat(AT_FDCWD, path_.c_str(), W_OK, AT_EACCESS) != 0 && errno == EROFS) {
            error_ = EROFS;
            return false;
        }
        keepMode = true;
        mode = old.st_mode & 0777;
    } else if (errno == ENAMETOOLONG) {
        error_ = ENAMETOOLONG;
        reason_ = LongNameReason(path_);
        return false;
    }

    std::string temp = AtomicFileTempPath(path_);
    int fd = -1;
    bool folder = false;
    for (int attempt = 0; attempt < 3 && fd < 0; ++attempt) {
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0) break;
        if (errno != EEXIST) {
            error_ = errno;
            if (errno == ENAMETOOLONG) reason_ = LongNameReason(temp);
            return false;
        }
        err = 0;
        if (RemoveLeftover(temp, busy_, folder, err)) continue;
        if (busy_) {
            error_ = EBUSY;
            return false;
        }
        if (folder) {
            error_ = EISDIR;
            reason_ = "W miejscu pliku tymczasowego " + NameOf(temp) + " jest folder.";
            return false;
        }
        if (err != EPERM && err != EACCES) {
            error_ = err ? err : EEXIST;
            return false;
        }
        // Someone else's file that this user may not remove (a shared folder with the
        // sticky bit): a temporary file of a name of this save's own instead.
        for (int unique = 0; unique < 16 && fd < 0; ++unique) {
            temp = TempPath(path_, UniqueTag());
            fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
            if (fd < 0 && errno != EEXIST) {
                error_ = errno;
                return false;
            }
        }
        break;
    }
    if (fd < 0) {
        error_ = EEXIST; // something keeps taking its place
        return false;
    }
    struct stat made {};
    // A second save that took the new file for a leftover before the lock: leave it alone.
    if ((::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) || ::fstat(fd, &made) != 0) {
        ::close(fd);
        busy_ = true;
        error_ = EBUSY;
        return false;
    }
    if (keepMode && (made.st_mode & 0777) != mode) ::fchmod(fd, mode); // not narrowed by the umask
    fd_ = fd;
    temp_ = temp;
    dev_ = made.st_dev;
    ino_ = made.st_ino;
    return true;
}

bool AtomicFileWriter::Write(const void* Data, std::size_t Size)
{
    if (fd_ < 0 || error_) return false;
    const char* p = static_cast<const char*>(Data);
    while (Size > 0) {
        const ssize_t n = ::write(fd_, p, Size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error_ = errno;
            return false;
        }
        if (n == 0) {
            error_ = ENOSPC;
            return false;
        }
        p += n;
        Size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool AtomicFileWriter::Commit()
{
    if (fd_ < 0 || error_) return false;
    if (::fsync(fd_) != 0) {
        error_ = errno;
        Discard();
        return false;
    }
    if (!OwnsTemp()) {
        busy_ = true;
        error_ = EBUSY;
        Discard();
        return false;
    }
    // What appeared at the target since Open is checked again: never renamed over a FIFO,
    // a device or a folder.
    struct stat now {};
    if (::lstat(path_.c_str(), &now) == 0 && !S_ISLNK(now.st_mode)) {
        reason_ = NotAFileReason(now);
        if (!reason_.empty()) {
            error_ = S_ISDIR(now.st_mode) ? EISDIR : EINVAL;
            Discard();
            return false;
        }
    }
    // Renamed while the lock is held, so no other save can have put its file in the place.
    if (::rename(temp_.c_str(), path_.c_str()) != 0) {
        error_ = errno;
        Discard();
        return false;
    }
    temp_.clear();
    const int fd = fd_;
    fd_ = -1;
    ::close(fd); // the data are on the disk already (fsync)
    // The rename itself reaches the disk with its folder.
    const std::string folder = FolderOf(path_);
    const int dir =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

std::string AtomicFileWriter::Reason() const
{
    if (!reason_.empty()) return reason_;
    if (readOnly_) return "Plik jest tylko do odczytu.";
    if (busy_) return "Ten plik zapisuje właśnie inny program.";
    return WriteErrorReason(error_);
}

bool AtomicFileWriter::OwnsTemp() const
{
    struct stat st {};
    return !temp_.empty() && ::lstat(temp_.c_str(), &st) == 0 && SameFile(st, dev_, ino_);
}

void AtomicFileWriter::Discard()
{
    if (fd_ >= 0) {
        // Only our own file: another save may have put its own in the place.
        if (OwnsTemp()) ::unlink(temp_.c_str());
        ::close(fd_);
        fd_ = -1;
    }
    temp_.clear();
}

std::string WriteErrorReason(int Errno)
{
    switch (Errno) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return "Brak miejsca na dysku.";
    case EACCES:
    case EPERM:
        return "Brak uprawnień do zapisu w tym folderze.";
    case EROFS:
        return "Dysk jest tylko do odczytu.";
    case ENOENT:
    case ENOTDIR:
        return "Folder nie istnieje.";
    case ELOOP:
        return "Dowiązania symboliczne tworzą pętlę.";
    case EISDIR:
        return "W tym miejscu jest folder, nie plik.";
    case ENAMETOOLONG:
        return "Nazwa pliku lub ścieżka jest za długa.";
    default:
        return "";
    }
}

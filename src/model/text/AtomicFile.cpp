#include "model/text/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <random>
#include <utility>

AtomicFileWriter::AtomicFileWriter(std::string FileName) : target_(std::move(FileName)) {}

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open() {
    if (fd_ >= 0 || error_) return false;
    const std::size_t slash = target_.rfind('/');
    const std::string dir = slash == std::string::npos ? std::string() : target_.substr(0, slash + 1);
    // The temporary name adds 14 bytes to the target's; a long name is shortened so the
    // temporary file fits the 255-byte limit of a file name wherever the target does.
    std::string name = slash == std::string::npos ? target_ : target_.substr(slash + 1);
    if (name.size() > 200)
        name.resize(200);
    std::random_device rd;
    for (int attempt = 0; attempt < 16; ++attempt) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, ".%08x", static_cast<unsigned>(rd()));
        std::string candidate = dir + "." + name + suffix + ".tmp";
        // 0666 and the user's umask, as any file the user saves.
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temp_ = std::move(candidate);
            return true;
        }
        if (errno != EEXIST) break;
    }
    error_ = errno ? errno : EIO;
    return false;
}

bool AtomicFileWriter::Write(const void* Data, std::size_t Size) {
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

bool AtomicFileWriter::Commit() {
    if (fd_ < 0 || error_) return false;
    struct stat old {};
    if (::stat(target_.c_str(), &old) == 0) ::fchmod(fd_, old.st_mode & 07777);
    if (::fsync(fd_) != 0) {
        error_ = errno;
        return false;
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        error_ = errno;
        Discard();
        return false;
    }
    if (::rename(temp_.c_str(), target_.c_str()) != 0) {
        error_ = errno;
        Discard();
        return false;
    }
    temp_.clear();
    return true;
}

void AtomicFileWriter::Discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
}

std::string WriteErrorReason(int Errno) {
    switch (Errno) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return "Brak miejsca na dysku.";
    case EACCES:
    case EPERM: return "Brak uprawnień do zapisu w tym folderze.";
    case EROFS: return "Dysk jest tylko do odczytu.";
    case ENOENT:
    case ENOTDIR: return "Folder nie istnieje.";
    default: return "";
    }
}

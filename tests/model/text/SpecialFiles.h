#pragma once
// Files that are not plain files, for the tests of the readers: a FIFO, a link to a
// device, a sparse file of any size.

#include <chrono>
#include <fcntl.h>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

inline bool MakeFifo(const std::string& Path) { return ::mkfifo(Path.c_str(), 0600) == 0; }

inline bool MakeSparseFile(const std::string& Path, long long Size)
{
    const int fd = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) return false;
    const bool ok = ::ftruncate(fd, static_cast<off_t>(Size)) == 0;
    ::close(fd);
    return ok;
}

// Runs Read on a thread of its own. A reader that waits for a writer on the FIFO at
// FifoPath is freed after a few seconds by a writer that closes at once, so a fault fails
// the test instead of hanging it. False when the reader had to be freed so.
template <typename F>
bool ReturnsWithoutWaiting(F&& Read, const std::string& FifoPath)
{
    auto done = std::async(std::launch::async, std::forward<F>(Read));
    if (done.wait_for(std::chrono::seconds(5)) == std::future_status::ready) {
        done.get();
        return true;
    }
    // Keep freeing it: a reader may open the FIFO more than once.
    while (done.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready) {
        const int fd = ::open(FifoPath.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    done.get();
    return false;
}

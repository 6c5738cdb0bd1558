#pragma once
// Writing a file so that a failure never destroys the old one: the data go into a new
// file beside the target, which is flushed to the disk and then renamed over it. Until
// Commit succeeds the target is untouched; a writer dropped before that removes its
// temporary file.
//
// The target is the file that the path names: a symbolic link is followed (and kept), so
// the file it leads to is replaced. Only a regular file is replaced: a folder, a FIFO, a
// device or a socket there (or at the end of the links) is refused, and so is a file that
// is read-only (no write bit, or not writable by this user).
//
// Each target has one temporary file, AtomicFileTempPath: a save killed before its rename
// leaves at most that one behind, and the next save removes it. It is created exclusively
// (O_EXCL, O_NOFOLLOW), so a file or link that someone else put at its place is removed,
// never written through; while a save runs it holds a lock on it, so a second save of the
// same file at that moment fails instead of taking it over. It has the target's
// permissions from its creation on (0666 less the umask for a new file). Where that name
// holds someone else's file that this user may not remove (a shared folder with the sticky
// bit), the save makes a temporary file of a unique name instead, created exclusively as
// well; a folder in its place is refused.

#include <cstddef>
#include <string>
#include <sys/types.h>

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string FileName);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Finds the target and creates the temporary file. False when the target is read-only,
    // the folder does not take the file, or another save of it is under way.
    bool Open();
    // Appends data; after a failure every later call fails too.
    bool Write(const void* Data, std::size_t Size);
    // Flushes, closes and renames over the target.
    bool Commit();

    // errno of the first failure, 0 when none.
    int Error() const { return error_; }
    // A short Polish reason of the first failure ("" when there is none to give).
    std::string Reason() const;
    // The file written: FileName with its symbolic links followed (known after Open).
    const std::string& Target() const { return path_; }

private:
    bool OwnsTemp() const;
    void Discard();

    std::string target_;
    std::string path_;
    std::string temp_;
    std::string reason_; // a reason more exact than the errno's, "" when there is none
    int fd_ = -1;
    int error_ = 0;
    bool readOnly_ = false;
    bool busy_ = false;
    dev_t dev_ = 0;
    ino_t ino_ = 0;
};

// The temporary file of a target (its links already followed): "." + its name +
// ".lumora-tmp" in its folder; a name too long for that is shortened and given a hash of
// the whole name.
std::string AtomicFileTempPath(const std::string& Target);

// A short Polish reason for an errno of a failed write ("" when there is none to give).
std::string WriteErrorReason(int Errno);

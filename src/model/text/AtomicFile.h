#pragma once
// Writing a file so that a failure never destroys the old one: the data go into a new
// file beside the target, which is flushed to the disk and then renamed over it. Until
// Commit succeeds the target is untouched; a writer dropped before that removes its
// temporary file.

#include <cstddef>
#include <string>

class AtomicFileWriter {
public:
    explicit AtomicFileWriter(std::string FileName);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file. False when the folder does not take it.
    bool Open();
    // Appends data; after a failure every later call fails too.
    bool Write(const void* Data, std::size_t Size);
    // Flushes, closes and renames over the target (keeping the old file's permissions).
    bool Commit();

    // errno of the first failure, 0 when none.
    int Error() const { return error_; }

private:
    void Discard();

    std::string target_;
    std::string temp_;
    int fd_ = -1;
    int error_ = 0;
};

// A short Polish reason for an errno of a failed write ("" when there is none to give).
std::string WriteErrorReason(int Errno);

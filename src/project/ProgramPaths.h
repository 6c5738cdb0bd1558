#pragma once
// Where the program's files lie. Every folder ends with a path separator.
//  - ProgramDir: the shipped, read-only data (channel table, example projects, help);
//  - UserDataDir: the user's own files (timber classes, steel grades, load tables), read
//    from there when present, else from the program folder, and always written there;
//  - TempDir: the temporary folder.

#include <string>

class ProgramPaths {
public:
    virtual ~ProgramPaths() = default;
    virtual std::string ProgramDir() const = 0;
    virtual std::string UserDataDir() const = 0;
    virtual std::string TempDir() const = 0;

    // The user's file FileName (no folder) to read: the user's copy when anything is at
    // its place (also what is no regular file, so that it reads as a failure), else the
    // one shipped in the program folder.
    std::string UserFileToRead(const std::string& FileName) const;
    // The user's file FileName to write: always in the user's data folder.
    std::string UserFileToWrite(const std::string& FileName) const;
};

// Fixed folders, given when made; a missing trailing separator is added.
class FixedProgramPaths : public ProgramPaths {
public:
    FixedProgramPaths(std::string ProgramDir, std::string UserDataDir, std::string TempDir);
    std::string ProgramDir() const override { return program_; }
    std::string UserDataDir() const override { return user_; }
    std::string TempDir() const override { return temp_; }

private:
    std::string program_, user_, temp_;
};

// Dir with a trailing separator ("" stays "").
std::string WithTrailingSeparator(std::string Dir);

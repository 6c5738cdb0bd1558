#include "project/ProgramPaths.h"

#include <filesystem>
#include <system_error>
#include <utility>

std::string WithTrailingSeparator(std::string Dir)
{
    if (!Dir.empty() && Dir.back() != '/') Dir += '/';
    return Dir;
}

std::string ProgramPaths::UserFileToRead(const std::string& FileName) const
{
    std::string user = UserDataDir() + FileName;
    // Whatever is there, a FIFO or a device too, is the user's file: read from there it
    // fails and is never overwritten, where the program's copy would stand in for it.
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(user), ec)) return user;
    return ProgramDir() + FileName;
}

std::string ProgramPaths::UserFileToWrite(const std::string& FileName) const
{
    return UserDataDir() + FileName;
}

FixedProgramPaths::FixedProgramPaths(std::string ProgramDir, std::string UserDataDir,
                                     std::string TempDir)
    : program_(WithTrailingSeparator(std::move(ProgramDir))),
      user_(WithTrailingSeparator(std::move(UserDataDir))),
      temp_(WithTrailingSeparator(std::move(TempDir)))
{
}

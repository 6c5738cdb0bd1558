#pragma once
// A file's bytes as they are on disk, read and written without any translation.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

// The whole file; empty when it cannot be read.
inline std::string ReadBytes(const std::filesystem::path& P)
{
    std::ifstream in(P, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the file by Bytes, making its folder first where it is missing.
inline void WriteBytes(const std::filesystem::path& P, const std::string& Bytes)
{
    std::error_code ec;
    if (P.has_parent_path()) std::filesystem::create_directories(P.parent_path(), ec);
    std::ofstream out(P, std::ios::binary);
    out << Bytes;
}

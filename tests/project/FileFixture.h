/*
 * Gives tests a byte buffer to compose a file in and a temporary folder to put it in. A test sets
 * values at their offsets, passes the buffer to ScratchDir::Write and opens the path it returns;
 * Read and ReadAs take a written file apart again. The setters return the buffer so that calls can
 * be chained. They neither check the offset nor enlarge the buffer, so the size given at
 * construction must cover each of them; only Append makes it longer.
 */
#pragma once
// Helpers of the project-file tests: raw byte images written field by field at the
// offsets of the file layouts, and a scratch folder.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "model/record/Cp1250.h"

class Bytes {
public:
    explicit Bytes(std::size_t Size) : b_(Size, 0) {}

    // The type of the value decides how many bytes are written, so a plain 1 would write four. The
    // named setters below fix the width.
    template <typename T>
    Bytes& Put(std::size_t Offset, T Value)
    {
        std::memcpy(b_.data() + Offset, &Value, sizeof Value);
        return *this;
    }
    Bytes& I16(std::size_t o, std::int16_t v) { return Put(o, v); }
    Bytes& I32(std::size_t o, std::int32_t v) { return Put(o, v); }
    Bytes& U8(std::size_t o, std::uint8_t v) { return Put(o, v); }
    Bytes& F32(std::size_t o, float v) { return Put(o, v); }
    Bytes& F64(std::size_t o, double v) { return Put(o, v); }
    // string[N] from UTF-8 text: length byte and Windows-1250 bytes.
    Bytes& Str(std::size_t o, const std::string& utf8)
    {
        // Converted first, because the length byte counts Windows-1250 bytes: "ą" is two bytes in
        // UTF-8 but one in the record. It can hold at most 255.
        const std::string cp = Utf8ToCp1250(utf8);
        b_[o] = static_cast<std::uint8_t>(cp.size());
        std::memcpy(b_.data() + o + 1, cp.data(), cp.size());
        return *this;
    }
    // Without a length byte, for version tags and texts whose length is stored elsewhere.
    Bytes& Raw(std::size_t o, const std::string& bytes)
    {
        std::memcpy(b_.data() + o, bytes.data(), bytes.size());
        return *this;
    }
    Bytes& Fill(std::size_t o, std::size_t n, std::uint8_t v)
    {
        std::memset(b_.data() + o, v, n);
        return *this;
    }
    void Append(const std::string& bytes) { b_.insert(b_.end(), bytes.begin(), bytes.end()); }
    void Append(const Bytes& other) { b_.insert(b_.end(), other.b_.begin(), other.b_.end()); }
    std::size_t Size() const { return b_.size(); }
    const std::uint8_t* Data() const { return b_.data(); }

private:
    std::vector<std::uint8_t> b_;
};

template <typename T>
T ReadAs(const void* Base, std::size_t Offset)
{
    // Copied out because offsets in a file need not suit the alignment of T.
    T v;
    std::memcpy(&v, static_cast<const std::uint8_t*>(Base) + Offset, sizeof v);
    return v;
}

// A fresh folder under the system's temporary folder, removed with everything in it.
class ScratchDir {
public:
    ScratchDir()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() /
                ("lumora-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir()
    {
        // The overloads with an error code do not throw, as a destructor must not. Owner rights
        // are added before the removal, since a folder without them could not be emptied.
        std::error_code ec;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(path_, ec);
    }
    std::string File(const std::string& Name) const { return (path_ / Name).string(); }
    std::string Dir() const { return path_.string(); }

    std::string Write(const std::string& Name, const void* Data, std::size_t Size) const
    {
        const std::string f = File(Name);
        // Binary mode keeps "\r\n" and control bytes as given. The stream closes when the function
        // returns, so the file is complete before the caller opens it.
        std::ofstream out(f, std::ios::binary);
        out.write(static_cast<const char*>(Data), static_cast<std::streamsize>(Size));
        return f;
    }
    std::string Write(const std::string& Name, const Bytes& B) const
    {
        return Write(Name, B.Data(), B.Size());
    }
    std::string Write(const std::string& Name, const std::string& S) const
    {
        return Write(Name, S.data(), S.size());
    }
    std::string Read(const std::string& Name) const
    {
        std::ifstream in(File(Name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    std::size_t EntryCount() const
    {
        std::size_t n = 0;
        // The iterator does not descend, so a subfolder counts as one entry.
        for (auto& e : std::filesystem::directory_iterator(path_)) {
            (void)e;
            ++n;
        }
        return n;
    }

private:
    std::filesystem::path path_;
};

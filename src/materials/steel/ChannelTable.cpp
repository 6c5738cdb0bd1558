/*
 * Loads the table of channel sections from a binary file and offers it as whole records, one
 * record or a list of names. ReadChannelTable does the reading and checking; the other two readers
 * build the path, call it and pick what they need. Nothing is cached, so each call reads the file
 * again.
 */
#include "materials/steel/ChannelTable.h"

#include <cstring>

#include "model/text/TextFile.h"

namespace {

// The shipped table holds a few dozen sections; this is room for some thousand.
constexpr std::uint64_t kChannelTableMaxBytes = std::uint64_t(1) << 20;

} // namespace

std::string ChannelTablePath(const std::string& Dir)
{
    std::string p = Dir;
    // The empty test must come first, since back() needs a character; an empty Dir yields the bare
    // file name.
    if (!p.empty() && p.back() != '/' && p.back() != '\\') p += '/';
    return p + std::string(ChannelTableFileName);
}

bool ReadChannelTable(const std::string& Path, std::vector<TCeownikRec>& Records,
                      std::string& Error)
{
    std::string Bytes;
    bool Missing = false;
    std::string Reason;
    if (!ReadRegularFile(Path, kChannelTableMaxBytes, Bytes, Missing, Reason)) {
        Error = Missing ? "Brak tablicy ceowników " + Path + "."
                        : "Błąd odczytu tablicy ceowników " + Path + ": " + Reason + ".";
        return false;
    }
    // Zero bytes would pass the remainder test below, and ReadChannelSection counts on at least
    // one record for n - 1.
    if (Bytes.empty()) {
        Error = "Tablica ceowników " + Path + " jest pusta.";
        return false;
    }
    if (Bytes.size() % sizeof(TCeownikRec) != 0) {
        Error = "Tablica ceowników " + Path + " jest uszkodzona (niepełny rekord).";
        return false;
    }
    std::vector<TCeownikRec> Read(Bytes.size() / sizeof(TCeownikRec));
    // Raw copy: the in-memory layout of TCeownikRec must match the file byte for byte.
    std::memcpy(Read.data(), Bytes.data(), Bytes.size());
    Records = std::move(Read);
    return true;
}

bool ReadChannelSection(const std::string& Dir, int Index, TCeownikRec& Rec, std::string& Error)
{
    std::vector<TCeownikRec> Records;
    if (!ReadChannelTable(ChannelTablePath(Dir), Records, Error)) return false;
    const std::size_t n = Records.size();
    // The sign is tested before the cast to unsigned. With 30 records, both -1 and 30 select
    // record 29.
    const std::size_t i =
        Index < 0 || static_cast<std::size_t>(Index) >= n ? n - 1 : static_cast<std::size_t>(Index);
    Rec = Records[i];
    return true;
}

bool ReadChannelNames(const std::string& Dir, std::vector<std::string>& Names, std::string& Error)
{
    std::vector<TCeownikRec> Records;
    if (!ReadChannelTable(ChannelTablePath(Dir), Records, Error)) return false;
    std::vector<std::string> Read;
    Read.reserve(Records.size());
    for (const TCeownikRec& r : Records) Read.push_back(r.Name.Get());
    Names = std::move(Read);
    return true;
}

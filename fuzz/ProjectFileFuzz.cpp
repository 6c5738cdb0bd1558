// The project-file reader on any bytes, every version: a failed read leaves the caller's
// project as it was; a read that succeeds gives a project the writer saves and the reader
// takes back unchanged.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "project/ProjectFile.h"

#include "FuzzSupport.h"

namespace {

bool SameRecords(const TTarnList& A, const TTarnList& B)
{
    return A.size() == B.size() && (A.empty() || std::memcmp(static_cast<const void*>(A.data()),
                                                             static_cast<const void*>(B.data()),
                                                             A.size() * sizeof(TElementRec)) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    const std::string file = fuzz::ScratchFile("project.tmbd");
    fuzz::WriteBytes(file, Data, Size);

    // The caller's project before the read: one record of a pattern, one line.
    TTarnList before(1);
    std::memset(static_cast<void*>(before.data()), 0x5A, sizeof(TElementRec));
    const std::vector<std::string> beforeLines = {"przed"};

    TTarnList elements = before;
    std::vector<std::string> comments = beforeLines;
    const std::size_t shown = fuzz::MessagesShown();
    const bool ok = LoadProjectFile(comments, file, elements);

    const int version = Size >= 4 ? VersionOfTag(reinterpret_cast<const char*>(Data)) : -1;
    FUZZ_REQUIRE(GetFileVersionTag(file) == version);
    if (!ok) {
        FUZZ_REQUIRE(SameRecords(elements, before) && comments == beforeLines);
        FUZZ_REQUIRE(fuzz::MessagesShown() == shown + 1);
        return 0;
    }
    FUZZ_REQUIRE(fuzz::MessagesShown() == shown);
    FUZZ_REQUIRE(!elements.empty());
    const int count = static_cast<int>(elements.size());
    const int active = elements[0].ActiveIndex;
    FUZZ_REQUIRE(active >= 0 && active < count);
    if (version < 20) FUZZ_REQUIRE(count == 1);
    if (version == 22) {
        // Records as stored, the active index of the first one made valid.
        FUZZ_REQUIRE(static_cast<std::size_t>(count) * kRecordSizeV22 <= Size);
        for (int k = 0; k < count; ++k) {
            TElementRec raw;
            std::memcpy(static_cast<void*>(&raw), Data + std::size_t(k) * kRecordSizeV22,
                        sizeof raw);
            if (k == 0) raw.ActiveIndex = active;
            FUZZ_REQUIRE(std::memcmp(&raw, &elements[std::size_t(k)], sizeof raw) == 0);
        }
    }

    // Saved and read again, the project and its lines come back as they were.
    const std::string copy = fuzz::ScratchFile("copy.tmbd");
    FUZZ_REQUIRE(SaveProjectFile(comments, copy, elements, count, active));
    TTarnList back;
    std::vector<std::string> backLines;
    FUZZ_REQUIRE(LoadProjectFile(backLines, copy, back));
    TTarnList expected = elements;
    std::memcpy(expected[0].VersionTag, "02.2", 4);
    expected[0].ElementCount = count;
    FUZZ_REQUIRE(SameRecords(back, expected));
    // Version 10 has no lines; its project saves with the one empty line of an empty text.
    if (comments.empty()) comments.emplace_back();
    if (backLines != comments) {
        std::fprintf(stderr, "lines %zu, back %zu\n", comments.size(), backLines.size());
        for (std::size_t i = 0; i < std::max(comments.size(), backLines.size()); ++i) {
            const std::string a = i < comments.size() ? comments[i] : "-";
            const std::string b = i < backLines.size() ? backLines[i] : "-";
            if (a == b) continue;
            std::fprintf(stderr, "line %zu:", i);
            for (unsigned char c : a) std::fprintf(stderr, " %02x", c);
            std::fprintf(stderr, "\n  back:");
            for (unsigned char c : b) std::fprintf(stderr, " %02x", c);
            std::fprintf(stderr, "\n");
            break;
        }
        fuzz::Broken("the description lines read back as they were saved");
    }
    return 0;
}

// Reading the program's files: anything but a regular file within its kind's cap is a
// read error with a reason, quickly, and leaves what the caller held.
#include "model/text/TextFile.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include <gtest/gtest.h>

#include "model/text/SpecialFiles.h"

#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

class SpecialFile : public ::testing::Test {
protected:
    void SetUp() override { dir_ = FreshTestFolder("lumora-textfile"); }
    void TearDown() override { fs::remove_all(dir_); }
    std::string Path(const char* Name) const { return (dir_ / Name).string(); }
    fs::path dir_;
};

TEST_F(SpecialFile, OnlyRegularFilesWithinTheCapAreRead)
{
    ASSERT_TRUE(MakeFifo(Path("fifo.def")));
    fs::create_symlink("/dev/zero", dir_ / "zero.def");
    fs::create_directories(dir_ / "folder.def");
    {
        std::ofstream(Path("big.def"), std::ios::binary) << "0123456789a";
    }
    ASSERT_TRUE(MakeSparseFile(Path("huge.def"), static_cast<long long>(kUserTableMaxBytes) + 1));
    const struct {
        const char* name;
        std::uint64_t cap;
        const char* reason; // a word of the reason
    } cases[] = {
        {"fifo.def", kUserTableMaxBytes, "zwykły plik"},
        {"zero.def", kUserTableMaxBytes, "zwykły plik"}, // a link to a device
        {"folder.def", kUserTableMaxBytes, "folder"},
        {"big.def", 10, "za duży"},
        {"huge.def", kUserTableMaxBytes, "za duży"}, // the default cap of a user table
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines{"stare"};
        bool missing = true;
        std::string error;
        bool ok = true;
        EXPECT_TRUE(ReturnsWithoutWaiting(
            [&] { ok = ReadTextFileLines(Path(c.name), lines, missing, error, c.cap); },
            Path("fifo.def")));
        EXPECT_FALSE(ok);
        EXPECT_FALSE(missing);
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_EQ(lines, std::vector<std::string>{"stare"});
    }

    // At the cap itself the file reads; through a link to a regular file too.
    std::vector<std::string> lines;
    bool missing = true;
    std::string error;
    ASSERT_TRUE(ReadTextFileLines(Path("big.def"), lines, missing, error, 11)) << error;
    EXPECT_EQ(lines, std::vector<std::string>{"0123456789a"});
    fs::create_symlink(dir_ / "big.def", dir_ / "link.def");
    ASSERT_TRUE(ReadTextFileLines(Path("link.def"), lines, missing, error, 11)) << error;
}

TEST_F(SpecialFile, ReaderNeverReadsPastTheSizeItFound)
{
    {
        std::ofstream(Path("a.bin"), std::ios::binary) << "abcdef";
    }
    RegularFileReader f;
    ASSERT_TRUE(f.Open(Path("a.bin"), 100)) << f.Error();
    EXPECT_EQ(f.Size(), 6u);
    {
        std::ofstream(Path("a.bin"), std::ios::binary | std::ios::app) << "ghij";
    } // grows
    char buf[8] = {};
    EXPECT_TRUE(f.ReadAt(2, buf, 4));
    EXPECT_EQ(std::string(buf, 4), "cdef");
    EXPECT_FALSE(f.ReadAt(4, buf, 4)); // past the size found at opening
    EXPECT_FALSE(f.ReadAt(~0ull, buf, 1));

    RegularFileReader missing;
    EXPECT_FALSE(missing.Open(Path("brak.bin"), 100));
    EXPECT_TRUE(missing.Missing());
    EXPECT_FALSE(missing.ReadAt(0, buf, 0));
}

} // namespace

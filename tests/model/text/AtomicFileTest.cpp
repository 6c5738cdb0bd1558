// Saving through a temporary file: the old file survives every failure, keeps its
// permissions, and no temporary file is left behind. Reading text files in either code page.
#include "model/text/AtomicFile.h"
#include "model/text/TextFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <filesystem>
#include <iterator>
#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

class AtomicSave : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("lumora-atomic-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        savedMask_ = ::umask(022);
    }
    void TearDown() override {
        ::umask(savedMask_);
        fs::remove_all(dir_);
    }
    // Names in the folder, so a temporary file left over shows.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::perms Mode(const fs::path& p) const { return fs::status(p).permissions() & fs::perms::mask; }

    fs::path dir_;
    mode_t savedMask_ = 022;
};

TEST_F(AtomicSave, NewFileTakesTheUmaskAndLeavesNothingElse) {
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "a.def").string(), "Dąb\r\n", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "D\xB9" "b\r\n");  // Windows-1250 "ą" = B9
    EXPECT_EQ(Mode(dir_ / "a.def"), fs::perms(0644));         // 0666 less umask 022
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, OverwriteKeepsTheOldPermissions) {
    WriteBytes(dir_ / "a.def", "stary");
    fs::permissions(dir_ / "a.def", fs::perms(0600));
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "a.def").string(), "nowy", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "nowy");
    EXPECT_EQ(Mode(dir_ / "a.def"), fs::perms(0600));
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, DiskFullMidWriteKeepsTheOldFile) {
    WriteBytes(dir_ / "a.def", "stary plik");
    // A file size limit stands in for a full disk: the write stops part way with EFBIG.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    const bool ok = WriteTextFileAtomic((dir_ / "a.def").string(), std::string(4096, 'x'), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_NE(error.find("Brak miejsca na dysku."), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "stary plik");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, WriterDroppedBeforeCommitKeepsTheOldFile) {
    WriteBytes(dir_ / "a.def", "stary");
    {
        AtomicFileWriter w((dir_ / "a.def").string());
        ASSERT_TRUE(w.Open());
        ASSERT_TRUE(w.Write("nowy, niedokończony", 19));
    }
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "stary");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, FailedRenameLeavesNoTemporaryFile) {
    // A non-empty folder where the file should be: the rename over it fails.
    fs::create_directories(dir_ / "a.def" / "x");
    AtomicFileWriter w((dir_ / "a.def").string());
    ASSERT_TRUE(w.Open());
    ASSERT_TRUE(w.Write("abc", 3));
    EXPECT_FALSE(w.Commit());
    EXPECT_NE(w.Error(), 0);
    EXPECT_FALSE(w.Write("d", 1));  // nothing more after a failure
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
    EXPECT_TRUE(fs::is_directory(dir_ / "a.def" / "x"));
}

TEST_F(AtomicSave, NameNearTheLengthLimitSaves) {
    // 250 bytes is a valid file name; the temporary name must fit too.
    const std::string name = std::string(246, 'p') + ".def";
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / name).string(), "abc", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / name), "abc");
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(AtomicSave, MissingFolderIsCreated) {
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "nowy" / "a.def").string(), "abc", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / "nowy" / "a.def"), "abc");
}

TEST_F(AtomicSave, ReadingLinesOfEitherCodePage) {
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"cp1250 CR LF", "\xA3\xF3" "d\x9F\r\nb\r\n", {"Łódź", "b"}},  // A3 Ł, F3 ó, 9F ź
        {"UTF-8 LF", "Łódź\nb", {"Łódź", "b"}},                          // no last line end
        {"BOM", "\xEF\xBB\xBF" "a\r\n", {"a"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        WriteBytes(dir_ / "t.def", c.bytes);
        std::vector<std::string> lines{"stare"};
        bool missing = true;
        std::string error;
        ASSERT_TRUE(ReadTextFileLines((dir_ / "t.def").string(), lines, missing, error)) << c.name;
        EXPECT_FALSE(missing);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST_F(AtomicSave, ReadingAMissingFileOrAFolderFailsAndKeepsTheLines) {
    std::vector<std::string> lines{"stare"};
    bool missing = false;
    std::string error;
    EXPECT_FALSE(ReadTextFileLines((dir_ / "brak.def").string(), lines, missing, error));
    EXPECT_TRUE(missing);
    EXPECT_FALSE(ReadTextFileLines(dir_.string(), lines, missing, error));
    EXPECT_FALSE(missing);  // there, but not readable as a file
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"stare"});
}

}  // namespace

// Saving never destroys the old file: a failed write leaves it as it was and says so.

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"

#include "project/ElementDefaults.h"
#include "project/MemorySettingsStore.h"
#include "project/ProjectFile.h"

#include "FileFixture.h"

namespace {

// Builds n records with default values from a fresh in-memory store, so no stored settings can
// influence a test.
TTarnList Elements(int n)
{
    MemorySettingsStore s;
    TTarnList list(n);
    for (TElementRec& e : list) SetElementDefaults(s, e);
    return list;
}

// Files larger than Limit bytes cannot be written while it is alive, as on a full disk.
class FileSizeLimit {
public:
    // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise the
    // soft one again without privileges.
    explicit FileSizeLimit(rlim_t Limit)
    {
        // Ignoring the signal has to come first: by default SIGXFSZ ends the process, while an
        // ignored one lets the write fail with EFBIG, which can be reported.
        old_signal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit l = old_;
        l.rlim_cur = Limit;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    // The limit is lifted before the old handler returns, so the default action cannot strike
    // while the limit is in force.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_signal_);
    }

private:
    rlimit old_{};
    void (*old_signal_)(int);
};

} // namespace

TEST(ProjectFileSave, FullDiskKeepsTheOldFile)
{
    ScratchDir dir;
    const std::string file = dir.Write("dach.tmbd", std::string("STARY PLIK"));
    FakeMessageBox box;
    bool saved;
    {
        // 30,000 bytes hold the first record (24,380) but not two (48,760), so the limit falls
        // inside the data. It binds the whole process, hence the inner block that ends it before
        // the checks.
        FileSizeLimit limit(30000); // three records are 73,140 bytes
        saved = SaveProjectFile({"opis"}, file, Elements(3), 3, 0);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(dir.Read("dach.tmbd"), "STARY PLIK");
    EXPECT_EQ(dir.EntryCount(), 1u); // no temporary file left behind
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Błąd zapisu pliku.");
    EXPECT_EQ(box.Last().Content, "Nie zapisano pliku dach.tmbd. Brak miejsca na dysku.");
    EXPECT_EQ(box.Last().Kind, mkError);

    // Without the limit the same save replaces the file.
    EXPECT_TRUE(SaveProjectFile({"opis"}, file, Elements(3), 3, 0));
    // The four extra bytes are the description "opis", stored after the records without a line
    // end: 73,140 + 4 = 73,144.
    EXPECT_EQ(dir.Read("dach.tmbd").size(), 3 * 24380u + 4);
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(ProjectFileSave, ReadOnlyFolderKeepsTheOldFile)
{
    ScratchDir dir;
    const std::string file = dir.Write("dach.tmbd", std::string("STARY PLIK"));
    // Mode 0555 takes away the right to create or rename entries in the folder, while dach.tmbd
    // itself stays writable. The access() probe is needed because root is not bound by these bits.
    chmod(dir.Dir().c_str(), 0555);
    if (access(dir.Dir().c_str(), W_OK) == 0) GTEST_SKIP() << "permissions do not bind this user";
    FakeMessageBox box;
    EXPECT_FALSE(SaveProjectFile({}, file, Elements(1), 1, 0));
    EXPECT_EQ(dir.Read("dach.tmbd"), "STARY PLIK");
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Content,
              "Nie zapisano pliku dach.tmbd. Brak uprawnień do zapisu w tym folderze.");
}

TEST(ProjectFileSave, MissingFolderOrBadCountIsReported)
{
    ScratchDir dir;
    FakeMessageBox box;
    EXPECT_FALSE(SaveProjectFile({}, dir.File("brak/x.tmbd"), Elements(1), 1, 0));
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Content, "Nie zapisano pliku x.tmbd. Folder nie istnieje.");

    // With two elements the usable counts are 1 and 2; a count of 3 would read past the list.
    // Clear() lets each pass expect exactly one message.
    for (int count : {0, -1, 3}) {
        box.Clear();
        EXPECT_FALSE(SaveProjectFile({}, dir.File("y.tmbd"), Elements(2), count, 0)) << count;
        EXPECT_EQ(box.Count(), 1u) << count;
    }
    EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST(ProjectFileSave, ReplacingAFileKeepsItsPermissions)
{
    ScratchDir dir;
    const std::string file = dir.Write("dach.tmbd", std::string("x"));
    // 0640 differs from the 0644 a new file gets under the common umask 022, so a replacement with
    // default rights would be noticed.
    chmod(file.c_str(), 0640);
    FakeMessageBox box;
    ASSERT_TRUE(SaveProjectFile({}, file, Elements(1), 1, 0));
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(st.st_size, 24380);
}

TEST(ProjectFileSave, ReadOnlyFileIsRefusedWithItsReason)
{
    ScratchDir dir;
    const std::string file = dir.Write("dach.tmbd", std::string("STARY PLIK"));
    // The folder stays writable, so a rename over the file would succeed; the refusal has to come
    // from the file's own mode.
    chmod(file.c_str(), 0444);
    FakeMessageBox box;
    EXPECT_FALSE(SaveProjectFile({}, file, Elements(1), 1, 0));
    ASSERT_EQ(box.Count(), 1u);
    EXPECT_EQ(box.Last().Instruction, "Błąd zapisu pliku.");
    EXPECT_EQ(box.Last().Content, "Nie zapisano pliku dach.tmbd. Plik jest tylko do odczytu.");
    EXPECT_EQ(dir.Read("dach.tmbd"), "STARY PLIK");
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(ProjectFileSave, SavingThroughALinkKeepsTheLinkAndUpdatesItsFile)
{
    ScratchDir dir;
    std::filesystem::create_directory(dir.File("projekty"));
    dir.Write("projekty/dach.tmbd", std::string("STARY PLIK"));
    std::filesystem::create_symlink("projekty/dach.tmbd", dir.File("skrót.tmbd"));
    FakeMessageBox box;
    ASSERT_TRUE(SaveProjectFile({"opis"}, dir.File("skrót.tmbd"), Elements(2), 2, 1));
    // A rename onto the link's path would swap the link for a regular file and leave the real
    // project old. This check and the size below rule out both.
    EXPECT_TRUE(std::filesystem::is_symlink(dir.File("skrót.tmbd")));
    EXPECT_EQ(dir.Read("projekty/dach.tmbd").size(), 2 * 24380u + 4);
    TTarnList back;
    std::vector<std::string> comments;
    ASSERT_TRUE(LoadProjectFile(comments, dir.File("skrót.tmbd"), back));
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(comments, std::vector<std::string>{"opis"});
    EXPECT_EQ(box.Count(), 0u);
}

TEST(ProjectFileSave, TargetThatIsNoFileIsRefusedWithItsReason)
{
    ScratchDir dir;
    // Opening a FIFO for writing normally waits for a reader, so a save that opened its target
    // without checking the type could hang here.
    ASSERT_EQ(mkfifo(dir.File("potok.tmbd").c_str(), 0600), 0);
    std::filesystem::create_symlink("potok.tmbd", dir.File("do-potoku.tmbd"));
    std::filesystem::create_directory(dir.File("folder.tmbd"));
    // A device node of the scratch folder's own (mknod needs root); never a system one.
    const bool device =
        mknod(dir.File("null.tmbd").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // 251 + 5 = 256 bytes, one more than the limit named in the expected message.
    const std::string longName = std::string(251, 'd') + ".tmbd";
    const struct {
        std::string name;
        std::string content;
    } cases[] = {
        {"potok.tmbd", "Nie zapisano pliku potok.tmbd. To nie jest zwykły plik"},
        {"do-potoku.tmbd", "Nie zapisano pliku do-potoku.tmbd. To nie jest zwykły plik"},
        {"folder.tmbd", "Nie zapisano pliku folder.tmbd. W tym miejscu jest folder, nie plik."},
        {"null.tmbd", "Nie zapisano pliku null.tmbd. To nie jest zwykły plik"},
        {longName, "Nie zapisano pliku " + longName +
                       ". Nazwa pliku lub folderu jest dłuższa niż 255 bajtów."},
    };
    for (const auto& c : cases) {
        if (!device && c.name == "null.tmbd") continue;
        SCOPED_TRACE(c.name);
        FakeMessageBox box;
        EXPECT_FALSE(SaveProjectFile({}, dir.File(c.name), Elements(1), 1, 0));
        ASSERT_EQ(box.Count(), 1u);
        // rfind from position 0 can match only at the start, so this is a prefix test: the message
        // may go on after the expected text.
        EXPECT_EQ(box.Last().Content.rfind(c.content, 0), 0u) << box.Last().Content;
    }
    namespace fs = std::filesystem;
    EXPECT_EQ(fs::symlink_status(dir.File("potok.tmbd")).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(dir.File("do-potoku.tmbd")));
    EXPECT_TRUE(fs::is_directory(dir.File("folder.tmbd")));
    if (device) {
        EXPECT_EQ(fs::symlink_status(dir.File("null.tmbd")).type(), fs::file_type::character);
    }
    // FIFO, link and folder make three, the device a fourth. The overlong name adds none, and a
    // leftover temporary file would raise the number.
    EXPECT_EQ(dir.EntryCount(), device ? 4u : 3u);
}

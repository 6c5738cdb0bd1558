// Saving through a temporary file: the old file survives every failure, keeps its
// permissions, and at most one temporary file is left behind, by a killed save only; links
// lead the save to their file, a read-only file is refused. Reading text files in either
// code page.
#include "model/text/AtomicFile.h"

#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "model/text/TextFile.h"

#include "support/FileBytes.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Gives each test an empty folder of its own and a fixed umask, so the folder's whole content and
// exact modes can be compared. The umask belongs to the process, so it is put back afterwards for
// the tests that follow.
class AtomicSave : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir_ = FreshTestFolder("lumora-atomic");
        savedMask_ = ::umask(022);
    }
    void TearDown() override
    {
        ::umask(savedMask_);
        fs::remove_all(dir_);
    }
    // Names in the folder, so a temporary file left over shows.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_))
            names.push_back(e.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before they are compared
        // with a list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Follows links, so for a link this is the mode of the file it leads to.
    fs::perms Mode(const fs::path& p) const
    {
        return fs::status(p).permissions() & fs::perms::mask;
    }

    fs::path dir_;
    mode_t savedMask_ = 022;
};

TEST_F(AtomicSave, NewFileTakesTheUmaskAndLeavesNothingElse)
{
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "a.def").string(), "Dąb\r\n", error)) << error;
    // The literal is split after B9 because the b that follows is a hex digit and would be read
    // into the escape. The CR LF is stored as given.
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "D\xB9"
                                         "b\r\n");    // Windows-1250 "ą" = B9
    EXPECT_EQ(Mode(dir_ / "a.def"), fs::perms(0644)); // 0666 less umask 022
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, OverwriteKeepsTheOldPermissions)
{
    WriteBytes(dir_ / "a.def", "stary");
    // 0600 differs from the 0644 a new file would get under this umask, so finding it afterwards
    // shows that the mode was carried over from the old file.
    fs::permissions(dir_ / "a.def", fs::perms(0600));
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "a.def").string(), "nowy", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "nowy");
    EXPECT_EQ(Mode(dir_ / "a.def"), fs::perms(0600));
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, DiskFullMidWriteKeepsTheOldFile)
{
    WriteBytes(dir_ / "a.def", "stary plik");
    // A file size limit stands in for a full disk: the write stops part way with EFBIG.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process. Ignored, it lets the write return an error that the
    // save can handle.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered, so the old one can be restored without special rights. With
    // 64 bytes allowed, the 4096 of the text stop part way.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    // The result is only kept here and checked after the limit is lifted: an assertion that
    // returned early would leave the limit in force for the rest of the run, and test output sent
    // to a file could hit it too.
    const bool ok = WriteTextFileAtomic((dir_ / "a.def").string(), std::string(4096, 'x'), error);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    // EFBIG is given to the user in the same words as a full disk.
    EXPECT_NE(error.find("Brak miejsca na dysku."), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "stary plik");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, WriterDroppedBeforeCommitKeepsTheOldFile)
{
    WriteBytes(dir_ / "a.def", "stary");
    {
        // The inner block ends the writer's life without a `Commit`. Its destructor has to remove
        // the temporary file, and the target must not have been touched before that.
        AtomicFileWriter w((dir_ / "a.def").string());
        ASSERT_TRUE(w.Open());
        ASSERT_TRUE(w.Write("nowy, niedokończony", 19));
    }
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "stary");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, FolderAppearingBeforeTheRenameLeavesNoTemporaryFile)
{
    // A rename cannot put a file over a folder, so this reaches the failure of the last step,
    // after everything was written. `Names` is read while `w` still exists, so it is the failed
    // `Commit` that removes the temporary file, not the destructor.
    AtomicFileWriter w((dir_ / "a.def").string());
    ASSERT_TRUE(w.Open());
    ASSERT_TRUE(w.Write("abc", 3));
    fs::create_directories(dir_ / "a.def" / "x"); // between the check and the rename
    EXPECT_FALSE(w.Commit());
    EXPECT_NE(w.Error(), 0);
    EXPECT_NE(w.Reason().find("folder"), std::string::npos) << w.Reason();
    EXPECT_FALSE(w.Write("d", 1)); // nothing more after a failure
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
    EXPECT_TRUE(fs::is_directory(dir_ / "a.def" / "x"));
}

TEST_F(AtomicSave, OnlyARegularFileIsReplaced)
{
    // A device node of this folder's own (never one of the system's): mknod needs root.
    const bool device = ::mknod((dir_ / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    // Opening a FIFO for writing normally waits for a reader, so the save has to look at the type
    // first; otherwise this test would hang.
    ASSERT_EQ(::mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    fs::create_directories(dir_ / "folder");
    fs::create_symlink("fifo", dir_ / "to-fifo");
    fs::create_symlink("null", dir_ / "to-null");
    const struct {
        const char* name;
        const char* reason; // a word of the reason
    } cases[] = {
        {"fifo", "zwykły plik"},   {"to-fifo", "zwykły plik"}, {"null", "zwykły plik"},
        {"to-null", "zwykły plik"}, {"folder", "folder"},
    };
    for (const auto& c : cases) {
        // Without the device, "to-null" is a link to nothing, through which a save would create a
        // new file, so both names are left out.
        if (!device && std::string(c.name).find("null") != std::string::npos) continue;
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_FALSE(WriteTextFileAtomic((dir_ / c.name).string(), "nowy", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // `symlink_status` looks at the name itself without following it, so a regular file put in the
    // FIFO's place would show.
    EXPECT_EQ(fs::symlink_status(dir_ / "fifo").type(), fs::file_type::fifo);
    if (device) {
        EXPECT_EQ(fs::symlink_status(dir_ / "null").type(), fs::file_type::character);
    }
    EXPECT_TRUE(fs::is_symlink(dir_ / "to-fifo"));
    EXPECT_TRUE(fs::is_directory(dir_ / "folder"));
    std::vector<std::string> expected{"fifo", "folder", "to-fifo", "to-null"};
    // Index 2 keeps the list sorted, between "folder" and "to-fifo". The link "to-null" is there
    // either way, since making a link needs no target.
    if (device) expected.insert(expected.begin() + 2, "null");
    EXPECT_EQ(Names(), expected); // no temporary file left either
}

TEST_F(AtomicSave, RefusalsSayWhy)
{
    // A name over the system's 255 bytes; a folder where the temporary file goes; a path
    // that fits while its temporary file's path does not.
    const std::string longName = std::string(252, 'n') + ".def";
    // A folder in the temporary file's place is not cleared away like a leftover file: the save
    // refuses and, as checked at the end, the folder stays.
    fs::create_directories(AtomicFileTempPath((dir_ / "b.def").string()));
    fs::path deep = dir_;
    while (deep.string().size() < 4096 - 300) deep /= std::string(200, 'd');
    fs::create_directories(deep);
    // The last part of the path is what is left of 4090 after `deep` and one slash. The leading
    // dot and the ".lumora-tmp" ending would add 12 bytes and go past the system limit of 4096.
    const std::string nearLimit =
        (deep / std::string(4090 - deep.string().size() - 1, 'p')).string();
    ASSERT_EQ(nearLimit.size(), 4090u);
    // `longName` has 252 + 4 = 256 bytes, one over the limit, so it tests the edge itself. Each
    // reason must name its own cause and not just report that saving failed.
    const struct {
        std::string path;
        const char* reason;
    } cases[] = {
        {(dir_ / longName).string(), "dłuższa niż 255 bajtów"},
        {(dir_ / "b.def").string(), "W miejscu pliku tymczasowego .b.def.lumora-tmp jest folder."},
        {nearLimit, "Ścieżka pliku jest za długa."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        std::string error;
        EXPECT_FALSE(WriteTextFileAtomic(c.path, "nowy", error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_TRUE(fs::is_directory(AtomicFileTempPath((dir_ / "b.def").string())));
    EXPECT_FALSE(fs::exists(dir_ / "b.def"));
}

TEST_F(AtomicSave, SomeoneElsesTemporaryInASharedFolderIsLeftAndAUniqueOneUsed)
{
    // Root cannot be refused by the sticky bit, so the save runs as "nobody".
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as a second user";
    const fs::path shared = dir_ / "wspolny";
    fs::create_directories(shared);
    // The second user has to pass through the outer folder to reach the shared one.
    fs::permissions(dir_, fs::perms(0755));
    // The leading 1 is the sticky bit: anybody may create files here, but only the owner of a file
    // or of the folder, or root, may remove or rename it.
    fs::permissions(shared, fs::perms(01777));
    const fs::path target = shared / "a.def";
    WriteBytes(target, "stary");
    // The sticky bit also covers replacing a file by a rename, so the target must belong to the
    // user who saves.
    ASSERT_EQ(::chown(target.c_str(), 65534, 65534), 0);
    fs::permissions(target, fs::perms(0640));
    // The file lies at the usual temporary path and belongs to root, so "nobody" can neither
    // remove nor reuse it and the save has to choose another name.
    const fs::path foreign = AtomicFileTempPath(target.string());
    WriteBytes(foreign, "cudzy"); // root's, 0644
    // The rights are given up in a child process, because the test could not take them back and
    // still needs root to clean up.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first: once the user is no longer root, the process may not change its
        // group. Exit code 2 tells this failure from a failed save, which gives 1.
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
        AtomicFileWriter w(target.string());
        // The child leaves through `_exit`, so it does not run the test program's own shutdown or
        // flush output buffers copied from the parent.
        const bool ok = w.Open() && w.Write("nowy", 4) && w.Commit();
        ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(target), "nowy");
    EXPECT_EQ(Mode(target), fs::perms(0640)); // the temporary had the file's mode
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::mask, fs::perms(0640));
    EXPECT_EQ(ReadBytes(foreign), "cudzy");
    // `Names` lists only the outer folder, so the shared one is read here.
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(shared))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    // The foreign file is still there, while the uniquely named one is gone after the commit.
    EXPECT_EQ(names, (std::vector<std::string>{".a.def.lumora-tmp", "a.def"}));
}

TEST_F(AtomicSave, TextThatWouldReadBackAsUtf8IsRefused)
{
    // "óżłą" is F3 BF B3 B9 in Windows-1250: one valid UTF-8 character.
    WriteBytes(dir_ / "a.def", "stary");
    std::string error;
    // A reader that tries UTF-8 first would take these four bytes for one character, so the saved
    // text would come back changed. Refusing leaves the old file in place.
    EXPECT_FALSE(WriteTextFileAtomic((dir_ / "a.def").string(), "óżłą\r\n", error));
    EXPECT_NE(error.find("odczytałyby się"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "stary");
    // The added ź is the byte 9F, which cannot stand after a space in UTF-8, so the whole text can
    // only be read as Windows-1250 and the save goes through.
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "a.def").string(), "óżłą ź\r\n", error)) << error;
}

// The dot and the ".lumora-tmp" ending would make 262 bytes of a 250-byte name, over the limit of
// 255, so a long name needs a shorter temporary one.
TEST_F(AtomicSave, NameNearTheLengthLimitSaves)
{
    // 250 bytes is a valid file name; the temporary name must fit too.
    const std::string name = std::string(246, 'p') + ".def";
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / name).string(), "abc", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / name), "abc");
    EXPECT_EQ(Names(), std::vector<std::string>{name});
}

TEST_F(AtomicSave, MissingFolderIsCreated)
{
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "nowy" / "a.def").string(), "abc", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / "nowy" / "a.def"), "abc");
}

TEST_F(AtomicSave, KilledSavesLeaveOneTemporaryThatTheNextSaveRemoves)
{
    WriteBytes(dir_ / "a.def", "stary");
    // Every round after the first finds the leftover of the one before. Five kills that leave one
    // file show that leftovers are replaced and do not pile up.
    for (int kill = 0; kill < 5; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            AtomicFileWriter w((dir_ / "a.def").string());
            // SIGKILL cannot be caught, so no destructor or exit handler runs and the temporary
            // file stays as it was at that moment.
            if (w.Open() && w.Write("nowy, niedokończony", 19)) ::raise(SIGKILL);
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that could not open or write leaves with code 1 and is not signalled, so this
        // tells a real kill from a save that failed earlier.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the save did not get as far as writing";
    }
    EXPECT_EQ(Names().size(), 2u); // the file and one temporary file
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "stary");

    std::string error;
    // The leftover of a dead process must not be taken for a save still under way, or the file
    // could never be saved again.
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "a.def").string(), "nowy", error)) << error;
    EXPECT_EQ(ReadBytes(dir_ / "a.def"), "nowy");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, TemporaryHasTheTargetsPermissionsFromTheStart)
{
    // The umask (022) would give 0644: readable by all while the private data go in.
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0664)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        WriteBytes(dir_ / "a.def", "stary");
        fs::permissions(dir_ / "a.def", mode);
        AtomicFileWriter w((dir_ / "a.def").string());
        ASSERT_TRUE(w.Open());
        // Looked at after `Open` and before the first `Write`, so the mode has to be right before
        // any data is in the file. The temporary file is found as the one name that is not the
        // target.
        for (const std::string& name : Names()) {
            if (name != "a.def") {
                EXPECT_EQ(Mode(dir_ / name), mode) << name;
            }
        }
        ASSERT_TRUE(w.Write("nowy", 4));
        ASSERT_TRUE(w.Commit());
        EXPECT_EQ(Mode(dir_ / "a.def"), mode);
    }
}

TEST_F(AtomicSave, AnythingInTheTemporarysPlaceIsRemovedNeverWrittenThrough)
{
    const fs::path target = dir_ / "a.def";
    const fs::path temp = AtomicFileTempPath(target.string());
    const fs::path victim = dir_ / "cudzy" / "plik";
    fs::create_directories(victim.parent_path());
    const struct {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing and get both paths as
        // arguments.
        void (*make)(const fs::path& temp, const fs::path& victim);
    } cases[] = {
        {"link to another file",
         [](const fs::path& t, const fs::path& v) { fs::create_symlink(v, t); }},
        {"link to nowhere",
         [](const fs::path& t, const fs::path& v) {
             // Opening this link with permission to create would make the file "brak" in the other
             // folder; its absence is checked below.
             fs::create_symlink(v.parent_path() / "brak", t);
         }},
        {"FIFO",
         [](const fs::path& t, const fs::path&) { ASSERT_EQ(::mkfifo(t.c_str(), 0600), 0); }},
        {"a killed save's file",
         [](const fs::path& t, const fs::path&) { WriteBytes(t, "resztki"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(victim, "nie ruszać");
        WriteBytes(target, "stary");
        // The temporary path has to be free here, because creating a link or FIFO over an existing
        // name fails. Each round relies on the save before it having removed what was there.
        c.make(temp, victim);
        std::string error;
        ASSERT_TRUE(WriteTextFileAtomic(target.string(), "nowy", error)) << error;
        EXPECT_EQ(ReadBytes(target), "nowy");
        EXPECT_FALSE(fs::is_symlink(target));
        EXPECT_EQ(ReadBytes(victim), "nie ruszać");
        EXPECT_FALSE(fs::exists(victim.parent_path() / "brak"));
        // `symlink_status` reports the link itself. A plain `exists` follows it, so a link to
        // nowhere left behind would count as absent.
        EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));
    }
}

TEST_F(AtomicSave, SecondSaveWhileOneIsUnderWayFailsAndLeavesItAlone)
{
    const fs::path target = dir_ / "a.def";
    WriteBytes(target, "stary");
    AtomicFileWriter first(target.string());
    ASSERT_TRUE(first.Open());
    ASSERT_TRUE(first.Write("pierwszy", 8));
    {
        // The second writer lives in an inner block, so its destructor runs before the first one
        // commits. It must not remove the temporary file it was refused, or that commit would have
        // nothing to rename. Both writers are in one process, so the refusal cannot depend on the
        // process being another one.
        AtomicFileWriter second(target.string());
        EXPECT_FALSE(second.Open());
        EXPECT_EQ(second.Reason(), "Ten plik zapisuje właśnie inny program.");
    }
    ASSERT_TRUE(first.Commit());
    EXPECT_EQ(ReadBytes(target), "pierwszy");
    EXPECT_EQ(Names(), std::vector<std::string>{"a.def"});
}

TEST_F(AtomicSave, SavingThroughLinksReplacesTheFileTheyLeadTo)
{
    // link2.def -> link.def -> real/a.def, both relative; nowhere.def -> real/new.def.
    fs::create_directories(dir_ / "real");
    WriteBytes(dir_ / "real" / "a.def", "stary");
    fs::permissions(dir_ / "real" / "a.def", fs::perms(0640));
    // A relative link counts from the folder the link is in, not from the current one, so the save
    // must resolve it that way at each step of the chain.
    fs::create_symlink("real/a.def", dir_ / "link.def");
    fs::create_symlink("link.def", dir_ / "link2.def");
    fs::create_symlink("real/new.def", dir_ / "nowhere.def");
    std::string error;
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "link2.def").string(), "nowy", error)) << error;
    // The link leads to a file that does not exist yet: the save creates it at the far end and
    // keeps the link.
    ASSERT_TRUE(WriteTextFileAtomic((dir_ / "nowhere.def").string(), "nowy plik", error)) << error;
    EXPECT_EQ(fs::read_symlink(dir_ / "link2.def"), "link.def");
    EXPECT_EQ(fs::read_symlink(dir_ / "link.def"), "real/a.def");
    EXPECT_EQ(fs::read_symlink(dir_ / "nowhere.def"), "real/new.def");
    // Renaming over the link's own name would have turned the link into a file and left this one
    // with its old text.
    EXPECT_EQ(ReadBytes(dir_ / "real" / "a.def"), "nowy");
    EXPECT_EQ(Mode(dir_ / "real" / "a.def"), fs::perms(0640));
    EXPECT_EQ(ReadBytes(dir_ / "real" / "new.def"), "nowy plik");
    EXPECT_EQ(Names(), (std::vector<std::string>{"link.def", "link2.def", "nowhere.def", "real"}));

    // A loop of links is refused and changes nothing.
    fs::create_symlink("loop2.def", dir_ / "loop1.def");
    // The two links point at each other, so following them must end in an error and not go round
    // forever.
    fs::create_symlink("loop1.def", dir_ / "loop2.def");
    EXPECT_FALSE(WriteTextFileAtomic((dir_ / "loop1.def").string(), "x", error));
    EXPECT_TRUE(fs::is_symlink(dir_ / "loop1.def"));
}

TEST_F(AtomicSave, ReadOnlyFileIsRefusedAndKept)
{
    WriteBytes(dir_ / "a.def", "stary");
    // A rename needs write access to the folder only, so the file's own mode would not stop it.
    // The save has to check the mode itself, before anything is replaced.
    fs::permissions(dir_ / "a.def", fs::perms(0444));
    fs::create_symlink("a.def", dir_ / "link.def");
    // The refusal holds for the file's own name and for the link that leads to it; in both cases
    // no temporary file is left.
    for (const char* name : {"a.def", "link.def"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(WriteTextFileAtomic((dir_ / name).string(), "nowy", error));
        EXPECT_NE(error.find("Plik jest tylko do odczytu."), std::string::npos) << error;
        EXPECT_EQ(ReadBytes(dir_ / "a.def"), "stary");
        EXPECT_EQ(Mode(dir_ / "a.def"), fs::perms(0444));
        EXPECT_EQ(Names(), (std::vector<std::string>{"a.def", "link.def"}));
    }
}

TEST_F(AtomicSave, ReadingLinesOfEitherCodePage)
{
    // In the mixed row CR LF ends "a", the lone CR ends an empty line, and single LFs end "b", "c"
    // and a last empty line. A line end closes its line without opening another, so "b\r\n" gives
    // no extra empty line, and an empty file gives no lines at all.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"cp1250 CR LF",
         "\xA3\xF3"
         "d\x9F\r\nb\r\n",
         {"Łódź", "b"}},                        // A3 Ł, F3 ó, 9F ź
        {"UTF-8 LF", "Łódź\nb", {"Łódź", "b"}}, // no last line end
        {"BOM",
         "\xEF\xBB\xBF"
         "a\r\n",
         {"a"}},
        {"empty lines kept", "a\r\n\r\nb\r\n", {"a", "", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"all three mixed", "a\r\n\rb\nc\n\n", {"a", "", "b", "c", ""}},
        {"empty file", "", {}},
    };
    for (const auto& c : cases) {
        WriteBytes(dir_ / "t.def", c.bytes);
        // Both results start out wrong, an old line and `missing` set to true, so the checks show
        // that the call clears the one and resets the other.
        std::vector<std::string> lines{"stare"};
        bool missing = true;
        std::string error;
        ASSERT_TRUE(ReadTextFileLines((dir_ / "t.def").string(), lines, missing, error)) << c.name;
        EXPECT_FALSE(missing);
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

TEST_F(AtomicSave, ReadingAMissingFileOrAFolderFailsAndKeepsTheLines)
{
    // A failed read must leave the caller's lines as they were, so a line is put in and looked for
    // after both failures.
    std::vector<std::string> lines{"stare"};
    bool missing = false;
    std::string error;
    EXPECT_FALSE(ReadTextFileLines((dir_ / "brak.def").string(), lines, missing, error));
    EXPECT_TRUE(missing);
    // `missing` is true from the call before, so false here shows that it is set anew on each
    // call. It lets a caller tell a file that does not exist yet from one that cannot be read.
    EXPECT_FALSE(ReadTextFileLines(dir_.string(), lines, missing, error));
    EXPECT_FALSE(missing); // there, but not readable as a file
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(lines, std::vector<std::string>{"stare"});
}

} // namespace

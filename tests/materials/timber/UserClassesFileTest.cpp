// The user's classes file: format, reading Windows and UTF-8 files, damaged files, the
// round trip, where it is read from and written to.
#include "materials/timber/UserClassesFile.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

#include "model/text/FakeMessageBox.h"
#include "model/text/NumberFormat.h"
#include "model/text/SpecialFiles.h"

#include "materials/timber/Timber03150.h"

#include "support/FileBytes.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

// Fifteen tab-separated columns, with the literal split in the middle of the column name E0,05.
// The header ends right after def_typ, while the class lines in these tests that carry a kind
// usually end in two tabs: an empty def_typ and a closing tab.
const std::string kHeaderLine = "Klasa\tfmk\tft0k\tft90k\tfc0k\tfc90k\tfvk\tE0mean\tE0,"
                                "05\tE90mean\tGmean\tqk\tqmean\ttyp\tdef_typ\r\n";

// Gives each test a service that looks for klasy_drewna.def in a user and a program folder below a
// fresh root, and a fake message box that records what a failed load reports. Tests put files in
// place byte by byte, so encoding, line ends and damage are exactly as written in the test.
class UserFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator is shared state that outlives the fixture, so it is kept here and put back
        // in TearDown. Otherwise a test that switches to '.' would change the results of later
        // ones.
        saved_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
        root_ = FreshTestFolder("lumora-timber");
        // The user folder is not made here. WriteUserFile makes it when a test needs a file there,
        // and the round trip saves without that help.
        fs::create_directories(root_ / "program");
        service_.SetFolders((root_ / "user").string(), (root_ / "program").string());
    }
    void TearDown() override
    {
        SetDecimalSeparator(saved_);
        fs::remove_all(root_);
    }
    fs::path UserPath() const { return root_ / "user" / "klasy_drewna.def"; }
    fs::path ProgramPath() const { return root_ / "program" / "klasy_drewna.def"; }
    void WriteUserFile(const std::string& bytes)
    {
        fs::create_directories(root_ / "user");
        WriteBytes(UserPath(), bytes);
    }

    char saved_ = ',';
    FakeMessageBox box_;
    fs::path root_;
    Timber03150Service service_;
};

TKlasaDrewna Class(const std::string& name, std::uint8_t typ, double fmk, double ft0k, double ft90k,
                   double E0mean, double E90mean, double qk)
{
    TKlasaDrewna r;
    r.Klasa = name;
    r.typ = typ;
    r.fmk = fmk * 1e6;
    r.ft0k = ft0k * 1e6;
    r.ft90k = ft90k * 1e6;
    r.fc0k = 23.1e6;
    r.fc90k = 2.66e6;
    r.fvk = 3.0e6;
    r.E0mean = E0mean * 1e9;
    r.E005 = 8.04e9;
    r.E90mean = E90mean * 1e9;
    r.Gmean = 0.75e9;
    r.qk = qk;
    r.qmean = 457.5;
    return r;
}

// Saves, checks the raw bytes, then loads the same file. The byte check is needed because a writer
// and a reader sharing one mistake would still agree with each other.
TEST_F(UserFile, RoundTripKeepsPolishNamesAndEveryDecimal)
{
    const std::vector<TKlasaDrewna> classes = {
        Class("Dąb łódzki", 1, 30, 16.5, 0.57, 11.625, 0.333, 380),
        Class("Świerk żółty", 2, 24.5, 14, 0.45, 12, 0.4, 352.5),
    };
    std::string error;
    ASSERT_TRUE(service_.SaveUserClasses(classes, error)) << error;

    const std::string bytes = ReadBytes(UserPath());
    // Windows-1250 "ą" = B9, "ł" = B3, "ó" = F3; decimal commas; TAB before CR LF.
    EXPECT_EQ(bytes.rfind(kHeaderLine, 0), 0u);
    // The literal is broken after \xB9 and \xF3 because the following b and d are hex digits and
    // would be taken into the escape. Note the number format: 3.0 MPa is written as 3,0 but 30 MPa
    // as 30.
    EXPECT_NE(bytes.find("D\xB9"
                         "b \xB3\xF3"
                         "dzki\t30\t16,5\t0,57\t23,1\t2,66\t3,0\t11,625\t8,04\t0,333\t0,"
                         "75\t380\t457,5\t1\t\t\r\n"),
              std::string::npos);
    // An empty line would come back as an extra class with an empty name, so the writer must not
    // leave one, not even at the end.
    EXPECT_EQ(bytes.find("\r\n\r\n"), std::string::npos);

    ASSERT_TRUE(service_.LoadUserClasses());
    ASSERT_EQ(service_.UserClassCount, 2);
    EXPECT_TRUE(service_.UserClassesExist);
    for (std::size_t i = 0; i < classes.size(); ++i) {
        // Loaded classes start at index 1. Slot 0 is there even when no class is loaded, so
        // classes[i] is compared with UserClasses[i + 1].
        const TKlasaDrewna& got = service_.UserClasses[i + 1];
        EXPECT_EQ(got.Klasa, classes[i].Klasa);
        EXPECT_EQ(got.typ, classes[i].typ);
        EXPECT_DOUBLE_EQ(got.ft0k, classes[i].ft0k);
        EXPECT_DOUBLE_EQ(got.ft90k, classes[i].ft90k);
        EXPECT_DOUBLE_EQ(got.E0mean, classes[i].E0mean);
        EXPECT_DOUBLE_EQ(got.E90mean, classes[i].E90mean);
        EXPECT_DOUBLE_EQ(got.qk, classes[i].qk);
        EXPECT_DOUBLE_EQ(got.qmean, classes[i].qmean);
    }
    EXPECT_EQ(service_.getTimber03150("Dąb łódzki").ft0k, 16.5e6);
}

// Numbers with a comma and with a point must both read, here with '.' set as the program's
// separator. The file's format therefore does not depend on the setting in force when it is read.
TEST_F(UserFile, WindowsFileWithCommasReadsWhateverTheSeparator)
{
    SetDecimalSeparator('.');
    // Windows-1250 "Sosna ł" (B3), CR LF; a thirteen-field line with 0,4; kind 7; an
    // empty line, which becomes a class "" of zeros.
    WriteUserFile(kHeaderLine +
                  "Sosna \xB3\t22\t13\t0,4\t20\t2,4\t2,4\t10\t6,7\t0,33\t0,63\t340\t410\t\r\n"
                  "K7\t30\t18\t0.6\t23\t2.7\t3.0\t12\t8.0\t0.40\t0.75\t380\t460\t7\t\t\r\n"
                  "\r\n");
    ASSERT_TRUE(service_.LoadUserClasses());
    ASSERT_EQ(service_.UserClassCount, 3);
    const TKlasaDrewna& a = service_.UserClasses[1];
    EXPECT_EQ(a.Klasa, "Sosna ł");
    // The line stops after qmean and one tab, so there is no kind and it reads as 0. An empty kind
    // followed by further tabs is a damaged line instead, as the test of damaged lines shows.
    EXPECT_EQ(a.typ, 0);
    EXPECT_DOUBLE_EQ(a.ft90k, 0.4e6);
    EXPECT_DOUBLE_EQ(a.E90mean, 0.33e9);
    EXPECT_DOUBLE_EQ(a.qmean, 410);
    // The table keeps the 7 from the file, while a lookup by name gives kind 0 for the same class.
    // Code that reads UserClasses directly has to expect such kinds.
    EXPECT_EQ(service_.UserClasses[2].typ, 7);
    EXPECT_EQ(service_.getTimber03150("K7").typ, 0);
    EXPECT_EQ(service_.UserClasses[3].Klasa, "");
    std::string why;
    // The empty line counts as the third class, yet its empty name is refused for use.
    EXPECT_FALSE(service_.IsUsable("", why));
}

// The byte order mark must not end up in the text, and lone LF must end a line. The header has
// just two columns here: the first line is passed over without having to match the full header.
TEST_F(UserFile, Utf8FileWithBomAndLfReads)
{
    WriteUserFile("\xEF\xBB\xBFKlasa\tfmk\n"
                  "Grab żółty\t35\t21\t0.6\t25\t8.4\t3.4\t10\t8.7\t0.69\t0.65\t560\t670\t1\t\t\n");
    ASSERT_TRUE(service_.LoadUserClasses());
    ASSERT_EQ(service_.UserClassCount, 1);
    EXPECT_EQ(service_.UserClasses[1].Klasa, "Grab żółty");
    EXPECT_EQ(service_.UserClasses[1].typ, 1);
    EXPECT_DOUBLE_EQ(service_.UserClasses[1].fc90k, 8.4e6);
}

// If a lone CR did not end a line, the whole file would be one header line and load as no classes,
// without any error.
TEST_F(UserFile, CrOnlyLineEndsReadEveryClass)
{
    WriteUserFile("Klasa\tfmk\r"
                  "Dąb\t30\t18\t0,6\t23\t8\t3\t10\t8\t0,64\t0,6\t530\t640\t1\t\t\r"
                  "Buk\t35\t21\t0,6\t25\t8,4\t3,4\t10\t8,7\t0,69\t0,65\t560\t670\t1\t\t\r");
    ASSERT_TRUE(service_.LoadUserClasses());
    ASSERT_EQ(service_.UserClassCount, 2);
    EXPECT_EQ(service_.UserClasses[1].Klasa, "Dąb");
    EXPECT_EQ(service_.UserClasses[2].Klasa, "Buk");
    EXPECT_DOUBLE_EQ(service_.UserClasses[2].qmean, 670);
}

// Both caps are checked on reading, and the cap of classes on writing too. A file refused for its
// size is treated like a damaged one: one message, a reason, and no saving over it.
TEST_F(UserFile, TooManyClassesOrTooLargeAFileIsAReadError)
{
    // One line more than the cap of classes (the header does not count); a file over its
    // byte cap however few its lines.
    std::string many = kHeaderLine;
    // The loop runs kMaxUserClasses + 1 times, and each bare CR LF counts as a class with an empty
    // name, which makes one too many.
    for (std::size_t i = 0; i <= kMaxUserClasses; ++i) many += "\r\n";
    // The filler alone equals the byte cap, so the header's length takes the file over it. There
    // is just one line after the header, so the cap of classes cannot be what refuses it.
    const std::string large = kHeaderLine + std::string(kUserClassesMaxBytes, 'x');
    for (const std::string& bytes : {many, large}) {
        WriteUserFile(bytes);
        box_.Clear();
        EXPECT_FALSE(service_.LoadUserClasses());
        EXPECT_EQ(box_.Count(), 1u);
        EXPECT_FALSE(service_.FailedReason.empty());
        std::string error;
        EXPECT_FALSE(service_.SaveUserClasses({}, error));
        EXPECT_EQ(ReadBytes(UserPath()), bytes);
    }
    std::string error;
    // The writer refuses the list before a file of that name appears, so it cannot produce a file
    // that the reader would then reject.
    EXPECT_FALSE(WriteKlasyDrewnaFile((root_ / "nowy.def").string(),
                                      std::vector<TKlasaDrewna>(kMaxUserClasses + 1), error));
    EXPECT_FALSE(fs::exists(root_ / "nowy.def"));
}

// No file is a normal state, not a read failure: the load succeeds without a message. A file with
// the header alone gives the same result, so UserClassesExist tells of classes, not of a file.
TEST_F(UserFile, MissingFileOrHeaderAloneGivesNoClassesAndNoFailure)
{
    ASSERT_TRUE(service_.LoadUserClasses());
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_FALSE(service_.UserClassesExist);
    EXPECT_FALSE(service_.UserClassesReadFailed);
    WriteUserFile(kHeaderLine);
    ASSERT_TRUE(service_.LoadUserClasses());
    EXPECT_FALSE(service_.UserClassesExist);
    EXPECT_EQ(service_.UserClassCount, 0);
    // The one element is slot 0; an empty table still has it.
    EXPECT_EQ(service_.UserClasses.size(), 1u);
}

// One bad line rejects the whole file. Keeping the good lines would be risky, since the next save
// would write the shortened list and lose the user's damaged line for good.
TEST_F(UserFile, DamagedLineLoadsNothingAndTheFileIsNeverOverwritten)
{
    const std::string good =
        "Dobra\t30\t18\t0,6\t23\t2,7\t3,0\t12\t8,0\t0,40\t0,75\t380\t460\t0\t\t\r\n";
    std::string saveError;
    // A class is loaded first, so that the first failed read below has something to clear.
    ASSERT_TRUE(
        service_.SaveUserClasses({Class("Stara", 0, 20, 12, 0.5, 9.5, 0.32, 330)}, saveError));
    ASSERT_TRUE(service_.LoadUserClasses());
    ASSERT_TRUE(service_.UserClassesExist);

    // Not a number, not whole, above 255, below 0, and empty: the kind must be a whole number that
    // fits in a byte. Text in the strength or density columns is treated more mildly and reads as
    // 0.
    for (const char* badKind : {"x", "1.5", "256", "-1", ""}) {
        const std::string damaged =
            kHeaderLine + good + "Zła\t30\t18\t0,6\t23\t2,7\t3,0\t12\t8,0\t0,40\t0,75\t380\t460\t" +
            badKind + "\t\t\r\n";
        WriteUserFile(damaged);
        box_.Clear();
        EXPECT_FALSE(service_.LoadUserClasses()) << badKind;
        ASSERT_EQ(box_.Count(), 1u);
        EXPECT_EQ(box_.Last().Instruction, "Błąd odczytu pliku.");
        EXPECT_EQ(box_.Last().Content, "Plik klas drewna użytkownika " + UserPath().string());
        EXPECT_EQ(box_.Last().Kind, mkError);
        EXPECT_EQ(box_.Last().Buttons, mbOK);
        EXPECT_TRUE(service_.UserClassesReadFailed);
        EXPECT_NE(service_.FailedReason.find("3"), std::string::npos); // names line 3
        EXPECT_FALSE(service_.UserClassesExist);
        EXPECT_EQ(service_.UserClassCount, 0);
        EXPECT_EQ(service_.getTimber03150("Dobra").typ, 255);

        // The emptier state is not written over the file.
        std::string error;
        EXPECT_FALSE(service_.SaveUserClasses({}, error));
        EXPECT_NE(error.find("nie zostanie nadpisany"), std::string::npos);
        EXPECT_EQ(ReadBytes(UserPath()), damaged);
    }

    // Once mended by hand, it loads and may be written again.
    WriteUserFile(kHeaderLine + good);
    // A successful load lifts the ban on saving; after it even an empty list may replace the file.
    ASSERT_TRUE(service_.LoadUserClasses());
    EXPECT_FALSE(service_.UserClassesReadFailed);
    std::string error;
    EXPECT_TRUE(service_.SaveUserClasses({}, error)) << error;
}

// The program folder is a fallback for reading, and saving goes to the user folder. Once the user
// has a file it replaces the shipped one entirely; the two are not merged, so Fabryczna is no
// longer found after the save.
TEST_F(UserFile, ReadFromProgramFolderWhenUserHasNoneWrittenToUserFolder)
{
    const std::string shipped =
        kHeaderLine +
        "Fabryczna\t30\t18\t0,6\t23\t2,7\t3,0\t12\t8,0\t0,40\t0,75\t380\t460\t0\t\t\r\n";
    WriteBytes(ProgramPath(), shipped);
    ASSERT_TRUE(service_.LoadUserClasses());
    EXPECT_EQ(service_.UserClassesReadPath(), ProgramPath().string());
    EXPECT_EQ(service_.getTimber03150("Fabryczna").fmk, 30e6);

    std::string error;
    ASSERT_TRUE(service_.SaveUserClasses({Class("Moja", 0, 20, 12, 0.5, 9.5, 0.32, 330)}, error))
        << error;
    EXPECT_EQ(ReadBytes(ProgramPath()), shipped);
    ASSERT_TRUE(service_.LoadUserClasses());
    EXPECT_EQ(service_.UserClassesReadPath(), UserPath().string());
    EXPECT_EQ(service_.getTimber03150("Fabryczna").typ, 255);
    EXPECT_EQ(service_.getTimber03150("Moja").fmk, 20e6);
}

// The ban on saving protects the file that failed to read. Here that is the program folder's file,
// which a save does not touch, and the user has none to lose.
TEST_F(UserFile, DamagedProgramFileDoesNotBlockWritingTheUsersOwn)
{
    WriteBytes(ProgramPath(), kHeaderLine + "Zła\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\tx\t\t\r\n");
    EXPECT_FALSE(service_.LoadUserClasses());
    std::string error;
    EXPECT_TRUE(service_.SaveUserClasses({Class("Moja", 0, 20, 12, 0.5, 9.5, 0.32, 330)}, error))
        << error;
    EXPECT_TRUE(fs::exists(UserPath()));
}

// A save either replaces the file completely or leaves its old bytes.
TEST_F(UserFile, WriteFailureOrUnwritableNameKeepsTheOldFile)
{
    std::string error;
    ASSERT_TRUE(service_.SaveUserClasses({Class("Stara", 0, 20, 12, 0.5, 9.5, 0.32, 330)}, error));
    const std::string before = ReadBytes(UserPath());
    // A tab would add a column, a line break would split the class over two lines, and the Chinese
    // characters have no Windows-1250 code. Each such name fails the whole save with an error
    // text.
    for (const char* name : {"Z\ttabulatorem", "Wiersz\r\nnowy", "中文"}) {
        EXPECT_FALSE(service_.SaveUserClasses({Class(name, 0, 20, 12, 0.5, 9.5, 0.32, 330)}, error))
            << name;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadBytes(UserPath()), before);
    }
    // A folder standing where the file should be: the rename fails, nothing is left over.
    Timber03150Service blocked;
    fs::create_directories(root_ / "blocked" / "klasy_drewna.def");
    blocked.SetFolders((root_ / "blocked").string(), "");
    EXPECT_FALSE(blocked.SaveUserClasses({}, error));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(root_ / "blocked"))
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"klasy_drewna.def"}); // no temporary file
}

// Opening a FIFO for reading can wait forever for a writer, and /dev/zero has no end. The load
// must notice that neither is a regular file instead of hanging or filling memory.
TEST_F(UserFile, FifoOrDeviceInPlaceOfTheFileIsAReadErrorThatKeepsIt)
{
    fs::create_directories(root_ / "user");
    const std::string fifo = (root_ / "fifo").string();
    ASSERT_TRUE(MakeFifo(fifo));
    for (const fs::path& target : {fs::path(fifo), fs::path("/dev/zero")}) {
        SCOPED_TRACE(target.string());
        // Removes the link left by the previous round, not its target; on the first round there is
        // nothing to remove, which is no error.
        fs::remove(UserPath());
        fs::create_symlink(target, UserPath());
        box_.Clear();
        // Starts as true so that a load that did not finish cannot pass for one that returned
        // false.
        bool loaded = true;
        EXPECT_TRUE(ReturnsWithoutWaiting([&] { loaded = service_.LoadUserClasses(); }, fifo));
        EXPECT_FALSE(loaded);
        ASSERT_EQ(box_.Count(), 1u);
        EXPECT_EQ(box_.Last().Instruction, "Błąd odczytu pliku.");
        EXPECT_EQ(box_.Last().Content, "Plik klas drewna użytkownika " + UserPath().string());
        EXPECT_NE(service_.FailedReason.find("zwykły plik"), std::string::npos)
            << service_.FailedReason;
        EXPECT_FALSE(service_.UserClassesExist);
        std::string error;
        EXPECT_FALSE(service_.SaveUserClasses({}, error)); // what failed to read stays
        // A save that went through by renaming would have put a regular file in place of the link.
        EXPECT_TRUE(fs::is_symlink(UserPath()));
    }
}

TEST_F(UserFile, EquivalentUserClassReadsTheFileAfresh)
{
    // Nothing loaded; the file holds f_m,k 20, 30, 40.
    WriteUserFile(kHeaderLine +
                  "U20\t20\t12\t0,5\t19\t2,3\t2,2\t9,5\t6,4\t0,32\t0,59\t330\t390\t0\t\t\r\n"
                  "U30\t30\t18\t0,6\t23\t2,7\t3,0\t12\t8,0\t0,40\t0,75\t380\t460\t0\t\t\r\n"
                  "U40\t40\t24\t0,6\t26\t2,9\t3,8\t14\t9,4\t0,47\t0,88\t420\t500\t0\t\t\r\n");
    std::string r;
    // C24 needs 24 MPa: 20 is too low and 30 is the first to reach it, so U30 is given. No load
    // was called, so the classes must come from the file itself.
    service_.GetEquivalentClass("C24", 6, r);
    EXPECT_EQ(r, "U30");
    service_.GetEquivalentClass("C50", 6, r); // none reaches 50: the first
    EXPECT_EQ(r, "U20");
    WriteUserFile(kHeaderLine);
    // With no user classes the result text is left as the caller set it, so callers must not take
    // it for an answer.
    r = "bez zmian";
    service_.GetEquivalentClass("C24", 6, r);
    EXPECT_EQ(r, "bez zmian");
}

// A line is accepted even if short or with text in a number column; such fields read 0. Fields
// after the kind are ignored, as junk and more show.
TEST(ParseKlasaDrewnaLine, MissingFieldsReadZeroAndTextIsNoNumber)
{
    TKlasaDrewna r;
    ASSERT_TRUE(ParseKlasaDrewnaLine("X\t24\tabc", r));
    EXPECT_EQ(r.Klasa, "X");
    EXPECT_EQ(r.fmk, 24e6);
    EXPECT_EQ(r.ft0k, 0.0);
    EXPECT_EQ(r.qmean, 0.0);
    EXPECT_EQ(r.typ, 0);
    ASSERT_TRUE(ParseKlasaDrewnaLine("X\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t1\t2\tjunk\tmore", r));
    EXPECT_EQ(r.typ, 2);
}

// A value that overflows when taken to Pa reads as no number: 0, never infinity.
TEST(ParseKlasaDrewnaLine, ValueBeyondTheRangeOfItsUnitReadsZero)
{
    // 1e305 is a valid double, but times 1e6 or 1e9 it passes the limit of about 1.8e308. The
    // check therefore has to look at the scaled value, not at the number as read.
    TKlasaDrewna r;
    ASSERT_TRUE(
        ParseKlasaDrewnaLine("X\t1e305\t14\t0,5\t21\t2,5\t2,5\t1e305\t7,4\t0,37\t0,69\t1e305", r));
    EXPECT_EQ(r.fmk, 0.0);
    EXPECT_EQ(r.ft0k, 14e6);
    EXPECT_EQ(r.E0mean, 0.0);
    EXPECT_EQ(r.qk, 1e305); // kg/m³ are not scaled: a number, if an absurd one
}

} // namespace

// The steel grades service: the table, the lists, the lookup, and the user's grades file
// (reading, damaged files, the round trip, where it is read from and written to).
#include "materials/steel/Steel03200.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include <gtest/gtest.h>

#include "model/record/Cp1250.h"
#include "model/text/FakeMessageBox.h"
#include "model/text/NumberFormat.h"
#include "model/text/SpecialFiles.h"

#include "materials/steel/UserSteelsFile.h"

#include "support/FileBytes.h"
#include "support/TestFolder.h"

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kBuiltIn = {"St0", "St3", "St4", "18G2", "18G2AV", "R35", "R45"};
const char* const kTitle = "t\tR_e,min\tR_m\tf_d\r\n";

class SteelService : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
        root_ = FreshTestFolder("lumora-steel");
        fs::create_directories(root_ / "program");
        s_.SetFolders((root_ / "user").string(), (root_ / "program").string());
    }
    void TearDown() override
    {
        SetDecimalSeparator(saved_);
        fs::remove_all(root_);
    }
    fs::path UserPath() const { return root_ / "user" / "stal_03200.def"; }
    fs::path ProgramPath() const { return root_ / "program" / "stal_03200.def"; }

    char saved_ = ',';
    FakeMessageBox box_;
    fs::path root_;
    Steel03200Service s_;
};

TEST_F(SteelService, BuiltInTableAndLists)
{
    s_.Initialize();
    EXPECT_EQ(box_.Count(), 0u); // no user file: no message
    ASSERT_EQ(s_.Rows.size(), 8u);
    EXPECT_EQ(s_.Rows[0][0], "Gatunek@@stali");
    EXPECT_EQ(s_.Rows[0][4], "f%Dd%N@@[MPa]");
    const TSteelRow st3 = {"St3", "16@@40@@100", "235@@225@@215", "375@@375@@375", "215@@205@@195"};
    EXPECT_EQ(s_.Rows[2], st3);
    EXPECT_EQ(s_.Rows[6][0], "R35@@*)");
    EXPECT_EQ(s_.AllSteelList1, kBuiltIn);
    EXPECT_EQ(s_.SteelList1, (std::vector<std::string>{"St0", "St3", "St4", "18G2", "18G2AV"}));

    EXPECT_TRUE(s_.IsZnakExists("R35"));
    EXPECT_FALSE(s_.IsZnakExists("r35"));
    EXPECT_EQ(s_.GetIndexOfStal03200("St3"), 1);
    EXPECT_EQ(s_.GetIndexOfStal03200("R35"), -1); // its cell carries the marker
    EXPECT_EQ(s_.GetIndexOfStal03200("R35@@*)"), 5);

    // R35 comes from the built-in values, a steel for pipes, despite its marked cell.
    const TStal03200 r35 = s_.getStal03200("R35");
    EXPECT_EQ(r35.IsPipeSteel, 1);
    EXPECT_EQ(r35.IsUserGrade, 0);
    EXPECT_EQ(r35.Fd[0], 210e6);
}

TEST_F(SteelService, UnknownGradeHasNoRanges)
{
    s_.Initialize();
    const TStal03200 g = s_.getStal03200(std::string(50, 'Q'));
    EXPECT_EQ(g.RangeCount, 0);
    EXPECT_EQ(g.IsUserGrade, 1);
    EXPECT_EQ(g.IsPipeSteel, 0);
    EXPECT_EQ(g.E, 205e9);
    EXPECT_EQ(g.Name, std::string(40, 'Q'));
    EXPECT_EQ(Get_fd_Stal03200(g, 0.008), 0.0);
}

TEST_F(SteelService, ReadsUserGradesDroppingTakenNames)
{
    // The writer stores the built-in grades too (here St3 with other values, which must be
    // ignored); "S235" twice (the second dropped); the last block has no empty line after
    // it; Windows-1250 name; "." and "," separators.
    const std::string file = Utf8ToCp1250("Gatunek\tSt3\r\n" + std::string(kTitle) +
                                          "16\t1\t2\t3\r\n\r\n"
                                          "Gatunek\tS235\r\n" +
                                          kTitle +
                                          "16\t235\t360\t215\r\n40,5\t225.5\t360\t205\r\n\r\n"
                                          "Gatunek\tS235\r\n" +
                                          kTitle +
                                          "10\t1\t1\t1\r\n\r\n"
                                          "Gatunek\tStal żółta\r\n" +
                                          kTitle + "20\t300\t400\t260");
    WriteBytes(UserPath(), file);
    s_.Initialize();
    EXPECT_EQ(box_.Count(), 0u);
    ASSERT_EQ(s_.Rows.size(), 10u);
    EXPECT_EQ(s_.Rows[8], (TSteelRow{"S235", "16@@40,5", "235@@225,5", "360@@360", "215@@205"}));
    EXPECT_EQ(s_.Rows[9][0], "Stal żółta");
    EXPECT_EQ(s_.SteelList1.back(), "Stal żółta");

    const TStal03200 st3 = s_.getStal03200("St3");
    EXPECT_EQ(st3.Fd[0], 215e6);
    const TStal03200 g = s_.getStal03200("S235");
    EXPECT_EQ(g.IsUserGrade, 1);
    ASSERT_EQ(g.RangeCount, 2);
    EXPECT_EQ(g.Thicknesses[1], 40.5);
    EXPECT_EQ(g.ReMin[1], 225.5e6);
    // A 40.3 mm part still lies in the second range: the bound is not rounded to 41 or 40.
    EXPECT_EQ(Get_fd_Stal03200(g, 0.0403), 205e6);
    EXPECT_EQ(Get_fd_Stal03200(g, 0.041), 0.0);
}

TEST_F(SteelService, ManyGradesLoadInFileOrderEachNameOnce)
{
    // Every third block repeats the name two blocks before it; "St3" is a built-in name,
    // "st3" is not (names compare exactly).
    std::string file;
    std::vector<std::string> expected = kBuiltIn;
    auto block = [&](const std::string& name, int fd) {
        file += "Gatunek\t" + name + "\r\n" + kTitle + "16\t235\t360\t" + std::to_string(fd) +
                "\r\n\r\n";
    };
    auto name = [](int i) {
        std::string n = "G";
        n += std::to_string(i); // not "G" + ...: GCC 12 warns of it wrongly (-Wrestrict)
        return n;
    };
    for (int i = 0; i < 3000; ++i) {
        if (i % 3 == 2) {
            block(name(i - 2), 1);
        } else {
            block(name(i), 200);
            expected.push_back(name(i));
        }
    }
    block("St3", 1);
    block("st3", 200);
    expected.push_back("st3");
    WriteBytes(UserPath(), file);
    s_.Initialize();
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_EQ(s_.AllSteelList1, expected);
    EXPECT_EQ(s_.getStal03200("G0").Fd[0], 200e6); // the first block of a name holds
    EXPECT_EQ(s_.getStal03200("St3").Fd[0], 215e6);
}

TEST_F(SteelService, DamagedFilesReportAndKeepEarlierGrades)
{
    const std::string good = "Gatunek\tA1\r\n" + std::string(kTitle) + "16\t235\t360\t215\r\n\r\n";
    std::string many = "Gatunek\tMany\r\n" + std::string(kTitle);
    for (int i = 1; i <= 21; ++i) many += std::to_string(i) + "\t1\t1\t1\r\n";
    const struct {
        const char* what;
        std::string tail;
    } cases[] = {
        {"title then empty line", "Gatunek\tB\r\n" + std::string(kTitle) + "\r\n"},
        {"no number", "Gatunek\tB\r\n" + std::string(kTitle) + "16\tabc\t360\t215\r\n"},
        {"missing field", "Gatunek\tB\r\n" + std::string(kTitle) + "16\t235\t360\r\n"},
        {"negative", "Gatunek\tB\r\n" + std::string(kTitle) + "16\t235\t360\t-215\r\n"},
        {"file ends after the title", "Gatunek\tB\r\n" + std::string(kTitle)},
        {"more than 20 ranges", many},
        // 1e305 MPa is 1e311 Pa: no double holds it.
        {"f_d overflows in Pa", "Gatunek\tB\r\n" + std::string(kTitle) + "16\t235\t360\t1e305\r\n"},
        {"R_e,min overflows in Pa",
         "Gatunek\tB\r\n" + std::string(kTitle) + "16\t2e302\t360\t215\r\n"},
        // Without the title line the first range must not be taken for it and dropped.
        {"no title line", "Gatunek\tB\r\n16\t235\t360\t215\r\n40\t225\t360\t205\r\n"},
        {"other second line", "Gatunek\tB\r\nt\tRe\tRm\tfd\r\n16\t235\t360\t215\r\n"},
        // Names the table and the file could not give back: "St0@@t" would be saved as "St0"
        // and then vanish beside the built-in St0.
        {"name with @@", "Gatunek\tSt0@@t\r\n" + std::string(kTitle) + "16\t235\t360\t215\r\n"},
        {"name with TAB", "Gatunek\tSt0\tx\r\n" + std::string(kTitle) + "16\t235\t360\t215\r\n"},
        {"name with CR", "Gatunek\tSt0\rx\r\n" + std::string(kTitle) + "16\t235\t360\t215\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        box_.Clear();
        const std::string bytes = good + c.tail;
        WriteBytes(UserPath(), bytes);
        s_.Initialize();
        ASSERT_EQ(box_.Count(), 1u);
        EXPECT_EQ(box_.Last().Instruction, "Błąd w trakcie odczytywania zbioru stali użytkownika!");
        EXPECT_EQ(box_.Last().Content, UserPath().string());
        EXPECT_EQ(box_.Last().Kind, mkError);
        EXPECT_EQ(box_.Last().Buttons, mbOK);
        EXPECT_TRUE(s_.UserSteelsReadFailed);
        EXPECT_EQ(s_.AllSteelList1.back(), "A1"); // the block before the failing one stays
        EXPECT_EQ(s_.Rows.size(), 9u);
        // The emptier table never replaces the damaged file.
        std::string error;
        EXPECT_FALSE(s_.SaveUserSteels(error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(ReadBytes(UserPath()), bytes);
    }
}

TEST_F(SteelService, WritesEveryRowAndReadsBack)
{
    s_.Initialize();
    TStal03200 g;
    g.Name = "Żeliwo";
    g.RangeCount = 2;
    g.Thicknesses = {16.5, 40};
    g.ReMin = {235e6, 225e6};
    g.RmByRange = {360e6, 360e6};
    g.Fd = {215e6, 207.5e6};
    s_.PutGradeRow(g, s_.Rows.size());
    std::string error;
    ASSERT_TRUE(s_.SaveUserSteels(error)) << error;

    const std::string bytes = ReadBytes(UserPath());
    const std::string st0 = "Gatunek\tSt0\r\n" + std::string(kTitle) +
                            "16\t195\t315\t175\r\n40\t185\t315\t165\r\n\r\nGatunek\tSt3\r\n";
    EXPECT_EQ(bytes.substr(0, st0.size()), st0);
    EXPECT_NE(bytes.find("Gatunek\tR35\r\n"), std::string::npos); // without the marker
    EXPECT_NE(bytes.find(Utf8ToCp1250("Gatunek\tŻeliwo\r\n") + kTitle +
                         "16,5\t235\t360\t215\r\n40\t225\t360\t207,5\r\n\r\n"),
              std::string::npos);
    EXPECT_EQ(bytes.find("\xC5\xBB"), std::string::npos); // Windows-1250, not UTF-8

    Steel03200Service again;
    again.SetFolders((root_ / "user").string(), (root_ / "program").string());
    again.Initialize();
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_EQ(again.Rows, s_.Rows);
    TStal03200 back = again.getStal03200("Żeliwo");
    EXPECT_EQ(back.Thicknesses[0], 16.5);
    EXPECT_EQ(back.Fd[1], 207.5e6);
}

// Every name the reader takes comes back unchanged after a save and a fresh read.
TEST_F(SteelService, AcceptedNamesSurviveSaveAndLoad)
{
    const std::string long45(45, 'L');
    const struct {
        std::string line; // the name line in the file
        std::string name; // the grade's name once read
    } cases[] = {
        {"Gatunek\tA@B", "A@B"},
        {"Gatunek\tSt0@", "St0@"}, // one "@" is no separator, and not the built-in St0
        {"Gatunek\t@", "@"},
        {"Gatunek\t S 235 ", " S 235 "},
        {"Gatunek\tStal żółta", "Stal żółta"},
        {"Gatunek\t" + long45, std::string(40, 'L')},
        {"Gatunek", ""}, // no TAB: an empty name
    };
    std::string file;
    for (const auto& c : cases) file += c.line + "\r\n" + kTitle + "16\t235\t360\t215\r\n\r\n";
    WriteBytes(UserPath(), Utf8ToCp1250(file));
    s_.Initialize();
    ASSERT_EQ(box_.Count(), 0u);
    ASSERT_EQ(s_.Rows.size(), 8u + std::size(cases));
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(s_.Rows[8 + k][0], cases[k].name);
        EXPECT_EQ(s_.AllSteelList1[7 + k], cases[k].name);
    }
    std::string error;
    ASSERT_TRUE(s_.SaveUserSteels(error)) << error;
    Steel03200Service again;
    again.SetFolders((root_ / "user").string(), (root_ / "program").string());
    again.Initialize();
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_EQ(again.Rows, s_.Rows);
    EXPECT_EQ(again.getStal03200("St0@").Fd[0], 215e6);
}

TEST_F(SteelService, ReadFromProgramFolderWrittenToUserFolder)
{
    const std::string file = "Gatunek\tP1\r\n" + std::string(kTitle) + "16\t235\t360\t215\r\n\r\n";
    WriteBytes(ProgramPath(), file);
    s_.Initialize();
    EXPECT_EQ(s_.AllSteelList1.back(), "P1");
    std::string error;
    ASSERT_TRUE(s_.SaveUserSteels(error)) << error;
    EXPECT_TRUE(fs::exists(UserPath()));
    EXPECT_EQ(ReadBytes(ProgramPath()), file);
    // Now the user's copy is read first.
    WriteBytes(ProgramPath(), "damaged");
    box_.Clear();
    s_.Initialize();
    EXPECT_EQ(box_.Count(), 0u);
    EXPECT_EQ(s_.AllSteelList1.back(), "P1");
}

TEST_F(SteelService, RefusedWritesKeepTheOldFile)
{
    s_.Initialize();
    std::string error;
    ASSERT_TRUE(s_.SaveUserSteels(error));
    const std::string before = ReadBytes(UserPath());
    // A name that would not read back.
    s_.Rows.push_back({"Bad\tname", "16", "235", "360", "215"});
    EXPECT_FALSE(s_.SaveUserSteels(error));
    EXPECT_EQ(ReadBytes(UserPath()), before);
    s_.Rows.pop_back();
    // A user folder that cannot be made.
    Steel03200Service blocked;
    WriteBytes(root_ / "afile", "x");
    blocked.SetFolders((root_ / "afile" / "sub").string(), "");
    blocked.Initialize();
    error.clear();
    EXPECT_FALSE(blocked.SaveUserSteels(error));
    EXPECT_FALSE(error.empty());
}

TEST_F(SteelService, FifoOrDeviceInPlaceOfTheFileIsAReadErrorThatKeepsIt)
{
    fs::create_directories(root_ / "user");
    const std::string fifo = (root_ / "fifo").string();
    ASSERT_TRUE(MakeFifo(fifo));
    for (const fs::path& target : {fs::path(fifo), fs::path("/dev/zero")}) {
        SCOPED_TRACE(target.string());
        fs::remove(UserPath());
        fs::create_symlink(target, UserPath());
        box_.Clear();
        EXPECT_TRUE(ReturnsWithoutWaiting([&] { s_.Initialize(); }, fifo));
        ASSERT_EQ(box_.Count(), 1u);
        EXPECT_EQ(box_.Last().Instruction, "Błąd w trakcie odczytywania zbioru stali użytkownika!");
        EXPECT_EQ(box_.Last().Content, UserPath().string());
        EXPECT_NE(s_.FailedReason.find("zwykły plik"), std::string::npos) << s_.FailedReason;
        EXPECT_EQ(s_.AllSteelList1, kBuiltIn);
        std::string error;
        EXPECT_FALSE(s_.SaveUserSteels(error)); // what failed to read stays
        EXPECT_TRUE(fs::is_symlink(UserPath()));
    }
}

TEST(SteelRows, RowsThatDoNotReadLeaveTheGrade)
{
    TStal03200 g = *FindBuiltInSteel("St3");
    const TStal03200 before = g;
    EXPECT_FALSE(RowToGrade({"X", "16", "2x5", "1", "1"}, g));
    EXPECT_FALSE(RowToGrade({"X", "16@@20", "1@@2", "1", "1"}, g)); // a missing part
    std::string many = "1";
    for (int i = 0; i < 20; ++i) many += "@@1";
    EXPECT_FALSE(RowToGrade({"X", many, many, many, many}, g));      // 21 ranges
    EXPECT_FALSE(RowToGrade({"X", "16", "235", "360", "1e305"}, g)); // infinite in Pa
    EXPECT_EQ(g, before);
}

} // namespace

// The covering and insulation tables: the built-in table, the user files' format, damaged
// files and what the writer refuses.
#include "materials/loaddefs/LoadTables.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "materials/loaddefs/ObcDef.h"

#include "support/FileBytes.h"

namespace fs = std::filesystem;

namespace {

// Gives every test a directory of its own under the system's temporary path. The random number in
// the name keeps runs that overlap from sharing files, and TearDown removes the directory with
// whatever the test left in it. P returns the path as a string, the form in which the table
// functions are called here.
struct LoadTableFile : ::testing::Test {
    fs::path dir;
    void SetUp() override
    {
        dir = fs::temp_directory_path() /
              ("lumora_loadtables_" + std::to_string(std::random_device{}()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string P(const char* name) const { return (dir / name).string(); }
};

} // namespace

TEST(BuiltInCoverings, TableOfTheStandard)
{
    // Values are text with a decimal comma, so they are compared as strings: "0.097" would fail
    // against "0,097". The argument picks between two variants of the table, which word row 26
    // differently.
    const auto rows = BuiltInCoverings(false);
    ASSERT_EQ(rows.size(), 27u);
    EXPECT_EQ(rows[0].Name, "Blacha fałdowa stalowa T-40 gr. 0.88 mm");
    EXPECT_EQ(rows[0].Value, "0,097");
    EXPECT_EQ(rows[18].Value, "0,950");
    EXPECT_EQ(rows[25].Name, "Papa pojedyncza na deskowaniu, posypywana żwirkiem");
    EXPECT_EQ(BuiltInCoverings(true)[25].Name,
              "Papa pojedynczo na deskowaniu, posypywana żwirkiem");
    // Every covering has its position in the definitions' table, both texts of row 26 too.
    for (bool battens : {false, true})
        for (const auto& row : BuiltInCoverings(battens))
            EXPECT_GE(PokrycieToPoz(row.Name), 2) << row.Name;
}

TEST_F(LoadTableFile, RoundTripInWindows1250WithCrLf)
{
    const std::vector<TLoadTableRow> rows{{"Wełna mineralna 20 cm", "0,350"},
                                          {"Styropian", "0,045"}};
    std::string error;
    ASSERT_TRUE(WriteLoadTableFile(P("ociepl.obc2"), rows, error)) << error;
    // Each row takes two lines, the name and then the value, with no header. The letter ł is the
    // single byte B3 here, against two bytes in UTF-8.
    EXPECT_EQ(ReadBytes(dir / "ociepl.obc2"),
              "We\xB3na mineralna 20 cm\r\n0,350\r\nStyropian\r\n0,045\r\n");
    std::vector<TLoadTableRow> back;
    bool missing = false;
    ASSERT_TRUE(ReadLoadTableFile(P("ociepl.obc2"), back, missing, error)) << error;
    EXPECT_EQ(back, rows);

    // An empty table is a valid one: it truncates the earlier file to zero bytes and does not
    // delete it.
    ASSERT_TRUE(WriteLoadTableFile(P("ociepl.obc2"), {}, error));
    EXPECT_EQ(ReadBytes(dir / "ociepl.obc2"), "");
}

TEST_F(LoadTableFile, ReadsEitherSeparatorAndAnOddLastLine)
{
    // The literal is split after \x9C because a hex escape takes in every hex digit that follows,
    // and the c of "ci" is one. Byte 9C is ś in Windows-1250.
    WriteBytes(dir / "user.obc", "Blacha\n0.12\nGont\r\n0,4\r\nBez warto\x9C"
                                 "ci\r\n");
    std::vector<TLoadTableRow> rows;
    bool missing = false;
    std::string error;
    ASSERT_TRUE(ReadLoadTableFile(P("user.obc"), rows, missing, error)) << error;
    // Five lines make three rows: the last name has no partner line and gets an empty value. The
    // value "0.12" keeps its point, as reading does not rewrite the separator.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], (TLoadTableRow{"Blacha", "0.12"}));
    EXPECT_EQ(rows[2], (TLoadTableRow{"Bez wartości", ""}));
}

TEST_F(LoadTableFile, DamagedOrMissingFileLeavesTheRows)
{
    const std::vector<TLoadTableRow> before{{"x", "1,000"}};
    bool missing = false;
    std::string error;
    // In order: text where a number belongs, a number too large for a double, a negative load, and
    // a plain number above the accepted range. The first file begins with a good pair, yet that
    // pair must not reach the rows either.
    for (const char* bytes :
         {"Papa\n0,3\nDach\nciężki\n", "Papa\n1e400\n", "Papa\n-0,5\n", "Papa\n150\n"}) {
        WriteBytes(dir / "user.obc", bytes);
        auto rows = before;
        EXPECT_FALSE(ReadLoadTableFile(P("user.obc"), rows, missing, error)) << bytes;
        EXPECT_FALSE(missing);
        EXPECT_NE(error.find("wiersz"), std::string::npos) << error;
        EXPECT_EQ(rows, before);
    }
    auto rows = before;
    EXPECT_FALSE(ReadLoadTableFile(P("none.obc"), rows, missing, error));
    EXPECT_TRUE(missing);
    EXPECT_EQ(rows, before);
    // A directory exists but cannot be read as a table, so this is a failure without the missing
    // mark. The flag is still true from the call before, which means the reader has to reset it.
    fs::create_directory(dir / "folder.obc");
    EXPECT_FALSE(ReadLoadTableFile(P("folder.obc"), rows, missing, error));
    EXPECT_FALSE(missing);
}

TEST_F(LoadTableFile, LongNamesAreCutAndHugeTablesRefused)
{
    // 300 characters, two bytes each in UTF-8: cut to 255 characters, CR-only line ends.
    std::string longName;
    for (int i = 0; i < 300; ++i) longName += "ż";
    // The name goes into the file as UTF-8, not Windows-1250, and comes back with its letters
    // intact, so the reader has to accept both encodings.
    WriteBytes(dir / "user.obc", longName + "\r0,100\rPapa\r0,300\r");
    std::vector<TLoadTableRow> rows;
    bool missing = false;
    std::string error;
    ASSERT_TRUE(ReadLoadTableFile(P("user.obc"), rows, missing, error)) << error;
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Name, longName.substr(0, 2 * kMaxLoadTableName));
    EXPECT_EQ(rows[1], (TLoadTableRow{"Papa", "0,300"}));
    // Reading shortens a long name, while the name check reports it. An empty message means that
    // the name is accepted.
    EXPECT_NE(LoadTableNameError(longName), "");
    EXPECT_EQ(LoadTableNameError(rows[0].Name), "");

    std::string many;
    // The <= adds one pair more than the row limit allows.
    for (std::size_t i = 0; i <= kMaxLoadTableRows; ++i) many += "a\n1\n";
    WriteBytes(dir / "many.obc", many);
    // Starts with a good row and passes the byte limit by the four bytes of that row.
    WriteBytes(dir / "large.obc", "a\n1\n" + std::string(kLoadTableMaxBytes, 'b'));
    for (const char* name : {"many.obc", "large.obc"}) {
        const std::vector<TLoadTableRow> before{{"x", "1,000"}};
        rows = before;
        EXPECT_FALSE(ReadLoadTableFile(P(name), rows, missing, error)) << name;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(rows, before);
    }
    // The row limit holds for writing too, and the refusal must come without leaving a new file
    // behind.
    EXPECT_FALSE(WriteLoadTableFile(
        P("new.obc"), std::vector<TLoadTableRow>(kMaxLoadTableRows + 1, {"a", "1,000"}), error));
    EXPECT_FALSE(fs::exists(dir / "new.obc"));
}

TEST_F(LoadTableFile, NamesThatWouldNotReadBackAreRefusedAndTheOldFileKept)
{
    WriteBytes(dir / "user.obc", "Stara\r\n0,100\r\n");
    // A line break would split the name over two lines and shift every pair after it, "@" is the
    // separator character of the definitions, and the Japanese name has no Windows-1250 bytes.
    for (const char* name : {"", "a@b", "a\tb", "a\nb", "日本"}) {
        std::string error;
        EXPECT_FALSE(WriteLoadTableFile(P("user.obc"), {{name, "0,100"}}, error)) << name;
        EXPECT_FALSE(error.empty());
    }
    // Five refused writes leave the earlier file unchanged to the byte, so names have to be
    // checked before the file is truncated.
    EXPECT_EQ(ReadBytes(dir / "user.obc"), "Stara\r\n0,100\r\n");
    EXPECT_EQ(LoadTableNameError("Gonty (podwójnie)"), "");
}

// Built-in strength classes against the standards' tables, the class lookup and the
// texts about a class.
#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "materials/timber/KlasaDrewna.h"

namespace {

// Values as printed in the standards: N/mm², kN/mm², kg/m³.
struct StandardRow {
    const char* name;
    // The rows below are filled by position, so the order here is part of the data: two swapped
    // doubles would still compile and only show as failing values.
    double fmk, ft0k, ft90k, fc0k, fc90k, fvk, E0mean, E005, E90mean, Gmean, qk, qmean;
    int typ;
};

// Without this GoogleTest would print a failing row as raw bytes; the class name is enough to find
// it in the table.
void PrintTo(const StandardRow& r, std::ostream* os) { *os << r.name; }

class BuiltInClass : public ::testing::TestWithParam<StandardRow> {};

TEST_P(BuiltInClass, MatchesStandardTable)
{
    const StandardRow& s = GetParam();
    TKlasaDrewna r;
    GetTimberClass(s.name, r);
    // The lookup writes the name into the record itself, which matters to code that later has only
    // the record.
    EXPECT_EQ(r.Klasa, s.name);
    EXPECT_EQ(r.typ, s.typ);
    // The record holds pascals. Scaling a decimal such as 0.4 by 1e6 can round differently from
    // the stored constant, so the comparison allows a few units in the last place instead of
    // demanding equal bits.
    EXPECT_DOUBLE_EQ(r.fmk, s.fmk * 1e6);
    EXPECT_DOUBLE_EQ(r.ft0k, s.ft0k * 1e6);
    EXPECT_DOUBLE_EQ(r.ft90k, s.ft90k * 1e6);
    EXPECT_DOUBLE_EQ(r.fc0k, s.fc0k * 1e6);
    EXPECT_DOUBLE_EQ(r.fc90k, s.fc90k * 1e6);
    EXPECT_DOUBLE_EQ(r.fvk, s.fvk * 1e6);
    // Moduli are printed in kN/mm², hence 1e9 here against 1e6 for the strengths; the densities
    // below are not scaled.
    EXPECT_DOUBLE_EQ(r.E0mean, s.E0mean * 1e9);
    EXPECT_DOUBLE_EQ(r.E005, s.E005 * 1e9);
    EXPECT_DOUBLE_EQ(r.E90mean, s.E90mean * 1e9);
    EXPECT_DOUBLE_EQ(r.Gmean, s.Gmean * 1e9);
    EXPECT_DOUBLE_EQ(r.qk, s.qk);
    EXPECT_DOUBLE_EQ(r.qmean, s.qmean);
}

// PN-EN 338:2004 (EN 338:2003), Table 1: softwood (C) and hardwood (D) classes.
INSTANTIATE_TEST_SUITE_P(
    EN338_Table1, BuiltInClass,
    ::testing::Values(
        StandardRow{"C14", 14, 8, 0.4, 16, 2.0, 1.7, 7, 4.7, 0.23, 0.44, 290, 350, 0},
        StandardRow{"C16", 16, 10, 0.5, 17, 2.2, 1.8, 8, 5.4, 0.27, 0.50, 310, 370, 0},
        StandardRow{"C18", 18, 11, 0.5, 18, 2.2, 2.0, 9, 6.0, 0.30, 0.56, 320, 380, 0},
        StandardRow{"C20", 20, 12, 0.5, 19, 2.3, 2.2, 9.5, 6.4, 0.32, 0.59, 330, 390, 0},
        StandardRow{"C22", 22, 13, 0.5, 20, 2.4, 2.4, 10, 6.7, 0.33, 0.63, 340, 410, 0},
        StandardRow{"C24", 24, 14, 0.5, 21, 2.5, 2.5, 11, 7.4, 0.37, 0.69, 350, 420, 0},
        StandardRow{"C27", 27, 16, 0.6, 22, 2.6, 2.8, 11.5, 7.7, 0.38, 0.72, 370, 450, 0},
        StandardRow{"C30", 30, 18, 0.6, 23, 2.7, 3.0, 12, 8.0, 0.40, 0.75, 380, 460, 0},
        StandardRow{"C35", 35, 21, 0.6, 25, 2.8, 3.4, 13, 8.7, 0.43, 0.81, 400, 480, 0},
        StandardRow{"C40", 40, 24, 0.6, 26, 2.9, 3.8, 14, 9.4, 0.47, 0.88, 420, 500, 0},
        StandardRow{"C45", 45, 27, 0.6, 27, 3.1, 3.8, 15, 10.0, 0.50, 0.94, 440, 520, 0},
        StandardRow{"C50", 50, 30, 0.6, 29, 3.2, 3.8, 16, 10.7, 0.53, 1.00, 460, 550, 0},
        StandardRow{"D30", 30, 18, 0.6, 23, 8.0, 3.0, 10, 8.0, 0.64, 0.60, 530, 640, 1},
        StandardRow{"D35", 35, 21, 0.6, 25, 8.4, 3.4, 10, 8.7, 0.69, 0.65, 560, 670, 1},
        StandardRow{"D40", 40, 24, 0.6, 26, 8.8, 3.8, 11, 9.4, 0.75, 0.70, 590, 700, 1},
        StandardRow{"D50", 50, 30, 0.6, 29, 9.7, 4.6, 14, 11.8, 0.93, 0.88, 650, 780, 1},
        StandardRow{"D60", 60, 36, 0.6, 32, 10.5, 5.3, 17, 14.3, 1.13, 1.06, 700, 840, 1},
        StandardRow{"D70", 70, 42, 0.6, 34, 13.5, 6.0, 20, 16.8, 1.33, 1.25, 900, 1080, 1}));

// PN-B-03150, glued laminated timber of solid softwood.
INSTANTIATE_TEST_SUITE_P(
    PNB03150_Glulam, BuiltInClass,
    ::testing::Values(
        StandardRow{"GL24", 24, 14, 0.4, 21, 5.3, 2.5, 11.0, 7.4, 0.37, 0.69, 350, 350, 2},
        StandardRow{"GL30", 30, 18, 0.4, 23, 5.7, 3.0, 12.0, 8.0, 0.40, 0.75, 380, 380, 2},
        StandardRow{"GL35", 35, 21, 0.4, 25, 6.0, 3.4, 13.0, 8.7, 0.43, 0.81, 400, 400, 2},
        StandardRow{"GL40", 40, 24, 0.4, 26, 6.3, 3.8, 14.0, 9.4, 0.47, 0.88, 420, 420, 2}));

// PN-EN 1194:2000 (EN 1194:1999), Table 1: homogeneous (h) and combined (c) glulam.
// The standard gives ρ_g,k only; ρ_mean repeats it.
INSTANTIATE_TEST_SUITE_P(
    EN1194_Table1, BuiltInClass,
    ::testing::Values(
        StandardRow{"GL24h", 24, 16.5, 0.4, 24, 2.7, 2.7, 11.6, 9.4, 0.39, 0.72, 380, 380, 2},
        StandardRow{"GL28h", 28, 19.5, 0.45, 26.5, 3.0, 3.2, 12.6, 10.2, 0.42, 0.78, 410, 410, 2},
        StandardRow{"GL32h", 32, 22.5, 0.5, 29, 3.3, 3.8, 13.7, 11.1, 0.46, 0.85, 430, 430, 2},
        StandardRow{"GL36h", 36, 26, 0.6, 31, 3.6, 4.3, 14.7, 11.9, 0.49, 0.91, 450, 450, 2},
        StandardRow{"GL24c", 24, 14, 0.35, 21, 2.4, 2.2, 11.6, 9.4, 0.32, 0.59, 350, 350, 2},
        StandardRow{"GL28c", 28, 16.5, 0.4, 24, 2.7, 2.7, 12.6, 10.2, 0.39, 0.72, 380, 380, 2},
        StandardRow{"GL32c", 32, 19.5, 0.45, 26.5, 3.0, 3.2, 13.7, 11.1, 0.42, 0.78, 410, 410, 2},
        StandardRow{"GL36c", 36, 22.5, 0.5, 29, 3.3, 3.8, 14.7, 11.9, 0.46, 0.85, 430, 430, 2}));

TEST(BuiltInClassNames, ThirtyInGroupOrder)
{
    const auto& all = AllBuiltInClassNames();
    // The size has to be right before the fixed indexes below are read.
    ASSERT_EQ(all.size(), 30u);
    // The indexes mark where the groups meet: twelve C, six D, then four each of GL, GLh and GLc.
    // A name added in one group shifts all the later ones.
    EXPECT_EQ(all[0], "C14");
    EXPECT_EQ(all[11], "C50");
    EXPECT_EQ(all[12], "D30");
    EXPECT_EQ(all[18], "GL24");
    EXPECT_EQ(all[22], "GL24h");
    EXPECT_EQ(all[26], "GL24c");
    EXPECT_EQ(all[29], "GL36c");
}

TEST(GetTimberClass, UnknownNameKeepsCallersValues)
{
    // The misses differ from real names by case, a trailing space or being empty, so no trimming
    // or case folding may creep into the lookup.
    for (const char* name : {"c24", "", "C24 ", "GL28H"}) {
        TKlasaDrewna r;
        r.fmk = 123;
        r.qk = 456;
        // Preset to a valid kind, so the "not found" code has to be written and can't be a
        // leftover.
        r.typ = 0;
        GetTimberClass(name, r);
        EXPECT_EQ(r.typ, TimberKindNotFound) << name;
        // Even a miss stores the requested name, so a message can still say which class was asked
        // for.
        EXPECT_EQ(r.Klasa, name);
        EXPECT_EQ(r.fmk, 123);
        EXPECT_EQ(r.qk, 456);
    }
}

TEST(GetTimberClass, BuiltInKeepsPanelValues)
{
    TKlasaDrewna r;
    // fm90k belongs to the panels; a timber class does not reset it, so a record reused after a
    // panel lookup keeps the old panel value.
    r.fm90k = 7;
    GetTimberClass("C24", r);
    EXPECT_EQ(r.typ, 0);
    EXPECT_EQ(r.fm90k, 7);
}

TEST(GetTimberClass, LongNameCutTo255CharactersNotBytes)
{
    // 300 × "ł" (two bytes each in UTF-8): 255 characters stay, 510 bytes.
    std::string name;
    // A limit counted in bytes would keep 255 of them, an odd number, and split the last two-byte
    // letter into invalid UTF-8.
    for (int i = 0; i < 300; ++i) name += "ł";
    TKlasaDrewna r;
    GetTimberClass(name, r);
    EXPECT_EQ(r.Klasa.size(), 510u);
    EXPECT_EQ(r.Klasa, name.substr(0, 510));
}

TEST(TimberKind, NamesBothWays)
{
    std::string t = "x";
    TimberKindName(0, t);
    EXPECT_EQ(t, "lite iglaste");
    TimberKindName(1, t);
    EXPECT_EQ(t, "lite liściaste");
    TimberKindName(2, t);
    EXPECT_EQ(t, "klejone");
    // An unknown kind empties the text, dropping the "klejone" left by the call before.
    TimberKindName(255, t);
    EXPECT_EQ(t, "");
    EXPECT_EQ(TimberKindFromName("lite iglaste"), 0);
    EXPECT_EQ(TimberKindFromName("lite liściaste"), 1);
    EXPECT_EQ(TimberKindFromName("klejone"), 2);
    // The reverse lookup takes only the exact spelling; a capital letter already gives 255.
    EXPECT_EQ(TimberKindFromName("Klejone"), 255);
    EXPECT_EQ(TimberKindFromName(""), 255);
}

TEST(OpisMaterialu, EveryTypeCode)
{
    // The codes here are those of the type list, not the typ of a record: hardwood is 3 here but 1
    // in the record. The marks around the name have to come through unchanged.
    const struct {
        int code;
        bool lower;
        const char* expected;
    } cases[] = {
        {0, false, "Drewno lite iglaste wg PN-EN 338:2004, klasa wytrzymałości %BX%N"},
        {1, true,
         "drewno klejone z drewna litego iglastego wg PN-B-03150, klasa wytrzymałości %BX%N"},
        {2, false, "Drewno lite - topola wg PN-EN 338:2004, klasa wytrzymałości %BX%N"},
        {3, false, "Drewno lite liściaste wg PN-EN 338:2004, klasa wytrzymałości %BX%N"},
        {4, false,
         "Drewno klejone warstwowo jednorodne wg PN-EN 1194:2000, klasa wytrzymałości %BX%N"},
        {5, false,
         "Drewno klejone warstwowo kombinowane wg PN-EN 1194:2000, klasa wytrzymałości %BX%N"},
        {6, false, "Drewno użytkownika o oznaczeniu %BX%N"},
        {7, false, "Drewno"},
        {-1, true, "drewno"},
    };
    // The lower flag changes the first letter only. Codes outside 0..6 still give a usable word,
    // but the class name is dropped.
    for (const auto& c : cases) {
        std::string t;
        OpisMaterialu(c.code, "X", c.lower, t);
        EXPECT_EQ(t, c.expected) << c.code;
    }
}

class CommaSeparator : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The separator is shared by the whole process, so the previous one is saved before the
        // comma is set.
        saved_ = GetDecimalSeparator();
        SetDecimalSeparator(',');
    }
    // GoogleTest runs this after a failed assertion as well, so later tests don't inherit the
    // comma.
    void TearDown() override { SetDecimalSeparator(saved_); }
    char saved_ = ',';
};

TEST_F(CommaSeparator, FormatFloatMinKeepsTwoDecimalsOfValue)
{
    // The value is rounded to two decimals and trailing zeros are then dropped, with the separator
    // if nothing follows it: 2.999 becomes 3.00 and then "3", 0.004 becomes "0", while 16.5 keeps
    // its one digit.
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {2.999, "3"},   {16.5, "16,5"}, {0.45, "0,45"},   {11.0, "11"},
        {12.6, "12,6"}, {0.004, "0"},   {-0.45, "-0,45"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFloatMin(c.x), c.expected) << c.x;
}

TEST_F(CommaSeparator, OpisWlasciwosciOfGL28h)
{
    TKlasaDrewna r;
    // The description is built from the record alone, so it has to be filled by the lookup first.
    // The values go back from pascals to the printed units: 19.5e6 is shown as 19,5 MPa and 12.6e9
    // as 12,6 GPa, with the comma set by the fixture.
    GetTimberClass("GL28h", r);
    std::string t;
    OpisWlasciwosci(r, t);
    EXPECT_EQ(t, "  %S®%N  f%Dm,k%N = 28 MPa, f%Dt,0,k%N = 19,5 MPa, f%Dc,0,k%N = 26,5 MPa, "
                 "f%Dv,k%N = 3,2 MPa, E%D0,mean%N = 12,6 GPa, %Sr%N%Dk%N = 410 kg/m%I3%N");
}

} // namespace

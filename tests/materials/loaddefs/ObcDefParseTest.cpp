/*
 * Checks how load definitions are read back into zones, flags, heights and names, and how one kind
 * is told from another. Well-formed input comes mainly from the text builders, so building and
 * reading have to agree on field positions and scaling; broken and foreign forms are written by
 * hand. Parsers return whether the text was acceptable and hand their results over by reference.
 * For snow, wind and coverings, empty text is acceptable but changes no output, so a caller has to
 * set its variables beforehand.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "materials/loaddefs/ObcDef.h"

TEST(ObcDefParse, SnowDefinitionsReadBackWhatWasBuilt)
{
    // Starting values differ from the expected ones, so an output that was never written shows up.
    std::uint8_t zone = 9;
    double h = -1;
    bool flag = false;
    ASSERT_TRUE(ParseSniegDef(SniegDefText(2, true, 455, 40), zone, h, flag));
    EXPECT_EQ(zone, 2);
    EXPECT_EQ(h, 455);
    EXPECT_TRUE(flag);

    ASSERT_TRUE(ParseSniegAz1Def(SniegAz1DefText(4, true, 620, 10), zone, h, flag));
    EXPECT_EQ(zone, 4);
    EXPECT_EQ(h, 620);
    EXPECT_TRUE(flag);
    // The flag is still true from the call before, so this proves that false is written and not
    // merely left alone.
    ASSERT_TRUE(ParseSniegAz1Def(SniegAz1DefText(0, false, 100, 10), zone, h, flag));
    EXPECT_EQ(zone, 0);
    EXPECT_FALSE(flag);

    // The library's EN form: a letter before the altitude.
    h = 0;
    ASSERT_TRUE(ParseSniegEN("sniegEN@@a@@b@@c@@d@@A725@@x", h));
    EXPECT_EQ(h, 725);
    h = 5;
    // Text of another form is no error: the call returns true and h keeps its 5. The return value
    // alone does not show that an altitude was read.
    ASSERT_TRUE(ParseSniegEN(SniegDefText(1, false, 300, 30), h)); // not the EN form
    EXPECT_EQ(h, 5);
}

TEST(ObcDefParse, WindDefinitionReadsRoofZoneTerrainHeights)
{
    std::uint8_t roof = 0, zone = 0, terrain = 0;
    double h = 0, z = 0;
    // The last argument of WiatrDefText picks the standard, false for PN-77. The height 7.5
    // travels as Z75 and has to be divided by 10 again, and the roof code comes back from Z1-9.
    ASSERT_TRUE(
        ParseWiatrDef(WiatrDefText(1, 4, 1, 400, 7.5, 12.5, false), roof, zone, terrain, h, z));
    EXPECT_EQ(roof, 1);
    EXPECT_EQ(zone, 4);
    EXPECT_EQ(terrain, 1);
    EXPECT_EQ(h, 400);
    EXPECT_DOUBLE_EQ(z, 7.5);

    TObcDef def;
    MakeWiatrAz1Def(0, 2, 2, 210, 15, 30, def);
    // One parser serves both wind forms, so it has to find the zone after "sA" as well as after
    // "st".
    ASSERT_TRUE(ParseWiatrDef(def, roof, zone, terrain, h, z));
    EXPECT_EQ(roof, 0);
    EXPECT_EQ(zone, 2);
    EXPECT_EQ(terrain, 2);
    EXPECT_EQ(h, 210);
    EXPECT_DOUBLE_EQ(z, 15);
}

TEST(ObcDefParse, MalformedOrEmptyDefinitionLeavesOutputs)
{
    struct Case {
        const char* what;
        std::string def;
        bool ok;
    };
    // Altitudes must be whole numbers and the zone must fit in a byte, so 256 is refused and not
    // wrapped to 0. In the rows with a bad altitude the zone is good, yet it must not be stored:
    // outputs change together or not at all.
    const std::vector<Case> snow = {
        {"empty", "", true},
        {"decimal altitude", "snieg@@Tabela@@0@@strefa@@1@@H230.5@@nieogrz@@0", false},
        {"zone text", "snieg@@Tabela@@0@@strefa@@x@@H230@@nieogrz@@0", false},
        {"zone beyond a byte", "snieg@@Tabela@@0@@strefa@@256@@H230@@nieogrz@@0", false},
        {"fields missing", "snieg@@Tabela@@0", false},
    };
    for (const Case& c : snow) {
        std::uint8_t zone = 7;
        double h = 11;
        bool flag = true;
        EXPECT_EQ(ParseSniegDef(c.def, zone, h, flag), c.ok) << c.what;
        EXPECT_EQ(zone, 7) << c.what;
        EXPECT_EQ(h, 11) << c.what;
        EXPECT_TRUE(flag) << c.what;
    }

    std::uint8_t roof = 7, zone = 7, terrain = 7;
    double h = 11, z = 11;
    // The height must be whole tenths, so "Z7.5" is refused where "Z75" would pass. Roof, zone and
    // terrain before it are readable but must stay unset.
    EXPECT_FALSE(ParseWiatrDef("wiatr@@Z1-9@st1@tn0@H300@Z7.5@a100", roof, zone, terrain, h, z));
    EXPECT_FALSE(ParseWiatrDef("wiatr", roof, zone, terrain, h, z));
    EXPECT_TRUE(ParseWiatrDef("", roof, zone, terrain, h, z));
    // The three codes still hold 7 each and the two heights 11 each: 3 · 7 = 21 and 2 · 11 = 22.
    EXPECT_EQ(roof + zone + terrain, 21);
    EXPECT_EQ(h + z, 22);

    std::string name = "keep";
    bool user = true;
    // A table position must be a whole number. On failure both the name and the user flag keep
    // what they held.
    EXPECT_FALSE(ParsePokrycieDef("stałe@@Tabela@@8@@poz@@2.5", name, 255, user));
    EXPECT_TRUE(ParsePokrycieDef("", name, 255, user));
    EXPECT_EQ(name, "keep");
    EXPECT_TRUE(user);
}

TEST(ObcDefParse, CoveringAndInsulationNames)
{
    std::string name;
    bool user = false;
    ASSERT_TRUE(ParsePokrycieDef(PokrycieDefText("Moja blacha", true, 0.2, 1.3), name, 255, user));
    EXPECT_EQ(name, "Moja blacha");
    EXPECT_TRUE(user);

    // The text holds only position 21, so the name comes from the built-in table. The flag turns
    // false because this is no user definition.
    ASSERT_TRUE(
        ParsePokrycieDef(PokrycieDefText("Gonty (podwójnie)", false, 0, 0), name, 255, user));
    EXPECT_EQ(name, "Gonty (podwójnie)");
    EXPECT_FALSE(user);
    // An unknown name was stored as position 0, which reads back as success with an empty name. A
    // caller has to test the name too.
    ASSERT_TRUE(ParsePokrycieDef(PokrycieDefText("Nieznane", false, 0, 0), name, 255, user));
    EXPECT_EQ(name, "");

    // Cut to the maximum length in characters, Polish letters counting as one.
    ASSERT_TRUE(ParsePokrycieDef(PokrycieDefText("Łupek z podkładem z papy na łatach", false, 0, 0),
                                 name, 7, user));
    // Seven characters but eight bytes, as Ł takes two in UTF-8; cutting by bytes would lose the
    // z.
    EXPECT_EQ(name, "Łupek z");

    ASSERT_TRUE(ParseOciepleniaName(OciepleniaDefText("Styropian", 0.05, 1.2), name, 255));
    EXPECT_EQ(name, "Styropian");
    // A user covering has the same layout as insulation and differs in its section title. The
    // parser accepts it but clears the name, so "Styropian" from the call before does not linger.
    ASSERT_TRUE(ParseOciepleniaName(PokrycieDefText("Moja blacha", true, 0.2, 1.3), name, 255));
    EXPECT_EQ(name, "");
}

TEST(ObcDefParse, KindTests)
{
    const std::string snow = SniegDefText(1, false, 300, 30);
    const std::string snowAz1 = SniegAz1DefText(1, false, 300, 30);
    const std::string wind = WiatrDefText(0, 1, 0, 300, 10, 30, false);
    const std::string windAz1 = WiatrDefText(0, 1, 0, 300, 10, 30, true);
    const std::string covering = PokrycieDefText("Gonty (podwójnie)", false, 0, 0);
    const std::string bk = "stałe@@Tabela@@8@@bk@@1@@x";

    // One definition with the answers expected from the five kind tests, in the order in which the
    // loop asks them.
    struct Row {
        const char* name;
        std::string def;
        bool snieg, sniegAz1, wiatrAz1, tabela8, staleBk;
    };
    // In the wiatrAz1 column only PN-77 wind gives false; snow, coverings and even empty text give
    // true. That answer therefore means something only once the definition is known to be wind.
    // Every bk load is also a table 8 load, but not the reverse. The cut row lacks the field with
    // the Az1 zone, so it counts as snow without counting as Az1.
    const std::vector<Row> rows = {
        {"PN-80 snow", snow, true, false, true, false, false},
        {"Az1 snow", snowAz1, true, true, true, false, false},
        {"PN-77 wind", wind, false, false, false, false, false},
        {"Az1 wind", windAz1, false, false, true, false, false},
        {"table covering", covering, false, false, true, true, false},
        {"bk dead load", bk, false, false, true, true, true},
        {"empty", "", false, false, true, false, false},
        {"Az1 snow cut after field 3", "snieg@@Tabela@@0", true, false, true, false, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(IsSniegDef(r.def), r.snieg) << r.name;
        EXPECT_EQ(IsSniegAz1Def(r.def), r.sniegAz1) << r.name;
        EXPECT_EQ(IsWiatrAz1Def(r.def), r.wiatrAz1) << r.name;
        EXPECT_EQ(IsStaleTabela8Def(r.def), r.tabela8) << r.name;
        EXPECT_EQ(IsStaleBkDef(r.def), r.staleBk) << r.name;
        EXPECT_EQ(IsSniegDef(StrToDllStr(r.def)), r.snieg) << r.name; // stored form
    }
}

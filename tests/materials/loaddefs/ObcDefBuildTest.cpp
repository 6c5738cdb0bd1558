/*
 * Checks the text that load definitions are built as: fields joined by "@@" and filled from zones,
 * altitudes, angles, loads and factors. The builders fill a TObcDef, DllStrToStr turns it back
 * into a string, and AllFields splits that so whole field lists can be compared. Expected lists
 * are joined with Cat from a head particular to the load, the snow fields where they apply, and
 * one of three tails. The last tests replace the altitude in finished text and map covering names
 * to the table positions that definitions store.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "materials/loaddefs/ObcDef.h"

namespace {

// Splits a whole definition at every "@@" (the test's own reading of the format).
std::vector<std::string> AllFields(const std::string& s)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    for (;;) {
        std::size_t at = s.find("@@", start);
        // After the last separator at is npos, and npos - start still exceeds what is left, so
        // substr stops at the end of the string. Text ending in "@@" therefore gives a final empty
        // field.
        out.push_back(s.substr(start, at - start));
        if (at == std::string::npos) return out;
        start = at + 2;
    }
}

// Ends the snow and wind definitions. The three tails differ only in the second field and in H0
// against H; the plain H of kTail2 is the marker that SetObcH looks for.
const std::vector<std::string> kTail1 = {"_HLB", "111",  "H0", "100", "A0", "3000",
                                         "B0",   "3000", "M",  "100", "000"};
const std::vector<std::string> kTail2 = {"_HLB", "111",  "H", "100", "A0", "3000",
                                         "B0",   "3000", "M", "100", "000"};
const std::vector<std::string> kTail3 = {"_HLB", "000",  "H0", "100", "A0", "3000",
                                         "B0",   "3000", "M",  "100", "000"};

std::vector<std::string> Cat(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<std::string> kSnowGeometry = {
    "f",  "10", "f3", "10", "Alf4", "250", "L",   "100",  "h1",   "50",   "h2",
    "40", "ha", "10", "l2", "120",  "l3",  "100", "dwsp", "1",    "wkls", "1",
    "dl", "1",  "t",  "0",  "dp",   "0",   "t",   "0",    "elmt", "0"};

} // namespace

TEST(ObcDefBuild, SnowPN80WritesEveryFieldInOrder)
{
    TObcDef def;
    // The angle is stored in tenths of a degree, so 35 becomes "350", and the altitude follows the
    // letter H without a separator.
    MakeSniegDef(1, false, def, 230, 35);
    auto expected =
        Cat({"snieg", "Tabela", "0", "strefa", "1", "H230", "nieogrz", "0", "Alfa", "350"},
            kSnowGeometry);
    expected = Cat(expected, kTail1);
    // 10 head fields, 32 snow fields and 11 tail fields make 53, a check on the expected list
    // itself before it is compared.
    ASSERT_EQ(expected.size(), 53u);
    EXPECT_EQ(AllFields(DllStrToStr(def)), expected);

    MakeSniegDef(3, true, def, 512.6, 27.5); // 512.6 -> 513, 27.5 * 10 = 275
    const auto f = AllFields(DllStrToStr(def));
    EXPECT_EQ(f[4], "3");
    EXPECT_EQ(f[5], "H513");
    EXPECT_EQ(f[7], "1");
    EXPECT_EQ(f[9], "275");
}

TEST(ObcDefBuild, SnowAz1CarriesZoneAndLowerFlagInField4)
{
    TObcDef def;
    // Zone 4 and the set flag go into the starred field. The plain zone field after it and the
    // value after "nieogrz" stay 0, unlike in the PN-80 form.
    MakeSniegAz1Def(4, true, def, 640, 12.5);
    auto expected =
        Cat({"snieg", "Tabela", "0", "st*A*1*4*70*1", "0", "H640", "nieogrz", "0", "Alfa", "125"},
            kSnowGeometry);
    EXPECT_EQ(AllFields(DllStrToStr(def)), Cat(expected, kTail1));
}

TEST(ObcDefBuild, WindSubFieldsAndTail)
{
    TObcDef def;
    // Wind parameters are parted by a single "@" inside one field, so a split at "@@" leaves just
    // "wiatr", that field and the tail. Roof code 1 gives Z1-9, and both the height and the angle
    // are in tenths: 7.5 becomes Z75, 12.5 becomes a125.
    MakeWiatrDef(1, 4, 1, 400, 7.5, 12.5, def);
    const std::string text = DllStrToStr(def);
    const std::string sub =
        "Z1-9@st4@tn1@H400@Z75@a125@B100@L100@f10@b150@b250@h150@h280@zd0@sw1@wk0@sn0@st0@"
        "hs10@mn0@bt0@kt0@mt0@sp0@tg10@hs100@xs100@bt180@o0@c1@z100@k0@d500@F0@S0@b20@h10@"
        "d50@f1@l50@h20@k0@et0";
    EXPECT_EQ(AllFields(text), Cat({"wiatr", sub}, kTail1));

    // Roof code 0 gives Z1-3, and the Az1 zone is marked "sA" where the older form has "st". The
    // first 27 characters run exactly to the end of a300.
    MakeWiatrAz1Def(0, 2, 0, 150, 12, 30, def);
    EXPECT_EQ(AllFields(DllStrToStr(def))[1].substr(0, 27), "Z1-3@sA2@tn0@H150@Z120@a300");
}

TEST(ObcDefBuild, UserLoadsScaleFactorAndValue)
{
    TObcDef def;
    // The load is written in thousandths and the factor in hundredths: 0.35 gives w 350 and 1.2
    // gives gf 120.
    MakeOciepleniaDef("Wełna mineralna 15 cm", def, 0.35, 1.2);
    EXPECT_EQ(AllFields(DllStrToStr(def)), Cat({"user", "T", "Ocieplenia", "t", "1", "p",
                                                "Wełna mineralna 15 cm", "gf", "120", "w", "350"},
                                               kTail2));
    // Stored in Windows-1250: "ł" is the byte B3.
    EXPECT_EQ(static_cast<unsigned char>(
                  def.Text[std::string("user@@T@@Ocieplenia@@t@@1@@p@@We").size()]),
              0xB3);

    MakePokrycieDef("Blacha własna", true, def, 0.125, 1.3);
    EXPECT_EQ(AllFields(DllStrToStr(def)), Cat({"user", "T", "Pokrycia dachowe", "t", "1", "p",
                                                "Blacha własna", "gf", "130", "w", "125"},
                                               kTail2));
}

TEST(ObcDefBuild, TableCoveringWritesItsPosition)
{
    TObcDef def;
    // With false the covering is stored by its position alone, here 21; the load 0.9 and the
    // factor 1.2 do not appear in the text. A name outside the table, such as "Strzecha", gets
    // position 0.
    MakePokrycieDef("Gonty (podwójnie)", false, def, 0.9, 1.2);
    EXPECT_EQ(AllFields(DllStrToStr(def)), Cat({"stałe", "Tabela", "8", "poz", "21"}, kTail3));
    MakePokrycieDef("Strzecha", false, def, 0.9, 1.2);
    EXPECT_EQ(AllFields(DllStrToStr(def))[4], "0");
}

TEST(ObcDefBuild, SetObcHReplacesOrAppendsTheAltitude)
{
    struct Case {
        std::string in;
        double h;
        std::string out;
    };
    // The altitude is padded to three digits, so 50 becomes 050, while 1234 keeps all four. Text
    // without the marker gets one appended, and a value at the very end gains a closing "@@".
    // Empty text stays empty.
    const std::vector<Case> cases = {
        {"a@@H@@100@@b@@c", 50, "a@@H@@050@@b@@c"},
        {"a@@H@@100", 50, "a@@H@@050@@"},
        {"a@@b", 50, "a@@b@@H@@050@@"},
        {"x@@H@@1@@H@@2", 1234, "x@@H@@1234@@H@@2"}, // only the first marker
        {"", 50, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(SetObcHText(c.in, c.h), c.out) << c.in;

    TObcDef def;
    MakeOciepleniaDef("w", def, 0.1, 1.2); // tail 2 holds the marker
    SetObcH(def, 300);
    // The head has 11 fields, so the tail starts at index 11 and the value after its H is at 11 +
    // 3 = 14.
    EXPECT_EQ(AllFields(DllStrToStr(def))[14], "300");

    TObcDef empty = StrToDllStr("");
    SetObcH(empty, 300);
    EXPECT_EQ(empty.Length, 0);
}

TEST(ObcDefBuild, CoveringTablePositionsAreMutuallyInverse)
{
    for (int p = 2; p <= 27; ++p) EXPECT_EQ(PokrycieToPoz(PozToPokrycie(p)), p) << p;
    EXPECT_EQ(PozToPokrycie(18), "Dachówka ceramiczna holenderska i klasztorna");
    // Two tile names share position 18, so going from this name to its position and back gives the
    // other name. Only the direction from position to name and back is free of loss.
    EXPECT_EQ(PokrycieToPoz("Dachówka ceramiczna karpiówka (podwójnie)"), 18);
    EXPECT_EQ(PozToPokrycie(26), "Papa pojedyncza na deskowaniu, posypywana żwirkiem");
    EXPECT_EQ(PokrycieToPoz("Papa pojedynczo na deskowaniu, posypywana żwirkiem"), 26);
    EXPECT_EQ(PokrycieToPoz("gonty (podwójnie)"), 0); // exact comparison
    EXPECT_EQ(PozToPokrycie(1), "");
    EXPECT_EQ(PozToPokrycie(28), "");
}

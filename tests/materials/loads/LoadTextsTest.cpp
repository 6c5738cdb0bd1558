/*
 * Checks the Polish descriptions of snow and wind loads for the older standards and their Az1
 * versions. Small helpers pack the codes into a parameter struct, call one describing function and
 * return the text it wrote. The tests compare whole sentences, so spacing and punctuation are
 * fixed too. Numbers follow the program-wide decimal separator, which is a comma in all tests but
 * the last.
 */
#include <string>

#include <gtest/gtest.h>

#include "model/text/NumberFormat.h"

#include "materials/loads/SnowLoad.h"
#include "materials/loads/WindLoad.h"

namespace {

TWindParams Wind(std::uint8_t RoofType, std::uint8_t Zone, std::uint8_t Terrain, double Z)
{
    // The empty braces zero the fields that are not set below, so the text cannot depend on
    // leftover memory.
    TWindParams p{};
    p.RoofType = RoofType;
    p.Zone = Zone;
    p.Terrain = Terrain;
    p.Z = Z;
    return p;
}

std::string Snow80(std::uint8_t Zone, std::uint8_t Flag, double H)
{
    // The string starts non-empty to show that the description replaces earlier text and is not
    // appended to it. The other three helpers do the same.
    std::string t = "old text";
    OpisSniegPN80(TSnowParams{Zone, Flag}, t, H);
    return t;
}

std::string SnowAz1(std::uint8_t Zone, std::uint8_t Flag, double A)
{
    std::string t = "old text";
    OpisSniegAz1(TSnowParams{Zone, Flag}, t, A);
    return t;
}

std::string Wind77(const TWindParams& p, double H)
{
    std::string t = "old text";
    OpisWiatrPN77(p, t, H);
    return t;
}

std::string WindAz1(const TWindParams& p, double H)
{
    std::string t = "old text";
    OpisWiatrAz1(p, t, H);
    return t;
}

} // namespace

TEST(LoadTexts, SnowPN80)
{
    // Zone codes count from 0, so code 1 is strefa II. Its load does not depend on the altitude,
    // and the 450 is left out; strefa IV, code 3, names it.
    EXPECT_EQ(Snow80(1, 0, 450), "wg PN-80/B-02010/Z1: strefa II");
    EXPECT_EQ(Snow80(3, 1, 455),
              "wg PN-80/B-02010/Z1: strefa IV, H = 455,0 m n.p.m.,  stropodach w budynku  "
              "nieogrzewanym i nieocieplonym");
    EXPECT_EQ(
        Snow80(0, 1, 0),
        "wg PN-80/B-02010/Z1: strefa I,  stropodach w budynku  nieogrzewanym i nieocieplonym");
    // A code past the list gives an empty zone name and no error.
    EXPECT_EQ(Snow80(9, 0, 0), "wg PN-80/B-02010/Z1: strefa ");
}

TEST(LoadTexts, SnowAz1NamesTheAltitudeForZones135)
{
    // Codes 0, 2 and 4 are zones 1, 3 and 5, the ones whose load depends on the altitude. For
    // codes 1 and 3 the same 320 is dropped.
    EXPECT_EQ(SnowAz1(0, 0, 320), "wg PN-80/B-02010/Az1/Z1: strefa 1, A = 320,0 m n.p.m.");
    EXPECT_EQ(SnowAz1(1, 0, 320), "wg PN-80/B-02010/Az1/Z1: strefa 2");
    EXPECT_EQ(
        SnowAz1(2, 1, 612.5),
        "wg PN-80/B-02010/Az1/Z1: strefa 3, A = 612,5 m n.p.m.,  obiekt niższy niż otaczający "
        "teren albo otoczony wysokimi drzewami lub obiektami wyższymi");
    EXPECT_EQ(SnowAz1(3, 0, 320), "wg PN-80/B-02010/Az1/Z1: strefa 4");
    EXPECT_EQ(SnowAz1(4, 0, 1000), "wg PN-80/B-02010/Az1/Z1: strefa 5, A = 1000,0 m n.p.m.");
    // -1 marks the automatic-change box; the loads use 0 m, and so does the text.
    EXPECT_EQ(SnowAz1(4, 0, -1), "wg PN-80/B-02010/Az1/Z1: strefa 5, A = 0,0 m n.p.m.");
    // A site below sea level is written as entered.
    EXPECT_EQ(SnowAz1(4, 0, -2), "wg PN-80/B-02010/Az1/Z1: strefa 5, A = -2,0 m n.p.m.");
    // A code past the list keeps its number (index + 1); only the roman PN-80 names go blank.
    EXPECT_EQ(SnowAz1(5, 0, 100), "wg PN-80/B-02010/Az1/Z1: strefa 6");
}

TEST(LoadTexts, WindPN77)
{
    // Wind codes do not follow the zone numbers: 2 is IIa, 3 is IIb and 4 is III. Of these
    // examples only zone III writes its altitude. Roof code 0 or 1 selects Z1-3 or Z1-9, and
    // terrain 0, 1, 2 become A, B, C.
    EXPECT_EQ(
        Wind77(Wind(0, 4, 1, 8.5), 400),
        "wg PN-77/B-02011/Z1-3: strefa III, H = 400,0 m n.p.m., teren B, wys. budynku z =8,5 m");
    EXPECT_EQ(Wind77(Wind(1, 2, 0, 10), 400),
              "wg PN-77/B-02011/Z1-9: strefa IIa, teren A, wys. budynku z =10,0 m");
    EXPECT_EQ(Wind77(Wind(0, 3, 2, 4), 0),
              "wg PN-77/B-02011/Z1-3: strefa IIb, teren C, wys. budynku z =4,0 m");
}

TEST(LoadTexts, WindAz1NamesTheAltitudeForEveryZoneButII)
{
    // The codes mean other zones here than in PN-77: 2 is III, while 3 and 4 are the borders I/II
    // and I/III. Code 4 with the wrong function would thus name a wrong zone.
    EXPECT_EQ(WindAz1(Wind(0, 1, 2, 12), 300),
              "wg PN-B-02011:1977/Az1:2009/Z1-3: strefa II, teren C, wys. budynku z =12,0 m");
    EXPECT_EQ(WindAz1(Wind(1, 4, 0, 6), 250),
              "wg PN-B-02011:1977/Az1:2009/Z1-9: granica stref I i III, H = 250,0 m n.p.m., "
              "teren A, wys. budynku z =6,0 m");
    EXPECT_EQ(WindAz1(Wind(0, 3, 1, 10), 180),
              "wg PN-B-02011:1977/Az1:2009/Z1-3: granica stref I i II, H = 180,0 m n.p.m., "
              "teren B, wys. budynku z =10,0 m");
    // An altitude of 0 is still written out; it does not count as absent.
    EXPECT_EQ(WindAz1(Wind(0, 0, 0, 10), 0), "wg PN-B-02011:1977/Az1:2009/Z1-3: strefa I, H = 0,0 "
                                             "m n.p.m., teren A, wys. budynku z =10,0 m");
    EXPECT_EQ(WindAz1(Wind(0, 2, 0, 10), 700), "wg PN-B-02011:1977/Az1:2009/Z1-3: strefa III, H = "
                                               "700,0 m n.p.m., teren A, wys. budynku z =10,0 m");
}

TEST(LoadTexts, NumbersFollowTheDecimalSeparator)
{
    // The separator is shared by the whole program, so it is saved here and restored as soon as
    // the text is made. Left at a point, it would break the tests that expect a comma.
    const char old = GetDecimalSeparator();
    SetDecimalSeparator('.');
    // Both numbers are exact in binary, so they are true ties; rounding halves to even would give
    // 7.2 and 512.2.
    const std::string t = Wind77(Wind(0, 4, 0, 7.25), 512.25);
    SetDecimalSeparator(old);
    // 7.25 and 512.25 rounded to one decimal, halves away from zero.
    EXPECT_EQ(
        t, "wg PN-77/B-02011/Z1-3: strefa III, H = 512.3 m n.p.m., teren A, wys. budynku z =7.3 m");
}

#include "materials/loads/SnowLoad.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct TGround {
    bool Az1;
    std::int32_t Zone;
    double Altitude;
    double Qk; // ground load by hand, kN/m²
};

// Q_k by hand from the zone formulas.
const TGround kGround[] = {
    {false, 0, 0, 0.7},                  // I
    {false, 1, 0, 0.9},                  // II
    {false, 2, 0, 1.1},                  // III
    {false, 3, 200, 0.9},                // IV: 0.003·200 = 0.6 < 0.9, the floor
    {false, 3, 300, 0.9},                // IV: 0.003·300 = 0.9, exactly the floor
    {false, 3, 400, 1.2},                // IV: 0.003·400
    {false, 3, -1, 0.9},                 // IV: -1 is the automatic-change marker and counts as 0 m
    {true, 0, 300, 0.7},                 // 1: 0.007·300 − 1.4 = 0.7, exactly the floor
    {true, 0, 200, 0.7},                 // 1: 0.0 < 0.7
    {true, 0, 400, 1.4},                 // 1: 2.8 − 1.4
    {true, 1, 0, 0.9},                   // 2
    {true, 2, 200, 1.2},                 // 3: 1.2 − 0.6 = 0.6 < 1.2
    {true, 2, 300, 1.2},                 // 3: 1.8 − 0.6 = 1.2, exactly the floor
    {true, 2, 500, 2.4},                 // 3: 3.0 − 0.6
    {true, 3, 0, 1.6},                   // 4
    {true, 4, 0, 2.0},                   // 5: 0.93·e⁰ = 0.93 < 2.0
    {true, 4, 500, 2.0},                 // 5: 0.93·e^0.67 = 1.8174 < 2.0
    {true, 4, 1000, 3.5517104599906926}, // 5: 0.93·e^1.34 = 0.93·3.8190435 = 3.55171
};

struct TShape {
    double Alpha;
    double C1;
    double C2;
};

// C1: 0.8 below 30°, 0.8·(60 − α)/30 up to 60°, then 0.
// C2: 0.8 below 15°, 0.8 + 0.4·(α − 15)/15 below 30°, 1.2·(60 − α)/30 up to 60°, then 0.
// A negative angle is a flat roof: 0.8 both.
const TShape kShapes[] = {
    {-90, 0.8, 0.8},
    {-5, 0.8, 0.8},
    {-0.1, 0.8, 0.8},
    {0, 0.8, 0.8},
    {10, 0.8, 0.8},
    {14.9, 0.8, 0.8},
    {15, 0.8, 0.8},                     // C2 = 0.8 + 0 at its first break
    {22.5, 0.8, 1.0},                   // C2 = 0.8 + 0.4·7.5/15
    {29.9, 0.8, 0.8 + 0.4 * 14.9 / 15}, // just below the break: C2 = 1.19733
    {30, 0.8, 1.2},                     // C1 = 0.8·30/30, C2 = 1.2·30/30
    {45, 0.4, 0.6},                     // 0.8·15/30, 1.2·15/30
    {59, 0.8 / 30, 1.2 / 30},           // 0.8·1/30 = 0.02667, 1.2/30 = 0.04
    {60, 0, 0},
    {61, 0, 0},
    {90, 0, 0},
};

TLoadResult Load(const TGround& g, bool Flag, double Alpha, bool Second)
{
    if (g.Az1)
        return Second ? ObcSniegAz1b(g.Zone, Flag, Alpha, g.Altitude)
                      : ObcSniegAz1(g.Zone, Flag, Alpha, g.Altitude);
    return Second ? ObcSniegPN80b(g.Zone, Flag, Alpha, g.Altitude)
                  : ObcSniegPN80(g.Zone, Flag, Alpha, g.Altitude);
}

} // namespace

// S_k = Q_k · k · C for every zone of both standards and every break of C1 and C2.
TEST(SnowLoad, EveryZoneAcrossTheShapeBreaks)
{
    for (const TGround& g : kGround)
        for (const TShape& s : kShapes)
            for (bool flag : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << (g.Az1 ? "Az1" : "PN-80") << " zone " << g.Zone << " H "
                             << g.Altitude << " α " << s.Alpha << " flag " << flag);
                const double k = flag ? 1.2 : 1.0;
                TLoadResult c1 = Load(g, flag, s.Alpha, false);
                TLoadResult c2 = Load(g, flag, s.Alpha, true);
                ASSERT_TRUE(c1.Ok()) << c1.Error;
                ASSERT_TRUE(c2.Ok()) << c2.Error;
                EXPECT_NEAR(c1.Value, g.Qk * k * s.C1, 1e-12);
                EXPECT_NEAR(c2.Value, g.Qk * k * s.C2, 1e-12);
            }
}

TEST(SnowLoad, FlagRaisesTheLoadByOneFifth)
{
    // Zone II, unheated roof, α = 20°: 0.9 · 1.2 · 0.8 = 0.864.
    EXPECT_NEAR(ObcSniegPN80(1, true, 20, 0).Value, 0.864, 1e-12);
    // Az1 zone 3 at A = 500 m, lower object, α = 45°, second slope: 2.4 · 1.2 · 0.6 = 1.728.
    EXPECT_NEAR(ObcSniegAz1b(2, true, 45, 500).Value, 1.728, 1e-12);
}

TEST(SnowLoad, AltitudeMattersOnlyWhereTheZoneUsesIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // PN-80 zones I..III and Az1 zones 2 and 4 ignore the altitude, whatever it holds.
    EXPECT_NEAR(ObcSniegPN80(2, false, 10, nan).Value, 1.1 * 0.8, 1e-12);
    EXPECT_NEAR(ObcSniegPN80(0, false, 10, -50).Value, 0.7 * 0.8, 1e-12);
    EXPECT_NEAR(ObcSniegAz1(1, false, 10, 99999).Value, 0.9 * 0.8, 1e-12);
    EXPECT_NEAR(ObcSniegAz1(3, false, 10, nan).Value, 1.6 * 0.8, 1e-12);
    // The highest altitude allowed still gives a finite load: zone 5 at 8848 m,
    // 0.93·e^(0.00134·8848) = 0.93·e^11.85632.
    EXPECT_NEAR(ObcSniegAz1(4, false, 0, 8848).Value, 0.93 * std::exp(0.00134 * 8848) * 0.8, 1e-6);
}

TEST(SnowLoad, InputsOutsideTheRangesGiveAnError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct TCase {
        const char* What;
        bool Az1;
        std::int32_t Zone;
        double Alpha;
        double Altitude;
    };
    const TCase cases[] = {
        {"PN-80 zone below the list", false, -1, 20, 0},
        {"PN-80 zone past IV", false, 4, 20, 0},
        {"Az1 zone past 5", true, 5, 20, 0},
        {"Az1 zone far out", true, 255, 20, 0},
        {"slope past 90°", true, 1, 90.1, 0},
        {"slope NaN", false, 1, nan, 0},
        {"PN-80 zone IV below -100 m", false, 3, 20, -100.5},
        {"PN-80 zone IV above 8848 m", false, 3, 20, 8849},
        {"Az1 zone 1 altitude NaN", true, 0, 20, nan},
        {"Az1 zone 5 altitude infinite", true, 4, 20, inf},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        for (bool second : {false, true}) {
            TLoadResult r = Load({c.Az1, c.Zone, c.Altitude, 0}, false, c.Alpha, second);
            EXPECT_FALSE(r.Ok());
            EXPECT_FALSE(r.Error.empty());
            EXPECT_EQ(r.Value, 0.0);
        }
    }
}

TEST(SnowLoad, ErrorMessagesNameTheInput)
{
    EXPECT_EQ(ObcSniegPN80(7, false, 20, 0).Error, "Nieznana strefa obciążenia śniegiem (kod 7).");
    EXPECT_EQ(ObcSniegPN80(0, false, 95, 0).Error,
              "Kąt nachylenia połaci dachowej α = 95° leży poza zakresem od 0° do 90°.");
    EXPECT_EQ(ObcSniegAz1(0, false, 20, 9000).Error,
              "Wysokość n.p.m. A = 9000 m leży poza zakresem od -100 do 8848 m.");
    EXPECT_EQ(ObcSniegPN80(3, false, 20, -150).Error,
              "Wysokość n.p.m. H = -150 m leży poza zakresem od -100 do 8848 m.");
}

// A site below sea level (the Vistula delta lies about 2 m below) takes the formulas'
// floors, the load of 0 m, at a slope of 10° (C1 = C2 = 0.8):
//   PN-80 zone IV: 0.003·H < 0.9, so 0.9 → 0.72; Az1 zone 1: 0.007·A − 1.4 < 0.7, so
//   0.7 → 0.56; zone 3: 0.006·A − 0.6 < 1.2 → 0.96; zone 5: 0.93·e^(0.00134·A) < 2.0 → 1.6.
TEST(SnowLoad, SitesBelowSeaLevelTakeTheLoadOf0m)
{
    for (double H : {-2.0, -0.5, -100.0}) {
        SCOPED_TRACE(H);
        EXPECT_NEAR(ObcSniegPN80(3, false, 10, H).Value, 0.9 * 0.8, 1e-12);
        EXPECT_NEAR(ObcSniegPN80b(3, false, 10, H).Value, 0.9 * 0.8, 1e-12);
        EXPECT_NEAR(ObcSniegAz1(0, false, 10, H).Value, 0.7 * 0.8, 1e-12);
        EXPECT_NEAR(ObcSniegAz1(2, false, 10, H).Value, 1.2 * 0.8, 1e-12);
        EXPECT_NEAR(ObcSniegAz1b(4, false, 10, H).Value, 2.0 * 0.8, 1e-12);
        EXPECT_TRUE(ObcSniegAz1(4, false, 10, H).Error.empty());
    }
}

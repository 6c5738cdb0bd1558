#include "materials/loads/WindLoad.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace {

struct TZone {
    std::int32_t Zone;
    double Altitude;
    double Q; // characteristic (PN-77) or base (Az1) pressure by hand, kN/m²
};

struct TExposure {
    std::int32_t Terrain;
    double Z;
    double Ce; // by hand from the standard's C_e(z) ranges
};

// PN-77/B-02011: q_k by zone; zone III = max(350, 250 + 0.5·H)/1000.
const TZone kZonesPN77[] = {
    {0, 0, 0.25},   {1, 0, 0.35},   {2, 0, 0.45},
    {3, 0, 0.55},   {4, 100, 0.35}, // 250 + 50 = 300 < 350
    {4, 200, 0.35},                 // 250 + 100 = 350, exactly the floor
    {4, 400, 0.45},                 // 250 + 200
    {4, -1, 0.35},                  // -1 counts as 0 m
};

// PN-77/B-02011 C_e; each range holds its upper bound, no cap.
const TExposure kExposurePN77[] = {
    {0, 4.9, 1.0},  {0, 5, 1.0},     {0, 10, 1.0},   {0, 15, 1.1},  // 0.8 + 0.02·15
    {0, 20, 1.2},   {0, 30, 1.35},                                  // 0.9 + 0.015·30
    {0, 40, 1.5},   {0, 70, 1.699},                                 // 1.23 + 0.0067·70
    {0, 100, 1.9},  {0, 200, 2.3},   {0, 280, 2.62}, {0, 300, 2.6}, // 1.5 + 0.004·280 = 2.62
    {1, 0, 0.8},    {1, 20, 0.8},    {1, 30, 0.95},  {1, 40, 1.1},  // 0.5 + 0.015·z
    {1, 100, 1.55},                                                 // 0.8 + 0.0075·100
    {1, 200, 1.96}, {1, 280, 2.296},                                // 1.12 + 0.0042·z
    {1, 400, 2.6},  {1, 450, 2.6},                                  // 1.6 + 0.0025·400
    {2, 3, 0.7},    {2, 30, 0.7},    {2, 50, 0.85},  {2, 100, 1.2}, // 0.5 + 0.007·z
    {2, 200, 1.65}, {2, 280, 2.01},                                 // 0.75 + 0.0045·z
    {2, 400, 2.33}, {2, 500, 2.6},   {2, 600, 2.6},                 // 1.25 + 0.0027·z
};

// Az1: q_I(A) = 0.3·[1 + 0.0006·(A − 300)]² above 300 m, q_III(A) = q_I(A)·(20000 − A)/(20000 + A).
constexpr double kQI600 = 0.3 * 1.18 * 1.18;            // 0.41772
constexpr double kQIII600 = kQI600 * 19400.0 / 20600.0; // 0.39339
const TZone kZonesAz1[] = {
    {0, 300, 0.30},
    {0, 600, kQI600},
    {0, -1, 0.30},
    {1, 0, 0.42},
    {2, 300, 0.30},
    {2, 600, kQIII600},
    {3, 0, (0.30 + 0.42) / 2},
    {3, 600, (kQI600 + 0.42) / 2},
    {4, 0, 0.30},
    {4, 600, (kQI600 + kQIII600) / 2},
};

// Az1 C_e, capped at 2.6.
const TExposure kExposureAz1[] = {
    {0, 0, 0.6},    {0, 2, 0.6},     {0, 5, 0.75},  {0, 10, 1.0}, // 0.5 + 0.05·z
    {0, 15, 1.1},   {0, 20, 1.2},    {0, 40, 1.5},  {0, 100, 1.9},
    {0, 280, 2.6},  {0, 300, 2.6},                  // 2.62 capped
    {1, 5, 0.65},   {1, 10, 0.75},   {1, 20, 0.95}, // 0.55 + 0.02·z
    {1, 100, 1.55}, {1, 280, 2.296}, {1, 400, 2.6}, {1, 401, 2.6},
    {2, 10, 0.6},   {2, 20, 0.71},   {2, 40, 0.93}, // 0.49 + 0.011·z
    {2, 100, 1.2},  {2, 280, 2.01},  {2, 500, 2.6}, {2, 501, 2.6},
};

} // namespace

// p = q · (0.8 below 5 m) · C_e · 1.8 for every zone and terrain category.
TEST(WindLoad, PN77PressureForEveryZoneAndTerrain)
{
    for (const TZone& q : kZonesPN77)
        for (const TExposure& e : kExposurePN77) {
            SCOPED_TRACE(testing::Message() << "zone " << q.Zone << " H " << q.Altitude
                                            << " terrain " << e.Terrain << " z " << e.Z);
            TLoadResult r = ObcWiatrPN77(q.Zone, e.Terrain, q.Altitude, e.Z);
            ASSERT_TRUE(r.Ok()) << r.Error;
            const double low = e.Z < 5 ? 0.8 : 1.0;
            EXPECT_NEAR(r.Value, q.Q * low * e.Ce * 1.8, 1e-12);
        }
    // Spot check written out: zone II, terrain B, z = 30 m: 0.35 · 0.95 · 1.8 = 0.5985.
    EXPECT_NEAR(ObcWiatrPN77(1, 1, 0, 30).Value, 0.5985, 1e-12);
    // Low building: zone I, terrain A, z = 4.9 m: 0.25 · 0.8 · 1.0 · 1.8 = 0.36; at 5 m 0.45.
    EXPECT_NEAR(ObcWiatrPN77(0, 0, 0, 4.9).Value, 0.36, 1e-12);
    EXPECT_NEAR(ObcWiatrPN77(0, 0, 0, 5).Value, 0.45, 1e-12);
}

// p = q_b · C_e · 1.8, no low-building reduction.
TEST(WindLoad, Az1PressureForEveryZoneAndTerrain)
{
    for (const TZone& q : kZonesAz1)
        for (const TExposure& e : kExposureAz1) {
            SCOPED_TRACE(testing::Message() << "zone " << q.Zone << " A " << q.Altitude
                                            << " terrain " << e.Terrain << " z " << e.Z);
            TLoadResult r = ObcWiatrAz1(q.Zone, e.Terrain, q.Altitude, e.Z);
            ASSERT_TRUE(r.Ok()) << r.Error;
            EXPECT_NEAR(r.Value, q.Q * e.Ce * 1.8, 1e-12);
        }
    // Spot check written out: zone III at 600 m, terrain C, z = 20 m:
    // 0.3 · 1.18² · 19400/20600 · 0.71 · 1.8 = 0.393387 · 1.278 = 0.502749.
    EXPECT_NEAR(ObcWiatrAz1(2, 2, 600, 20).Value, 0.50274832, 1e-8);
}

namespace {

struct TCoefficients {
    double Alpha;
    double I, II, Leeward;
};

// Roof (Z1-3): windward I −0.9 below 20°, −0.045·(40 − α) below 40°, then 0;
// windward II 0 below 20°, 0.015·α − 0.2 below 60°, then 0.7; leeward −0.4.
// A negative angle is a flat roof and takes the coefficients of 0°.
const TCoefficients kRoof[] = {
    {-10, -0.9, 0, -0.4},  {0, -0.9, 0, -0.4},      {19.9, -0.9, 0, -0.4},
    {20, -0.9, 0.1, -0.4}, {30, -0.45, 0.25, -0.4}, {39, -0.045, 0.385, -0.4},
    {40, 0, 0.4, -0.4},    {50, 0, 0.55, -0.4},     {59, 0, 0.685, -0.4},
    {60, 0, 0.7, -0.4},    {90, 0, 0.7, -0.4},
};

// Canopy (Z1-9): windward I 1 + 0.04·α up to 2; windward II −(1 − 0.04·α) down to 0;
// leeward −1 below 15°, then −(1 − 0.1·(α − 15)) down to 0; a negative angle as 0°
// (not 1 + 0.04·(−10) = 0.6 and −1.4).
const TCoefficients kCanopy[] = {
    {-10, 1.0, -1.0, -1.0}, {-0.5, 1.0, -1.0, -1.0}, {0, 1.0, -1.0, -1.0},    {10, 1.4, -0.6, -1.0},
    {15, 1.6, -0.4, -1.0},  {20, 1.8, -0.2, -0.5},   {24, 1.96, -0.04, -0.1}, {25, 2.0, 0, 0},
    {30, 2.0, 0, 0},        {60, 2.0, 0, 0},         {90, 2.0, 0, 0},
};

void CheckSlopes(std::int32_t RoofType, const TCoefficients* Rows, std::size_t Count)
{
    // PN-77: zone III at 400 m, terrain A, z = 10 m: 0.45 · 1.0 · 1.8 = 0.81.
    // Az1: zone II, terrain B, z = 10 m: 0.42 · 0.75 · 1.8 = 0.567.
    const double pPN77 = 0.81, pAz1 = 0.567;
    for (std::size_t i = 0; i < Count; ++i) {
        const TCoefficients& c = Rows[i];
        SCOPED_TRACE(testing::Message() << "roof type " << RoofType << " α " << c.Alpha);
        const TLoadResult r[] = {
            ObcWiatrPklI(RoofType, 4, 0, 400, 10, c.Alpha),
            ObcWiatrPklII(RoofType, 4, 0, 400, 10, c.Alpha),
            ObcWiatrPkp(RoofType, 4, 0, 400, 10, c.Alpha),
            ObcWiatrAz1PklI(RoofType, 1, 1, 0, 10, c.Alpha),
            ObcWiatrAz1PklII(RoofType, 1, 1, 0, 10, c.Alpha),
            ObcWiatrAz1Pkp(RoofType, 1, 1, 0, 10, c.Alpha),
        };
        const double expected[] = {pPN77 * c.I, pPN77 * c.II, pPN77 * c.Leeward,
                                   pAz1 * c.I,  pAz1 * c.II,  pAz1 * c.Leeward};
        for (int k = 0; k < 6; ++k) {
            ASSERT_TRUE(r[k].Ok()) << r[k].Error;
            EXPECT_NEAR(r[k].Value, expected[k], 1e-12) << "function " << k;
            // A coefficient floored at 0 must not come out as −0 ("-0,000" in the note).
            if (expected[k] == 0) {
                EXPECT_FALSE(std::signbit(r[k].Value)) << "function " << k;
            }
        }
    }
}

} // namespace

TEST(WindLoad, RoofSlopesPressureAndSuction) { CheckSlopes(0, kRoof, std::size(kRoof)); }
TEST(WindLoad, CanopySlopesPressureAndSuction) { CheckSlopes(1, kCanopy, std::size(kCanopy)); }

TEST(WindLoad, RoofTypeOtherThanCanopyCountsAsRoof)
{
    // 0.45 (zone IIa, terrain A, 10 m: 0.45 · 1.0 · 1.8 = 0.81) · (−0.9).
    EXPECT_NEAR(ObcWiatrPklI(7, 2, 0, 0, 10, 10).Value, -0.729, 1e-12);
}

TEST(WindLoad, ZoneConversionsNameCorrespondingZones)
{
    const std::int32_t toAz1[] = {0, 1, 1, 1, 2};  // I, II, IIa, IIb, III
    const std::int32_t toPN77[] = {0, 1, 4, 1, 4}; // I, II, III, I/II, I/III
    for (std::int32_t z = 0; z < 5; ++z) {
        EXPECT_EQ(StrefaPN77ToAz1(z), toAz1[z]) << z;
        EXPECT_EQ(StrefaAz1ToPN77(z), toPN77[z]) << z;
    }
    for (std::int32_t z : {-1, 5, 255}) {
        EXPECT_EQ(StrefaPN77ToAz1(z), -1);
        EXPECT_EQ(StrefaAz1ToPN77(z), -1);
    }
}

TEST(WindLoad, AltitudeMattersOnlyWhereTheZoneUsesIt)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(ObcWiatrPN77(3, 0, nan, 10).Ok());  // IIb
    EXPECT_TRUE(ObcWiatrAz1(1, 0, 99999, 10).Ok()); // II
    EXPECT_FALSE(ObcWiatrPN77(4, 0, nan, 10).Ok()); // III
    EXPECT_FALSE(ObcWiatrAz1(3, 0, 9000, 10).Ok()); // border I/II
}

TEST(WindLoad, InputsOutsideTheRangesGiveAnError)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct TCase {
        const char* What;
        std::int32_t Zone, Terrain;
        double Altitude, Z, Alpha;
    };
    const TCase cases[] = {
        {"zone below the list", -1, 0, 0, 10, 20},
        {"zone past the list", 5, 0, 0, 10, 20},
        {"terrain past C", 0, 3, 0, 10, 20},
        {"terrain negative", 0, -1, 0, 10, 20},
        {"negative building height", 0, 0, 0, -0.1, 20},
        {"building height NaN", 0, 0, 0, nan, 20},
        {"altitude below -100 m, zone III", 4, 0, -101, 10, 20},
        {"altitude past 8848 m, zone I", 0, 0, 8849, 10, 20},
        {"slope past 90°", 0, 0, 0, 10, 91},
        {"slope NaN", 0, 0, 0, 10, nan},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Under both standards zone index 4 depends on the altitude, zone 0 only under Az1.
        const TLoadResult r[] = {
            ObcWiatrAz1PklI(0, c.Zone, c.Terrain, c.Altitude, c.Z, c.Alpha),
            ObcWiatrAz1PklII(1, c.Zone, c.Terrain, c.Altitude, c.Z, c.Alpha),
            ObcWiatrAz1Pkp(0, c.Zone, c.Terrain, c.Altitude, c.Z, c.Alpha),
        };
        for (const TLoadResult& x : r) {
            EXPECT_FALSE(x.Ok());
            EXPECT_EQ(x.Value, 0.0);
        }
        if (c.Zone != 0 || c.Altitude <= 8848) { // PN-77 zone I ignores the altitude
            EXPECT_FALSE(ObcWiatrPklI(0, c.Zone, c.Terrain, c.Altitude, c.Z, c.Alpha).Ok());
            EXPECT_FALSE(ObcWiatrPklII(1, c.Zone, c.Terrain, c.Altitude, c.Z, c.Alpha).Ok());
            EXPECT_FALSE(ObcWiatrPkp(0, c.Zone, c.Terrain, c.Altitude, c.Z, c.Alpha).Ok());
        }
    }
    EXPECT_EQ(ObcWiatrPN77(0, 3, 0, 10).Error, "Nieznany rodzaj terenu (kod 3).");
    EXPECT_EQ(ObcWiatrAz1(0, 0, 0, -2).Error, "Wysokość budynku z = -2 m nie może być ujemna.");
}

// A site below sea level takes the formulas' floors, the pressure of 0 m, terrain A at
// z = 10 m (C_e = 1.0 under both): PN-77 zone III max(350, 250 + 0.5·H) = 350 Pa:
// 0.35·1.8 = 0.63; Az1 zone I (A ≤ 300 m) 0.30·1.8 = 0.54, zone III the same, border I/II
// (0.30 + 0.42)/2·1.8 = 0.648; the leeward roof slope −0.4 of border I/III: −0.216.
TEST(WindLoad, SitesBelowSeaLevelTakeThePressureOf0m)
{
    for (double H : {-2.0, -0.5, -100.0}) {
        SCOPED_TRACE(H);
        EXPECT_NEAR(ObcWiatrPN77(4, 0, H, 10).Value, 0.63, 1e-12);
        EXPECT_NEAR(ObcWiatrAz1(0, 0, H, 10).Value, 0.54, 1e-12);
        EXPECT_NEAR(ObcWiatrAz1(2, 0, H, 10).Value, 0.54, 1e-12);
        EXPECT_NEAR(ObcWiatrAz1(3, 0, H, 10).Value, 0.648, 1e-12);
        EXPECT_NEAR(ObcWiatrAz1Pkp(0, 4, 0, H, 10, 30).Value, -0.216, 1e-12);
    }
}

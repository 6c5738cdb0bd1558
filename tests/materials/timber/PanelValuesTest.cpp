/*
 * Checks the characteristic values of wood-based panels, picked by panel kind and thickness, and
 * the strengths and moduli derived from bending strength, modulus and density. The lookup fills a
 * record the caller owns and returns whether the table has a row; the tests preset fields to see
 * which ones it leaves alone. The band cases run as a parameterised suite that checks the bending
 * strength on both sides of band limits. Table values are stored in pascals, while the derivation
 * works in N/mm² and kN/mm² throughout.
 */
#include "materials/timber/PanelValues.h"

#include <ostream>

#include <gtest/gtest.h>

namespace {

struct BandCase {
    const char* name;
    int kind;
    double t;
    double fmk; // MPa, -1 where it does not apply
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BandCase.
void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }

class PanelBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(PanelBands, ThicknessPicksTheBand)
{
    const BandCase& c = GetParam();
    TKlasaDrewna rec;
    // ASSERT, not EXPECT: after a refused lookup the record holds no table value worth comparing.
    ASSERT_TRUE(GetPanelValues(c.kind, rec, c.t));
    // -1 is a marker and is expected as it stands; scaled like a strength it would become -1e6.
    EXPECT_DOUBLE_EQ(rec.fmk, c.fmk < 0 ? -1 : c.fmk * 1e6);
}

// Band limits of the table: 14 opens the second band of particleboard, 40 still closes
// the fifth, 10 and 3.5/5.5 close the fibreboard bands.
INSTANTIATE_TEST_SUITE_P(
    Table, PanelBands,
    ::testing::Values(BandCase{"dry_6", 0, 6, 14.2}, BandCase{"dry_13_9", 0, 13.9, 14.2},
                      BandCase{"dry_14", 0, 14, 12.5}, BandCase{"dry_40", 0, 40, 7.5},
                      BandCase{"dry_41", 0, 41, 5.8}, BandCase{"humid_21", 1, 21, 11.7},
                      BandCase{"medium_10", 2, 10, -1}, BandCase{"hard_3_5", 3, 3.5, 20},
                      BandCase{"hard_6", 3, 6, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PanelValues, FibreboardValuesAndUntouchedFields)
{
    TKlasaDrewna rec;
    // Klasa and ft0k get values foreign to the table, so any write to them shows below.
    rec.Klasa = "x";
    rec.ft0k = 7;
    ASSERT_TRUE(GetPanelValues(PanelFibreMedium, rec, 12));
    EXPECT_DOUBLE_EQ(rec.fm90k, 15e6);
    EXPECT_DOUBLE_EQ(rec.fc90k, -1); // no compression across the plane
    EXPECT_DOUBLE_EQ(rec.fvk, 0.25e6);
    EXPECT_DOUBLE_EQ(rec.Gm0mean, 2.1e9);
    EXPECT_DOUBLE_EQ(rec.qk, 600);
    EXPECT_EQ(rec.Klasa, "x");
    EXPECT_DOUBLE_EQ(rec.ft0k, 7);

    TKlasaDrewna hard;
    ASSERT_TRUE(GetPanelValues(PanelFibreHard, hard, 5)); // 3.5 < t <= 5.5
    EXPECT_DOUBLE_EQ(hard.Em90mean, 4.8e9);
    EXPECT_DOUBLE_EQ(hard.qk, 850);
}

TEST(PanelValues, NothingWrittenOutsideTheTable)
{
    TKlasaDrewna rec;
    rec.fmk = 3;
    // Thickness 6 is accepted in the band cases, so 5.9 lies just under the lowest band.
    EXPECT_FALSE(GetPanelValues(PanelParticleDry, rec, 5.9));
    EXPECT_FALSE(GetPanelValues(4, rec, 10)); // OSB/3: no values
    EXPECT_FALSE(GetPanelValues(-1, rec, 10));
    // All three refused calls share one record, and comparing it whole catches a stray write to
    // any compared field. The lambda builds the expected state: defaults plus the preset fmk.
    EXPECT_EQ(rec, [] {
        TKlasaDrewna r;
        r.fmk = 3;
        return r;
    }());
}

TEST(DeriveBasicProperties, SoftwoodFromBendingModulusAndDensity)
{
    // f_m,k 30, E 12, ρ 380: 0.6·30 = 18; 0.0015·380 = 0.57; 5·30^0.45 = 23.10;
    // 0.007·380 = 2.66; 0.2·30^0.8 = 3.04; 0.67·12 = 8.04; 12/30 = 0.4; 12/16 = 0.75.
    TDerivedValues v;
    DeriveBasicProperties(30, 12, 380, TimberKindSoftwood, v);
    EXPECT_NEAR(v.ft0k, 18.0, 1e-12);
    EXPECT_NEAR(v.ft90k, 0.57, 1e-12);
    EXPECT_NEAR(v.fc0k, 23.10, 0.005);
    EXPECT_NEAR(v.fc90k, 2.66, 1e-12);
    EXPECT_NEAR(v.fvk, 3.04, 0.005);
    EXPECT_NEAR(v.E005, 8.04, 1e-12);
    EXPECT_NEAR(v.E90mean, 0.4, 1e-12);
    EXPECT_NEAR(v.Gmean, 0.75, 1e-12);
}

TEST(DeriveBasicProperties, CapsHardwoodAndGlulam)
{
    TDerivedValues v;
    DeriveBasicProperties(60, 15, 500, TimberKindHardwood, v);
    EXPECT_DOUBLE_EQ(v.ft90k, 0.6); // 0.75 capped
    EXPECT_DOUBLE_EQ(v.fvk, 3.8);   // 0.2·60^0.8 = 5.3 capped
    EXPECT_DOUBLE_EQ(v.fc90k, 7.5); // 0.015·500
    EXPECT_DOUBLE_EQ(v.E005, 0.84 * 15);
    EXPECT_DOUBLE_EQ(v.E90mean, 1.0);

    // For glulam these three inputs come back untouched, so the caller must fill them beforehand;
    // f_t,0,k is still derived, 0.6·24 = 14.4.
    TDerivedValues g;
    g.fc90k = 2.7;
    g.E005 = 9.4;
    g.E90mean = 0.39;
    DeriveBasicProperties(24, 11.6, 380, TimberKindGlulam, g);
    EXPECT_DOUBLE_EQ(g.fc90k, 2.7);
    EXPECT_DOUBLE_EQ(g.E005, 9.4);
    EXPECT_DOUBLE_EQ(g.E90mean, 0.39);
    EXPECT_NEAR(g.ft0k, 14.4, 1e-12);
}

} // namespace

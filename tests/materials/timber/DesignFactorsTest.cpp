// Factors of PN-B-03150: k_mod, k_def, η, k_v, k_c,90, the deflection limit.
#include "materials/timber/DesignFactors.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

// PN-B-03150 k_mod and k_def: rows load duration (stałe .. chwilowe), columns service
// classes 1, 2, 3.
constexpr double kKmod[5][3] = {
    {0.6, 0.6, 0.5}, {0.7, 0.7, 0.55}, {0.8, 0.8, 0.65}, {0.9, 0.9, 0.7}, {1.1, 1.1, 0.9}};
// Rows and columns are those of k_mod. Four entries are a genuine 0, the same value an unknown
// code gives, so a caller can't tell a bad code from "no creep" by k_def; k_mod has no zero in its
// table and can serve for that.
constexpr double kKdef[5][3] = {
    {0.6, 0.8, 2.0}, {0.5, 0.5, 1.5}, {0.25, 0.25, 0.75}, {0, 0, 0.3}, {0, 0, 0}};

TEST(Kmod, WholeTableAndOutsideCodes)
{
    // EXPECT_EQ compares doubles exactly, so both functions have to hand back the table's own
    // literals, not a value worked out at run time.
    for (int d = 0; d < 5; ++d)
        for (int s = 0; s < 3; ++s) {
            EXPECT_EQ(GetKmod(d, s), kKmod[d][s]) << d << "," << s;
            EXPECT_EQ(GetKdef(d, s), kKdef[d][s]) << d << "," << s;
        }
    // One step past each end of both ranges, with the other index held at a valid 0, so each pair
    // tests one bound alone.
    for (auto [d, s] : {std::pair{5, 0}, {-1, 0}, {0, 3}, {0, -1}}) {
        EXPECT_EQ(GetKmod(d, s), 0.0);
        EXPECT_EQ(GetKdef(d, s), 0.0);
    }
}

TEST(Eta, ByDurationAndFastener)
{
    // Duration 4 still has a value and 5 gives 0, which fixes the end of the code range. The flag
    // matters as well as the duration: values fall from 3.5 to 2.5 between durations 0 and 2
    // without it, and from 4.0 to 3.0 between 1 and 4 with it.
    EXPECT_EQ(GetEta(0, false), 3.5);
    EXPECT_EQ(GetEta(1, true), 4.0);
    EXPECT_EQ(GetEta(2, false), 2.5);
    EXPECT_EQ(GetEta(4, true), 3.0);
    EXPECT_EQ(GetEta(5, false), 0.0);
}

TEST(KlasaObciazenia, NamesAndUnknownCodeKeepsText)
{
    const char* names[] = {"stałe", "długotrwałe", "średniotrwałe", "krótkotrwałe", "chwilowe"};
    for (int d = 0; d < 5; ++d) {
        // A fresh string each turn, so a name left from the previous code can't pass for this one.
        std::string t;
        KlasaObciazeniaName(d, t);
        EXPECT_EQ(t, names[d]);
    }
    // Both calls share one string, so a write by either shows. A caller has to preset the text,
    // because an unknown code is not reported in any other way here.
    std::string t = "bez zmian";
    KlasaObciazeniaName(5, t);
    KlasaObciazeniaName(-1, t);
    EXPECT_EQ(t, "bez zmian");
}

TEST(ClassDescriptions, LineBreaksAndVariants)
{
    // The searched phrase has plain spaces, so a line break put inside it would fail the test.
    EXPECT_NE(OpisKlasyUzytkowania[0].find("przekraczającą 65% tylko"), std::string_view::npos);
    EXPECT_NE(OpisKlasyUzytkowania[1].find("przekraczającą 85% tylko"), std::string_view::npos);
    // The whole text is compared, including the lone \r that parts the two sentences; a \n there
    // would not match.
    EXPECT_EQ(OpisKlasyUzytkowania[2],
              "Odpowiada warunkom powodującym wilgotność drewna wyższą, niż odpowiadającym "
              "klasie 2.\rDotyczy tylko wyjątkowych przypadków konstrukcji.");
    EXPECT_EQ(OpisKlasyObciazenia[1],
              "Rząd wielkości skumulowanego trwania obciążenia charakterystycznego: 6 miesięcy "
              "do 10 lat.\rPrzykład obciążenia : obciążenie magazynu.");
    EXPECT_EQ(OpisKlasyObciazenia[4], "Przykład obciążenia : obciążenia na skutek awarii.");
}

TEST(Kv, HandCalculatedNotches)
{
    // Solid, h = 0.2 m, h_ef = 0.15 m, no slope, x = 0: α = 0.75,
    // k_v = 5 / (√200 · √(0.75·0.25)) = 5 / 6.1237 = 0.81650.
    EXPECT_NEAR(GetKv(true, 0.2, 0.15, 0, 0), 0.81650, 1e-5);
    // Glulam, h = 0.3, h_ef = 0.2, slope run 0.1 (i = 1), x = 0.05: α = 2/3,
    // N = 6.5·(1 + 1.1/√300) = 6.91281; D = √300·(√(2/9) + 0.8·(50/300)·√(1.5 - 4/9))
    // = 10.53765; k_v = 0.65601.
    EXPECT_NEAR(GetKv(false, 0.3, 0.2, 0.1, 0.05), 0.65601, 1e-5);
    // A shallow notch: 5 / (√200·√(0.95·0.05)) > 1, capped.
    EXPECT_EQ(GetKv(true, 0.2, 0.19, 0, 0), 1.0);
}

TEST(Kv, NoNotchAndImpossibleInput)
{
    // At h_ef = h both roots in the denominator are 0 (α = 1), so the formula has no usable
    // quotient and the answer has to be exactly 1, whatever the slope and x.
    EXPECT_EQ(GetKv(true, 0.2, 0.2, 5, 3), 1.0);
    EXPECT_EQ(GetKv(true, 0.2, 0.25, 0.1, 0.05), 1.0); // h_ef > h: no notch
    EXPECT_EQ(GetKv(true, 0.2, 0.0, 0.1, 0.05), 0.0);  // nothing left at the support
    EXPECT_EQ(GetKv(true, 0.2, -0.1, 0.1, 0.05), 0.0);
    EXPECT_EQ(GetKv(true, 0.2, 0.15, -0.1, 0.0), 0.0);
    // NaN compares false with everything, so a guard of the form "slope < 0" alone would let it
    // through.
    EXPECT_EQ(GetKv(true, 0.2, 0.15, NAN, 0.0), 0.0);
    EXPECT_EQ(GetKv(true, 0.0, 0.15, 0.1, 0.05), 0.0); // a beam of no depth is no "no notch"
    EXPECT_EQ(GetKv(true, -0.2, 0.15, 0.1, 0.05), 0.0);
}

TEST(Kc90, Branches)
{
    EXPECT_DOUBLE_EQ(GetKc90(50, 10, 200), 1.4); // 1 + 50/125
    // 1 + 120/125 would be 1.96; the factor stops at 1.8.
    EXPECT_DOUBLE_EQ(GetKc90(120, 10, 200), 1.8);
    EXPECT_DOUBLE_EQ(GetKc90(120, 100, 200), 1 + 50.0 / 170);       // 1.29412
    EXPECT_DOUBLE_EQ(GetKc90(50, 100, 200), 1 + 50.0 * 50 / 17000); // 1.14706
    EXPECT_DOUBLE_EQ(GetKc90(120, 15, 200), 1 + 135.0 / 170);
    // A third argument of 150 gives exactly 1, though the same first two arguments give 1.4 at
    // 200.
    EXPECT_EQ(GetKc90(50, 10, 150), 1.0);
    // At a second argument of 150 the term (150 - 150) vanishes, so the factor meets 1 without a
    // jump.
    EXPECT_EQ(GetKc90(50, 150, 200), 1.0);
}

TEST(GraniczneUgiecie, CodesCentimetresAndRenovation)
{
    // A second argument of zero or below is a code for a share of the span; a positive one is the
    // limit itself in centimetres, returned in metres.
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -2, 4.5), 0.018); // 4.5/250
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(true, -2, 4.5), 0.027);  // × 1.5
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(true, 2.5, 6), 0.025);   // 2.5 cm, renovation ignored
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -0.4, 6), 0.04);  // code 0: 6/150
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, 0, 6), 0.04);
    // The divisor grows by 50 a code, from 150 at code 0 to 400 at -5, then jumps to 500 at -6, so
    // 150 + 50·n does not hold for the last code.
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -6, 5), 0.01);         // 5/500
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -1, 5), 0.025);        // 5/200
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -3, 6), 0.02);         // 6/300
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -4, 7), 0.02);         // 7/350
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -5, 8), 0.02);         // 8/400
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -0.0000004, 6), 0.04); // rounds to 0
    // Below code -6 (typed input): held at span/500, never a negative limit.
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -9, 5), 0.01);
    // This value fits no integer type, and converting it to one would be undefined behaviour, so
    // the code has to be limited while it is still a double.
    EXPECT_DOUBLE_EQ(GraniczneUgiecie(false, -1e300, 5), 0.01);
}

// Newton-metres and metres give pascals. Swapped width and depth would give 60000 / (0.2·0.1²) =
// 30 MPa, so the case also fixes the argument order.
TEST(SigmaZginania, Rectangle)
{
    // 6·10 kN·m / (0.1·0.2²) = 15 MPa
    EXPECT_DOUBLE_EQ(SigmaZginania(10e3, 0.1, 0.2), 15e6);
}

} // namespace

// The bending check of one combination and the deflection description, on series written
// by hand.
#include <string>

#include <gtest/gtest.h>

#include "model/record/ElementRec.h"

#include "materials/timber/BuiltInTimber.h"
#include "materials/timber/Timber03150.h"

#include "analysis/rafter/RafterBending.h"
#include "analysis/rafter/RafterDeflection.h"

namespace {

// C24, service class 1: f_m,d = 24·k_mod/1.3 MPa.
const double fmd0 = 24e6 * 0.6 / 1.3, fmd2 = 24e6 * 0.8 / 1.3, fmd3 = 24e6 * 0.9 / 1.3;

TParametryObliczen Params(bool SnowMedium = false)
{
    TElementRec E{};
    E.Params.TimberClass.Set("C24");
    E.Params.Height = 0.16;
    E.Params.SnowMediumTerm = SnowMedium;
    return E.Params;
}

TEST(RafterDurationClass, Rules)
{
    struct {
        double g, s, w;
        bool Medium;
        int Class;
    } Cases[] = {
        {1, 0, 0, false, 0}, {1, 1, 1, false, 0}, // variable parts not above permanent
        {1, 2, 1, false, 3}, {1, 2, 1, true, 2},  // snow leads
        {1, 2, 2, true, 2},                       // snow and wind equal: snow rule
        {1, 1, 2, true, 3},                       // wind leads
        {0, 0, 0, false, 0},
    };
    for (const auto& c : Cases)
        EXPECT_EQ(RafterDuration(c.g, c.s, c.w, c.Medium), c.Class) << c.g << c.s << c.w;
}

// The class is decided at each sample from its own stress parts. Sample 35 carries snow
// only (|M| = 1000, short-term), sample 50 mostly permanent load (|M| = 950, permanent):
// 950/f_m,d,0 = 85.8 > 1000/f_m,d,3 = 60.2 (per W), so sample 50 governs the span.
TEST(RafterBendingCheck, ClassPerSample)
{
    TRafterSeries Perm{}, Snow{}, Zero{};
    Snow[35].M = 1000;
    Perm[50].M = 900;
    Snow[50].M = 50;
    const double W = 1e-4;
    const TRafterBending B =
        RafterBendingCheck(true, true, Params(), W, W, Perm, Snow, Zero, Zero, BuiltInTimber());
    EXPECT_DOUBLE_EQ(B.Span.Moment, 950);
    EXPECT_EQ(B.Span.Duration, 0);
    EXPECT_NEAR(B.Span.Fmd, fmd0, 1e-3);
    EXPECT_NEAR(B.Span.Ratio, 950 / W / fmd0, 1e-12);

    // Snow switched off: sample 35 carries nothing.
    const TRafterBending Off =
        RafterBendingCheck(false, true, Params(), W, W, Perm, Snow, Zero, Zero, BuiltInTimber());
    EXPECT_DOUBLE_EQ(Off.Span.Moment, 900);
}

// Supports with the notched modulus; equal ratios at the two supports: the purlin governs.
// Trace: both supports always written, the span's class with k_mod.
TEST(RafterBendingCheck, SupportsAndTrace)
{
    TRafterSeries Perm{}, Snow{}, Zero{};
    Perm[30].M = 400;
    Perm[60].M = -400;
    Snow[60].M = 0;
    Perm[45].M = 800;
    TWynikiObliczen R;
    R.ModulusY = 2e-4;
    R.ModulusYNotched = 1e-4;
    CalcTrace T;
    const double u =
        SprawdzNosnoscKrokwi(&T, true, true, Params(), R, Perm, Snow, Zero, Zero, BuiltInTimber());
    EXPECT_DOUBLE_EQ(R.SupportMoment, -400);
    EXPECT_DOUBLE_EQ(R.SupportStress, 4e6);
    EXPECT_NEAR(R.SupportRatio, 4e6 / fmd0, 1e-12);
    EXPECT_DOUBLE_EQ(R.SpanStress, 4e6);
    EXPECT_DOUBLE_EQ(u, std::max(R.SpanRatio, R.SupportRatio));
    ASSERT_EQ(T.Count(), 10u);
    EXPECT_EQ(T[0], " warunki nośności:");
    EXPECT_EQ(T[1], " - przęsło (36,1%)");
    EXPECT_EQ(
        T[2],
        "  miarodajna klasa trwania obciążenia - stałe-> k_mod =0,60 ->  f_m,y,d = 11,077 MPa");
    EXPECT_EQ(T[3], "   M  = 0,80 kNm;   sigma_m,y,d = 4,000 MPa");
    EXPECT_EQ(T[4], " - podpora-murłata (36,1%)");
    EXPECT_EQ(T[7], " - podpora-płatew (36,1%)");
    EXPECT_EQ(
        T[8],
        "  pmiarodajna klasa trwania obciążenia - stałe-> k_mod =0,60 ->  f_m,y,d = 11,077 MPa");
    EXPECT_EQ(T[9], "   M  = -0,40 kNm;   sigma_m,y,d = 4,000 MPa");

    // The hip-rafter wording names the class without k_mod.
    CalcTrace H;
    SprawdzNosnoscKrokwi(&H, true, true, Params(), R, Perm, Snow, Zero, Zero, BuiltInTimber(),
                         TRafterTraceStyle::HipRafter);
    EXPECT_EQ(H[2], "  przyjęto klasę trwania obciążenia - stałe ->  f_m,y,d = 11,077 MPa");
}

// Nothing loaded: ratios 0, the span's class permanent with its strength, no stale values.
TEST(RafterBendingCheck, NoMoments)
{
    TRafterSeries Zero{};
    TWynikiObliczen R;
    R.ModulusY = R.ModulusYNotched = 1e-4;
    R.SpanStress = 77;
    EXPECT_EQ(SprawdzNosnoscKrokwi(nullptr, true, true, Params(true), R, Zero, Zero, Zero, Zero,
                                   BuiltInTimber()),
              0);
    EXPECT_EQ(R.SpanMoment, 0);
    EXPECT_EQ(R.SpanStress, 0);
    EXPECT_NEAR(R.SpanFmd, fmd0, 1e-3);
    // Snow medium-term leads at one sample.
    TRafterSeries Snow{};
    Snow[40].M = 100;
    SprawdzNosnoscKrokwi(nullptr, true, true, Params(true), R, Zero, Snow, Zero, Zero,
                         BuiltInTimber());
    EXPECT_NEAR(R.SpanFmd, fmd2, 1e-3);
    SprawdzNosnoscKrokwi(nullptr, true, true, Params(false), R, Zero, Snow, Zero, Zero,
                         BuiltInTimber());
    EXPECT_NEAR(R.SpanFmd, fmd3, 1e-3);
}

TKlasaDrewna C24() { return BuiltInTimber().getTimber03150("C24"); }

TDaneDodatkowe Extra(bool TopFree)
{
    static TElementRec E{};
    E.Extra.TopEndFree = TopFree;
    return E.Extra;
}

// Short segments: the middle one (L/h = 10) is scaled by 1 + 19.2·(0.2/2)² = 1.192, the
// cantilever (1 m, L/h = 5) gets at its end 1000·1.2·q·l²/(G·b·h) =
// 1000·1.2·1000·1/(0.69e9·0.1·0.2) = 0.0870 mm; k_def 0.6.
TEST(RafterDeflection, ShortSegmentsGetTheShearPart)
{
    TRafterSeries S{};
    S[0].U = 3.0;
    S[45].U = 5.0;
    S[40].U = -4.0;
    S[75].U = 2.0;
    CalcTrace T;
    OpiszUgieciaKrokwi(T, S, Extra(false), C24(), 0.1, 0.2, 1.0, 2.0, 5.0, 1000, 1000, 0.6);
    const double Tip = 3.0 + 1.2e6 / (0.69e9 * 0.02);
    EXPECT_NEAR(S[0].U, 1.6 * Tip, 1e-12);
    EXPECT_NEAR(S[30].U, 0, 1e-12);
    EXPECT_NEAR(S[45].U, 5.0 * 1.192 * 1.6, 1e-12);
    EXPECT_NEAR(S[40].U, -4.0 * 1.192 * 1.6, 1e-12);
    EXPECT_NEAR(S[75].U, 2.0 * 1.6, 1e-12); // 5 m = 25 h: no shear factor
    ASSERT_EQ(T.Count(), 6u);
    EXPECT_EQ(T[0], "  ugięcie doraźne wspornika  uz = uM + uV = 3,00 + 0,09 = 3,09 mm");
    EXPECT_EQ(T[1], "  ugięcie końcowe wspornika  uz = 4,94 mm");
    EXPECT_EQ(T[2], "  ugięcie doraźne odcinka środkowego uz = uM + uV = 5,00 + 0,96 = 5,96 mm");
    EXPECT_EQ(T[3], "  ugięcie końcowe odcinka środkowego uz = 9,54 mm");
    EXPECT_EQ(T[4], "  ugięcie doraźne odcinka górnego  uz = 2,00 mm");
    EXPECT_EQ(T[5], "  ugięcie końcowe odcinka górnego  uz = 3,20 mm");
}

// No cantilever: only its final line. Exactly 20 h is long. k_def 0 leaves the values.
// A load absent from a short upper cantilever still writes the split line with uV 0.
TEST(RafterDeflection, EdgeCases)
{
    TRafterSeries S{};
    S[50].U = 1.5;
    S[90].U = 1.0;
    CalcTrace T;
    OpiszUgieciaKrokwi(T, S, Extra(true), C24(), 0.1, 0.2, 0.0, 4.0, 1.0, 0, 0, 0.0);
    EXPECT_DOUBLE_EQ(S[50].U, 1.5);
    EXPECT_DOUBLE_EQ(S[90].U, 1.0);
    ASSERT_EQ(T.Count(), 5u);
    EXPECT_EQ(T[0], "  ugięcie końcowe wspornika  uz = 0,00 mm");
    EXPECT_EQ(T[1], "  ugięcie doraźne odcinka środkowego uz = 1,50 mm");
    EXPECT_EQ(T[3], "  ugięcie doraźne wspornika górnego uz = uM + uV = 1,00 + 0,00 = 1,00 mm");
    EXPECT_EQ(T[4], "  ugięcie końcowe wspornika górnego  uz = 1,00 mm");

    // Upper cantilever under load: the shear part grows with the distance from the purlin.
    TRafterSeries C{};
    CalcTrace T2;
    OpiszUgieciaKrokwi(T2, C, Extra(true), C24(), 0.1, 0.2, 0.0, 4.0, 1.0, 0, 1000, 0.0);
    EXPECT_NEAR(C[90].U, 1.2e6 / (0.69e9 * 0.02), 1e-12);
    EXPECT_NEAR(C[75].U, 0.25 * 1.2e6 / (0.69e9 * 0.02), 1e-12);
}

} // namespace

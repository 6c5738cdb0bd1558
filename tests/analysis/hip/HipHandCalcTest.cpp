// Hip and valley rafters of one span (no cantilever, no upper segment) against hand
// calculation: the hip line's geometry from the two roof planes, the tributary widths of
// the jack rafters, closed-form statics of a simple span under a linear load, PN-B-03150
// strengths of C24 (f_m,k = 24 MPa, E_0,mean = 11 GPa; service class 1: k_mod 0.6
// permanent, 0.9 short-term; k_def 0.6 permanent, 0 short-term).

#include <cmath>
#include <numbers>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "analysis/common/CalcStatus.h"

#include "HipFixtures.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

struct THand {
    double L = 0;              // span along the rafter, m
    double Dead = 0, Snow = 0; // design bending ordinates at the loaded end, N/m
    double I = 0, W = 0;       // section, m⁴, m³
    double RatioB = 0, RatioC = 0, DeflMm = 0;
    double RDeadLower = 0, RSnowLower = 0; // vertical design reactions, kN
};

// The hand model. A point of the hip line at plan depths x (from side A's eaves) and y
// (from side B's) lies equally high on both planes: x·tan α_A = y·tan α_B, so
// tan φ = x/y = tan α_B/tan α_A and tan β = 1/√(cot²α_A + cot²α_B). The jack rafters of
// side A run in x and give the rafter half their span per m of eaves; one m of the
// rafter's plan advances cos φ along side A's eaves (sin φ along B's). Dead load per m² of
// roof becomes g/cos α per m² of plan; snow is per m² of plan. The bending part along the
// rafter of a vertical load per m of plan is cos²β times it.
THand Hand(const THipCase& c)
{
    const double tA = std::tan(c.SlopeA * kRad), tB = std::tan(c.SlopeB * kRad);
    const double Beta = std::atan(1 / std::sqrt(1 / (tA * tA) + 1 / (tB * tB)));
    const double Phi = std::atan(tB / tA);
    const double x = c.ld, y = x * tA / tB; // side A's plan lengths
    THand H;
    const double Plan = std::hypot(x, y);
    H.L = Plan / std::cos(Beta);
    const double wA = x / 2, wB = y / 2; // jack half-spans at the loaded end
    const double ca = std::cos(Phi), sb = std::sin(Phi);
    const double qd = c.GammaG * c.gk * 1000 *
                      (wA * ca / std::cos(c.SlopeA * kRad) + wB * sb / std::cos(c.SlopeB * kRad));
    const double skB = c.Different ? c.skB : c.sk;
    const double qs = c.GammaS * 1000 * (c.sk * wA * ca + skB * wB * sb);
    const double c2 = std::cos(Beta) * std::cos(Beta);
    H.Dead = c2 * qd;
    H.Snow = c2 * qs;

    const double b = c.b / 100, h = c.h / 100;
    if (c.Double) {
        // Two members turned by θ = atan(sin β_A), β_A the hip slope of side A's pair.
        const double Theta = std::atan(std::sin(std::atan(tA / std::sqrt(2.0))));
        const double cs = std::cos(Theta), sn = std::sin(Theta);
        H.I = 2 * (cs * cs * b * h * h * h / 12 + sn * sn * h * b * b * b / 12);
        H.W = H.I / (0.5 * (b * sn + h * cs));
    } else {
        H.I = b * h * h * h / 12;
        H.W = b * h * h / 6;
    }
    // A valley's jacks are longest at its foot, a hip's at its head.
    const auto Span = [&](double q) {
        return c.Valley ? TLinearSpan{H.L, q, 0} : TLinearSpan{H.L, 0, q};
    };
    const double fShort = 24e6 * 0.9 / 1.3, fPerm = 24e6 * 0.6 / 1.3;
    // The two loads have the same shape, so one duration class holds along the span.
    const double fB = H.Snow > H.Dead ? fShort : fPerm;
    const TLinearSpan B = Span(H.Dead + H.Snow), C = Span(H.Dead);
    H.RatioB = MaxOverSamples(H.L, [&](double s) { return B.Moment(s); }) / H.W / fB;
    H.RatioC = MaxOverSamples(H.L, [&](double s) { return C.Moment(s); }) / H.W / fPerm;

    // Final deflection: characteristic loads, (1 + k_def), shear part for L/h < 20.
    const double Shear = H.L / h < 20 ? 1 + 19.2 * (h / H.L) * (h / H.L) : 1.0;
    const TLinearSpan D = Span(H.Dead / c.GammaG), S = Span(H.Snow / c.GammaS);
    const double EI = 11e9 * H.I;
    H.DeflMm = MaxOverSamples(H.L, [&](double s) {
        return (1.6 * D.DeflectionEI(s) + S.DeflectionEI(s)) * Shear / EI * 1000;
    });
    // Reactions: the same load per m of plan over the plan length.
    const TLinearSpan RD = c.Valley ? TLinearSpan{Plan, qd, 0} : TLinearSpan{Plan, 0, qd};
    const TLinearSpan RS = c.Valley ? TLinearSpan{Plan, qs, 0} : TLinearSpan{Plan, 0, qs};
    H.RDeadLower = RD.ReactionLower() / 1000;
    H.RSnowLower = RS.ReactionLower() / 1000;
    return H;
}

struct TNamedCase {
    const char* Name;
    THipCase Case;
};

// Named rather than dumped byte by byte: the case record has padding.
void PrintTo(const TNamedCase& C, std::ostream* Os) { *Os << C.Name; }

class HipHandCalc : public ::testing::TestWithParam<TNamedCase> {};

THipCase Valley45()
{
    // 12 × 28 cm, 45°/45°, 3 m in plan: L = 3√2/cos 35.26° = 3√3 = 5.196 m; jacks 1.5 m → 0.
    // Dead 1.1·1.0/cos 45°·1.5·(cos 45° + sin 45°) = 3300 N/m of plan, along the rafter
    // ·2/3 = 2200 N/m; snow 1.5·1.5·1.5·√2 = 4773 → 3182 N/m (short-term governs).
    // B: M_max at sample 13 = 9317 N·m, W = 1.568e-3 m³ → 5.942 MPa / 16.615 = 0.3576.
    // u: L/h = 18.6 → ×1.0558; max sample 11.05 mm against L/200 = 25.98 mm.
    THipCase c;
    c.Valley = true;
    return c;
}

THipCase Hip45Double()
{
    // Two 8 × 20 cm members turned by θ = 30°: I = 2(0.75·5.333e-5 + 0.25·8.533e-6)
    // = 8.4267e-5 m⁴, W = I/(0.5(0.08·0.5 + 0.2·0.866)) = 7.905e-4 m³. Jacks 0 → 1.5 m.
    // B ratio 0.7094, C 0.4350; u = 27.27 mm (L/h = 26: no shear part) > 25.98 mm.
    THipCase c;
    c.Double = true;
    c.b = 8;
    c.h = 20;
    return c;
}

THipCase Valley30x45()
{
    // Side A 30°, side B 45°, side A's 3 m in plan: φ = 60°, y = 3/√3 = 1.732 m,
    // β = atan 0.5 = 26.57°, L = √12/cos β = 3.873 m, cos²β = 0.8. Jacks 1.5 m and 0.866 m.
    // Dead 1100(1.5·0.5/cos 30° + 0.866·0.866/cos 45°) = 2119.4 N/m of plan; snow
    // 2250(0.75 + 0.75) = 3375. B ratio 0.1623; u = 2.85 mm (shear ×1.1004).
    THipCase c;
    c.Valley = true;
    c.Different = true;
    c.SlopeA = 30;
    c.SlopeB = 45;
    c.skB = 1.5;
    return c;
}

THipCase Hip30x45SnowOnB()
{
    // The unequal pair as a double hip rafter with snow on side B only (2.0 kN/m²): snow
    // 3000·0.866·0.866 = 2250 N/m of plan, along the rafter 1800 N/m > dead 1695.5 N/m.
    // θ from side A's slope: atan(sin 22.21°) = 20.70°, I = 9.5467e-5 m⁴, W = 8.865e-4 m³.
    // B ratio 0.2282 (combination B must run although side A has no snow), u = 5.38 mm.
    THipCase c = Hip45Double();
    c.Different = true;
    c.SlopeA = 30;
    c.SlopeB = 45;
    c.sk = 0;
    c.skB = 2.0;
    return c;
}

} // namespace

TEST_P(HipHandCalc, SectionRatioDeflectionAndReactions)
{
    const THipCase& c = GetParam().Case;
    const THand H = Hand(c);
    const auto r = RunHip(c);
    ASSERT_EQ(r->Status, StatusOk) << r->Trace.Lines().back();
    const TWynikiObliczen& R = r->R;

    EXPECT_NEAR(R.InertiaY, H.I, 1e-12 * H.I);
    EXPECT_NEAR(R.ModulusY, H.W, 1e-12 * H.W);
    EXPECT_NEAR(R.ModulusYNotched, H.W, 1e-12 * H.W);

    // Snow makes B the governing combination; the span governs, both supports carry 0.
    EXPECT_TRUE(HasLine(r->Trace, " Kombinacja B (obc.stałe max.+ocieplenie+śnieg):"));
    EXPECT_TRUE(HasLine(r->Trace, " NOŚNOŚĆ : Decyduje kombinacja B "));
    EXPECT_EQ(R.GoverningUlsCombination, 2);
    EXPECT_NEAR(R.SpanRatio, H.RatioB, 1e-9);
    EXPECT_NEAR(R.SupportRatio, 0, 1e-9);
    EXPECT_LT(H.RatioC, H.RatioB);

    EXPECT_EQ(R.DeflGovSegment, 2);
    EXPECT_NEAR(R.DeflGov, H.DeflMm, 1e-6);
    EXPECT_NEAR(R.DeflExtremeMiddle, H.DeflMm, 1e-6);
    EXPECT_NEAR(R.DeflGovLimit, 1000 * H.L / 200, 1e-9);
    EXPECT_EQ(R.DeflExtremeCantilever, 0);
    EXPECT_EQ(R.DeflExtremeUpper, 0);

    // Wall plate: the larger of the permanent maximum and 0.9/1.1 of it, plus the snow.
    EXPECT_NEAR(R.ReactionVMax[0], H.RDeadLower + H.RSnowLower, 1e-9);
    EXPECT_NEAR(R.ReactionVMin[0], 0.9 / 1.1 * H.RDeadLower, 1e-9);
    EXPECT_EQ(R.ReactionVMax[2], 0);
}

INSTANTIATE_TEST_SUITE_P(Rafters, HipHandCalc,
                         ::testing::Values(TNamedCase{"valley_45", Valley45()},
                                           TNamedCase{"hip_45_double", Hip45Double()},
                                           TNamedCase{"valley_30_45", Valley30x45()},
                                           TNamedCase{"hip_30_45_snow_on_B", Hip30x45SnowOnB()}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST(HipHandCalc, TraceOfValley45)
{
    const auto r = RunHip(Valley45());
    const CalcTrace& T = r->Trace;
    EXPECT_EQ(T[0], "Obliczenia statyczno-wytrzymałościowe krokwi koszowej");
    EXPECT_EQ(T[1], "drewno klasy C24");
    EXPECT_TRUE(HasLine(T, "lw = 0,00; ld = 5,20; lg = 0,00"));
    EXPECT_TRUE(HasLine(T, "  Jy = 21952,0000 cm4"));
    EXPECT_TRUE(HasLine(T, "  - odcinek środkowy qo,d,L = 2,20 kN/m; qo,d,P = 0,00 kN/m"));
    EXPECT_TRUE(HasLine(T, "  - odcinek środkowy so,dL = 3,18 kN/m; so,dP = 0,00 kN/m"));
    EXPECT_FALSE(HasLine(T, " Kombinacja A (obc.stałe max.+ocieplenie+śnieg+wiatr):"));
    EXPECT_FALSE(HasLine(T, " Kombinacja D (obc.stałe min.+wiatr):"));
    // Every deflection block is written, the wind's with zeros.
    EXPECT_TRUE(HasLine(T, "  Obciążenie ssaniem wiatru:"));
    EXPECT_TRUE(HasLine(T, "Ugięcie ekstremalne odcinka środkowego  u_net,ld = 11,05 mm"));
    EXPECT_FALSE(HasLine(T, "Ugięcie ekstremalne wspornika  u_net,wsp = 0,00 mm"));
}

// Combination D: permanent minimum and wind suction lifting a valley rafter.
TEST(HipHandCalc, UpliftOfCombinationD)
{
    // Valley 12 × 28 cm at 45°/45°, 3 m in plan (L = 3√3 m), dead load 0.5 kN/m², suction
    // −1.5 kN/m² (γ_w 1.3), no snow or pressure: only C and D are computed. Jacks 1.5 m → 0.
    //   dead, along the rafter: 1.1·500/cos 45°·1.5·√2·(2/3) = 1100 N/m, minimum 0.9/1.1 of
    //   it = 900 N/m; suction −1950·1.5·√2 = −4136.5 N/m (wind ordinates bend unreduced).
    //   C: 1100 N/m, permanent f_m,d = 24·0.6/1.3 = 11.077 MPa;
    //   D: 900 − 4136.5 = −3236.5 N/m, the suction's stress governs: short-term, 16.615 MPa.
    //   Peak of the falling triangle at sample 13: M = q0·L²·(13/90 − 169/1800 + 2197/162000)
    //   = q0·1.73117: D −5603.0 N·m → 5603.0/1.568e-3/16.615e6 = 0.2151 > C 0.1096.
    //   Envelope minimum at midspan (q0·L²/16): (900 − 4136.5)·27/16 = −5461.7 N·m.
    //   Wall plate: per m of plan 1650·0.9/1.1 = 1350 and −4136.5 N/m over 3√2 m, a third
    //   of each: 1.9092 − 5.8499 = −3.9407 kN.
    THipCase c;
    c.Valley = true;
    c.gk = 0.5;
    c.sk = 0;
    c.ps = -1.5;
    const auto r = RunHip(c);
    ASSERT_EQ(r->Status, StatusOk);
    const TWynikiObliczen& R = r->R;
    EXPECT_TRUE(HasLine(r->Trace, " Kombinacja D (obc.stałe min.+wiatr):"));
    EXPECT_TRUE(HasLine(r->Trace, " NOŚNOŚĆ : Decyduje kombinacja D "));
    EXPECT_EQ(R.GoverningUlsCombination, 4);
    const double L2 = 27, k13 = 13.0 / 90 - 169.0 / 1800 + 2197.0 / 162000;
    const double W = 0.12 * 0.28 * 0.28 / 6, fShort = 24e6 * 0.9 / 1.3;
    const double Suction = -1950 * 1.5 * std::sqrt(2.0);
    EXPECT_NEAR(R.SpanMoment, (900 + Suction) * L2 * k13, 1e-6);
    EXPECT_NEAR(R.SpanRatio, -(900 + Suction) * L2 * k13 / W / fShort, 1e-9);
    EXPECT_NEAR(R.SpanFmd, fShort, 1e-3);
    EXPECT_NEAR(R.RafterEnvelopeMin[45].M, (900 + Suction) * L2 / 16, 1e-6);
    EXPECT_NEAR(R.RafterEnvelopeMax[45].M, 1100 * L2 / 16, 1e-6);
    const double Plan = 3 * std::sqrt(2.0);
    EXPECT_NEAR(R.ReactionVMin[0], (1350 + Suction) * Plan / 3 / 1000, 1e-9);
    EXPECT_NEAR(R.ReactionVMax[0], 1650 * Plan / 3 / 1000, 1e-9);
}

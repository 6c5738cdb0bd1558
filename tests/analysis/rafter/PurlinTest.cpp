// The purlin calculation against hand calculation with the beam tables.
#include "analysis/rafter/Purlin.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/CalcStatus.h"
#include "analysis/rafter/PurlinBending.h"
#include "analysis/rafter/PurlinDeflection.h"

#include "RafterFixture.h"
#include "support/TraceLines.h"

namespace {

std::uint8_t Calc(const TPurlinCase& c, TWynikiObliczen& R, CalcTrace& T)
{
    const TElementRec E = PurlinElement(c);
    return ObliczPlatew(T, E.Params, E.Extra, E.Buckling, E.Extra2, R, BuiltInTimber());
}

// C24: f_m,k 24 MPa, E_0,mean 11 GPa, G_mean 0.69 GPa.
const double fmd0 = 24e6 * 0.6 / 1.3, fmd3 = 24e6 * 0.9 / 1.3;
constexpr double E0 = 11e9, Gmean = 0.69e9;

TEST(Purlin, SpanMomentWithCantilever)
{
    // No cantilever: QA²/8.
    EXPECT_NEAR(MomentPrzeslaZeWspornikiem(4, 0, 1000), 2000, 1e-9);
    // A = 4.5, B = 1: far reaction R = Q(A² − B²)/(2A), largest sagging moment R²/(2Q).
    const double R = 1000 * (20.25 - 1) / 9;
    EXPECT_NEAR(MomentPrzeslaZeWspornikiem(4.5, 1, 1000), R * R / 2000, 1e-9);
    EXPECT_NEAR(MomentPrzeslaZeWspornikiem(4.5, 1, -1000), -R * R / 2000, 1e-9);
    // A cantilever as long as the span or longer: the whole span hogs, no sagging moment
    // (R ≤ 0; R²/(2Q) would be the moment at a point outside the span).
    EXPECT_EQ(MomentPrzeslaZeWspornikiem(2, 2, 1000), 0);
    EXPECT_EQ(MomentPrzeslaZeWspornikiem(2, 3, 1000), 0);
    EXPECT_EQ(MomentPrzeslaZeWspornikiem(2, 1, 0), 0);
}

TEST(Purlin, ReductionFactorsOfVariableLoads)
{
    struct {
        double S, Wz, Q, PsiS, PsiW, PsiQ;
    } Cases[] = {
        {0, 0, 0, 0.8, 1.0, 0.9},    // nothing variable: third rule
        {1, 1, 1, 0.8, 1.0, 0.9},    // all equal: third rule, S not above Q
        {2, 1, 0, 1.0, 0.9, 0.8},    // snow leads, wind second
        {2, -1, 0.5, 1.0, 0.8, 0.9}, // uplift wind ranks below a zero-or-more load
        {1, 0.5, 3, 0.9, 0.8, 1.0},  // additional load leads, snow second
        {0, 2, 1, 0.8, 1.0, 0.9},    // wind leads
    };
    for (const auto& c : Cases) {
        const TPurlinPsi p = PurlinPsi(c.S, c.Wz, c.Q);
        EXPECT_DOUBLE_EQ(p.S, c.PsiS) << c.S << " " << c.Wz << " " << c.Q;
        EXPECT_DOUBLE_EQ(p.W, c.PsiW) << c.S << " " << c.Wz << " " << c.Q;
        EXPECT_DOUBLE_EQ(p.Q, c.PsiQ) << c.S << " " << c.Wz << " " << c.Q;
    }
}

struct TTypeCase {
    int Type;
    int Cantilever;          // 0 or 1; an int keeps the case free of padding bytes
    double Loy, Loz, L1, L2; // m, l = 4.5, a = 0.9, l_w = 1.0
};

class PurlinTypes : public ::testing::TestWithParam<TTypeCase> {};

// Every support type under dead load, heavy snow and wind variant I, section 12 × 20 cm:
// combination A governs, short-term (snow leads), with
//   q_z = γ_G·G_k + ψ_S·γ_S·S_k + ψ_W·γ_W·W_z = 2.4 + 4.5 + 0.9·0.52 = 7.368 kN/m,
//   q_y = γ_W·W_y = 0.39 kN/m;
// M_y = q_z·l_o,y²/8, M_z = q_y·l_o,z²/8 (type 6: q·l_w²/2; with a cantilever the span
// moment R²/(2q) with R = q(l_o² − l_w²)/(2 l_o) and the post moment q·l_w²/2),
// σ_y = 6 M_y/(b h²), σ_z = 6 M_z/(h b²), ratios σ_y/f + 0.7 σ_z/f and 0.7 σ_y/f + σ_z/f.
TEST_P(PurlinTypes, BiaxialBendingAndReactions)
{
    const TTypeCase t = GetParam();
    TPurlinCase c;
    c.Type = t.Type;
    c.Cantilever = t.Cantilever != 0;
    c.Sk = 3.0;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);

    const double b = 0.12, h = 0.2, qz = 7.368, qy = 0.39, lw = 1.0;
    double MySpan, MzSpan, MySup = 0, MzSup = 0;
    if (t.Type == 6) {
        MySpan = MySup = qz * lw * lw / 2 * 1000;
        MzSpan = MzSup = qy * lw * lw / 2 * 1000;
    } else if (t.Cantilever) {
        const auto Span = [&](double q, double L) {
            const double Rf = q * (L * L - lw * lw) / (2 * L);
            return Rf * Rf / (2 * q) * 1000;
        };
        MySpan = Span(qz, t.Loy);
        MzSpan = Span(qy, t.Loz);
        MySup = qz * lw * lw / 2 * 1000;
        MzSup = qy * lw * lw / 2 * 1000;
    } else {
        MySpan = qz * t.Loy * t.Loy / 8 * 1000;
        MzSpan = qy * t.Loz * t.Loz / 8 * 1000;
    }
    EXPECT_EQ(R.GoverningUlsCombination, 1);
    EXPECT_NEAR(R.MySpan, MySpan, 1e-6);
    EXPECT_NEAR(R.MzSpan, MzSpan, 1e-6);
    EXPECT_NEAR(R.MySupport, MySup, 1e-6);
    EXPECT_NEAR(R.MzSupport, MzSup, 1e-6);
    const double sy = 6 * std::max(MySpan, MySup) / (b * h * h);
    const double sz = 6 * std::max(MzSpan, MzSup) / (h * b * b);
    EXPECT_NEAR(R.SigmaMyd, sy, 1e-3);
    EXPECT_NEAR(R.SigmaMzd, sz, 1e-3);
    EXPECT_NEAR(R.FmYd, fmd3, 1e-3);
    EXPECT_NEAR(R.RatioBending1, sy / fmd3 + 0.7 * sz / fmd3, 1e-9);
    EXPECT_NEAR(R.RatioBending2, 0.7 * sy / fmd3 + sz / fmd3, 1e-9);
    EXPECT_EQ(R.PurlinSupportGoverns, MySup > MySpan ? 1 : 0);

    // Reactions on the load lengths: maximum (2.4 + 4.5 + 0.52)·L, minimum (1.8 − 0.65)·L,
    // horizontal 0.39·L and 0.26·L (kN).
    const double L[2] = {t.L1, t.L2};
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(R.ReactionVMax[k], 7.42 * L[k], 1e-9) << k;
        EXPECT_NEAR(R.ReactionVMin[k], 1.15 * L[k], 1e-9) << k;
        EXPECT_NEAR(R.ReactionHMax[k], 0.39 * L[k], 1e-9) << k;
        EXPECT_NEAR(R.ReactionHMin[k], 0.26 * L[k], 1e-9) << k;
    }
    EXPECT_EQ(HasLineStarting(T, "  rozpiętość płatwi lo,y = "), t.Type != 6);
    EXPECT_EQ(HasLineStarting(T, "  wysięg wspornika płatwi lwo,y = "),
              t.Type == 6 || t.Cantilever);
    EXPECT_EQ(HasLine(T, " Ugięcie graniczne wspornika dla poszczególnych kierunków:"),
              t.Cantilever);
}

INSTANTIATE_TEST_SUITE_P(
    Types, PurlinTypes,
    ::testing::Values(TTypeCase{1, 0, 2.7, 4.5, 2.25, 2.25}, TTypeCase{2, 0, 3.6, 4.5, 2.7, 1.8},
                      TTypeCase{3, 0, 3.6, 4.5, 2.25, 2.25},
                      TTypeCase{4, 0, 4.05, 4.5, 2.475, 2.025},
                      TTypeCase{5, 0, 4.5, 4.5, 2.25, 2.25}, TTypeCase{6, 0, 1.0, 1.0, 1.0, 0},
                      TTypeCase{2, 1, 3.6, 4.5, 2.7, 2.8}, TTypeCase{5, 1, 4.5, 4.5, 2.25, 3.25}),
    [](const auto& Info) {
        return "Type" + std::to_string(Info.param.Type) +
               (Info.param.Cantilever ? "Cantilever" : "");
    });

// Net uplift: light dead load, strong wind suction of variant II, no snow. Combination G
// (0.9·G_k + γ_W·W_z) = 0.45 − 6.5 = −6.05 kN/m, M_y = −6.05·4.5²/8 = −15.314 kNm,
// |σ_y| = 6·15.314/(0.12·0.2²) = 19.14 MPa > f_m,d = 16.615 MPa (short-term): the check
// fails, by the magnitude of the uplift moment.
TEST(Purlin, NetUpliftFailsTheCheck)
{
    TPurlinCase c;
    c.Gk = 0.5;
    c.Sk = 0;
    c.W1z = c.W1y = 0;
    c.W2z = -5.0;
    c.W2y = 0;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    EXPECT_EQ(R.GoverningUlsCombination, 7);
    EXPECT_TRUE(HasLine(T, " NOŚNOŚĆ: Decyduje kombinacja G "));
    const double M = -6.05 * 4.5 * 4.5 / 8 * 1000;
    EXPECT_NEAR(R.MySpan, M, 1e-6);
    EXPECT_NEAR(R.SigmaMyd, 6 * -M / (0.12 * 0.04), 1e-3);
    EXPECT_NEAR(R.FmYd, fmd3, 1e-3);
    EXPECT_GT(R.RatioBending1, 1.0);
    EXPECT_NEAR(R.RatioBending1, 6 * -M / (0.12 * 0.04) / fmd3, 1e-9);
}

// Bending deflections of a span with a cantilever under q over both: tip
// q·a(3a³ + 4a²L − L³)/(24 EI) downward; no cantilever: 5qL⁴/(384 EI).
TEST(Purlin, DeflectionOfSpanWithCantilever)
{
    const double q = 2000, L = 4.5, a = 1.5, EI = 11e9 * 1e-4;
    double Us, Uc;
    UgieciePlatwi(Us, Uc, q, L, 0, 11e9, 1e-4);
    EXPECT_NEAR(Us, 5 * q * std::pow(L, 4) / (384 * EI), 1e-12);
    EXPECT_EQ(Uc, 0);
    UgieciePlatwi(Us, Uc, q, L, a, 11e9, 1e-4);
    EXPECT_NEAR(Uc, q * a * (3 * a * a * a + 4 * a * a * L - L * L * L) / (24 * EI), 1e-12);
    // Span: the cantilever's moment −qa²/2 at the far support lowers the midspan value.
    const TRafterStatics St(a, L, 0); // mirrored: the cantilever stands before the span
    double Max = 0;
    for (int k = 0; k <= 50; ++k) {
        const double u = q * St.Deflection(L - L * k / 50.0) / EI;
        if (std::abs(u) > std::abs(Max)) Max = u;
    }
    EXPECT_NEAR(Us, Max, 1e-12);
}

// u_z = 3 mm, u_y = 4 mm: u_fin = 5 mm at β = 53.13° from the vertical; limits 10 and
// 20 mm give u_net = √((0.6·10)² + (0.8·20)²) = 17.088 mm.
TEST(Purlin, ResultantDeflection)
{
    CalcTrace T;
    double UFin = 0, UNet = 0;
    const double r = UgiecieWypadkowe(T, false, UFin, 0.003, 0.004, 0.010, 0.020, UNet);
    EXPECT_NEAR(UFin, 0.005, 1e-15);
    EXPECT_NEAR(UNet, std::sqrt(292.0) / 1000, 1e-12);
    EXPECT_NEAR(r, 0.005 / UNet, 1e-12);
    ASSERT_EQ(T.Count(), 6u);
    EXPECT_EQ(T[2], "- kąt wypadkowej ugięcia do pionu  beta = 53,13");
    EXPECT_EQ(T[4], "- ugięcie graniczne u_net = 17,088 mm");
    EXPECT_EQ(T[5], "- u_fin/u_net = 29,3 %");
    // Horizontal only: β = 90°, the horizontal limit; a renovated building 1.5 times it.
    UgiecieWypadkowe(T, true, UFin, 0, 0.004, 0.010, 0.020, UNet);
    EXPECT_NEAR(UNet, 0.030, 1e-12);
}

// Type 1, dead load and wind variant I: deflection combination C governs. Spans
// l_o,y = 2.7 m (l/h = 13.5 < 20: shear factor 1 + 19.2·(0.2/2.7)²) and l_o,z = 4.5 m
// (l/b = 37.5); k_def 0.6 for the dead load, 0 for wind.
TEST(Purlin, DeflectionCombinations)
{
    TPurlinCase c;
    c.Type = 1;
    c.Sk = 0;
    c.W2z = c.W2y = 0;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    const double b = 0.12, h = 0.2, Iy = b * h * h * h / 12, Iz = h * b * b * b / 12;
    const double ky = 1 + 19.2 * std::pow(h / 2.7, 2);
    const auto U = [&](double q, double L, double I) {
        return 5 * q * std::pow(L, 4) / (384 * E0 * I);
    };
    const double uz = U(2000, 2.7, Iy) * ky * 1.6 + U(400, 2.7, Iy) * ky;
    const double uy = U(300, 4.5, Iz);
    EXPECT_NEAR(R.PurlinUz, uz, 1e-12);
    EXPECT_NEAR(R.PurlinUy, uy, 1e-12);
    EXPECT_NEAR(R.PurlinUfin, std::hypot(uz, uy), 1e-12);
    const double beta = std::atan(uy / uz);
    EXPECT_NEAR(R.PurlinUnet, std::hypot(std::cos(beta) * 2.7 / 200, std::sin(beta) * 4.5 / 200),
                1e-12);
    EXPECT_EQ(R.PurlinDeflCombination, "C (obc.stałe+wiatr-wariant I)");
    EXPECT_TRUE(HasLine(T, " UGIĘCIE: Decyduje kombinacja C (obc.stałe+wiatr-wariant I)"));
    EXPECT_FALSE(HasLineStarting(T, " Kombinacja: B")); // no snow
    EXPECT_FALSE(HasLine(T, " Ugięcie od obciążenia wiatrem - wariant II:"));
}

// Type 5 with a 1 m cantilever: the cantilever check is written; its end deflection gets
// the shear part 1.2·q·l_w²/(G·h·b). One load has one duration class: the additional
// variable load of duration "stałe" takes k_def 0.6 on the cantilever as in the span.
TEST(Purlin, CantileverDeflectionAndExtraLoad)
{
    TPurlinCase c;
    c.Cantilever = true;
    c.Sk = c.W1z = c.W1y = c.W2z = c.W2y = 0;
    c.Extra = true;
    c.Qkz = 1.0;
    c.QDuration = 0;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    EXPECT_TRUE(HasLine(T, " Ugięcie graniczne wspornika dla poszczególnych kierunków:"));
    EXPECT_TRUE(HasLineStarting(T, " UGIĘCIE WSPORNIKA: Decyduje kombinacja "));
    const double b = 0.12, h = 0.2, EI = E0 * b * h * h * h / 12, L = 4.5, a = 1.0;
    const auto Tip = [&](double q) {
        return (q * a * (3 * a * a * a + 4 * a * a * L - L * L * L) / (24 * EI) +
                1.2 * q * a * a / (Gmean * h * b)) *
               1.6;
    };
    // Dead load 2 kN/m and the additional variable load 1 kN/m, both with k_def 0.6.
    EXPECT_NEAR(R.PurlinCantUz, Tip(2000) + Tip(1000), 1e-12);
    EXPECT_EQ(R.PurlinCantDeflCombination, "E (obc.stałe+obc.zmienne)");
}

// Type 6: no span lines, the limits l_w/100 in the span check, no cantilever check.
TEST(Purlin, CantileverPurlin)
{
    TPurlinCase c;
    c.Type = 6;
    c.Sk = c.W1z = c.W1y = c.W2z = c.W2y = 0;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    EXPECT_TRUE(HasLine(T, "- u_net,y = lz/100 = 10,000 mm"));
    EXPECT_FALSE(HasLine(T, " Ugięcie graniczne wspornika dla poszczególnych kierunków:"));
    EXPECT_NEAR(R.PurlinUnet, 0.010, 1e-12);
    const double EI = E0 * 0.12 * 0.008 / 12;
    EXPECT_NEAR(R.PurlinUz, (2000 / (8 * EI) + 1.2 * 2000 / (Gmean * 0.024)) * 1.6, 1e-12);
}

// Type 6 hands the whole load of its cantilever l_w to its one support: R = q·l_w,
// whatever post spacing the element still holds (the input does not show it for this type).
//  - l_w = 1.2 m, 12 × 20 cm, G_k 2.0 (γ 1.2), S_k 1.5 (γ 1.5), wind I 0.4 / 0.3, wind II
//    −0.5 / 0.2 (γ 1.3): q_G = 2.4, q_G,min = 1.8, q_S = 2.25, q_W1z = 0.52, q_W2z = −0.65,
//    q_W1y = 0.39, q_W2y = 0.26 kN/m: V_max = (2.4 + 2.25 + 0.52)·1.2 = 6.204 kN,
//    V_min = (1.8 − 0.65)·1.2 = 1.38 kN, H 0.468 and 0.312 kN; the same with 4.5 m and 10 m;
//  - l_w = 2.0 m with the self-weight (C24, 350·0.12·0.2·10/1000 = 0.084 kN/m) and the
//    additional G_k,z 1.0 (γ 1.2) and Q_k,z 2.0 (γ 1.4): q_G = 2.4 + 1.1·0.084 + 1.2
//    = 3.6924, q_G,min = 0.9·2.084 + 0.9 = 2.7756, q_Q = 2.8: V_max = (3.6924 + 2.25 + 0.52
//    + 2.8)·2 = 18.5248 kN, V_min = (2.7756 − 0.65)·2 = 4.2512 kN, H 0.78 and 0.52 kN.
TEST(Purlin, CantileverPurlinReactionsFromItsReach)
{
    const struct {
        double lw, l;
        bool Extra;
        double VMax, VMin, HMax, HMin;
    } Rows[] = {
        {1.2, 4.5, false, 6.204, 1.38, 0.468, 0.312},
        {1.2, 10, false, 6.204, 1.38, 0.468, 0.312},
        {2.0, 4.5, true, 18.5248, 4.2512, 0.78, 0.52},
    };
    for (const auto& w : Rows) {
        SCOPED_TRACE(w.l);
        TPurlinCase c;
        c.Type = 6;
        c.lw = w.lw;
        c.l = w.l;
        c.Extra = c.SelfWeight = w.Extra;
        c.Gkz = 1.0;
        c.Qkz = 2.0;
        TWynikiObliczen R;
        CalcTrace T;
        ASSERT_EQ(Calc(c, R, T), StatusOk);
        EXPECT_NEAR(R.ReactionVMax[0], w.VMax, 1e-9);
        EXPECT_NEAR(R.ReactionVMin[0], w.VMin, 1e-9);
        EXPECT_NEAR(R.ReactionHMax[0], w.HMax, 1e-9);
        EXPECT_NEAR(R.ReactionHMin[0], w.HMin, 1e-9);
        for (int k : {1, 2}) {
            EXPECT_EQ(R.ReactionVMax[k], 0);
            EXPECT_EQ(R.ReactionVMin[k], 0);
            EXPECT_EQ(R.ReactionHMax[k], 0);
            EXPECT_EQ(R.ReactionHMin[k], 0);
        }
    }
}

TEST(Purlin, SmallSolidSectionIsStatus2)
{
    TPurlinCase c;
    c.b = c.h = 6;
    TWynikiObliczen R;
    R.MySpan = 5;
    CalcTrace T;
    EXPECT_EQ(Calc(c, R, T), StatusSmallSection);
    EXPECT_EQ(R.TimberClass.Klasa, "C24");
    EXPECT_EQ(R.SolidTimber, 1);
    EXPECT_EQ(R.MySpan, 5);
    EXPECT_EQ(T.Count(), 5u);
    EXPECT_EQ(T[3], "SGN:");
}

struct TBadPurlin {
    const char* Name;
    void (*Spoil)(TPurlinCase&);
    const char* Why; // part of the reason
};

class PurlinBadInput : public ::testing::TestWithParam<TBadPurlin> {};

TEST_P(PurlinBadInput, IsStatus3AndLeavesTheResult)
{
    TPurlinCase c;
    GetParam().Spoil(c);
    TWynikiObliczen R;
    R.MySpan = 5;
    CalcTrace T;
    EXPECT_EQ(Calc(c, R, T), StatusCalcError);
    EXPECT_EQ(R.MySpan, 5);
    EXPECT_TRUE(HasLine(T, "Błąd w obliczeniach"));
    EXPECT_NE(T.Lines().back().find(GetParam().Why), std::string::npos) << T.Lines().back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PurlinBadInput,
    ::testing::Values(TBadPurlin{"TypeZero", [](TPurlinCase& c) { c.Type = 0; }, "typ podparcia"},
                      TBadPurlin{"TypeSeven", [](TPurlinCase& c) { c.Type = 7; }, "typ podparcia"},
                      TBadPurlin{"StrutsMeet", [](TPurlinCase& c) { c.Type = 1, c.am = 2.25; },
                                 "Rozpiętość obliczeniowa"},
                      TBadPurlin{"ZeroSpanWithCantilever",
                                 [](TPurlinCase& c) { c.Type = 5, c.l = 0, c.Cantilever = true; },
                                 "Rozpiętość obliczeniowa"},
                      TBadPurlin{"CantileverPurlinWithoutReach",
                                 [](TPurlinCase& c) { c.Type = 6, c.lw = 0; }, "Wysięg wspornika"},
                      TBadPurlin{"UnknownClass", [](TPurlinCase& c) { c.Class = "X1"; }, "\"X1\""},
                      TBadPurlin{"BadDuration",
                                 [](TPurlinCase& c) { c.Extra = true, c.QDuration = 9; },
                                 "klasa trwania"},
                      TBadPurlin{"LoadNotANumber", [](TPurlinCase& c) { c.W1y = std::nan(""); },
                                 "wartość obciążenia"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

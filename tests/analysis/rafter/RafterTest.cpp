// The rafter calculation against closed-form statics of a rafter on two or three supports
// with and without an eaves cantilever (equation of three moments, beam-table deflections).
#include "analysis/rafter/Rafter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/CalcStatus.h"

#include "RafterFixture.h"
#include "support/TraceLines.h"

namespace {

std::uint8_t Calc(const TRafterCase& c, TWynikiObliczen& R, CalcTrace& T)
{
    const TElementRec E = RafterElement(c);
    return ObliczKrokiew(T, E.Params, E.Extra, E.Buckling, E.Extra2, R, BuiltInTimber());
}

// C24 (PN-EN 338): f_m,k 24 MPa, E_0,mean 11 GPa, G_mean 0.69 GPa, ρ_k 350 kg/m³.
constexpr double fmk = 24e6, E0 = 11e9, Gmean = 0.69e9, rho = 350;
const double fmd0 = fmk * 0.6 / 1.3; // permanent, service class 1
const double fmd3 = fmk * 0.9 / 1.3; // short-term

struct TGeometry {
    double Lw, Ld, Lg;
};

class RafterOnSupports : public ::testing::TestWithParam<TGeometry> {};

// Dead load with self-weight, snow, wind pressure and suction, every load on the whole
// rafter, so the moments of all loads have one shape m(x) (per N/m) and the duration class
// is the same at every sample. Design loads perpendicular to the rafter (N/m):
//   permanent max Q1 = cos α·(1.1·G + γ_g·g_k·a), min 0.9·cos α·(G + g_k·a),
//   snow cos²α·γ_s·s_k·a, wind γ_w·p·a.
// Combination A (permanent + snow + wind) is short-term (snow stress above the permanent
// one, snow not medium-term): f_m,d = 24·0.9/1.3 MPa; C is permanent: 24·0.6/1.3 MPa.
TEST_P(RafterOnSupports, MatchesClosedFormStatics)
{
    const TGeometry g = GetParam();
    TRafterCase c;
    c.Lw = g.Lw;
    c.Ld = g.Ld;
    c.Lg = g.Lg;
    c.t = 2;
    c.SelfWeight = true;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);

    const double ca = std::cos(std::numbers::pi / 6), sa = 0.5;
    const double b = 0.08, h = 0.16, W = b * h * h / 6, Wn = b * 0.14 * 0.14 / 6;
    const double G = rho * b * h * 10;                    // 44.8 N/m
    const double gk = 540, sk = 810, pk = 270, ps = -180; // characteristic, N/m
    const double qg = 1.2 * gk, qs = 1.5 * sk, qwp = 1.3 * pk, qws = 1.3 * ps;
    const double Q1 = ca * (1.1 * G + qg), Q2 = 0.9 * ca * (G + gk);
    const double Q3 = ca * ca * qs;
    const TRafterStatics St(g.Lw, g.Ld, g.Lg);
    std::array<double, 91> m{}, v{};
    for (int i = 0; i <= 90; ++i) {
        m[i] = St.Moment(SampleX(i, g.Lw, g.Ld, g.Lg));
        v[i] = St.Deflection(SampleX(i, g.Lw, g.Ld, g.Lg));
    }
    int iSpan = 30;
    for (int i = 30; i <= 90; ++i)
        if (std::abs(m[i]) > std::abs(m[iSpan])) iSpan = i;
    const double mSup = std::max(std::abs(m[30]), std::abs(m[60]));

    // Ratios per combination: |Q|·max|m|/W/f_m,d in the span, and at the supports with
    // the notched modulus.
    const double QA = Q1 + Q3 + qwp, QB = Q1 + Q3, QC = Q1, QD = Q2 + qws;
    const auto Ratio = [&](double Q, double f) {
        return std::max(std::abs(Q * m[iSpan]) / W, std::abs(Q) * mSup / Wn) / f;
    };
    ASSERT_GT(Ratio(QA, fmd3), Ratio(QB, fmd3));
    ASSERT_GT(Ratio(QA, fmd3), Ratio(QC, fmd0));
    ASSERT_GT(Ratio(QA, fmd3), Ratio(QD, fmd0));
    EXPECT_EQ(R.GoverningUlsCombination, 1);
    EXPECT_TRUE(HasLine(T, " NOŚNOŚĆ : Decyduje kombinacja A "));
    EXPECT_NEAR(R.SpanMoment, QA * m[iSpan], 1e-6 * std::abs(QA * m[iSpan]));
    EXPECT_NEAR(R.SpanFmd, fmd3, 1e-3);
    EXPECT_NEAR(R.SpanRatio, std::abs(QA * m[iSpan]) / W / fmd3, 1e-8);
    const bool WallPlate = std::abs(m[30]) > std::abs(m[60]);
    EXPECT_NEAR(R.SupportMoment, QA * (WallPlate ? m[30] : m[60]), 1e-6 * QA * mSup + 1e-9);
    EXPECT_NEAR(R.SupportStress, QA * mSup / Wn, 1e-6 * QA * mSup / Wn + 1e-6);
    EXPECT_NEAR(R.SupportRatio, QA * mSup / Wn / fmd3, 1e-8);

    // Vertical reactions: on the plan projection the dead load per m of plan gives the
    // same reactions as per m of rafter; snow per m of plan carries cos α.
    const std::array<double, 3> f = {St.R0(), St.R1(), St.R2()};
    for (int k = 0; k < 3; ++k) {
        const double Rg = (1.1 * G + qg) * f[k], Rgmin = 0.9 * (G + gk) * f[k];
        const double Rs = qs * ca * f[k];
        const double Vwp = ca * qwp * f[k], Vws = ca * qws * f[k];
        const double Max = std::max(Rg, Rgmin) + std::max(0.0, Rs) + std::max({0.0, Vwp, Vws});
        const double Min = std::min(Rg, Rgmin) + std::min(0.0, Rs) + std::min({0.0, Vwp, Vws});
        EXPECT_NEAR(R.ReactionVMax[k], Max / 1000, 1e-9) << k;
        EXPECT_NEAR(R.ReactionVMin[k], Min / 1000, 1e-9) << k;
        EXPECT_NEAR(R.ReactionHMax[k], std::max(sa * qwp * f[k], sa * qws * f[k]) / 1000, 1e-9);
        EXPECT_NEAR(R.ReactionHMin[k], std::min(sa * qwp * f[k], sa * qws * f[k]) / 1000, 1e-9);
    }

    // Final deflections (mm): characteristic loads, permanent with the self-weight G;
    // k_def 0.6 for permanent loads and 0 for short-term ones (service class 1). Spans are
    // longer than 20 h (no shear factor); a cantilever shorter than 20 h gets the shear
    // part 1.2·q·x²/(G·b·h) at distance x from the wall plate.
    const double EJ = E0 * b * h * h * h / 12, GA = Gmean * b * h;
    const auto Final = [&](double q, double kdef, int i) {
        double u = 1000 * q * v[i] / EJ;
        if (i <= 30 && g.Lw > 0) {
            const double x = g.Lw * (30 - i) / 30;
            u += 1000 * 1.2 * q * x * x / GA;
        }
        return u * (1 + kdef);
    };
    struct TRec {
        double u = 0, lim = 1;
        int seg = 0;
    } Gov, Span;
    double ExtremeMiddle = 0;
    for (int i = 0; i <= 90; ++i) {
        const double P = Final(ca * (G + gk), 0.6, i);
        const std::array<double, 3> Var = {Final(ca * ca * sk, 0, i), Final(pk, 0, i),
                                           Final(ps, 0, i)};
        const double uMax = P + std::max({0.0, Var[0], Var[1], Var[2]});
        const double uMin = P + std::min({0.0, Var[0], Var[1], Var[2]});
        for (double u : {uMax, uMin}) {
            const auto Take = [&](TRec& r, double lim, int seg) {
                if (std::abs(u / lim) > std::abs(r.u / r.lim)) r = {u, lim, seg};
            };
            if (i <= 30 && g.Lw > 0) Take(Gov, 10 * g.Lw, 1);
            if (i >= 30 && i <= 60) {
                Take(Gov, 5 * g.Ld, 2);
                Take(Span, 5 * g.Ld, 2);
                ExtremeMiddle = std::max(ExtremeMiddle, std::abs(u));
            }
            if (i >= 60 && g.Lg > 0) {
                Take(Gov, 5 * g.Lg, 3);
                Take(Span, 5 * g.Lg, 3);
            }
        }
    }
    EXPECT_EQ(R.DeflGovSegment, Gov.seg);
    EXPECT_NEAR(R.DeflGov, Gov.u, 1e-6);
    EXPECT_NEAR(R.DeflGovLimit, Gov.lim, 1e-12);
    EXPECT_EQ(R.DeflSpanGovSegment, Span.seg);
    EXPECT_NEAR(R.DeflSpanGov, Span.u, 1e-6);
    EXPECT_NEAR(R.DeflSpanGovLimit, Span.lim, 1e-12);
    EXPECT_NEAR(R.DeflExtremeMiddle, ExtremeMiddle, 1e-6);
    EXPECT_EQ(HasLineStarting(T, "Ugięcie ekstremalne wspornika"), g.Lw > 0);
    EXPECT_EQ(HasLineStarting(T, "Ugięcie ekstremalne odcinka górnego"), g.Lg > 0);
}

INSTANTIATE_TEST_SUITE_P(Geometries, RafterOnSupports,
                         ::testing::Values(TGeometry{0.8, 4, 0},    // two supports, cantilever
                                           TGeometry{0, 4, 0},      // simple span
                                           TGeometry{0, 4, 3.5},    // three supports
                                           TGeometry{0.8, 4, 3.5}), // three and cantilever
                         [](const auto& Info) {
                             const TGeometry& g = Info.param;
                             return std::string(g.Lg > 0 ? "ThreeSupports" : "TwoSupports") +
                                    (g.Lw > 0 ? "WithCantilever" : "");
                         });

// The overhanging rafter of the table in numbers (a = 0.8 m, L = 4 m): the tip of the
// cantilever lifts under loads on the whole rafter, and its final uplift of about 8.1 mm
// exceeds the cantilever limit 0.8/100 = 8 mm:
// tip per N/m = a(3a³ + 4a²L − L³)/(24 EJ) = −5.795e-3 mm, with EJ = 300 373 N·m²;
// shear part at the tip 1000·1.2·q·a²/(G·b·h) = 8.696e-5 mm per N/m (a/h = 5 < 20).
//   permanent cos α·(G + g_k·a) = 0.866·(44.8 + 540) = 506.5 N/m:
//     (−2.935 + 0.044)·(1 + 0.6) = −4.626 mm
//   snow cos²α·s_k·a = 607.5 N/m: −3.521 + 0.053 = −3.468 mm (short-term, k_def 0)
//   the minimum envelope at the tip: −4.626 − 3.468 = −8.094 mm.
TEST(Rafter, CantileverTipGovernsTheDeflection)
{
    TRafterCase c;
    c.SelfWeight = true;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    EXPECT_EQ(R.DeflGovSegment, 1);
    EXPECT_NEAR(R.DeflGov, -8.09, 0.01);
    EXPECT_DOUBLE_EQ(R.DeflGovLimit, 8.0);
    EXPECT_GT(std::abs(R.DeflGov), R.DeflGovLimit);
}

// The self-weight carries 1.1 in the ultimate limit state and none in the deflections.
// Simple span L = 4 m, only the self-weight: G = 44.8 N/m, M = 1.1·cos α·G·L²/8 and the
// instantaneous midspan deflection 5·cos α·G·L⁴/(384 EJ), final × 1.6.
TEST(Rafter, SelfWeightFactorOnlyInTheUltimateState)
{
    TRafterCase c;
    c.Lw = 0;
    c.gk = c.sk = c.pk = c.ps = 0;
    c.SelfWeight = true;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    const double ca = std::cos(std::numbers::pi / 6), G = 44.8,
                 EJ = 11e9 * 0.08 * std::pow(0.16, 3) / 12;
    EXPECT_NEAR(R.SpanMoment, 1.1 * ca * G * 16 / 8, 1e-6);
    EXPECT_NEAR(R.DeflGov, 1.6 * 1000 * 5 * ca * G * 256 / (384 * EJ), 1e-9);
    EXPECT_TRUE(HasLine(T, "  uwzględniono ciężar własny krokwi  =  0,045 kN/m"));
    EXPECT_TRUE(HasLine(T, "Obciążenia stałe qo = 0,04 kN/m"));
}

// Without snow and wind only combination C is computed; it governs, and no SGU block of a
// variable load is written. With no loads at all every ratio is 0, and the limits are
// still those of the member (span/200).
TEST(Rafter, OnlyPermanentLoads)
{
    TRafterCase c;
    c.sk = c.pk = c.ps = 0;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    EXPECT_EQ(R.GoverningUlsCombination, 3);
    EXPECT_TRUE(HasLine(T, " NOŚNOŚĆ : Decyduje kombinacja C "));
    EXPECT_FALSE(HasLineStarting(T, " Kombinacja A"));
    EXPECT_FALSE(HasLineStarting(T, " Kombinacja D"));
    EXPECT_FALSE(HasLine(T, "  Obciążenia śniegiem:"));
    EXPECT_FALSE(HasLine(T, "  Obciążenie ssaniem wiatru:"));

    c.gk = 0;
    c.Lw = 0;
    R = TWynikiObliczen{};
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    EXPECT_EQ(R.SpanRatio, 0);
    EXPECT_EQ(R.SupportRatio, 0);
    EXPECT_EQ(R.GoverningUlsCombination, 3);
    EXPECT_EQ(R.DeflGovSegment, 0);
    EXPECT_DOUBLE_EQ(R.DeflGovLimit, 20.0);
    EXPECT_DOUBLE_EQ(R.DeflSpanGovLimit, 20.0);
}

// Net uplift: strong suction on a light roof. D (0.9·permanent + suction) governs with the
// permanent part under the wind part, so short-term: simple span L = 4 m,
// M = (0.9·cos α·g_k·a + γ_w·p_s·a)·L²/8.
TEST(Rafter, SuctionGovernsAsCombinationD)
{
    TRafterCase c;
    c.Lw = 0;
    c.gk = 0.2;
    c.sk = c.pk = 0;
    c.ps = -1.5;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    const double ca = std::cos(std::numbers::pi / 6);
    const double Q = 0.9 * ca * 180 + 1.3 * -1350;
    EXPECT_EQ(R.GoverningUlsCombination, 4);
    EXPECT_NEAR(R.SpanMoment, Q * 2, 1e-6);
    EXPECT_NEAR(R.SpanFmd, fmd3, 1e-3);
    EXPECT_LT(R.ReactionVMin[0], 0); // the wall plate must hold the rafter down
}

// The upper end free: the upper segment is a cantilever (limit l/100), no ridge reaction.
TEST(Rafter, UpperEndFree)
{
    TRafterCase c;
    c.Lw = 0;
    c.Lg = 1.2;
    c.TopFree = true;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    EXPECT_EQ(R.ReactionVMax[2], 0);
    EXPECT_EQ(R.ReactionVMin[2], 0);
    EXPECT_TRUE(HasLineStarting(T, "Ugięcie ekstremalne wspronika górnego  u_net,lg = "));
    EXPECT_TRUE(HasLineStarting(T, "  ugięcie końcowe wspornika górnego  uz = "));
    // Design moment over the purlin: −Q·c²/2 of combination A.
    const double ca = std::cos(std::numbers::pi / 6);
    const double QA = ca * 1.2 * 540 + ca * ca * 1.5 * 810 + 1.3 * 270;
    EXPECT_NEAR(R.SupportMoment, -QA * 1.44 / 2, 1e-6);

    // The upper cantilever (c = 1.2 m beyond a span L = 4 m) is checked against c/100 and
    // stays out of the span record. Tip per N/m: c(3c³ + 4c²L − L³)/(24 EJ) = −5.955e-3 mm,
    // shear part 1000·1.2·c²/(G·b·h) = 1.957e-4 mm (c/h = 7.5 < 20):
    //   permanent 0.866·540 = 467.7 N/m: (−2.785 + 0.092)·1.6 = −4.310 mm;
    //   snow 0.75·810 = 607.5 N/m: −3.618 + 0.119 = −3.499 mm;
    //   minimum envelope −7.809 mm, 65.1 % of 12 mm.
    // The span's largest, at the middle samples u = x(L⁴ − 2L²x² + Lx³ − 2c²L² + 2c²x²)
    // /(24 EJ L) per N/m: 11.80 mm, 59.0 % of 20 mm.
    EXPECT_EQ(R.DeflGovSegment, 3);
    EXPECT_NEAR(R.DeflGov, -7.809, 1e-3);
    EXPECT_DOUBLE_EQ(R.DeflGovLimit, 12.0);
    EXPECT_EQ(R.DeflSpanGovSegment, 2);
    EXPECT_NEAR(R.DeflSpanGov, 11.80, 1e-2);
    EXPECT_DOUBLE_EQ(R.DeflSpanGovLimit, 20.0);
}

// Lengths in plan are divided by cos α; a renovated building has 1.5 times the limits.
TEST(Rafter, LengthsInPlanAndRenovation)
{
    TRafterCase c;
    c.Lw = 0;
    c.sk = c.pk = c.ps = 0;
    c.InPlan = true;
    c.Renovation = true;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    const double L = 4 / std::cos(std::numbers::pi / 6); // 4.6188 m along the rafter
    EXPECT_NEAR(R.DeflGovLimit, 1.5 * 1000 * L / 200, 1e-9);
    EXPECT_NEAR(R.DeflSpanGovLimit, 1.5 * 1000 * L / 200, 1e-9);
    // Plan span 4 m: vertical reactions γ_g·g_k·a/cos α · 4/2 each.
    EXPECT_NEAR(R.ReactionVMax[0], 1.2 * 540 * L / 2 / 1000, 1e-9);
}

// Insulation on the middle segment only (range 1) of a rafter with a cantilever: no load
// on the cantilever, so the wall plate moment is 0 and the insulation reactions are half
// of the middle segment's load each.
TEST(Rafter, InsulationOnTheMiddleSegment)
{
    TRafterCase c;
    c.gk = c.sk = c.pk = c.ps = 0;
    c.gi = 0.4;
    c.InsulationRange = 1;
    TWynikiObliczen R;
    CalcTrace T;
    ASSERT_EQ(Calc(c, R, T), StatusOk);
    const double qi = 1.3 * 0.4 * 900;
    EXPECT_NEAR(R.ReactionVMax[0], qi * 4 / 2 / 1000, 1e-9);
    EXPECT_NEAR(R.ReactionVMax[1], qi * 4 / 2 / 1000, 1e-9);
    EXPECT_NEAR(R.SupportMoment, 0, 1e-9);
    EXPECT_TRUE(HasLine(T, "  Obciążenie ociepleniem:"));
    // A user range over the same stretch gives the same reactions.
    c.InsulationRange = 4;
    c.From = 0.8 / 4.8;
    c.To = 1;
    TWynikiObliczen R4;
    ASSERT_EQ(Calc(c, R4, T), StatusOk);
    EXPECT_NEAR(R4.ReactionVMax[0], R.ReactionVMax[0], 1e-9);
    EXPECT_NEAR(R4.RafterEnvelopeMax[45].u, R.RafterEnvelopeMax[45].u, 1e-9);
}

TEST(Rafter, SmallSolidSectionIsStatus2)
{
    TRafterCase c;
    c.b = 5;
    c.h = 7;
    TWynikiObliczen R;
    R.SpanMoment = 123;
    CalcTrace T;
    EXPECT_EQ(Calc(c, R, T), StatusSmallSection);
    EXPECT_EQ(T.Count(), 2u);
    EXPECT_EQ(R.SpanMoment, 123);

    c.Class = "GL24h"; // glued laminated: calculated
    EXPECT_EQ(Calc(c, R, T), StatusOk);
}

struct TBadInput {
    const char* Name;
    void (*Spoil)(TRafterCase&);
    const char* Why; // part of the reason
};

class RafterBadInput : public ::testing::TestWithParam<TBadInput> {};

TEST_P(RafterBadInput, IsStatus3AndLeavesTheResult)
{
    TRafterCase c;
    GetParam().Spoil(c);
    TWynikiObliczen R;
    R.SpanMoment = 123;
    CalcTrace T;
    EXPECT_EQ(Calc(c, R, T), StatusCalcError);
    EXPECT_EQ(R.SpanMoment, 123);
    EXPECT_TRUE(HasLine(T, "Błąd w obliczeniach"));
    EXPECT_NE(T.Lines().back().find(GetParam().Why), std::string::npos) << T.Lines().back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RafterBadInput,
    ::testing::Values(
        TBadInput{"ZeroMiddle", [](TRafterCase& c) { c.Ld = 0; }, "odcinka środkowego"},
        TBadInput{"NegativeCantilever", [](TRafterCase& c) { c.Lw = -0.5; }, "nie mogą być ujemne"},
        TBadInput{"VerticalRoof", [](TRafterCase& c) { c.Slope = 90; }, "Kąt nachylenia"},
        TBadInput{"NotchThroughSection", [](TRafterCase& c) { c.t = 16; }, "Głębokość zacięcia"},
        TBadInput{"ZeroWidth", [](TRafterCase& c) { c.b = 0; }, "Wymiary przekroju"},
        TBadInput{"UnknownClass", [](TRafterCase& c) { c.Class = "C99"; }, "C99"},
        TBadInput{"BadInsulationRange", [](TRafterCase& c) { c.InsulationRange = 7; },
                  "ociepleniem"},
        TBadInput{"BadServiceClass", [](TRafterCase& c) { c.Service = 3; }, "klasa użytkowania"},
        TBadInput{"LoadNotANumber", [](TRafterCase& c) { c.sk = std::nan(""); },
                  "wartość obciążenia"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

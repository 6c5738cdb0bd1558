#include "analysis/beam/Beam.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/CalcStatus.h"

#include "Fixtures.h"
#include "support/TraceLines.h"

namespace {

struct TRun {
    std::uint8_t Status = 255;
    TWynikiObliczen R = StaleResult();
    TEnvelope Env;
    CalcTrace Trace;
};

TRun RunBeam(const TBeamCase& c)
{
    TRun r;
    const TElementRec E = BeamElement(c);
    r.Status = ObliczBelke(r.Trace, E.Params, r.R, r.Env, BuiltInTimber());
    return r;
}

} // namespace

// One span of C24 10 × 20 cm, L = 4 m, g_k = 2 (γ 1.1), q_k = 3 (γ 1.4, medium-term),
// service class 1, support 10 cm, no self weight:
//   M = (2.2 + 4.2)·4²/8 = 12.8 kNm; V = R = 6.4·4/2 = 12.8 kN.
//   Duration: M_g = 2.2·16/8 = 4.4 is not > 12.8 − 4.4, so medium-term: k_mod 0.8.
//   f_m,d = 24·0.8/1.3 = 14.769 MPa; σ = 6·12.8 kNm/(0.1·0.2²) = 19.2 MPa, ratio 1.3.
//   λ_rel,m = √(4·0.2·14.769e6·√(11/0.69)/(π·0.1²·7.4e9)) = 0.4505, k_crit = 1.
//   f_v,d = f_c,90,d = 2.5·0.8/1.3 = 1.538 MPa; τ = 1.5·12.8e3/(0.1·0.2) = 0.96 MPa.
//   σ_c,90 = 12.8/(0.1·0.1)/1000 = 1.28 MPa; k_c,90 = 1 (end support, a = 0).
//   u_fin = 5L⁴/(384 EI)·(g(1 + 0.6) + q(1 + 0.25)), EI = 11e9·0.1·0.2³/12:
//   4.5455e-6·(3200 + 3750) = 31.591 mm; L/h = 20, no shear part; limit L/200 = 20 mm.
TEST(Beam, OneSpanSolidTimberAndItsWholeTrace)
{
    const TRun r = RunBeam(TBeamCase{});
    ASSERT_EQ(r.Status, 0);
    const TWynikiObliczen& R = r.R;
    EXPECT_EQ(R.TimberClass.Klasa, "C24");
    EXPECT_EQ(R.SolidTimber, 1);
    EXPECT_EQ(R.BuiltUp, 0);
    EXPECT_DOUBLE_EQ(R.Area, 0.02);
    EXPECT_NEAR(R.InertiaY, 0.1 * 0.008 / 12, 1e-15);
    EXPECT_NEAR(R.InertiaZ, 0.2 * 0.001 / 12, 1e-15);
    EXPECT_NEAR(R.ModulusY, 0.1 * 0.04 / 6, 1e-15);
    EXPECT_NEAR(R.ModulusZ, 0.2 * 0.01 / 6, 1e-15);
    EXPECT_NEAR(R.SpanMoment, 12.8, 1e-9);
    EXPECT_NEAR(R.SupportMoment, 0.0, 1e-9);
    EXPECT_NEAR(R.FmYd, 24e6 * 0.8 / 1.3, 1e-3);
    EXPECT_NEAR(R.SigmaMyd, 19.2e6, 1e-2);
    EXPECT_NEAR(R.SpanRatio, 1.3, 1e-9);
    EXPECT_NEAR(R.SupportRatio, 0.0, 1e-9);
    EXPECT_NEAR(R.LambdaRelMY, 0.450473, 1e-6);
    EXPECT_EQ(R.KcritY, 1.0);
    EXPECT_NEAR(R.BeamVmax, 12.8, 1e-9);
    EXPECT_NEAR(R.BeamRmax, 12.8, 1e-9);
    EXPECT_EQ(R.BeamRmaxSupport, 1);
    EXPECT_NEAR(R.ShearStress, 0.96e6, 1e-3);
    EXPECT_NEAR(R.Fvd, 2.5e6 * 0.8 / 1.3, 1e-3);
    EXPECT_EQ(R.Kv, 1.0);
    EXPECT_NEAR(R.Fc90d, 2.5e6 * 0.8 / 1.3, 1e-3);
    EXPECT_NEAR(R.BeamSigmaC90, 1.28, 1e-12);
    EXPECT_EQ(R.Kc90, 1.0);
    EXPECT_NEAR(R.DeflGov, 31.590909, 1e-5);
    EXPECT_NEAR(R.DeflGovLimit, 20.0, 1e-12);
    EXPECT_EQ(R.Status, 0);

    const std::vector<std::string> Expected = {
        "Obliczenia statyczno-wytrzymałościowe belki",
        "drewno klasy C24",
        "",
        "SGN:",
        "Charakterystyka przekroju:",
        "wyniki obliczeń statycznych:",
        "Moment maksymalny Mmax = 12,80 kNm",
        "Maksymalna siła ścinające Vmax =12,80 kN",
        "Liczba reakcji n =2",
        "Maksymalna reakcja podporowa Rmax =12,80 kN",
        "Zginanie:",
        " - przęsło",
        "  przyjęto klasę trwania obciążenia - średniotrwałe -> f_m,y,d = 14,769 MPa",
        "   sigma_m,y,d = 19,200 MPa",
        "Stateczność:",
        "  przyjęto ld = 4,00 m",
        "  lambda y =0,45",
        "  kcrit,y = 1,00",
        "Ścinanie:",
        "  przyjęto klasę trwania obciążenia - średniotrwałe -> f_v,d = 1,538 MPa",
        "  tau_y = 0,960 MPa",
        "Docisk na podporze:",
        "   przyjęto klasę trwania obciążenia - średniotrwałe -> f_c90,d = 1,538 MPa",
        "   k_c,90 = 1,000",
        "   sigma_c,90,d = 1,280 MPa",
        "",
        "SGU:",
        "Ugięcie:",
        "   u_fin = 31,591 mm",
        "   u_net,fin = 20,000 mm",
    };
    EXPECT_EQ(r.Trace.Lines(), Expected);
}

// Two spans of GL24h 8 × 36 cm, L = 5 m, service class 2, support 12 cm, self weight on,
// g_k = 3 (γ 1.2), q_k = 4 (γ 1.4, short-term), k_h on, load on the top face, renovated,
// limit code -3 (L/300).
//   g_wk = 380·0.08·0.36·10 = 109.44 N/m; g = 3.10944 kN/m;
//   γ'_g = (3·1.2 + 0.10944·1.1)/3.10944 = 1.19648, so G_d = 3.720384, Q_d = 5.6 kN/m.
//   Support: −(G_d + Q_d)·L²/8 = −29.1262 kNm (both spans loaded).
//   Span 1 with q on span 1 only: R_A = (3/8·G_d + 7/16·Q_d)·L = 19.22572 kN,
//   M = R_A²/(2(G_d + Q_d)) = 19.82903 kNm at x = 2.0628 m; the 501-point grid (0.02 m)
//   gives 19.82899 at x = 2.06.
//   Duration at the support: M_g = −G_d·L²/8 = −11.6262; 11.6262 is not > 29.1262 − 11.6262,
//   so short-term, k_mod 0.9. k_h = (0.6/0.36)^0.2 = 1.107566.
//   f_m,d = 24·1.107566·0.9/1.3 = 18.40264 MPa; W = 0.08·0.36²/6 = 1.728e-3 m³;
//   σ_span = 11.47511 MPa (ratio 0.623558), σ_support = 16.85544 MPa (ratio 0.915925).
//   V = 5/8·(G_d + Q_d)·L = 29.1262 kN, τ = 1.5·V/(b·h) = 1.516990 MPa; f_v,d = f_c,90,d =
//   2.7·0.9/1.3 = 1.869231 MPa. R_mid = 5/4·(G_d + Q_d)·L = 58.2524 kN (support 2);
//   σ_c,90 = 58.2524/(0.08·0.12)/1000 = 6.067958 MPa; k_c,90 = 1 + (150 − 120)/170 = 1.176471.
//   l_d = 5 + 2·0.36 = 5.72 m; λ_rel,m = √(5.72·0.36·f_m,d·√(11.6/0.72)/(π·0.08²·9.4e9))
//   = 0.897102, k_crit = 1.56 − 0.75·λ = 0.887173.
//   Deflection of span 1 (two-span beam): g on both spans y = w(L³x − 3Lx³ + 2x⁴)/(48EI),
//   q on span 1 y = qx(L³ − 2Lx² + x³)/(24EI) − (qL²/16)·x(L² − x²)/(6L·EI);
//   max over the grid of 1.8·y_g + 1.0·y_q = 11.548364 mm; L/h = 13.9 < 20:
//   × (1 + 19.2·(0.36/5)²) = 1.0995328 → 12.697805 mm. Limit 1.5·5/300 = 25 mm.
TEST(Beam, TwoSpansGlulamTopLoadedWithSelfWeight)
{
    TBeamCase c;
    c.Class = "GL24h";
    c.b = 8;
    c.h = 36;
    c.L = 5;
    c.Spans = 2;
    c.a = 12;
    c.gk = 3;
    c.GammaG = 1.2;
    c.qk = 4;
    c.Duration = 3;
    c.Service = 1;
    c.SelfWeight = c.Kh = c.Renovation = true;
    c.LoadLevel = 0.5;
    c.DeflLimit = -3;
    const TRun r = RunBeam(c);
    ASSERT_EQ(r.Status, 0);
    const TWynikiObliczen& R = r.R;
    EXPECT_EQ(R.SolidTimber, 0);
    EXPECT_NEAR(R.SpanMoment, 19.828992, 1e-5);
    EXPECT_NEAR(R.SupportMoment, -29.1262, 1e-9);
    EXPECT_NEAR(R.FmYd / 1e6, 18.402641, 1e-6);
    EXPECT_NEAR(R.SigmaMyd / 1e6, 11.47511, 1e-4);
    EXPECT_NEAR(R.SpanRatio, 0.623558, 1e-5);
    EXPECT_NEAR(R.SupportRatio, 0.915925, 1e-6);
    EXPECT_NEAR(R.BeamVmax, 29.1262, 1e-9);
    EXPECT_NEAR(R.BeamRmax, 58.2524, 1e-9);
    EXPECT_EQ(R.BeamRmaxSupport, 2);
    EXPECT_NEAR(R.ShearStress / 1e6, 1.516990, 1e-6);
    EXPECT_NEAR(R.Fvd / 1e6, 1.869231, 1e-6);
    EXPECT_NEAR(R.Fc90d / 1e6, 1.869231, 1e-6);
    EXPECT_NEAR(R.BeamSigmaC90, 6.067958, 1e-6);
    EXPECT_NEAR(R.Kc90, 1.176471, 1e-6);
    EXPECT_NEAR(R.LambdaRelMY, 0.897102, 1e-6);
    EXPECT_NEAR(R.KcritY, 0.887173, 1e-6);
    EXPECT_NEAR(R.DeflGov, 12.697805, 1e-5);
    EXPECT_NEAR(R.DeflGovLimit, 25.0, 1e-12);

    EXPECT_TRUE(HasLine(r.Trace, "  uwzględniono ciężar własny belki g_wk =  0,109 kN/m"));
    EXPECT_TRUE(HasLine(r.Trace, "Moment podporowy Mmin = -29,13 kNm"));
    EXPECT_TRUE(HasLine(r.Trace, " - podpora"));
    EXPECT_TRUE(HasLine(r.Trace, "   sigma_m,y,d = 16,855 MPa"));
    EXPECT_TRUE(HasLine(r.Trace, "  przyjęto ld = 5,72 m"));
    EXPECT_TRUE(HasLine(r.Trace, "   u_fin = u_M + u_V = 12,698 mm"));
    EXPECT_TRUE(HasLine(
        r.Trace, "  przyjęto klasę trwania obciążenia - krótkotrwałe -> f_m,y,d = 18,403 MPa"));
}

// One to five spans of 4 m, g = 2 (γ 1.1) and q = 3 (γ 1.4) placed span by span. Values
// by the three-moment equation per load case, enveloped as permanent (×1.1 or ×0.9) plus
// every span's variable load where it makes the value worse; span maxima on the
// 501-point grid. Standard-table check, 3 spans: M_B = −0.100·2.2·16 − 0.1167·4.2·16
// = −11.36 kNm; 2 spans: R_B = 1.25·6.4·4 = 32 kN.
TEST(Beam, OneToFiveSpansAgainstTheThreeMomentEquation)
{
    struct Row {
        int Spans;
        double Mmax, Mmin, Vmax, Rmax;
        int RmaxSupport;
    };
    const Row Rows[] = {
        {1, 12.800000, 0.0, 12.800000, 12.800000, 1},
        {2, 8.861133, -12.800000, 16.000000, 32.000000, 2},
        {3, 9.591091, -11.360000, 15.640000, 29.840000, 2},
        {4, 9.378794, -11.871429, 15.767857, 30.607143, 2},
        {5, 9.435015, -11.743541, 15.735885, 30.415311, 2},
    };
    for (const Row& w : Rows) {
        SCOPED_TRACE(w.Spans);
        TBeamCase c;
        c.Spans = w.Spans;
        const TRun r = RunBeam(c);
        ASSERT_EQ(r.Status, 0);
        EXPECT_NEAR(r.R.SpanMoment, w.Mmax, 2e-6);
        EXPECT_NEAR(r.R.SupportMoment, w.Mmin, 2e-6);
        EXPECT_NEAR(r.R.BeamVmax, w.Vmax, 2e-6);
        EXPECT_NEAR(r.R.BeamRmax, w.Rmax, 2e-6);
        // Supports 2 and n carry equal reactions; the first of them is named.
        EXPECT_EQ(r.R.BeamRmaxSupport, w.RmaxSupport);
        EXPECT_EQ(HasLine(r.Trace, " - podpora"), w.Spans > 1);
        EXPECT_EQ(HasLineStarting(r.Trace, "Moment podporowy Mmin = "), w.Spans > 1);
        EXPECT_EQ(HasLine(r.Trace, "Liczba reakcji n =" + std::to_string(w.Spans + 1)), true);
        // k_c,90 takes the end distance 100 mm on a continuous beam: l = 100 mm,
        // 1 + 100·(150 − 100)/17000 for one span is 1 (a = 0), else 1 + 50/170.
        EXPECT_NEAR(r.R.Kc90, w.Spans == 1 ? 1.0 : 1.0 + 50.0 / 170.0, 1e-12);
    }
}

// Solid timber under 4 000 mm² (4 × 9 cm = 3 600 mm²): status 2 with the title and the
// status text only, the result untouched. Glued laminated timber of that size is computed.
TEST(Beam, SmallSolidSectionIsStatus2)
{
    TBeamCase c;
    c.b = 4;
    c.h = 9;
    const TRun r = RunBeam(c);
    EXPECT_EQ(r.Status, StatusSmallSection);
    EXPECT_EQ(r.Trace.Lines(),
              (std::vector<std::string>{"Obliczenia statyczno-wytrzymałościowe belki",
                                        OpisBleduObliczenTrace(StatusSmallSection)}));
    EXPECT_EQ(r.R, StaleResult());

    // Nor is an earlier beam's envelope left for this one to be drawn with.
    TRun s = RunBeam(TBeamCase{});
    ASSERT_NE(s.Env.MaxReactions.SupportCount, 0);
    s.Status = ObliczBelke(s.Trace, BeamElement(c).Params, s.R, s.Env, BuiltInTimber());
    EXPECT_EQ(s.Status, StatusSmallSection);
    EXPECT_EQ(s.Env.MdMax.Value, 0.0);
    EXPECT_EQ(s.Env.MaxReactions.SupportCount, 0);
    EXPECT_EQ(s.Env.UFinMaxSeries[250], 0.0);

    c.Class = "GL24h";
    EXPECT_EQ(RunBeam(c).Status, 0);
    c.Class = "C24";
    c.b = 4;
    c.h = 10; // exactly 4 000 mm²
    EXPECT_EQ(RunBeam(c).Status, 0);
}

// Input that makes the calculation impossible: status 3, "Błąd w obliczeniach" and a
// reason in the trace, no result written, never a NaN.
TEST(Beam, ImpossibleInputIsStatus3)
{
    struct Row {
        const char* What;
        void (*Change)(TBeamCase&);
        const char* Why; // part of the reason
    };
    const Row Rows[] = {
        {"zero span", [](TBeamCase& c) { c.L = 0; }, "Rozpiętość belki"},
        {"negative span", [](TBeamCase& c) { c.L = -4; }, "Rozpiętość belki"},
        {"zero width", [](TBeamCase& c) { c.b = 0; }, "Wymiary przekroju"},
        {"negative height", [](TBeamCase& c) { c.h = -20; }, "Wymiary przekroju"},
        {"zero support width", [](TBeamCase& c) { c.a = 0; }, "Szerokość podpory"},
        {"unknown class", [](TBeamCase& c) { c.Class = "C99"; }, "C99"},
        {"six spans", [](TBeamCase& c) { c.Spans = 6; }, "Liczba przęseł"},
        {"no spans", [](TBeamCase& c) { c.Spans = 0; }, "Liczba przęseł"},
        {"service class 4", [](TBeamCase& c) { c.Service = 3; }, "klasa użytkowania"},
        {"duration code 5", [](TBeamCase& c) { c.Duration = 5; }, "klasa trwania"},
        {"load not a number", [](TBeamCase& c) { c.qk = std::nan(""); }, "wartość obciążenia"},
        // One span under g = −5: M = −1.1·5·4²/8 = −11 kNm hogs the span while the span
        // check sees M_max = 0, so an upward load is refused.
        {"negative dead load",
         [](TBeamCase& c) {
             c.gk = -5;
             c.qk = 0;
         },
         "nie mogą być ujemne"},
        {"negative variable load", [](TBeamCase& c) { c.qk = -3; }, "nie mogą być ujemne"},
        {"negative load factor", [](TBeamCase& c) { c.GammaQ = -1.4; }, "nie mogą być ujemne"},
        {"bottom load on a span shorter than h/2",
         [](TBeamCase& c) {
             c.L = 0.05;
             c.LoadLevel = -0.5;
         },
         "zwichrzeniowa"},
    };
    for (const Row& w : Rows) {
        SCOPED_TRACE(w.What);
        TBeamCase c;
        w.Change(c);
        // The envelope of an earlier beam is not left behind for this one to be drawn with.
        TRun r = RunBeam(TBeamCase{});
        ASSERT_NE(r.Env.MaxReactions.SupportCount, 0);
        r.R = StaleResult();
        r.Status = ObliczBelke(r.Trace, BeamElement(c).Params, r.R, r.Env, BuiltInTimber());
        EXPECT_EQ(r.Env.MdMax.Value, 0.0);
        EXPECT_EQ(r.Env.MaxReactions.SupportCount, 0);
        EXPECT_EQ(r.Env.UFinMaxSeries[250], 0.0);
        EXPECT_EQ(r.Status, StatusCalcError);
        ASSERT_GE(r.Trace.Count(), 3u);
        EXPECT_EQ(r.Trace[0], "Obliczenia statyczno-wytrzymałościowe belki");
        EXPECT_EQ(r.Trace[r.Trace.Count() - 2], "Błąd w obliczeniach");
        const std::string& Reason = r.Trace[r.Trace.Count() - 1];
        EXPECT_NE(Reason.find(w.Why), std::string::npos) << Reason;
        EXPECT_EQ(r.R, StaleResult());
    }
}

TEST(Beam, LateralLengthFollowsTheLoadLevel)
{
    const struct {
        double Level;
        const char* Line;
    } Rows[] = {{0.5, "  przyjęto ld = 4,40 m"},   // L + 2h
                {0.0, "  przyjęto ld = 4,00 m"},   // L
                {-0.5, "  przyjęto ld = 3,90 m"}}; // L − h/2
    for (const auto& w : Rows) {
        TBeamCase c;
        c.LoadLevel = w.Level;
        EXPECT_TRUE(HasLine(RunBeam(c).Trace, w.Line)) << w.Level;
    }
}

// The shear part of the deflection is added below L/h = 20 only: with h = 20 cm,
// L = 3.98 m (19.9) gives u·(1 + 19.2·(0.2/3.98)²) and its own line, L = 4 m does not.
TEST(Beam, ShearPartOfTheDeflectionBelowSpanToDepth20)
{
    TBeamCase c;
    c.L = 3.98;
    const TRun Short = RunBeam(c);
    ASSERT_EQ(Short.Status, 0);
    EXPECT_TRUE(HasLineStarting(Short.Trace, "   u_fin = u_M + u_V = "));
    // 5L⁴/(384EI)·6950 N/m with EI = 11e9·0.1·0.2³/12 = 733 333 N·m².
    const double uM = 5.0 * std::pow(3.98, 4) / (384.0 * 733333.3333333) * 6950.0 * 1000.0;
    EXPECT_NEAR(Short.R.DeflGov, uM * (1.0 + 19.2 * std::pow(0.2 / 3.98, 2)), 1e-4);

    c.L = 4.0;
    const TRun Long = RunBeam(c);
    EXPECT_FALSE(HasLineStarting(Long.Trace, "   u_fin = u_M + u_V = "));
    EXPECT_TRUE(HasLineStarting(Long.Trace, "   u_fin = 31,591 mm"));
}

// Self weight alone (g_k = 0, q_k = 0): γ'_g = 1.1, so M = 1.1·350·0.02·10·4²/8 N·m
// = 154 N·m = 0.154 kNm.
TEST(Beam, SelfWeightAloneCarriesFactor11)
{
    TBeamCase c;
    c.gk = 0;
    c.qk = 0;
    c.SelfWeight = true;
    const TRun r = RunBeam(c);
    ASSERT_EQ(r.Status, 0);
    EXPECT_NEAR(r.R.SpanMoment, 0.154, 1e-9);
}

// The record is not cleared: fields of other kinds keep what they held, the beam's own
// fields are fresh.
TEST(Beam, OtherKindsFieldsSurvive)
{
    const TRun r = RunBeam(TBeamCase{});
    const TWynikiObliczen Old = StaleResult();
    EXPECT_EQ(r.R.FastenerRd, Old.FastenerRd);
    EXPECT_EQ(r.R.PurlinDeflCombination, Old.PurlinDeflCombination);
    EXPECT_EQ(r.R.RafterEnvelopeMax[45].M, Old.RafterEnvelopeMax[45].M);
    EXPECT_EQ(r.R.BattenMy, Old.BattenMy);
    EXPECT_NEAR(r.R.SpanMoment, 12.8, 1e-9);
    EXPECT_TRUE(AllFieldsFinite(r.R));
}

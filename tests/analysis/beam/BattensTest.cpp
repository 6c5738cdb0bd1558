#include "analysis/beam/Battens.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/common/CalcStatus.h"

#include "Fixtures.h"

namespace {

struct TRun {
    std::uint8_t Status = 255;
    TWynikiObliczen R = StaleResult();
    CalcTrace Trace;
};

TRun RunBattens(const TBattenCase& c)
{
    TRun r;
    const TElementRec E = BattenElement(c);
    r.Status = ObliczLata(r.Trace, E.Params, E.Extra, E.Buckling, r.R, BuiltInTimber());
    return r;
}

int CountLines(const CalcTrace& T, const std::string& Line)
{
    int n = 0;
    for (const std::string& s : T.Lines()) n += s == Line;
    return n;
}

int CountStarting(const CalcTrace& T, const std::string& Start)
{
    int n = 0;
    for (const std::string& s : T.Lines()) n += s.rfind(Start, 0) == 0;
    return n;
}

} // namespace

// Single-span batten of C24, b × h = 4 × 5 cm, supports l = 0.9 m apart, spacing
// a₁ = 0.35 m, slope 30°, g_k 0.6, S_k 0.9, p_k 0.3, p_k,min −0.2 kN/m² (γ 1.1, 1.5, 1.3),
// F_k 0.5 kN (γ 1.2), service class 1.
//   W_y = 0.04·0.05²/6 = 1.6667e-5 m³, W_z = 0.05·0.04²/6 = 1.3333e-5 m³.
//   Design dead load: 1.1·0.6·(cos 30°, sin 30°) = (0.571577, 0.33) kN/m²; point load
//   1.2·0.5·(cos, sin) = (0.519615, 0.3) kN.
//   E: M_y = 0.125·0.35·0.571577·0.81 + 0.25·0.519615·0.9 = 0.137169 kNm,
//      M_z = 0.125·0.35·0.33·0.81 + 0.25·0.3·0.9 = 0.079194 kNm;
//      σ_y = 8.230121, σ_z = 5.939578 MPa; the point load's stress is the larger, so
//      instantaneous: f_m,d = 24·1.1/1.3 = 20.307692 MPa;
//      ratios σ_y/f + 0.7σ_z/f = 0.610007 and 0.7σ_y/f + σ_z/f = 0.576169.
//   A (ψ_S 1, ψ_W 0.9 since 1.3·0.3 < S_y = 1.0125): q_y = (1.0125 + 0.571577 + 0.351)·0.35
//      = 0.677277 kN/m, utilisation 0.350036 (short-term); B 0.305119; C 0.165142;
//      D 0.092686. E governs.
//   Deflections, u = 5·a₁·q·l⁴/(384·E·I), E = 11 GPa, I_y = 4.1667e-7, I_z = 2.6667e-7 m⁴:
//      dead, final (k_def 0.6): uz 0.542372, uy 0.489279 mm; snow (short, k_def 0):
//      uz 0.440351, uy 0.397245 mm; point u = F·l³/(48EI): uz 1.434847, uy 1.294389 mm.
//      l/h = 18 < 20: uz × (1 + 19.2·(0.05/0.9)²) = 1.059259; l/b = 22.5: uy unchanged.
//      A: √((0.982723·1.059259)² + 0.886524²) = 1.367304 mm;
//      E: √((1.977219·1.059259)² + 1.783668²) = 2.750987 mm → E governs; limit 0.9/200.
TEST(Battens, SingleSpanPointLoadGoverns)
{
    const TRun r = RunBattens(TBattenCase{});
    ASSERT_EQ(r.Status, 0);
    const TWynikiObliczen& R = r.R;
    EXPECT_EQ(R.TimberClass.Klasa, "C24");
    EXPECT_EQ(R.SolidTimber, 1);
    EXPECT_EQ(R.BuiltUp, 0);
    EXPECT_DOUBLE_EQ(R.Area, 0.002);
    EXPECT_NEAR(R.ModulusY, 1.6666667e-5, 1e-12);
    EXPECT_NEAR(R.ModulusZ, 1.3333333e-5, 1e-12);
    EXPECT_NEAR(R.InertiaY, 4.1666667e-7, 1e-14);
    EXPECT_NEAR(R.InertiaZ, 2.6666667e-7, 1e-14);
    EXPECT_NEAR(R.MassPerMetre, 0.7, 1e-12); // 0.002·350
    EXPECT_EQ(R.Km, 0.7);

    EXPECT_EQ(R.GoverningUlsCombination, 5);
    EXPECT_NEAR(R.BattenMy, 0.137169, 1e-6);
    EXPECT_NEAR(R.BattenMz, 0.079194, 1e-6);
    EXPECT_NEAR(R.SigmaMyd / 1e6, 8.230121, 1e-5);
    EXPECT_NEAR(R.SigmaMzd / 1e6, 5.939578, 1e-5);
    EXPECT_NEAR(R.FmYd / 1e6, 20.307692, 1e-6);
    EXPECT_NEAR(R.FmZd / 1e6, 20.307692, 1e-6);
    EXPECT_NEAR(R.RatioBending1, 0.610007, 1e-6);
    EXPECT_NEAR(R.RatioBending2, 0.576169, 1e-6);

    EXPECT_EQ(R.BattenSlsCombination, 4);
    EXPECT_NEAR(R.BattenDeflection * 1000, 2.750987, 1e-6);
    EXPECT_NEAR(R.BattenDeflectionLimit, 0.0045, 1e-15);

    const CalcTrace& T = r.Trace;
    EXPECT_EQ(T[0], "Obliczenia statyczno-wytrzymałościowe łat drewnianych");
    EXPECT_EQ(T[1], "  drewno klasy C24,   E0,mean = 11 GPa");
    EXPECT_EQ(CountLines(T, "  wzdłuż osi y: 0,677 kN/m;   wzdłuż osi z: 0,320 kN/m"), 1);
    EXPECT_EQ(CountLines(T, "  moment My = 0,137 kNm;   moment Mz =  0,079 kNm"), 1);
    EXPECT_EQ(CountLines(T, "  przyjęto klasę trwania obciążenia - chwilowe"), 1);
    EXPECT_EQ(CountLines(T, "  wykorzystanie nośności przekroju 35,00%"), 1);
    EXPECT_EQ(CountLines(T, "  wykorzystanie nośności przekroju 61,00%"), 1);
    EXPECT_EQ(CountLines(T, " NOŚNOŚĆ: Decyduje kombinacja E "), 1);
    EXPECT_EQ(CountLines(T, "   ponieważ l/h<20 to zwiększamy ugięcie uz o 1,059 ->  "
                            "Ugięcie sumaryczne uz = 1,041 mm"),
              1);
    EXPECT_EQ(CountLines(T, " Ugięcie sumaryczne uy = 0,887 mm"), 1);
    EXPECT_EQ(CountLines(T, " Ugięcie całkowite u = 1,367 mm"), 1);
    EXPECT_EQ(CountLines(T, "- końcowe = doraźne uz = 1,435 mm"), 1);
    EXPECT_EQ(CountLines(T, "UGIĘCIE:  Decyduje kombinacja E"), 1);
    EXPECT_EQ(CountLines(T, "ugięcie całkowite u_fin = 2,751 mm"), 1);
    EXPECT_EQ(T[T.Count() - 1], "wartość graniczna ugięcia u_net,fin = 4,500 mm");
    EXPECT_EQ(CountStarting(T, "  lambda"), 0); // stability not asked for
}

// Two-span batten 2.5 × 12 cm, l = 2.4 m, a₁ = 0.3 m, slope 5°, g_k 0.6, S_k 1.2,
// p_k 0.4, p_k,min −0.3, no point load; stability checked, snow medium-term, k_h on.
//   A: S_y = 1.5·1.2·cos²5° = 1.786330 > 1.3·0.4, so ψ_S 1, ψ_W 0.9;
//      q_y = (1.786330 + 1.1·0.6·cos 5° + 0.9·0.52)·0.3 = 0.873545 kN/m,
//      M_y = q_y·2.4²/8 = 0.628952 kNm; σ_y = 10.482536 MPa, σ_z = 3.694570 MPa.
//      Medium-term (snow larger than the dead load's share): k_mod 0.8;
//      k_h,y = (0.15/0.12)^0.2 = 1.045640, k_h,z = min(6^0.2, 1.3) = 1.3;
//      f_m,y,d = 24·1.045640·0.8/1.3 = 15.443292, f_m,z,d = 19.2 MPa.
//      λ_rel,m,y = √(2.4·0.12·f_m,y,d·√(11/0.69)/(π·0.025²·7.4e9)) = 1.105532,
//      k_crit,y = 1.56 − 0.75·λ = 0.730851; λ_rel,m,z = 0.117217, k_crit,z = 1.
//      σ_y/(k_crit,y·f_m,y,d) = 0.928747 governs over the ratios 0.813474 and 0.667569.
//   Deflection A, two spans (2.09/384): dead final (k_def 0.6) uz 1.308283, uy 2.637156 mm;
//      snow (medium, k_def 0.25) uz 2.036413, uy 4.104876; l/h = 20 and l/b = 96: no
//      increase; u = √(3.344695² + 6.742032²) = 7.526087 mm. Limit 2.4/200 = 12 mm.
TEST(Battens, TwoSpansSlenderSnowAndWindGoverns)
{
    TBattenCase c;
    c.b = 2.5;
    c.h = 12;
    c.l = 2.4;
    c.a1 = 0.3;
    c.TwoSpans = true;
    c.Slope = 5;
    c.Sk = 1.2;
    c.pk = 0.4;
    c.pkmin = -0.3;
    c.Fk = 0;
    c.Stability = c.SnowMedium = c.Kh = true;
    const TRun r = RunBattens(c);
    ASSERT_EQ(r.Status, 0);
    const TWynikiObliczen& R = r.R;
    EXPECT_EQ(R.GoverningUlsCombination, 1);
    EXPECT_NEAR(R.BattenMy, 0.628952, 1e-6);
    EXPECT_NEAR(R.BattenMz, 0.046182, 1e-6);
    EXPECT_NEAR(R.FmYd / 1e6, 15.443292, 1e-6);
    EXPECT_NEAR(R.FmZd / 1e6, 19.2, 1e-9);
    EXPECT_NEAR(R.LambdaRelMY, 1.105532, 1e-6);
    EXPECT_NEAR(R.KcritY, 0.730851, 1e-6);
    EXPECT_NEAR(R.LambdaRelMZ, 0.117217, 1e-6);
    EXPECT_EQ(R.KcritZ, 1.0);
    EXPECT_NEAR(R.RatioBending1, 0.813474, 1e-6);
    EXPECT_NEAR(R.RatioBending2, 0.667569, 1e-6);
    EXPECT_EQ(R.BattenSlsCombination, 1);
    EXPECT_NEAR(R.BattenDeflection * 1000, 7.526087, 1e-6);
    EXPECT_NEAR(R.BattenDeflectionLimit, 0.012, 1e-15);

    const CalcTrace& T = r.Trace;
    EXPECT_EQ(CountLines(T, "przyjęto długość zwichrzeniową ld =2,40"), 1);
    EXPECT_EQ(CountLines(T, "  lambda y =1,11;   kcrit,y =0,73"), 2); // A and B
    EXPECT_EQ(CountLines(T, "  wykorzystanie nośności przekroju 92,87%"), 1);
    EXPECT_EQ(CountLines(T, "  przyjęto klasę trwania obciążenia - średniotrwałe"), 2); // A, B
    EXPECT_EQ(CountLines(T, " NOŚNOŚĆ: Decyduje kombinacja A "), 1);
    EXPECT_EQ(CountLines(T, "UGIĘCIE:  Decyduje kombinacja A"), 1);
    EXPECT_EQ(CountStarting(T, "   ponieważ"), 0);
    EXPECT_EQ(CountLines(T, " Ugięcie od obciążenia ssaniem wiatru:"), 1);
}

// The batten of the first case in glued laminated GL24h (E_0,mean 11.6, E_0,05 9.4,
// G_mean 0.72 GPa, ρ_k 380 kg/m³) with k_h and stability on. The moments do not depend on
// the class: E still governs with σ_y = 8.230121, σ_z = 5.939578 MPa.
//   k_h of glulam below 0.6 m: (0.6/0.05)^0.2 = 1.64 and (0.6/0.04)^0.2 = 1.72, both capped
//   at 1.15, so f_m,y,d = f_m,z,d = 24·1.15·1.1/1.3 = 23.353846 MPa (instantaneous);
//   ratios 8.230121/23.353846 + 0.7·5.939578/23.353846 = 0.530440 and 0.501017.
//   λ_rel,m,y = √(0.9·0.05·23.353846e6·√(11.6/0.72)/(π·0.04²·9.4e9)) = 0.298791 ≤ 0.75,
//   k_crit = 1. Mass 0.002·380 = 0.76 kg/m.
//   Deflections scale with 11/11.6: E: 2.750987·11/11.6 = 2.608695 mm.
TEST(Battens, GlulamBatten)
{
    TBattenCase c;
    c.Class = "GL24h";
    c.Kh = c.Stability = true;
    const TRun r = RunBattens(c);
    ASSERT_EQ(r.Status, 0);
    const TWynikiObliczen& R = r.R;
    EXPECT_EQ(R.SolidTimber, 0);
    EXPECT_NEAR(R.MassPerMetre, 0.76, 1e-12);
    EXPECT_EQ(R.GoverningUlsCombination, 5);
    EXPECT_NEAR(R.FmYd / 1e6, 23.353846, 1e-6);
    EXPECT_NEAR(R.FmZd / 1e6, 23.353846, 1e-6);
    EXPECT_NEAR(R.RatioBending1, 0.530440, 1e-6);
    EXPECT_NEAR(R.RatioBending2, 0.501017, 1e-6);
    EXPECT_NEAR(R.LambdaRelMY, 0.298791, 1e-6);
    EXPECT_EQ(R.KcritY, 1.0);
    EXPECT_EQ(R.BattenSlsCombination, 4);
    EXPECT_NEAR(R.BattenDeflection * 1000, 2.608695, 1e-6);
    EXPECT_EQ(r.Trace[1], "  drewno klasy GL24h,   E0,mean = 12 GPa");
}

// A 10 × 2.5 cm board laid flat on a very steep roof (85°), single span l = 4.2 m,
// a₁ = 0.3 m, dead load only (g_k 0.4, γ 1.1), k_h and stability on: the in-plane bending
// about z is the slender one and its stability line governs.
//   Permanent class, service class 1: k_mod 0.6.
//   f_m,y,d with h = 2.5 cm: (15/2.5)^0.2 = 1.431 capped at 1.3 → 24·1.3·0.6/1.3 = 14.4 MPa;
//   f_m,z,d with b = 10 cm: (15/10)^0.2 = 1.084472 → 24·1.084472·0.6/1.3 = 12.012610 MPa.
//   q_z = 0.3·0.44·sin 85° = 0.131498 kN/m, M_z = q_z·4.2²/8 = 0.289952 kNm,
//   σ_z = 6·289.952/(0.025·0.1²) = 6.958858 MPa; q_y = 0.3·0.44·cos 85°, σ_y = 2.435285 MPa.
//   λ_rel,m,z = √(4.2·0.10·12.012610e6·√(11/0.69)/(π·0.025²·7.4e9)) = 1.177466,
//   k_crit,z = 1.56 − 0.75·1.177466 = 0.676900 (λ_rel,m,y = 0.161147, k_crit,y = 1).
//   σ_z/(k_crit,z·f_m,z,d) = 0.855807 governs over 0.7σ_y/f_y + σ_z/f_z = 0.697678.
//   Swapping b and h in the z line would give λ 0.147 and 69.77 %; dropping k_h there
//   gives f 11.076923, λ 1.130679 and 88.24 %.
TEST(Battens, StabilityAboutZGovernsAFlatBoard)
{
    TBattenCase c;
    c.b = 10;
    c.h = 2.5;
    c.l = 4.2;
    c.a1 = 0.3;
    c.Slope = 85;
    c.gk = 0.4;
    c.Sk = c.pk = c.pkmin = c.Fk = 0;
    c.Kh = c.Stability = true;
    const TRun r = RunBattens(c);
    ASSERT_EQ(r.Status, 0);
    const TWynikiObliczen& R = r.R;
    EXPECT_EQ(R.GoverningUlsCombination, 3); // C; E equals it with no point load
    EXPECT_NEAR(R.BattenMz, 0.289952, 1e-6);
    EXPECT_NEAR(R.SigmaMzd / 1e6, 6.958858, 1e-6);
    EXPECT_NEAR(R.FmYd / 1e6, 14.4, 1e-9);
    EXPECT_NEAR(R.FmZd / 1e6, 12.012610, 1e-6);
    EXPECT_NEAR(R.LambdaRelMY, 0.161147, 1e-6);
    EXPECT_EQ(R.KcritY, 1.0);
    EXPECT_NEAR(R.LambdaRelMZ, 1.177466, 1e-6);
    EXPECT_NEAR(R.KcritZ, 0.676900, 1e-6);
    EXPECT_NEAR(R.RatioBending2, 0.697678, 1e-6);
    const CalcTrace& T = r.Trace;
    EXPECT_EQ(CountLines(T, "  lambda z =1,18;   kcrit,z =0,68"), 2);     // C and E
    EXPECT_EQ(CountLines(T, "  wykorzystanie nośności przekroju 85,58%"), 2); // C and E
}

// Without wind only B, C and E are computed, and no wind deflections are written.
TEST(Battens, WithoutWindOnlyBCE)
{
    TBattenCase c;
    c.pk = 0;
    c.pkmin = 0;
    const TRun r = RunBattens(c);
    ASSERT_EQ(r.Status, 0);
    const CalcTrace& T = r.Trace;
    EXPECT_EQ(CountStarting(T, " Kombinacja A"), 0);
    EXPECT_EQ(CountStarting(T, " Kombinacja B"), 1);
    EXPECT_EQ(CountStarting(T, " Kombinacja C"), 1);
    EXPECT_EQ(CountStarting(T, " Kombinacja D"), 0);
    EXPECT_EQ(CountStarting(T, " Kombinacja E"), 1);
    EXPECT_EQ(CountStarting(T, " Ugięcie od obciążenia praciem"), 0);
    EXPECT_EQ(CountStarting(T, " Ugięcie od obciążenia ssaniem"), 0);
    EXPECT_EQ(CountStarting(T, "Kombinacja B - "), 0);
    EXPECT_EQ(CountStarting(T, "Kombinacja D - "), 0);
    EXPECT_EQ(r.R.GoverningUlsCombination, 5); // the point load still governs (0.61)
}

// Combination A on a flat roof (α = 0, a₁ = 1 m, g_k 0.5·1.1): the snow S_y and the design
// wind W compete for the factor 1.0, a tie going to the wind.
//   S_y = W = 1.3: q_y = 0.9·1.3 + 0.55 + 1.0·1.3 = 3.020 kN/m;
//   S_y = 1.313 > W = 1.3: q_y = 1.313 + 0.55 + 0.9·1.3 = 3.033 kN/m.
TEST(Battens, SnowAndWindFactorsInCombinationA)
{
    TBattenCase c;
    c.Slope = 0;
    c.a1 = 1;
    c.gk = 0.5;
    c.GammaS = 1.3;
    c.pk = 1;
    c.pkmin = 0;
    c.Fk = 0;
    c.Sk = 1;
    EXPECT_EQ(
        CountLines(RunBattens(c).Trace, "  wzdłuż osi y: 3,020 kN/m;   wzdłuż osi z: 0,000 kN/m"),
        1);
    c.Sk = 1.01;
    EXPECT_EQ(
        CountLines(RunBattens(c).Trace, "  wzdłuż osi y: 3,033 kN/m;   wzdłuż osi z: 0,000 kN/m"),
        1);
}

// A renovated building has 1.5 times the limit: 1.5·0.9/200 = 6.75 mm.
TEST(Battens, RenovatedLimit)
{
    TBattenCase c;
    c.Renovation = true;
    EXPECT_NEAR(RunBattens(c).R.BattenDeflectionLimit, 0.00675, 1e-15);
}

// Only the governing combination's copy survives; fields of other kinds are kept.
TEST(Battens, ResultCopiesAndOtherKinds)
{
    const TRun r = RunBattens(TBattenCase{});
    const TWynikiObliczen Old = StaleResult();
    EXPECT_EQ(r.R.FastenerRd, Old.FastenerRd);
    EXPECT_EQ(r.R.DeflGov, Old.DeflGov);
    EXPECT_EQ(r.R.PurlinDeflCombination, Old.PurlinDeflCombination);
    EXPECT_NEAR(r.R.BattenMy, 0.137169, 1e-6); // E's, not A's 0.068574
    EXPECT_TRUE(AllFieldsFinite(r.R));
}

TEST(Battens, ImpossibleInputIsStatus3)
{
    struct Row {
        const char* What;
        void (*Change)(TBattenCase&);
        const char* Why; // part of the reason
    };
    const Row Rows[] = {
        {"zero span", [](TBattenCase& c) { c.l = 0; }, "Rozpiętość łaty"},
        {"zero width", [](TBattenCase& c) { c.b = 0; }, "Wymiary przekroju"},
        {"negative height", [](TBattenCase& c) { c.h = -5; }, "Wymiary przekroju"},
        {"zero batten spacing", [](TBattenCase& c) { c.a1 = 0; }, "Rozstaw łat"},
        {"unknown class", [](TBattenCase& c) { c.Class = "X1"; }, "X1"},
        {"service class 4", [](TBattenCase& c) { c.Service = 3; }, "klasa użytkowania"},
        {"slope not a number", [](TBattenCase& c) { c.Slope = std::nan(""); },
         "wartość obciążenia"},
        {"suction infinite", [](TBattenCase& c) { c.pkmin = -INFINITY; }, "wartość obciążenia"},
    };
    for (const Row& w : Rows) {
        SCOPED_TRACE(w.What);
        TBattenCase c;
        w.Change(c);
        const TRun r = RunBattens(c);
        EXPECT_EQ(r.Status, StatusCalcError);
        ASSERT_EQ(r.Trace.Count(), 3u);
        EXPECT_EQ(r.Trace[1], "Błąd w obliczeniach");
        EXPECT_NE(r.Trace[2].find(w.Why), std::string::npos) << r.Trace[2];
        EXPECT_EQ(r.R, StaleResult());
    }
    // A scheme code other than 0 and 1.
    TElementRec E = BattenElement(TBattenCase{});
    E.Params.BattenScheme = 2;
    TWynikiObliczen R = StaleResult();
    CalcTrace T;
    EXPECT_EQ(ObliczLata(T, E.Params, E.Extra, E.Buckling, R, BuiltInTimber()), StatusCalcError);
    EXPECT_EQ(T.Lines().back(), "Nieprawidłowy schemat statyczny łaty.");
    EXPECT_EQ(R, StaleResult());
}

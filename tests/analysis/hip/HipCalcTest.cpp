// The entry's refusals, the combinations switched on by either roof side, and the
// behaviours of the calculation that the one-span hand calculations do not reach.

#include <cmath>
#include <limits>
#include <numbers>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "analysis/common/CalcStatus.h"
#include "analysis/hip/HipState.h"

#include "HipFixtures.h"

namespace {

THipCase Valley()
{
    THipCase c;
    c.Valley = true;
    return c;
}

struct TRefusal {
    const char* Name;
    THipCase Case;
    const char* Why; // part of the reason
};

THipCase With(THipCase c, void (*Change)(THipCase&))
{
    Change(c);
    return c;
}

// Named rather than dumped byte by byte: the case record has padding.
void PrintTo(const TRefusal& R, std::ostream* Os) { *Os << R.Name; }

class HipRefusal : public ::testing::TestWithParam<TRefusal> {};

} // namespace

TEST_P(HipRefusal, Status3LeavesResult)
{
    const auto r = RunHip(GetParam().Case);
    EXPECT_EQ(r->Status, StatusCalcError);
    ASSERT_GE(r->Trace.Count(), 3u);
    EXPECT_EQ(r->Trace[1], "Błąd w obliczeniach");
    const std::string& Reason = r->Trace.Lines().back();
    EXPECT_NE(Reason.find(GetParam().Why), std::string::npos) << Reason;
    EXPECT_TRUE(r->R == StaleHipResult());
}

INSTANTIATE_TEST_SUITE_P(
    Input, HipRefusal,
    ::testing::Values(
        TRefusal{"flat_roof", With(Valley(), [](THipCase& c) { c.SlopeA = 0; }), "połaci A"},
        TRefusal{"vertical_roof", With(Valley(), [](THipCase& c) { c.SlopeA = 90; }), "połaci A"},
        TRefusal{"flat_side_B",
                 With(Valley(),
                      [](THipCase& c) {
                          c.Different = true;
                          c.SlopeB = 0;
                      }),
                 "połaci B"},
        TRefusal{"no_middle_segment", With(Valley(), [](THipCase& c) { c.ld = 0; }),
                 "odcinka środkowego"},
        TRefusal{"negative_cantilever", With(Valley(), [](THipCase& c) { c.lw = -1; }),
                 "nie mogą być ujemne"},
        TRefusal{"side_code",
                 With(Valley(),
                      [](THipCase& c) {
                          c.Different = true;
                          c.Side = 2;
                      }),
                 "wybór połaci"},
        TRefusal{"snow_factor_0", With(Valley(), [](THipCase& c) { c.GammaS = 0; }),
                 "Współczynniki obciążenia"},
        TRefusal{"unknown_class", With(Valley(), [](THipCase& c) { c.Class = "C99"; }), "C99"},
        TRefusal{"insulation_code", With(Valley(), [](THipCase& c) { c.Insulation = 5; }),
                 "zakres ocieplenia"},
        TRefusal{"notch_through", With(Valley(), [](THipCase& c) { c.t = 28; }),
                 "Głębokość wcięcia"},
        TRefusal{"service_class", With(Valley(), [](THipCase& c) { c.Service = 3; }),
                 "klasa użytkowania"},
        TRefusal{"no_width", With(Valley(), [](THipCase& c) { c.b = 0; }), "Wymiary przekroju"},
        TRefusal{
            "load_not_a_number",
            With(Valley(), [](THipCase& c) { c.sk = std::numeric_limits<double>::quiet_NaN(); }),
            "wartość obciążenia"},
        // A hip of one member at 80°: the bevel c = tan 44.2°·15 cm = 14.6 cm exceeds h = 14 cm.
        TRefusal{"bevel_deeper_than_section",
                 With(THipCase{},
                      [](THipCase& c) {
                          c.SlopeA = 80;
                          c.b = 30;
                          c.h = 14;
                      }),
                 "Ścięcie górnej krawędzi"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST(HipCalc, SmallSolidSection)
{
    // 5 × 7 cm = 3 500 mm² of solid timber: status 2 and nothing else; glulam runs.
    THipCase c = Valley();
    c.b = 5;
    c.h = 7;
    const auto r = RunHip(c);
    EXPECT_EQ(r->Status, StatusSmallSection);
    ASSERT_EQ(r->Trace.Count(), 2u);
    EXPECT_EQ(r->Trace[1], OpisBleduObliczenTrace(StatusSmallSection));
    EXPECT_TRUE(r->R == StaleHipResult());
    c.Class = "GL24h";
    EXPECT_EQ(RunHip(c)->Status, StatusOk);
}

TEST(HipCalc, CombinationsSwitchedOnByEitherSide)
{
    struct {
        const char* Name;
        bool Different;
        double sk, pk, ps, skB, pkB, psB;
        bool A, B, D;
    } Cases[] = {
        {"no variable load", false, 0, 0, 0, 0, 0, 0, false, false, false},
        {"wind pressure on B", true, 0, 0, 0, 0, 0.4, 0, true, false, false},
        {"wind suction on B", true, 0, 0, 0, 0, 0, -0.3, false, false, true},
        {"snow on B", true, 0, 0, 0, 0.8, 0, 0, false, true, false},
        {"suction on A", true, 0, 0, -0.3, 0, 0, 0, false, false, true},
        // Without different slopes side B's own fields play no part.
        {"B fields unused", false, 0, 0, 0, 0.8, 0.4, -0.3, false, false, false},
    };
    for (const auto& k : Cases) {
        THipCase c = Valley();
        c.Different = k.Different;
        c.sk = k.sk;
        c.pk = k.pk;
        c.ps = k.ps;
        c.skB = k.skB;
        c.pkB = k.pkB;
        c.psB = k.psB;
        const auto r = RunHip(c);
        ASSERT_EQ(r->Status, StatusOk) << k.Name;
        const CalcTrace& T = r->Trace;
        EXPECT_EQ(HasLine(T, " Kombinacja A (obc.stałe max.+ocieplenie+śnieg+wiatr):"), k.A)
            << k.Name;
        EXPECT_EQ(HasLine(T, " Kombinacja B (obc.stałe max.+ocieplenie+śnieg):"), k.B) << k.Name;
        EXPECT_TRUE(HasLine(T, " Kombinacja C (obc.stałe max.+ocieplenie):")) << k.Name;
        EXPECT_EQ(HasLine(T, " Kombinacja D (obc.stałe min.+wiatr):"), k.D) << k.Name;
    }
}

TEST(HipCalc, NoLoadsAtAll)
{
    // Every ratio 0: C governs; no deflection governs, so the limits are those of the
    // member, as for the common rafter, 1.5 times for a renovation. 45°, lengths in plan
    // times √3 along the rafter (β = 35.26°, √2/cos β = √3):
    //   1 m cantilever, 3 m middle: L_w = 1.732, L_d = 5.196 m; the limit
    //   max(17.32, 25.98) = 25.98 mm, the span limit L_d/200 = 25.98 mm;
    //   with a 4 m upper segment at the ridge (L_g = 6.928 m): both 34.64 mm;
    //   the same upper segment free at the ridge is a cantilever, no span: the span limit
    //   stays L_d/200 = 25.98 mm, the limit max(17.32, 25.98, 34.64) = 34.64 mm.
    const double r3 = std::sqrt(3.0);
    const struct {
        const char* What;
        double lg;
        bool TopFree;
        double Limit, SpanLimit; // mm, before the factor 1.5
    } Rows[] = {
        {"middle segment", 0, false, 1000 * 3 * r3 / 200, 1000 * 3 * r3 / 200},
        {"upper segment at the ridge", 4, false, 1000 * 4 * r3 / 200, 1000 * 4 * r3 / 200},
        {"upper segment free", 4, true, 1000 * 4 * r3 / 200, 1000 * 3 * r3 / 200},
    };
    for (const auto& w : Rows) {
        SCOPED_TRACE(w.What);
        THipCase c = Valley();
        c.gk = c.sk = 0;
        c.lw = 1;
        c.lg = w.lg;
        c.TopFree = w.TopFree;
        c.Renovation = true;
        const auto r = RunHip(c);
        ASSERT_EQ(r->Status, StatusOk);
        EXPECT_TRUE(HasLine(r->Trace, " NOŚNOŚĆ : Decyduje kombinacja C "));
        EXPECT_EQ(r->R.GoverningUlsCombination, 3);
        EXPECT_EQ(r->R.SpanRatio, 0);
        EXPECT_EQ(r->R.DeflGovSegment, 0);
        EXPECT_EQ(r->R.DeflSpanGovSegment, 0);
        EXPECT_NEAR(r->R.DeflGovLimit, 1.5 * w.Limit, 1e-9);
        EXPECT_NEAR(r->R.DeflSpanGovLimit, 1.5 * w.SpanLimit, 1e-9);
    }
}

TEST(HipCalc, SelfWeightFactoredInMomentsCharacteristicInDeflections)
{
    // Valley 10 × 20 cm of C24 (ρ_k 350 kg/m³) at 45°, 3 m in plan, self-weight alone,
    // γ_g = 1.35 (which must not touch the self-weight):
    //   G = 350·0.02·10 = 70 N/m; perpendicular G·cos β = 70·√(2/3) = 57.155 N/m;
    //   L = 3√3 = 5.196 m: M = 1.1·57.155·27/8 = 212.19 N·m at midspan;
    //   u = 5·57.155·729/(384·11e9·6.6667e-5)·(1 + 0.6) = 1.1838 mm (L/h = 26: no shear part);
    //   vertical per m of plan 70/cos β = 85.732 N/m over 3√2 m: wall plate
    //   1.1·85.732·2.1213 = 0.20005 kN, minimum 0.9·85.732·2.1213 = 0.16368 kN.
    THipCase c = Valley();
    c.b = 10;
    c.h = 20;
    c.gk = c.sk = 0;
    c.GammaG = 1.35;
    c.SelfWeight = true;
    const auto r = RunHip(c);
    ASSERT_EQ(r->Status, StatusOk);
    EXPECT_TRUE(HasLine(r->Trace, "  uwzględniono ciężar własny krokwi (prostopadła wartość "
                                  "charakterystyczna) =  0,057 kN/m"));
    const double G = 70 * std::sqrt(2.0 / 3), L = 3 * std::sqrt(3.0), EI = 11e9 * 0.1 * 0.008 / 12;
    EXPECT_NEAR(r->R.SpanMoment, 1.1 * G * L * L / 8, 1e-6);
    EXPECT_NEAR(r->R.RafterEnvelopeMax[45].M, 1.1 * G * L * L / 8, 1e-6);
    EXPECT_NEAR(r->R.RafterEnvelopeMin[45].M, 0.9 * G * L * L / 8, 1e-6);
    EXPECT_NEAR(r->R.DeflGov, 1.6 * 5 * G * std::pow(L, 4) / (384 * EI) * 1000, 1e-9);
    const double Plan = 3 * std::sqrt(2.0), GPlan = 70 / std::sqrt(2.0 / 3);
    EXPECT_NEAR(r->R.ReactionVMax[0], 1.1 * GPlan * Plan / 2 / 1000, 1e-9);
    EXPECT_NEAR(r->R.ReactionVMin[0], 0.9 * GPlan * Plan / 2 / 1000, 1e-9);
}

TEST(HipCalc, UpperSegmentFreeOrFolded)
{
    THipCase c; // hip, 12 × 28 cm
    c.Double = false;
    c.lg = 2;
    c.TopFree = true;
    auto r = RunHip(c);
    ASSERT_EQ(r->Status, StatusOk);
    EXPECT_EQ(r->R.ReactionVMax[2], 0);
    EXPECT_EQ(r->R.ReactionVMin[2], 0);
    EXPECT_TRUE(r->Trace[r->Trace.Count() - 1].starts_with(
        "Ugięcie ekstremalne wspornika górnego  u_net,lg = "));
    EXPECT_NE(r->R.DeflSpanGovSegment, 3);

    // A folded rafter keeps its ridge support: its upper segment is a span (L/200).
    c.Folded = true;
    r = RunHip(c);
    ASSERT_EQ(r->Status, StatusOk);
    EXPECT_GT(r->R.ReactionVMax[2], 0);
    EXPECT_TRUE(r->Trace[r->Trace.Count() - 1].starts_with(
        "Ugięcie ekstremalne odcinka górnego  u_net,lg = "));
    int Upper = 0, Cantilever = 0;
    for (const std::string& s : r->Trace.Lines()) {
        Upper += s.starts_with("  ugięcie końcowe odcinka górnego  uz = ");
        Cantilever += s.starts_with("  ugięcie końcowe wspornika górnego");
    }
    EXPECT_EQ(Upper, 5);
    EXPECT_EQ(Cantilever, 0);

    // A free upper end without an upper segment is still described as the upper cantilever.
    for (bool Folded : {false, true}) {
        c.lg = 0;
        c.Folded = Folded;
        r = RunHip(c);
        ASSERT_EQ(r->Status, StatusOk);
        EXPECT_TRUE(HasLine(r->Trace, "  ugięcie końcowe wspornika górnego  uz = 0,00 mm"))
            << Folded;
        EXPECT_FALSE(HasLine(r->Trace, "  ugięcie końcowe odcinka górnego  uz = 0,00 mm"))
            << Folded;
        EXPECT_EQ(r->R.DeflExtremeUpper, 0);
    }
}

TEST(HipCalc, TraceOfBevelAndUnusedInsulation)
{
    // Hip of one 10 cm member at 45°: c = tan 30°·5 cm = 2.89 cm. Insulation over a user
    // range (code 4) gives the hip no insulation load.
    THipCase c;
    c.b = 10;
    c.h = 20;
    c.gi = 0.5;
    c.Insulation = 4;
    const auto r = RunHip(c);
    ASSERT_EQ(r->Status, StatusOk);
    EXPECT_EQ(r->Trace[0], "Obliczenia statyczno-wytrzymałościowe krokwi narożnej");
    EXPECT_TRUE(HasLine(r->Trace, "Wysokość ścięcia c = 2,89 cm"));
    EXPECT_TRUE(HasLine(r->Trace, "  - odcinek środkowy go,dL = 0,00 kN/m;  go,dP = 0,00 kN/m"));
    // The insulation on the middle and upper segments (code 0) does load it.
    c.Insulation = 0;
    EXPECT_FALSE(
        HasLine(RunHip(c)->Trace, "  - odcinek środkowy go,dL = 0,00 kN/m;  go,dP = 0,00 kN/m"));
}

TEST(HipCalc, GoverningCombinationOnEqualRatios)
{
    struct {
        bool Computed[4];
        double Ratio[4];
        int Gov;
    } Cases[] = {
        {{true, true, true, true}, {0.5, 0.5, 0.4, 0.4}, 0}, // A before B
        {{false, true, true, true}, {0, 0.3, 0.6, 0.6}, 3},  // D before C
        {{false, true, true, true}, {0, 0.6, 0.6, 0.6}, 1},  // B before C and D
        {{true, false, true, false}, {0.2, 0, 0.3, 0.9}, 2}, // an uncomputed D is no candidate
        {{false, false, true, false}, {0, 0, 0, 0}, 2},      // C alone, ratio 0
        {{true, true, true, true}, {0.1, 0.2, 0.3, 0.7}, 3},
        // A ratio that is not a number governs, and fails the result.
        {{true, true, true, true}, {std::nan(""), 0.2, 0.1, 0.1}, 0},
        {{true, true, true, true}, {0.5, 0.2, 0.1, std::nan("")}, 3},
        {{true, true, true, true}, {0.5, 0.2, std::nan(""), 0.9}, 2},
    };
    for (const auto& c : Cases) EXPECT_EQ(HipGoverningCombination(c.Computed, c.Ratio), c.Gov);
}

TEST(HipCalc, WindReactions)
{
    // Valleys of one span, lengths in plan, wind alone. The wind acts on m² of roof; per m²
    // of plan its vertical part is p and its horizontal part p·tan α, across the side's
    // eaves; along the valley's plan line that is p·tan α_A·sin φ from side A and
    // p·tan α_B·cos φ from side B, both tan β (the line lies on both planes). So the
    // horizontal reaction is tan β times the vertical one, as for the common rafter
    // (the load over the rise instead of over the plan). Jack half-spans at the foot x/2
    // and y/2, ordinate f_A·(x/2)·cos φ + f_B·(y/2)·sin φ per m of plan, falling to 0 over
    // the plan length P: wall plate q0·P/3, purlin q0·P/6.
    //  - 45°, 3 m, pressure 0.5 (γ 1.3) = 650 N/m²: q0 = 650·1.5·√2 = 1378.9 N/m,
    //    P = 3√2: V = 1.950 and 0.975 kN; tan β = tan 45°·sin 45° = 0.70711:
    //    H = 1.3789 and 0.6894 kN (0.6894 and 0.3447 before, half of it);
    //  - 30°, 3 m, suction −0.4 (γ 1.3) = −520 N/m²: V = −520·4.5·2/3 = −1.560 and −0.780 kN;
    //    tan β = tan 30°·sin 45° = 0.40825: H = −0.6369 and −0.3184 kN (a quarter before);
    //  - side A 30° with 0.5, side B 45° with 0.3 (γ 1.3), side A's 3 m: tan φ = √3,
    //    φ = 60°, y = √3 m, P = √12 m, tan β = 0.5; q0 = 650·1.5·0.5 + 390·0.866·0.866
    //    = 780 N/m: V = 780·3.4641/3 = 0.9007 and 0.4503 kN, H = 0.4503 and 0.2252 kN.
    const struct {
        const char* What;
        double SlopeA, SlopeB;
        double pk, ps, pkB;
        double V1, V2, H1, H2; // kN, the reactions of the one wind case
    } Rows[] = {
        {"45 degrees, pressure", 45, 45, 0.5, 0, 0, 1.95, 0.975, 1.95 * std::sqrt(0.5),
         0.975 * std::sqrt(0.5)},
        {"30 degrees, suction", 30, 30, 0, -0.4, 0, -1.56, -0.78, -1.56 * 0.408248290,
         -0.78 * 0.408248290},
        {"30 and 45 degrees, pressure", 30, 45, 0.5, 0, 0.3, 0.78 * std::sqrt(12.0) / 3,
         0.78 * std::sqrt(12.0) / 6, 0.39 * std::sqrt(12.0) / 3, 0.39 * std::sqrt(12.0) / 6},
    };
    for (const auto& w : Rows) {
        SCOPED_TRACE(w.What);
        THipCase c = Valley();
        c.gk = c.sk = 0;
        c.SlopeA = w.SlopeA;
        c.SlopeB = w.SlopeB;
        c.Different = w.SlopeA != w.SlopeB;
        c.pk = w.pk;
        c.ps = w.ps;
        c.pkB = w.pkB;
        const auto r = RunHip(c);
        ASSERT_EQ(r->Status, StatusOk);
        const TWynikiObliczen& R = r->R;
        EXPECT_NEAR(R.ReactionVMax[0], std::max(0.0, w.V1), 1e-9);
        EXPECT_NEAR(R.ReactionVMin[0], std::min(0.0, w.V1), 1e-9);
        EXPECT_NEAR(R.ReactionVMax[1] + R.ReactionVMin[1], w.V2, 1e-9);
        EXPECT_NEAR(R.ReactionHMax[0], std::max(0.0, w.H1), 1e-6);
        EXPECT_NEAR(R.ReactionHMin[0], std::min(0.0, w.H1), 1e-6);
        EXPECT_NEAR(R.ReactionHMax[1] + R.ReactionHMin[1], w.H2, 1e-6);
        EXPECT_EQ(R.GoverningUlsCombination, w.pk > 0 ? 1 : 4);
    }
}

TEST(HipCalc, OrdinatesOfThreeSegments)
{
    // Hip at 45° with 1 m cantilever, 3 m middle and 1.5 m upper segment in plan, dead load
    // 1.0 kN/m² (γ 1.1): along the rafter 1100/cos 45°·w·√2·(2/3) = 1466.7·w N/m for the
    // jack half-span w: cantilever 0 → 0.5 m, middle 0 → 1.5 m, upper 0 → 0.75 m. Without
    // side A's and B's purlin lines the upper jacks reach down to the wall plate: 1.5 → 2.25 m.
    THipCase c;
    c.lw = 1;
    c.lg = 1.5;
    c.sk = 0;
    auto r = RunHip(c);
    ASSERT_EQ(r->Status, StatusOk);
    EXPECT_TRUE(HasLine(r->Trace, "lw = 1,73; ld = 5,20; lg = 2,60"));
    EXPECT_TRUE(HasLine(r->Trace, "  - odcinek wspornika qo,w,L = 0,00 kN/m; qo,w,P = 0,73 kN/m"));
    EXPECT_TRUE(HasLine(r->Trace, "  - odcinek środkowy qo,d,L = 0,00 kN/m; qo,d,P = 2,20 kN/m"));
    EXPECT_TRUE(HasLine(r->Trace, "  - odcinek górny qo,g,L = 0,00 kN/m; qo,g,P = 1,10 kN/m"));
    c.Option = 0b010010;
    r = RunHip(c);
    EXPECT_TRUE(HasLine(r->Trace, "  - odcinek górny qo,g,L = 2,20 kN/m; qo,g,P = 3,30 kN/m"));
    EXPECT_TRUE(HasLine(r->Trace, "  - odcinek środkowy qo,d,L = 0,00 kN/m; qo,d,P = 2,20 kN/m"));
}

// Combination D (permanent minimum with wind suction) leaves the insulation out, as the
// common rafter does: it may be missing while the covering and the wind are there, and it
// would hold the rafter down. Valleys of one span, every line supporting, equal slopes,
// so φ = 45°, tan β = tan α·sin 45°; at the wall plate each side's jack rafters give
// half the plan depth x, and one m of the valley's plan takes cos 45° of each side, so the
// ordinate there is f·(x/2)·√2/2·2 = f·x/√2 per m of plan, falling to 0 at the purlin.
// D's bending ordinate at the wall plate: (0.9·g_k/cos α·cos²β + γ_w·p_s)·x/√2, short
// term (k_mod 0.9, f_m,d = 24·0.9/1.3 = 16.615 MPa). The span moment is the largest of
// the samples at k/30 of the span: q0·L²·(ξ/3 − ξ²/2 + ξ³/6) at ξ = 13/30, 0.064117·q0·L².
//  - the case: 8 × 18 C24, 15°, l_d = 4 m along the roof, g_k 0.3, p_s −1.6
//    (γ_w 1.3): x = 4·cos 15° = 3.8637 m, β = 10.729°, L = 5.4641/cos β = 5.5613 m;
//    x/√2 = 2.7321: q0 = 0.9·300/0.96593·0.96535·2.7321 − 2080·2.7321 = 737.2 − 5682.7
//    = −4945.4 N/m; M = −4945.4·30.928·0.064117 = −9807 N·m; W = 0.08·0.18²/6 = 432 cm³: σ = 22.70
//    MPa, ratio 1.366, with or without 0.3 kN/m² of insulation (before, its 1.2·0.3 took 983 N/m
//    off q0: ratio 1.095);
//  - 10 × 20 C24, 30°, l_d = 3 m in plan, g_k 0.5, p_s −2.0 (γ_w 1.5), insulation 0.5
//    (γ_i 1.3), no snow: β = 22.208°, L = 3√2/cos β = 4.5826 m (L² = 21), x/√2 = 2.1213;
//    q0 = 0.9·500/0.86603·0.85714·2.1213 − 3000·2.1213 = 944.8 − 6364.0 = −5419.2 N/m;
//    M = 5419.2·21·0.064117 = 7296.8 N·m, W = 666.7 cm³: σ = 10.945 MPa, ratio 0.6588;
//    D governs C (1.1·g + 1.3·g_i, permanent: 0.459).
TEST(HipCalc, UpliftCombinationLeavesTheInsulationOut)
{
    const struct {
        const char* What;
        double b, h, Slope, ld;
        bool InPlan;
        double gk, ps, GammaW, gi, GammaI, Ratio, Moment;
    } Rows[] = {
        {"8 x 18, 15 degrees", 8, 18, 15, 4, false, 0.3, -1.6, 1.3, 0.3, 1.2, 1.366, -9807},
        {"10 x 20, 30 degrees", 10, 20, 30, 3, true, 0.5, -2.0, 1.5, 0.5, 1.3, 0.6588, -7296.8},
    };
    for (const auto& w : Rows) {
        SCOPED_TRACE(w.What);
        THipCase c = Valley();
        c.b = w.b;
        c.h = w.h;
        c.SlopeA = c.SlopeB = w.Slope;
        c.ld = w.ld;
        c.InPlan = w.InPlan;
        c.gk = w.gk;
        c.sk = 0;
        c.ps = w.ps;
        c.GammaW = w.GammaW;
        c.GammaI = w.GammaI;
        c.gi = 0;
        const auto Bare = RunHip(c);
        c.gi = w.gi;
        const auto Insulated = RunHip(c);
        for (const auto* r : {Bare.get(), Insulated.get()}) {
            ASSERT_EQ(r->Status, StatusOk);
            EXPECT_EQ(r->R.GoverningUlsCombination, 4);
            EXPECT_NEAR(r->R.SpanRatio, w.Ratio, 1e-3);
            EXPECT_NEAR(r->R.SpanMoment, w.Moment, 1.0);
        }
        EXPECT_DOUBLE_EQ(Insulated->R.SpanRatio, Bare->R.SpanRatio);
    }
}

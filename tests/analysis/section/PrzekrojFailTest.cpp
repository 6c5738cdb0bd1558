// Section design: input that makes the calculation impossible returns status 3, writes
// the reason after "Błąd w obliczeniach" and leaves the result as it was.

#include <cmath>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "materials/timber/BuiltInTimber.h"

#include "analysis/section/SectionFixture.h"

namespace {

// Gives ObliczPrzekroj input it must refuse and compares the prefilled result with a copy taken
// before the call. One table holds named changes for the parameterised test. A second lists single
// fields, and one test sets each in turn to NaN and to both infinities after proving that the same
// case calculates with 1.0. Every case starts from a fresh BaseParams, so rows do not depend on
// each other. The last two tests cover the opposite: a bad value in a field the chosen check does
// not use must still give status 0.
struct FailCase {
    const char* name;
    // Runs on a 5 x 10 cm section with check 4, so a row whose bad field belongs to another check
    // or shape has to select that check or shape itself.
    std::function<void(TParametryObliczen&)> change;
    // Searched for as a substring of the last trace line, so it needs to be distinctive; an empty
    // text would match any reason.
    const char* why; // part of the reason
};

// Upper and lower members of a built-up section, 10 x 5 cm each.
void Flanges(TParametryObliczen& p)
{
    // Sizes only: SectionShape stays as it was, so the caller still has to choose a built-up shape
    // for these to count.
    p.UpperWidth = 10;
    p.UpperHeight = 5;
    p.LowerWidth = 10;
    p.LowerHeight = 5;
}

class PrzekrojFail : public ::testing::TestWithParam<FailCase> {};

TEST_P(PrzekrojFail, Status3ResultUntouched)
{
    TParametryObliczen p = BaseParams(5, 10, 4);
    GetParam().change(p);
    SectionRun run;
    // Nonzero markers: a failure path that cleared the result, or wrote part of it before giving
    // up, would no longer equal the copy.
    run.r.Area = 7;
    run.r.SigmaMyd = 8;
    const TWynikiObliczen before = run.r;
    // Called directly because Calc takes only the parameters and could not be handed a prefilled
    // result.
    run.status = ObliczPrzekroj(&run.trace, p, BaseExtra(), run.r, BuiltInTimber());
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.r, before);
    const auto& lines = run.trace.Lines();
    // Must stop the test here: with fewer than two lines the unsigned size() - 2 below would wrap
    // around and index far outside the trace.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "Błąd w obliczeniach");
    EXPECT_NE(lines.back().find(GetParam().why), std::string::npos) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PrzekrojFail,
    ::testing::Values(
        FailCase{"UnknownClass", [](auto& p) { p.TimberClass.Set("c24"); }, "c24"},
        FailCase{"ZeroWidth", [](auto& p) { p.Width = 0; }, "Wymiary przekroju"},
        FailCase{"NaNHeight", [](auto& p) { p.Height = std::numeric_limits<double>::quiet_NaN(); },
                 "Wymiary przekroju"},
        FailCase{"UnknownShape", [](auto& p) { p.SectionShape = 11; }, "kształt przekroju"},
        FailCase{"FlatAsDeepAsDiameter",
                 [](auto& p) {
                     // The limit itself is refused: a cut of 20 in a height of 20 fails, so a
                     // usable cut has to be smaller than the height.
                     p.SectionShape = 9;
                     p.Height = 20;
                     p.FlatCut = 20;
                 },
                 "Wysokość ścięcia"},
        FailCase{"FastenerKind6",
                 [](auto& p) {
                     p.SectionShape = 4;
                     p.FastenerKind = 6;
                 },
                 "rodzaj łączników"},
        FailCase{"ZeroSpanOfBuiltUp",
                 [](auto& p) {
                     // Gives the flanges valid sizes first, so that the zero span is the input the
                     // reason has to name.
                     Flanges(p);
                     p.SectionShape = 5;
                     p.Span = 0;
                 },
                 "Rozpiętość przęsła"},
        FailCase{"DurationCode", [](auto& p) { p.LoadDurationClass = 7; }, "klasa trwania"},
        FailCase{"UnknownCheckKind", [](auto& p) { p.CheckKind = 12; },
                 "rodzaj sprawdzenia przekroju (12)"},
        FailCase{"NegativeCheckKind", [](auto& p) { p.CheckKind = -1; },
                 "rodzaj sprawdzenia przekroju (-1)"},
        FailCase{"NegativeTensionWithBending",
                 [](auto& p) {
                     // Moments, shear and torsion may come signed, but an axial force is accepted
                     // only as a non-negative amount. The two rows after this one expect the same
                     // wording for N_c and for the bearing stress.
                     p.CheckKind = 5;
                     p.Nt = -2;
                 },
                 "nieujemnymi"},
        FailCase{"NegativeCompressionWithBending",
                 [](auto& p) {
                     p.CheckKind = 6;
                     p.Nc = -2;
                 },
                 "nieujemnymi"},
        FailCase{"NegativeCompressionAcrossTheGrain",
                 [](auto& p) {
                     p.CheckKind = 3;
                     p.SigmaC90d = -0.5;
                 },
                 "nieujemnymi"},
        FailCase{"NotchWithoutHeight",
                 [](auto& p) {
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     p.EffectiveHeight = 0;
                 },
                 "wysokość przekroju he"},
        FailCase{"NegativeChamfer",
                 [](auto& p) {
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     // A usable notch height, 8 of 10 cm, keeps the row from failing on h_e as the
                     // previous one does, leaving the negative chamfer as the cause.
                     p.EffectiveHeight = 8;
                     p.ChamferLength = -1;
                 },
                 "k_v"},
        FailCase{"ZeroSlendernessLimit",
                 [](auto& p) {
                     // Check 2 is essential here: the same zero limit under check 4 calculates
                     // normally, as the last test shows.
                     p.CheckKind = 2;
                     p.SlendernessLimit = 0;
                 },
                 "Smukłość graniczna"},
        FailCase{"StabilityWithoutLength",
                 [](auto& p) {
                     p.CheckStability = 1;
                     p.LateralLength = 0;
                 },
                 "zwichrzenia ld"},
        // A built-up section at a notched support is not checked (status 1) but its
        // section values are kept: values that overflow or are no number fail instead.
        FailCase{"InfiniteHeightOfBuiltUpAtNotch",
                 [](auto& p) {
                     Flanges(p);
                     p.SectionShape = 6;
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     p.Height = std::numeric_limits<double>::infinity();
                 },
                 "liczbą skończoną"},
        FailCase{"TinySpanOfBuiltUpAtNotch",
                 [](auto& p) {
                     Flanges(p);
                     p.SectionShape = 4;
                     p.CheckKind = 7;
                     p.NotchedSupport = 1;
                     // Finite and above zero, unlike the zero span tested earlier, but its square,
                     // 1e-600, underflows to 0 in a double, so the trouble can appear only in
                     // values derived from the span.
                     p.Span = 1e-300;
                 },
                 "liczbą skończoną"},
        FailCase{"DeflectionWithoutSpan",
                 [](auto& p) {
                     p.CheckKind = 11;
                     p.EffectiveSpan = 0;
                 },
                 "leff"}),
    [](const auto& info) { return std::string(info.param.name); });

// Every number the section design reads is a finite one, or the calculation is status 3
// naming the input in its reason: a value that is no number must not pass a comparison into
// a default (a deflection limit of NaN took span/150, the loosest; a bearing spacing of
// NaN raised k_c,90 to 1.8). Each row sets one field where the check reads it.
struct NonFiniteCase {
    // Matched as a substring, which is why the dimension rows keep a trailing space: without it
    // "wartość b" would also accept a reason about b1.
    const char* Word; // of the reason: the symbol or the input's name ('|' between choices)
    int Check, Shape;
    std::function<void(TParametryObliczen&, TDaneDodatkowe&, double)> Set;
};

// Some fields are read whatever the check, hence DeflectionLimit under both 11 and 4.
// SlendernessLimit under check 4 shows the difference between the two tables: 0 is accepted there,
// NaN is not.
const NonFiniteCase kNonFinite[] = {
    {"u_net", 11, 1, [](auto& p, auto&, double v) { p.DeflectionLimit = v; }},
    {"u_net", 4, 1, [](auto& p, auto&, double v) { p.DeflectionLimit = v; }},
    {"l1 (docisk)", 3, 1, [](auto& p, auto&, double v) { p.BearingSpacing = v; }},
    {"l (docisk)", 3, 1, [](auto& p, auto&, double v) { p.BearingLength = v; }},
    {"a (docisk)", 3, 1, [](auto& p, auto&, double v) { p.BearingEdgeDistance = v; }},
    {"alfa (docisk)", 3, 1, [](auto& p, auto&, double v) { p.BearingAngle = v; }},
    {"sigma_c,90,d|nieujemnymi", 3, 1, [](auto& p, auto&, double v) { p.SigmaC90d = v; }},
    {"N_t", 5, 1, [](auto& p, auto&, double v) { p.Nt = v; }},
    {"N_c", 6, 1, [](auto& p, auto&, double v) { p.Nc = v; }},
    {"Moment", 4, 4, [](auto& p, auto&, double v) { p.My = v; }},
    {"Moment", 4, 1, [](auto& p, auto&, double v) { p.Mz = v; }},
    {"V", 7, 1, [](auto& p, auto&, double v) { p.V = v; }},
    {"M_tor", 8, 1, [](auto& p, auto&, double v) { p.Mtor = v; }},
    {"tau_d", 10, 1, [](auto& p, auto&, double v) { p.TauD = v; }},
    {"sigma_t,90,d", 1, 1, [](auto& p, auto&, double v) { p.SigmaT90d = v; }},
    {"l_e,y", 2, 1, [](auto& p, auto&, double v) { p.BucklingLengthY = v; }},
    {"l_e,z", 2, 3, [](auto& p, auto&, double v) { p.BucklingLengthZ = v; }},
    {"Smukłość", 4, 1, [](auto& p, auto&, double v) { p.SlendernessLimit = v; }},
    {"zwichrzenia", 4, 1, [](auto& p, auto&, double v) { p.LateralLength = v; }},
    {"Poziom", 4, 1,
     [](auto& p, auto&, double v) {
         // Without the stability check the load level is not read and a NaN in it is harmless, so
         // the row has to switch the check on. The net area and notch rows set their flags for the
         // same reason.
         p.CheckStability = 1;
         p.LoadLevel = v;
     }},
    {"netto", 2, 1,
     [](auto& p, auto&, double v) {
         p.SectionWeakening = 1;
         p.NetArea = v;
     }},
    {"h_e", 7, 1,
     [](auto& p, auto&, double v) {
         p.NotchedSupport = 1;
         p.EffectiveHeight = v;
     }},
    {"a (skos)", 7, 1,
     [](auto& p, auto&, double v) {
         // The notch height is left to BaseParams, which has to supply a usable one, since a notch
         // with h_e = 0 fails and the trial with 1.0 must succeed.
         p.NotchedSupport = 1;
         p.ChamferLength = v;
     }},
    {"x (skos)", 7, 1,
     [](auto& p, auto&, double v) {
         p.NotchedSupport = 1;
         p.ChamferStart = v;
     }},
    {"l_eff", 11, 1, [](auto& p, auto&, double v) { p.EffectiveSpan = v; }},
    {"alfa_k,y", 11, 1, [](auto&, auto& x, double v) { x.AlphaK = v; }},
    {"M_y,k", 11, 1, [](auto&, auto& x, double v) { x.Myk = v; }},
    {"alfa_k,z", 4, 1, [](auto&, auto& x, double v) { x.AlphaKz = v; }},
    {"M_z,k", 4, 1, [](auto&, auto& x, double v) { x.Mzk = v; }},
    {"Wymiary przekroju: wartość b ", 4, 1, [](auto& p, auto&, double v) { p.Width = v; }},
    {"Wymiary przekroju: wartość h ", 4, 7, [](auto& p, auto&, double v) { p.Height = v; }},
    {"ścięcia", 4, 9, [](auto& p, auto&, double v) { p.FlatCut = static_cast<float>(v); }},
    {"Wymiary przekroju: wartość a ", 4, 3,
     [](auto& p, auto&, double v) { p.PackingThickness = v; }},
    {"Wymiary przekroju: wartość l1 ", 4, 3,
     [](auto& p, auto&, double v) { p.PackingSpacing = v; }},
    {"Wymiary przekroju: wartość b1 ", 4, 4, [](auto& p, auto&, double v) { p.UpperWidth = v; }},
    {"Wymiary przekroju: wartość h1 ", 4, 5, [](auto& p, auto&, double v) { p.UpperHeight = v; }},
    {"Wymiary przekroju: wartość b3 ", 4, 6, [](auto& p, auto&, double v) { p.LowerWidth = v; }},
    {"Wymiary przekroju: wartość h3 ", 4, 5, [](auto& p, auto&, double v) { p.LowerHeight = v; }},
    {"Rozstaw|Wymiary przekroju", 4, 4, [](auto& p, auto&, double v) { p.FastenerSpacing = v; }},
    {"Wymiary przekroju: wartość d ", 4, 5,
     [](auto& p, auto&, double v) { p.FastenerDiameter = v; }},
    {"Rozpiętość", 4, 6, [](auto& p, auto&, double v) { p.Span = v; }},
};

TEST(Przekroj, EveryNumberReadIsFinite)
{
    for (const NonFiniteCase& c : kNonFinite) {
        for (double v :
             {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
              -std::numeric_limits<double>::infinity()}) {
            SCOPED_TRACE(testing::Message()
                         << c.Word << " = " << v << ", check " << c.Check << ", shape " << c.Shape);
            TParametryObliczen p = BaseParams(8, 20, c.Check);
            // Done for every row so that shapes 4 to 6 have valid members; the flat cut of 2 below
            // serves shape 9 in the same way. Shapes that do not use these values ignore them.
            Flanges(p);
            p.SectionShape = c.Shape;
            p.FlatCut = 2;
            p.My = 1;
            TDaneDodatkowe x = BaseExtra();
            // The row's field alone is wrong: with it finite, the case calculates.
            c.Set(p, x, 1.0);
            SectionRun ok;
            ok.status = ObliczPrzekroj(&ok.trace, p, x, ok.r, BuiltInTimber());
            // An ASSERT, so one row that cannot calculate ends the whole test. Otherwise its
            // status 3 below could come from another input and prove nothing about the field.
            ASSERT_EQ(ok.status, 0);
            c.Set(p, x, v);
            SectionRun run;
            run.r.Area = 7;
            const TWynikiObliczen before = run.r;
            run.status = ObliczPrzekroj(&run.trace, p, x, run.r, BuiltInTimber());
            EXPECT_EQ(run.status, 3);
            EXPECT_EQ(run.r, before);
            ASSERT_FALSE(run.trace.Lines().empty());
            const std::string& why = run.trace.Lines().back();
            bool named = false;
            // Splits Word at each '|'. For "sigma_c,90,d|nieujemnymi", 24 characters, the pieces
            // are 0 to 12 and 13 to 24, then from = 25 ends the loop. Without a bar, find gives
            // npos, which min cuts to the length, so the whole word is one piece.
            for (std::size_t from = 0; from <= std::string(c.Word).size();) {
                const std::string w(c.Word);
                const std::size_t bar = std::min(w.find('|', from), w.size());
                // One matching choice is enough: minus infinity is both negative and not finite,
                // so either reason may be reported for it.
                named = named || why.find(w.substr(from, bar - from)) != std::string::npos;
                from = bar + 1;
            }
            EXPECT_TRUE(named) << why;
        }
    }
}

// Where a field is not read, what it holds changes nothing.
TEST(Przekroj, NumbersNotReadMayHoldAnything)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    TParametryObliczen p = BaseParams(8, 20, 4);
    p.My = 1;
    const SectionRun plain = Calc(p);
    ASSERT_EQ(plain.status, 0);
    // The NaNs pile up in the same p, so a single run covers all eight fields. Since NaN equals
    // nothing, not even itself, one that leaked into a compared number would also break the
    // equality with the plain run.
    p.NetArea = nan;         // no weakening
    p.EffectiveHeight = nan; // no notch
    p.ChamferLength = nan;
    p.LoadLevel = nan;  // no stability check
    p.SigmaC90d = nan;  // not the bearing check
    p.UpperWidth = nan; // a rectangle
    p.PackingSpacing = nan;
    p.FastenerSpacing = nan;
    const SectionRun run = Calc(p);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.r, plain.r);
}

TEST(Przekroj, ZeroSlendernessLimitOnlyMattersForCompression)
{
    TParametryObliczen p = BaseParams(5, 10, 4);
    p.SlendernessLimit = 0;
    p.My = 1;
    const SectionRun run = Calc(p);
    EXPECT_EQ(run.status, 0);
    // Expected to be exactly 0, so the zero limit must not turn into an infinite or NaN ratio in
    // the result.
    EXPECT_EQ(run.r.LambdaYRatio, 0);
}

} // namespace

// Section design: an input read as NaN or infinity is refused with status 3 and a reason
// naming the input, where it once passed with status 0.

#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "analysis/section/SectionFixture.h"

namespace {

// Feeds the section design one NaN or infinite input at a time and expects status 3 with a reason
// that names the input. The single parameterized test builds a finite base case, lets the current
// NonFiniteCase change it, runs Calc and reads the last two trace lines. The table at the end
// supplies the changes; where an input goes with a certain shape, check kind or load, the case
// sets that as well.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN and the infinities get past different range checks: every ordered comparison with NaN is
// false, while an infinity satisfies a one-sided bound such as x > 0.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct NonFiniteCase {
    // Also becomes the test's name, so it must be unique and hold only letters and digits.
    const char* Name;
    // The fixed signature lets the generic lambdas of the table, written with auto&, convert to
    // it.
    std::function<void(TParametryObliczen&)> Change;
    const char* Word; // of the reason
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NonFiniteCase; otherwise failures would show the parameter as raw bytes.
void PrintTo(const NonFiniteCase& C, std::ostream* Os) { *Os << C.Name; }

class SectionNonFinite : public ::testing::TestWithParam<NonFiniteCase> {};

TEST_P(SectionNonFinite, RefusedWithItsReason)
{
    TParametryObliczen p = BaseParams(10, 20, 4);
    p.My = 5;
    // Flange sizes for the cases that switch to shape 5, which then need to set only the shape and
    // their own input.
    p.UpperWidth = p.LowerWidth = 16;
    p.UpperHeight = p.LowerHeight = 5;
    // Applied last, so a case can override the check kind, the moment or anything else set above.
    GetParam().Change(p);
    const SectionRun run = Calc(p);
    ASSERT_EQ(run.status, 3);
    const auto& lines = run.trace.Lines();
    // The size is unsigned: with fewer than two lines, size() - 2 below would wrap round to a huge
    // index.
    ASSERT_GE(lines.size(), 2u);
    // A refusal ends the trace with two lines, this general one and then the reason.
    EXPECT_EQ(lines[lines.size() - 2], "Błąd w obliczeniach");
    // Only a fragment is compared, so the rest of the sentence may be reworded without touching
    // the table.
    EXPECT_NE(lines.back().find(GetParam().Word), std::string::npos) << lines.back();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SectionNonFinite,
    ::testing::Values(NonFiniteCase{"LateralLengthNaN", [](auto& p) { p.LateralLength = kNaN; },
                                    "zwichrzenia"},
                      NonFiniteCase{"LateralLengthMinusInf",
                                    [](auto& p) { p.LateralLength = -kInf; }, "zwichrzenia"},
                      NonFiniteCase{"LoadLevelNaN",
                                    [](auto& p) {
                                        // The load level is tested with the stability check
                                        // switched on.
                                        p.CheckStability = 1;
                                        p.LoadLevel = kNaN;
                                    },
                                    "Poziom"},
                      NonFiniteCase{"SlendernessLimitInf",
                                    [](auto& p) { p.SlendernessLimit = kInf; }, "Smukłość"},
                      NonFiniteCase{"SlendernessLimitNaN",
                                    [](auto& p) { p.SlendernessLimit = kNaN; }, "Smukłość"},
                      NonFiniteCase{"FlatCutMinusInf",
                                    [](auto& p) {
                                        p.SectionShape = 10;
                                        p.FlatCut = -kInf;
                                    },
                                    "ścięcia"},
                      NonFiniteCase{"FastenerSpacingInf",
                                    [](auto& p) {
                                        p.SectionShape = 5;
                                        p.FastenerSpacing = kInf;
                                    },
                                    "Rozstaw"},
                      NonFiniteCase{"SpanInf",
                                    [](auto& p) {
                                        p.SectionShape = 3;
                                        p.PackingThickness = 4;
                                        p.Span = kInf;
                                    },
                                    "Rozpiętość"},
                      NonFiniteCase{"MyNaNInShear",
                                    [](auto& p) {
                                        // The moment must be refused although this case sets V as
                                        // its load; NaN replaces the finite 5 of the base case.
                                        p.SectionShape = 5;
                                        p.CheckKind = 7;
                                        p.V = 3;
                                        p.My = kNaN;
                                    },
                                    "Moment"},
                      NonFiniteCase{"MzMinusInfInTension",
                                    [](auto& p) {
                                        p.SectionShape = 3;
                                        p.PackingThickness = 4;
                                        // Kind 0 is the tension check with N_t; the finite M_y = 5
                                        // stays in place, so M_z is the only bad moment.
                                        p.CheckKind = 0;
                                        p.Nt = 10;
                                        p.Mz = -kInf;
                                    },
                                    "Moment"},
                      NonFiniteCase{"NetAreaNaN",
                                    [](auto& p) {
                                        p.CheckKind = 2;
                                        p.Nc = 10;
                                        // Switches the weakening on, so that the net area takes
                                        // part in the compression check.
                                        p.SectionWeakening = 1;
                                        p.WeakeningCase = 0;
                                        p.NetArea = kNaN;
                                    },
                                    "netto"},
                      NonFiniteCase{"SigmaC90dInf",
                                    [](auto& p) {
                                        // The stress across the grain is typed in directly for
                                        // this kind, and the reason names it by its symbol.
                                        p.CheckKind = 3;
                                        p.SigmaC90d = kInf;
                                    },
                                    "sigma_c,90,d"}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

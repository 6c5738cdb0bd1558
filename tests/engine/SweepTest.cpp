// The random sweep of every element kind with a calculation: no crash, no exception, a
// status the kind may return, no NaN or infinity in any result field. Trace lines that
// print NaN or infinity are counted and the first of each kind shown.
// LUMORA_SWEEP_COUNT sets the records per kind (longer runs), LUMORA_SWEEP_SEED the seed.

#include "Sweep.h"

#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "model/record/ElementTexts.h"

#include "engine/FixtureElements.h"

namespace {

// Records per kind: a few thousand in the optimised build; the unoptimised sanitizer build
// runs every draw some twenty times slower and checks memory, not more draws.
#ifdef NDEBUG
constexpr int kDefaultCount = 3000;
#else
constexpr int kDefaultCount = 200;
#endif

struct KindCase {
    int Kind;
    std::set<int> Statuses; // what the kind's calculation may return
};

void PrintTo(const KindCase& C, std::ostream* Os) { *Os << "kind " << C.Kind; }

class Sweep : public testing::TestWithParam<KindCase> {};

TEST_P(Sweep, EveryDrawEndsInAStatusWithFiniteResults)
{
    const KindCase& c = GetParam();
    const int count = sweep::CountFromEnvironment(kDefaultCount);
    const std::uint64_t seed = sweep::SeedFromEnvironment();
    sweep::InstallSweepUserClasses();

    std::map<int, int> byStatus;
    int failures = 0;
    int tracedNonFinite[2] = {0, 0}; // by status 0 or not
    for (int i = 0; i < count; ++i) {
        const sweep::Draw d = sweep::MakeDraw(c.Kind, seed, i);
        int status = -1;
        std::string traced;
        const std::string problem = sweep::CheckCalculation(d.Element, c.Statuses, status, &traced);
        ++byStatus[status];
        if (!traced.empty() && tracedNonFinite[status == 0]++ == 0) {
            std::cout << "[ sweep    ] draw " << i << ", status " << status << ", traced \""
                      << traced << "\"";
            if (status == 0)
                for (const std::string& t :
                     sweep::MinimalChanges(c.Kind, seed, i, c.Statuses, true))
                    std::cout << "\n[ sweep    ]     " << t;
            std::cout << "\n";
        }
        if (problem.empty()) continue;
        if (++failures <= 5) {
            std::ostringstream msg;
            msg << "draw " << i << " (seed " << seed << ", status " << status << "): " << problem
                << "\n  made by:";
            for (const std::string& t : sweep::MinimalChanges(c.Kind, seed, i, c.Statuses))
                msg << "\n    " << t;
            ADD_FAILURE() << msg.str();
        }
    }
    EXPECT_EQ(failures, 0) << "of " << count << " draws";

    std::ostringstream counts;
    for (const auto& [s, n] : byStatus) counts << " status " << s << ": " << n << ";";
    RecordProperty("statuses", counts.str());
    std::cout << "[ sweep    ] kind " << c.Kind << KindName(c.Kind) << ":" << counts.str()
              << " traced NaN or infinity: " << tracedNonFinite[1] << " with status 0, "
              << tracedNonFinite[0] << " with another\n";
    // The draws must reach the checks, not stop at the input tests.
    EXPECT_GE(byStatus[0], count / 20) << counts.str();
}

INSTANTIATE_TEST_SUITE_P(Kinds, Sweep,
                         testing::Values(KindCase{0, {0, 1, 3}}, KindCase{1, {0, 3}},
                                         KindCase{2, {0, 2, 3}}, KindCase{3, {0, 2, 3}},
                                         KindCase{4, {0, 2, 3}}, KindCase{5, {0, 2, 3}},
                                         KindCase{7, {0, 3}}, KindCase{8, {0, 3, 21}},
                                         KindCase{9, {0, 1, 3}}),
                         [](const auto& Info) { return "Kind" + std::to_string(Info.param.Kind); });

} // namespace

namespace {

// Fields of the k_c,90 factor and the deflection limit, whose finiteness the section
// design and the column get with their decisions on those inputs (handled apart).
const std::set<std::string> kHandledApart = {"Params.DeflectionLimit", "Params.BearingSpacing",
                                             "Params.BearingLength", "Params.BearingEdgeDistance"};

// Every start costs some thousand calculations: the unoptimised sanitizer build takes
// every fourth element of the fixture and no draws, the optimised one every element and
// per kind some draws of the random sweep that calculate.
#ifdef NDEBUG
constexpr int kFixtureStride = 1;
constexpr int kDrawStarts = 5;
#else
constexpr int kFixtureStride = 4;
constexpr int kDrawStarts = 0;
#endif

// The elements both sweeps start from: every kFixtureStride-th element of the fixture, and
// per kind the first kDrawStarts draws of the sweep that calculate.
std::vector<std::pair<std::string, TElementRec>> SweepStarts()
{
    sweep::InstallSweepUserClasses();
    std::vector<std::pair<std::string, TElementRec>> starts;
    const TTarnList fixtureElements = fixture::Elements();
    for (std::size_t i = 0; i < fixtureElements.size(); i += kFixtureStride)
        starts.emplace_back(fixtureElements[i].Name.Get(), fixtureElements[i]);
    const std::uint64_t seed = sweep::SeedFromEnvironment();
    for (int kind : {0, 1, 2, 3, 4, 5, 7, 8, 9})
        for (int i = 0, found = 0; i < 1000 && found < kDrawStarts; ++i) {
            sweep::Draw d = sweep::MakeDraw(kind, seed, i);
            int status = -1;
            if (!sweep::CheckCalculation(d.Element, {0}, status).empty()) continue;
            ++found;
            starts.emplace_back(
                "draw " + std::to_string(i) + " (seed " + std::to_string(seed) + ")", d.Element);
        }
    return starts;
}

} // namespace

// Each element of the fixture that calculates, and some draws of the sweep that do: every
// number field the calculation reads, set alone to NaN or to an infinity, is refused with
// status 3 and its reason.
TEST(SweepNonFinite, EveryReadFieldRefusesNaNAndInfinity)
{
    const auto starts = SweepStarts();

    int elements = 0, fields = 0;
    for (const auto& [name, e] : starts) {
        int status = -1;
        if (!sweep::CheckCalculation(e, {0}, status).empty()) continue;
        ++elements;
        const int kind = e.Params.Kind;
        const std::set<std::string> skip =
            kind == KindSection || kind == KindColumn ? kHandledApart : std::set<std::string>{};
        int read = 0;
        for (const std::string& f : sweep::NonFiniteFindings(e, skip, read))
            ADD_FAILURE() << name << " (kind " << kind << "): " << f;
        fields += read;
    }
    std::cout << "[ sweep    ] " << elements << " elements, " << fields << " fields read\n";
    EXPECT_GT(elements, 50 / kFixtureStride);
}

namespace {

// The lengths, spacings and sizes the calculations need positive, where they read them.
// Zero or negative values keep their meaning elsewhere: loads and moments of either sign,
// angles, factors (the buckling-length coefficients mu, alpha_k), the deflection-limit
// codes (0 and below select l/150 ... l/500), the slenderness limit of a check without
// compression; a zero buckling length is a braced member.
const std::vector<sweep::PositiveField>& PositiveFields()
{
    using E = const TElementRec&;
    auto check = [](std::set<int> Checks) {
        return [Checks](E e) { return Checks.count(e.Params.CheckKind) != 0; };
    };
    auto shapes = [](int From, int To) {
        return [From, To](E e) {
            return e.Params.SectionShape >= From && e.Params.SectionShape <= To;
        };
    };
    static const std::vector<sweep::PositiveField> fields = {
        {{0, 9}, "Params.Height"},
        {{0, 9}, "Params.Width", false, shapes(0, 6)},
        {{1, 2, 3, 4, 5, 7}, "Params.Height"},
        {{1, 2, 3, 4, 5, 7}, "Params.Width"},
        // The section design: bearing, stability, deflection, built-up members.
        {{0}, "Params.BearingLength", false, check({3})},
        {{0}, "Params.BearingEdgeDistance", true, check({3})},
        {{0}, "Params.BearingSpacing", true, check({3})},
        {{0},
         "Params.LateralLength",
         false,
         [](E e) {
             return e.Params.CheckStability && (e.Params.CheckKind == 4 || e.Params.CheckKind == 6);
         }},
        {{0}, "Params.EffectiveSpan", false, check({11})},
        {{0}, "Params.BucklingLengthY", true, check({2, 6})},
        {{0}, "Params.BucklingLengthZ", true, check({2, 6})},
        {{0}, "Params.SlendernessLimit", false, check({2, 6})},
        {{0, 9}, "Params.FastenerSpacing", false, shapes(4, 6)},
        {{0, 9}, "Params.PackingSpacing", false, shapes(3, 3)},
        {{0, 9}, "Params.PackingThickness", true, shapes(3, 3)},
        {{0, 9}, "Params.Span", false, shapes(3, 6)},
        {{9}, "Params.Span"},
        // Battens, rafters, hip rafters, purlins, beams, reinforced beams.
        {{1}, "Params.Spacing"},
        {{1}, "Params.BattenSpacing"},
        {{2}, "Params.Spacing"},
        {{2, 3}, "Params.MiddleLength"},
        {{2, 3}, "Params.CantileverLength", true},
        {{2, 3}, "Params.UpperLength", true},
        {{2}, "Params.NotchDepth", true},
        {{4}, "Params.PurlinSpan", false, [](E e) { return e.Params.PurlinType != 6; }},
        {{4},
         "Params.StrutDistance",
         true,
         [](E e) { return e.Params.PurlinType >= 1 && e.Params.PurlinType <= 4; }},
        {{4},
         "Buckling.PurlinCantileverLength",
         false,
         [](E e) { return e.Params.PurlinType == 6; }},
        {{5}, "Params.EffectiveSpan"},
        {{5}, "Params.SupportWidth"},
        {{7}, "Extra.Channel.Tw"},
        {{7}, "Extra.Channel.Tf"},
    };
    return fields;
}

} // namespace

// Each element of the fixture that calculates, and some draws of the sweep that do: every
// length, spacing or size it needs, set alone to 0 or to a negative value, is refused
// with status 3 and its reason (a zero that means "none" only when negative).
TEST(SweepNotPositive, EveryNeededLengthRefusesZeroAndNegative)
{
    const auto starts = SweepStarts();
    int elements = 0, checked = 0;
    std::set<int> kinds;
    for (const auto& [name, e] : starts) {
        int status = -1;
        if (!sweep::CheckCalculation(e, {0}, status).empty()) continue;
        ++elements;
        int n = 0;
        for (const std::string& f : sweep::NotPositiveFindings(e, PositiveFields(), n))
            ADD_FAILURE() << name << " (kind " << int(e.Params.Kind) << "): " << f;
        if (n > 0) kinds.insert(e.Params.Kind);
        checked += n;
    }
    std::cout << "[ sweep    ] " << elements << " elements, " << checked << " lengths checked\n";
    EXPECT_GT(elements, 50 / kFixtureStride);
    // Every kind with lengths of its own (the fastener's are its section's) was reached.
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2, 3, 4, 5, 7, 9}));
}

namespace {

// A hip rafter whose combination D ends in support moments that are not numbers while A
// is finite: the not-a-number combination governs and the calculation fails, instead of A
// being reported as if D had been checked.
TEST(SweepFindings, CombinationThatIsNotANumberFailsTheCalculation)
{
    sweep::InstallSweepUserClasses();
    const sweep::Draw d = sweep::MakeDraw(3, 7, 1038);
    int status = -1;
    std::string traced;
    const std::string problem =
        sweep::CheckCalculation(d.Element, {0, 1, 2, 3, 21}, status, &traced);
    EXPECT_EQ(problem, "");
    EXPECT_EQ(status, 3) << "traced: " << traced;
}

} // namespace

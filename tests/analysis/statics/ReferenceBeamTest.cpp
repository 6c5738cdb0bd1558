// The engine's envelope against the independent three-moment solver of bench/: every
// series, reaction and whole-beam extreme agrees to 1e-9 of its range.

#include "ReferenceBeam.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "analysis/statics/ContinuousBeam.h"

namespace {

struct TCase {
    int N;
    double L, G, GammaG, Q, GammaQ, EJ, KdefG, KdefQ;
};

std::string Name(const ::testing::TestParamInfo<TCase>& I)
{
    return "spans" + std::to_string(I.param.N) + "_" + std::to_string(I.index);
}

double Range(const reference::Series& Hi, const reference::Series& Lo)
{
    double r = 0;
    for (int g = 0; g < reference::kGrid; ++g)
        r = std::max({r, std::fabs(Hi[g]), std::fabs(Lo[g])});
    return std::max(r, 1e-300);
}

// By span count: the padding bytes of the case would otherwise be printed.
void PrintTo(const TCase& C, std::ostream* Os) { *Os << C.N << " spans of " << C.L << " m"; }

class ReferenceBeamTest : public ::testing::TestWithParam<TCase> {};

TEST_P(ReferenceBeamTest, EngineAgreesWithThreeMomentSolver)
{
    const TCase& c = GetParam();
    auto engine = std::make_unique<TStaticsEngine>();
    auto first = std::make_unique<TSchemeResult>();
    auto env = std::make_unique<TEnvelope>();
    ASSERT_TRUE(engine->ObliczStatyke(c.N, *first, c.L, c.G, c.GammaG, c.Q, c.GammaQ, c.EJ, c.KdefG,
                                      c.KdefQ, *env));
    reference::Envelope ref;
    reference::Solver(c.N, c.L, c.EJ).Combine(c.G, c.GammaG, c.Q, c.GammaQ, c.KdefG, c.KdefQ, ref);

    auto series = [&](const char* What, const TGridSeries& EHi, const TGridSeries& ELo,
                      const reference::Series& RHi, const reference::Series& RLo) {
        const double tol = 1e-9 * Range(RHi, RLo);
        for (int g = 0; g < reference::kGrid; ++g)
            if (std::fabs(EHi[g] - RHi[g]) > tol || std::fabs(ELo[g] - RLo[g]) > tol) {
                ADD_FAILURE() << What << " at grid " << g << ": engine " << EHi[g] << " / "
                              << ELo[g] << ", reference " << RHi[g] << " / " << RLo[g];
                break;
            }
        return tol;
    };
    const double md = series("Md", env->MdMaxSeries, env->MdMinSeries, ref.MdMax, ref.MdMin);
    const double mk = series("Mk", env->MkMaxSeries, env->MkMinSeries, ref.MkMax, ref.MkMin);
    const double v = series("V", env->VMaxSeries, env->VMinSeries, ref.VMax, ref.VMin);
    const double u =
        series("UFin", env->UFinMaxSeries, env->UFinMinSeries, ref.UFinMax, ref.UFinMin);
    series("Mkd", env->MkdMaxSeries, env->MkdMinSeries, ref.MkMax, ref.MkMin);

    EXPECT_NEAR(env->MdMax.Value, ref.Md.Max, md);
    EXPECT_NEAR(env->MdMin.Value, ref.Md.Min, md);
    EXPECT_NEAR(env->MkMax.Value, ref.Mk.Max, mk);
    EXPECT_NEAR(env->MkMin.Value, ref.Mk.Min, mk);
    EXPECT_NEAR(env->VMax.Value, ref.V.Max, v);
    EXPECT_NEAR(env->VMin.Value, ref.V.Min, v);
    EXPECT_NEAR(env->UFinMax.Value, ref.UFin.Max, u);
    EXPECT_NEAR(env->UFinMin.Value, ref.UFin.Min, u);

    ASSERT_EQ(env->MaxReactions.SupportCount, c.N + 1);
    double rr = 0;
    for (int j = 0; j <= c.N; ++j)
        rr = std::max({rr, std::fabs(ref.ReactionMax[j]), std::fabs(ref.ReactionMin[j])});
    for (int j = 0; j <= c.N; ++j) {
        EXPECT_NEAR(env->MaxReactions.Reactions[j + 1].Force, ref.ReactionMax[j], 1e-9 * rr)
            << "support " << j;
        EXPECT_NEAR(env->MinReactions.Reactions[j + 1].Force, ref.ReactionMin[j], 1e-9 * rr)
            << "support " << j;
    }
}

// One to eight spans, the benchmark's beam among them; spans that put supports between
// grid positions (3, 6, 7); a permanent factor below 0.9 and no stiffness.
INSTANTIATE_TEST_SUITE_P(Spans, ReferenceBeamTest,
                         ::testing::Values(TCase{1, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25},
                                           TCase{2, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25},
                                           TCase{3, 3.7, 1.1, 1.35, 4.5, 1.5, 1.2e4, 0.8, 0.3},
                                           TCase{4, 5.0, 0.0, 1.1, 2.0, 1.3, 5.0e4, 0.6, 0.0},
                                           TCase{5, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25},
                                           TCase{6, 2.5, 3.2, 0.8, 1.5, 1.4, 8.0e3, 2.0, 0.5},
                                           TCase{7, 3.0, 1.0, 1.2, 6.0, 1.5, 0.0, 0.6, 0.25},
                                           TCase{8, 4.2, 2.4, 1.2, 3.0, 1.4, 2.9e4, 0.6, 0.25}),
                         Name);

} // namespace

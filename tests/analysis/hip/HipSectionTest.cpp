#include "analysis/hip/HipSection.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// Area, centroid and second moment of the bevelled section by integrating thin horizontal
// strips: width B up to H − C, then B·(H − z)/C (the two bevels meeting at the top).
void Integrate(double B, double H, double C, double& A, double& J, double& W)
{
    const int n = 200000;
    const double dz = H / n;
    double S0 = 0, S1 = 0, S2 = 0;
    for (int i = 0; i < n; ++i) {
        const double z = (i + 0.5) * dz;
        const double w = z <= H - C ? B : B * (H - z) / C;
        S0 += w * dz;
        S1 += w * z * dz;
        S2 += w * z * z * dz;
    }
    A = S0;
    const double e = S1 / S0;
    J = S2 - S0 * e * e;
    W = J / std::max(e, H - e);
}

} // namespace

TEST(HipSection, BevelledSectionMatchesStripIntegration)
{
    // b = 10 cm at 45°: c = tan 30°·0.05 = 0.028868 m; also a steep bevel and none.
    struct {
        double B, H, C;
    } Cases[] = {{0.10, 0.20, 0.0288675}, {0.12, 0.16, 0.06}, {0.08, 0.22, 0.0}};
    for (const auto& c : Cases) {
        double A = 0, J = 0, W = 0, Ai = 0, Ji = 0, Wi = 0;
        PrzekrojKrokwiKoszowej(A, J, W, c.B, c.H, c.C);
        Integrate(c.B, c.H, c.C, Ai, Ji, Wi);
        EXPECT_NEAR(A, Ai, 1e-9 * Ai) << c.C;
        EXPECT_NEAR(J, Ji, 1e-6 * Ji) << c.C;
        EXPECT_NEAR(W, Wi, 1e-6 * Wi) << c.C;
    }
    // No bevel: the rectangle, b·h³/12 and b·h²/6.
    double A = 0, J = 0, W = 0;
    PrzekrojKrokwiKoszowej(A, J, W, 0.08, 0.22, 0);
    EXPECT_NEAR(J, 0.08 * std::pow(0.22, 3) / 12, 1e-15);
    EXPECT_NEAR(W, 0.08 * 0.22 * 0.22 / 6, 1e-15);
}

TEST(HipSection, TurnedRectangle)
{
    // 8 × 20 cm turned by 30°: 0.75·0.08·0.2³/12 + 0.25·0.2·0.08³/12 = 4.0e-5 + 2.1333e-6.
    EXPECT_NEAR(BezwladnoscObrocona(0.08, 0.2, std::numbers::pi / 6), 4.2133333e-5, 1e-12);
    EXPECT_NEAR(BezwladnoscObrocona(0.08, 0.2, 0), 0.08 * 0.008 / 12, 1e-15);
    EXPECT_NEAR(BezwladnoscObrocona(0.08, 0.2, std::numbers::pi / 2), 0.2 * 0.000512 / 12, 1e-15);
}

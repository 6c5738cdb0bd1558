#include "analysis/hip/HipGeometry.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "model/record/ElementRec.h"

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

struct TBlocks {
    TParametryObliczen P{};
    TDaneDodatkowe2 X2{};
};

TBlocks Blocks(double SlopeA, double SlopeB, bool Different, bool InPlan, int Side, double lw,
               double ld, double lg)
{
    TBlocks b;
    b.P.RoofSlope = SlopeA;
    b.X2.SlopeB = SlopeB;
    b.P.DifferentSlopes = Different;
    b.P.DimensionsInPlan = InPlan;
    b.X2.DimensionsSide = Side;
    b.P.CantileverLength = lw;
    b.P.MiddleLength = ld;
    b.P.UpperLength = lg;
    return b;
}

void ExpectEnds(const THipEnds& W, const THipEnds& Expected, const char* What)
{
    for (std::size_t j = 0; j < W.size(); ++j)
        EXPECT_NEAR(W[j], Expected[j], 1e-12) << What << " end " << j;
}

} // namespace

TEST(HipGeometry, EqualSlopesInPlan)
{
    // 45°, l_w = 1 m in plan: x = y = 1, β = 35.2644°, L = √2/cos β = √3 = 1.7321 m.
    const TBlocks b = Blocks(45, 30, false, true, 0, 1, 3, 2);
    const THipGeometry G = GeometriaKrokwiKoszowej(b.P, b.X2);
    EXPECT_NEAR(G.Phi, std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(G.Beta, std::atan(1 / std::sqrt(2.0)), 1e-12);
    EXPECT_NEAR(G.AlphaB, 45 * kRad, 1e-12); // side B's own slope is not used
    EXPECT_NEAR(G.L.w, std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(G.L.d, 3 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(G.X.g, 2, 1e-12);
    EXPECT_NEAR(G.Y.g, 2, 1e-12);
}

TEST(HipGeometry, EqualSlopesAlongRoof)
{
    // Lengths along the roof plane: plan depth l·cos α.
    const TBlocks b = Blocks(30, 30, false, false, 0, 0, 4, 0);
    const THipGeometry G = GeometriaKrokwiKoszowej(b.P, b.X2);
    EXPECT_NEAR(G.X.d, 4 * std::cos(30 * kRad), 1e-12);
    EXPECT_NEAR(G.Y.d, 4 * std::cos(30 * kRad), 1e-12);
    EXPECT_EQ(G.L.w, 0);
    EXPECT_EQ(G.L.g, 0);
}

TEST(HipGeometry, UnequalSlopesEitherSide)
{
    // Side A 30°, side B 45°: equal heights give x·tan 30° = y·tan 45°, so tan φ = x/y = √3
    // (φ = 60°) and tan β = 1/√(cot²30° + cot²45°) = 1/2.
    {
        const TBlocks b = Blocks(30, 45, true, true, 0, 0, 3, 0); // side A's plan lengths
        const THipGeometry G = GeometriaKrokwiKoszowej(b.P, b.X2);
        EXPECT_NEAR(G.Phi, 60 * kRad, 1e-12);
        EXPECT_NEAR(G.Beta, std::atan(0.5), 1e-12);
        EXPECT_NEAR(G.X.d, 3, 1e-12);
        EXPECT_NEAR(G.Y.d, 3 / std::sqrt(3.0), 1e-12);
        EXPECT_NEAR(G.L.d, std::hypot(3, std::sqrt(3.0)) * std::sqrt(1.25), 1e-12);
    }
    {
        // Side B's lengths along its roof: y = l·cos 45°, x = y·tan φ.
        const TBlocks b = Blocks(30, 45, true, false, 1, 0, 2, 0);
        const THipGeometry G = GeometriaKrokwiKoszowej(b.P, b.X2);
        EXPECT_NEAR(G.Y.d, 2 * std::cos(45 * kRad), 1e-12);
        EXPECT_NEAR(G.X.d, 2 * std::cos(45 * kRad) * std::sqrt(3.0), 1e-12);
        EXPECT_NEAR(G.X.d * std::tan(30 * kRad), G.Y.d * std::tan(45 * kRad), 1e-12);
    }
}

TEST(HipWidths, ValleyRafter)
{
    const THipSegments D{1, 3, 2};
    // Every line supports: each segment's width falls from half its depth to 0.
    ExpectEnds(SzerokosciObciazenia(true, 0, 0, D, true), {0.5, 0, 1.5, 0, 1, 0}, "all");
    // Side A without wall plate and purlin lines (bits 1, 2): the jacks reach the ridge.
    ExpectEnds(SzerokosciObciazenia(true, 0b011, 0, D, true), {3, 2.5, 2.5, 1, 1, 0}, "ridge");
    // ... and without the ridge too: the valley carries the whole jack.
    ExpectEnds(SzerokosciObciazenia(true, 0b111, 0, D, true), {6, 5, 5, 2, 2, 0}, "none");
    // Without an upper segment the ridge cannot take the jacks.
    ExpectEnds(SzerokosciObciazenia(true, 0b011, 0, {1, 3, 0}, false), {4, 3, 3, 0, 0, 0},
               "no upper");
    // Side B reads bits 4..6: side A's bits leave it untouched.
    ExpectEnds(SzerokosciObciazenia(true, 0b000111, 1, D, true), {0.5, 0, 1.5, 0, 1, 0}, "B");
    ExpectEnds(SzerokosciObciazenia(true, 0b010000, 1, D, true), {0.5, 0, 2.5, 1, 1, 0},
               "B purlin");
}

TEST(HipWidths, HipRafter)
{
    const THipSegments D{1, 3, 2};
    ExpectEnds(SzerokosciObciazenia(false, 0, 0, D, true), {0, 0.5, 0, 1.5, 0, 1}, "all");
    // Side A's purlin line does not support: the upper jacks run down to the wall plate.
    ExpectEnds(SzerokosciObciazenia(false, 0b010, 0, D, true), {0, 0.5, 0, 1.5, 1.5, 2.5},
               "purlin");
    ExpectEnds(SzerokosciObciazenia(false, 0b010, 1, D, true), {0, 0.5, 0, 1.5, 0, 1}, "B keeps");
    // Wall plate and ridge bits play no part for a hip.
    ExpectEnds(SzerokosciObciazenia(false, 0b101, 0, D, true), {0, 0.5, 0, 1.5, 0, 1}, "others");
}

TEST(HipWidths, InsulationDepthsAndOrdinates)
{
    const THipSegments D{1, 3, 2};
    const struct {
        std::uint8_t Range;
        double w, d, g;
    } Cases[] = {{0, 0, 3, 2}, {1, 0, 3, 0}, {2, 0, 0, 2}, {3, 1, 3, 2}, {4, 0, 0, 0}};
    for (const auto& c : Cases) {
        const THipSegments R = GlebokosciOcieplenia(c.Range, D);
        EXPECT_EQ(R.w, c.w) << int(c.Range);
        EXPECT_EQ(R.d, c.d) << int(c.Range);
        EXPECT_EQ(R.g, c.g) << int(c.Range);
    }
    // Ordinate per m of plan: fA·wA·cos φ + fB·wB·sin φ; at φ = 60°: 1000·2·0.5 + 400·1·0.866.
    const THipEnds Q =
        RzedneObciazenia(1000, {2, 0, 0, 0, 0, 0}, 400, {1, 0, 0, 0, 0, 0}, 60 * kRad);
    EXPECT_NEAR(Q[0], 1000 + 400 * std::sqrt(3.0) / 2, 1e-9);
    EXPECT_EQ(Q[1], 0);
}
